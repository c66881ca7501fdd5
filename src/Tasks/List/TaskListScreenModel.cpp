/*
 * Combines the page's permissions, held in members, with the view mode, held in the user defaults,
 * to decide what the screen displays. The mode is never cached: a write goes to the defaults, and
 * their change signal comes back as `changed`. The other setters signal by themselves, and only
 * when their value differs.
 */
#include "Tasks/List/TaskListScreenModel.h"

#include "Model/Common/RawValueEnum.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Defaults/UserDefaults.h"

#include <QLocale>

TaskListScreenModel::TaskListScreenModel(Platform::UserDefaults& defaults, QObject* parent)
    : QObject(parent), m_defaults(defaults)
{
    connect(&m_defaults, &Platform::UserDefaults::valueChanged, this, [this](const QString& key) {
        // Other keys in the same defaults do not concern this screen and must not refresh it.
        if (key == viewModeKey)
            emit changed();
    });
}

void TaskListScreenModel::setAllowsBoardView(bool allows)
{
    if (std::exchange(m_allowsBoardView, allows) != allows)
        emit changed();
}

void TaskListScreenModel::setAllowsProjectFilter(bool allows)
{
    if (std::exchange(m_allowsProjectFilter, allows) != allows)
        emit changed();
}

void TaskListScreenModel::setCanOrganizeDay(bool can)
{
    if (std::exchange(m_canOrganizeDay, can) != can)
        emit changed();
}

void TaskListScreenModel::setMeetingLockReason(const std::optional<QString>& reason)
{
    if (std::exchange(m_meetingLockReason, reason) != reason)
        emit changed();
}

TaskViewMode TaskListScreenModel::viewMode() const
{
    return storedViewMode(m_defaults);
}

TaskViewMode TaskListScreenModel::storedViewMode(const Platform::UserDefaults& defaults)
{
    return taskViewMode(defaults.stringValue(viewModeKey).value_or(QStringLiteral("list")));
}

bool TaskListScreenModel::setViewMode(TaskViewMode mode)
{
    // A refused change leaves the stored mode untouched, so `viewMode` still returns the previous
    // one.
    if (m_meetingLockReason)
        return false;
    m_defaults.setString(viewModeKey, rawValue(mode));
    return true;
}

bool TaskListScreenModel::storedIsTimeline() const
{
    // This compares the raw stored text, so with nothing stored the answer is false.
    return m_defaults.stringValue(viewModeKey) == rawValue(TaskViewMode::timeline);
}

TaskListContent TaskListScreenModel::content(bool hasTasks) const
{
    // A board or timeline is chosen before `hasTasks` is looked at, so both stay on screen with no
    // tasks. The stored mode counts only where the board is allowed; elsewhere a stored "board"
    // still gives the list or the empty state.
    if (m_allowsBoardView) {
        switch (viewMode()) {
        case TaskViewMode::board:
            return TaskListContent::board;
        case TaskViewMode::timeline:
            return TaskListContent::timeline;
        case TaskViewMode::list:
            break;
        }
    }
    if (hasTasks)
        return TaskListContent::list;
    return m_allowsBoardView ? TaskListContent::emptyWithMargin : TaskListContent::empty;
}

bool TaskListScreenModel::showsDayOrganization() const
{
    return m_allowsBoardView && m_canOrganizeDay && storedIsTimeline();
}

bool TaskListScreenModel::showsEngagementMenu() const
{
    return m_allowsBoardView && storedIsTimeline();
}

QList<Project*> TaskListScreenModel::filterBarProjects(const QList<Project*>& projects) const
{
    return m_allowsProjectFilter ? projects : QList<Project*>{};
}

QString TaskListScreenModel::todayDateString(const QDateTime& now)
{
    // The quotes keep "de" as literal text; unquoted, its "d" would be read as the day number.
    QString text = QLocale(QLocale::Portuguese, QLocale::Brazil)
                       .toString(now, QStringLiteral("dddd, d 'de' MMMM"));
    // Portuguese weekday names begin in lower case. An invalid date formats to an empty string,
    // which has no first letter to change.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

std::optional<qsizetype> TaskListScreenModel::moveTarget(const QList<IssueTask*>& tasks,
                                                         const IssueTask* from, int offset)
{
    const qsizetype index = tasks.indexOf(from);
    if (index < 0)
        return std::nullopt;
    // From row 3 of five tasks, an offset of 1 gives row 4, while 2 gives 5, which is past the end
    // and yields none. The signed type lets a move above row 0 show as negative.
    const qsizetype target = index + offset;
    if (target < 0 || target >= tasks.size())
        return std::nullopt;
    return target;
}

#include "moc_TaskListScreenModel.cpp"
