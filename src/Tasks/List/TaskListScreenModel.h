// The decisions of the task list screen of one sidebar destination: which content fills it
// (the board, the timeline, the list or the empty state), the Today page's header extras, the
// stored view mode and its lock while a timeline meeting is being saved, and keyboard moves
// between rows. The host hands in the tasks already filtered and ordered; the screen decides
// no membership or order and writes nothing but the view mode.
#pragma once

#include "Tasks/List/TaskViewMode.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <optional>

class IssueTask;
class Project;
namespace Platform {
class UserDefaults;
}

enum class TaskListContent { board, timeline, list, emptyWithMargin, empty };

class TaskListScreenModel : public QObject {
    Q_OBJECT
public:
    static inline const QString viewModeKey = QStringLiteral("todayViewMode");
    static inline const QString emptyTitle = QStringLiteral("Sem tarefas");
    static inline const QString emptyDescription =
        QStringLiteral("Capture uma tarefa para este filtro.");

    explicit TaskListScreenModel(Platform::UserDefaults& defaults, QObject* parent = nullptr);

    // The Today page: dated header, day report, view modes.
    bool allowsBoardView() const { return m_allowsBoardView; }
    void setAllowsBoardView(bool allows);
    bool allowsProjectFilter() const { return m_allowsProjectFilter; }
    void setAllowsProjectFilter(bool allows);
    // Whether the host offers the day organisation at all.
    void setCanOrganizeDay(bool can);

    // Why new work is held while a timeline meeting is being saved; none while editing.
    const std::optional<QString>& meetingLockReason() const { return m_meetingLockReason; }
    void setMeetingLockReason(const std::optional<QString>& reason);

    // The stored mode, read on every call so that every window follows the same value.
    TaskViewMode viewMode() const;
    // The mode stored in `defaults`; the list when none is.
    static TaskViewMode storedViewMode(const Platform::UserDefaults& defaults);
    // Stores the mode; refused (false) while a meeting lock holds.
    bool setViewMode(TaskViewMode mode);

    TaskListContent content(bool hasTasks) const;
    bool showsDayOrganization() const;
    // The filter bar's engagement menu belongs to the Today timeline.
    bool showsEngagementMenu() const;
    QList<Project*> filterBarProjects(const QList<Project*>& projects) const;

    // "Quinta-feira, 17 de dezembro": the day of `now` in pt-BR, the first letter capitalised.
    static QString todayDateString(const QDateTime& now);
    // The row that a move of `offset` rows from `from` reaches; none past either end or for a
    // task not in the list.
    static std::optional<qsizetype> moveTarget(const QList<IssueTask*>& tasks,
                                               const IssueTask* from, int offset);

signals:
    void changed();

private:
    bool storedIsTimeline() const;

    Platform::UserDefaults& m_defaults;
    bool m_allowsBoardView = false;
    bool m_allowsProjectFilter = true;
    bool m_canOrganizeDay = false;
    std::optional<QString> m_meetingLockReason;
};
