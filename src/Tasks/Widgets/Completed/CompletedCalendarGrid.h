// The completed-tasks calendar: the box of finished tasks without a completion time above a grid
// of day cells (two columns for two days, seven for a week or a month, under the weekday names),
// each listing its finished tasks as cards newest first, with a "+N tarefas" line. A click on a
// card opens its task. Custom-painted: the cards reach assistive technology as its children.
#pragma once

#include "Tasks/Widgets/Upcoming/UpcomingCalendarAccessible.h"

#include <QWidget>

class CompletedTasksPageModel;
class IssueTask;

class CompletedCalendarGrid : public QWidget, public AccessibleCardSource {
    Q_OBJECT
public:
    struct Card {
        IssueTask* task = nullptr;
        QString title;
        QStringList chips;
        QRectF rect;
    };

    explicit CompletedCalendarGrid(CompletedTasksPageModel& model, QWidget* parent = nullptr);

    void setAvailableWidth(int width);
    void setSelectedTask(const IssueTask* task);
    const QList<Card>& cards() const { return m_cards; }

    QList<Element> accessibleCards() const override;
    void pressAccessibleCard(const QString& key) override;

signals:
    void taskActivated(IssueTask* task);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A card's click ends here; a click on free space is the page's.
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Cell {
        QRectF rect;
        QString title;
        bool isToday = false;
        QString overflow;
        bool isEmpty = true;
    };

    void relayout();
    bool m_pressedCard = false;

    CompletedTasksPageModel& m_model;
    int m_availableWidth = 0;
    QRectF m_undatedBox;
    QList<Cell> m_cells;
    QList<Card> m_cards;
    QStringList m_weekdays;
    double m_columnWidth = 128;
    const IssueTask* m_selected = nullptr;
};
