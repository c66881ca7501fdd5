// The page of one tag: the header with the tag and its activity line, the seven metric tiles,
// the tasks per priority, and the tagged tasks as task rows. A click on a row asks to open the
// task in the detail column, its status glyph asks to complete or reopen it.
#pragma once

#include "Tasks/Tags/TagOverviewPageModel.h"

#include <QWidget>

class QAbstractButton;
class QListView;
class QStackedWidget;
class TaskListModel;
class TaskRowDelegate;
class TagOverviewOpenColumn;
struct TaskCardAppearance;
namespace Platform {
class Clock;
}
namespace DesignSystem {
class AdaptiveGrid;
class ScreenHeader;
} // namespace DesignSystem

class TagOverviewView : public QWidget {
    Q_OBJECT
public:
    explicit TagOverviewView(const Platform::Clock& clock, QWidget* parent = nullptr);

    // Redraws from the page model as it was just refreshed.
    void present(const TagOverviewPageModel& page, const TaskCardAppearance& appearance,
                 const IssueTask* timerTask, const IssueTask* selectedTask);

    DesignSystem::ScreenHeader* header() const { return m_header; }
    DesignSystem::AdaptiveGrid* tiles() const { return m_tiles; }
    QWidget* priorityBlock() const { return m_priorities; }
    QListView* taskList() const { return m_list; }
    TaskListModel& listModel() const { return *m_model; }
    bool showsEmptyPanel() const;
    // The "Abrir detalhes" buttons beside the rows in view, in row order.
    QList<QAbstractButton*> openButtons() const;

signals:
    void selectionRequested(IssueTask* task);
    void toggleRequested(IssueTask* task);

protected:
    // Space on a row completes or reopens its task, as its status glyph does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void presentPriorities(const TagOverviewPageModel& page);

    DesignSystem::ScreenHeader* m_header;
    DesignSystem::AdaptiveGrid* m_tiles;
    QList<TagOverviewPageModel::Tile> m_shownTiles;
    QWidget* m_priorities;
    QWidget* m_priorityRow;
    QStackedWidget* m_tasks;
    QListView* m_list;
    TagOverviewOpenColumn* m_openColumn;
    TaskListModel* m_model;
    TaskRowDelegate* m_delegate;
    QWidget* m_empty = nullptr;
};
