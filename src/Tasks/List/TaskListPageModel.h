// What the task list of Today and of each project's page shows, read from the window it lives
// in: the destination's title and modes, the card appearance, the tag colours, the running
// timer's task (a live query of its own), the project and tag menus, the search and chips, the
// tasks after them and the day's tasks of the board and the timeline. `changed` follows a new
// destination or any change of the window; a keystroke in the search or a chip announces only
// `tasksChanged`, so it refilters the one list; `tasksSaved` names the tasks a save wrote, whose
// rows repaint. The day's tasks are worked out only when asked, so the list alone costs one
// pass over the tasks. Before the day's tasks are read whole, Today lists the first of them, as
// many as fill its first screen, and then all of them once the window says so.
#pragma once

#include "Model/Tasks/TaskCardAppearance.h"
#include "Model/Tasks/TaskFilter.h"
#include "Model/Tasks/TaskFilterChip.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <memory>
#include <optional>

class ActiveTaskSession;
class IssueTask;
class ScreenHost;
namespace Store {
template <class T> class LiveQuery;
}

class TaskListPageModel final : public QObject {
    Q_OBJECT
public:
    // Reads `host` and its screen context, which outlive the model.
    explicit TaskListPageModel(ScreenHost& host, QObject* parent = nullptr);
    ~TaskListPageModel() override;

    // Brings the page up to date for `destination` and announces `changed`.
    void show(const TaskFilter& destination);

    const QString& title() const { return m_title; }
    // The Today page: the board, the timeline and the day's header.
    bool allowsBoardView() const { return m_allowsBoardView; }
    bool allowsProjectFilter() const { return m_allowsProjectFilter; }
    const TaskCardAppearance& appearance() const { return m_appearance; }
    const QHash<QString, QString>& tagColorNames() const { return m_tagColorNames; }
    // The task of the running manual timer, or null.
    const IssueTask* timerTask() const;
    const std::optional<QString>& meetingLockReason() const { return m_meetingLockReason; }
    bool localAccountResetInProgress() const { return m_resetInProgress; }
    const QStringList& projectNames() const { return m_projectNames; }
    // Every tag name, gathered from the tasks when asked (the tag menu opens).
    QStringList availableTags() const;
    IssueTask* selectedTask() const;

    const QString& searchText() const;
    const QList<TaskFilterChip>& activeChips() const;
    // The destination's tasks after the search and the chips, filtered again only when read
    // after a change, so a page off screen filters nothing.
    const QList<IssueTask*>& tasks() const;
    // The Today page's open and finished tasks after the search and the chips; none elsewhere.
    QList<IssueTask*> dayTasks() const;

signals:
    void changed();
    void tasksChanged();
    void tasksSaved(const QSet<qint64>& rowIds);

private:
    void refilter();

    ScreenHost& m_host;
    std::unique_ptr<Store::LiveQuery<ActiveTaskSession>> m_timers;
    QString m_title;
    bool m_allowsBoardView = false;
    bool m_allowsProjectFilter = true;
    TaskCardAppearance m_appearance;
    QHash<QString, QString> m_tagColorNames;
    std::optional<QString> m_meetingLockReason;
    bool m_resetInProgress = false;
    QStringList m_projectNames;
    mutable QList<IssueTask*> m_tasks;
    mutable bool m_tasksStale = true;
};
