// One titled section of task rows, as tall as its rows, for screens that stack several lists in
// one scrolling page: the header (a button that collapses the section when it is collapsible),
// a line said when the section is empty, and the rows drawn as the task list draws them.
#pragma once

#include <QWidget>

class IssueTask;
class QLabel;
class QListView;
class TaskListModel;
namespace DesignSystem {
class StyledButton;
}
namespace Platform {
class Clock;
}

class TaskSectionList : public QWidget {
    Q_OBJECT
public:
    TaskSectionList(const QString& title, bool isCollapsible, const Platform::Clock& clock,
                    QWidget* parent = nullptr);

    void setTasks(const QList<IssueTask*>& tasks, const QString& emptyText = {});
    void setTitle(const QString& title);
    void setCollapsed(bool collapsed);
    bool isCollapsed() const { return m_collapsed; }
    TaskListModel& model() const { return *m_model; }
    QListView* rows() const { return m_rows; }
    DesignSystem::StyledButton* header() const { return m_header; }

signals:
    void headerClicked();
    void selectionRequested(IssueTask* task);
    void toggleRequested(IssueTask* task);

private:
    void fit();

    QString m_title;
    bool m_isCollapsible;
    bool m_collapsed = false;
    DesignSystem::StyledButton* m_header;
    QLabel* m_empty;
    QListView* m_rows;
    TaskListModel* m_model;
};
