// The "Abrir detalhes" buttons beside the task rows of a tag's page, one a row, centred on it,
// made only for the rows in view (and a few around them) as the page scrolls: a tag can hold
// thousands of tasks, and a button for each took the page seconds to lay out.
#pragma once

#include <QMap>
#include <QWidget>

class IssueTask;
class QAbstractButton;
class QListView;
class TaskListModel;

class TagOverviewOpenColumn : public QWidget {
    Q_OBJECT
public:
    static constexpr int buttonSize = 28;

    TagOverviewOpenColumn(QListView& list, TaskListModel& model, QWidget* parent = nullptr);

    // The rows changed: every button goes, and those of the rows in view are made again.
    void reset();
    // The buttons there are, in row order.
    QList<QAbstractButton*> buttons() const;

signals:
    void openRequested(IssueTask* task);

protected:
    bool event(QEvent* event) override;

private:
    void followScrolling();
    void makeButtonsInView();

    QListView& m_list;
    TaskListModel& m_model;
    QMap<int, QAbstractButton*> m_buttons; // by row
    bool m_followsScrolling = false;
};
