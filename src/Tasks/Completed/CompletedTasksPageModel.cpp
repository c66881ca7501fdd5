/*
 * Turns the window's finished tasks into the completed page's list, day cells, titles and card
 * chips. The display mode lives in the user defaults rather than in a field, so a change to it is
 * announced from the `valueChanged` handler. Task changes only mark the cached list stale; `cells`
 * and `undated` read it through `tasks`, which refills it when needed. The visible days are worked
 * out at each call from mode, anchor, calendar and clock, and `move` changes only the anchor.
 */
#include "Tasks/Completed/CompletedTasksPageModel.h"

#include "DesignSystem/Rules/TaskCardRules.h"
#include "Model/Common/DateFormatting.h"
#include "Model/DateRanges/RollingCalendarLogic.h"
#include "Model/Settings/AppSettings.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Model/Tasks/TaskPriority.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/CountPhrase.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Screens/ScreenContext.h"
#include "Screens/ScreenHost.h"
#include "Screens/WorkspaceQueries.h"
#include "Tasks/Completed/CompletedCalendarLogic.h"
#include "Tasks/List/TaskListContents.h"
#include "Tasks/List/TaskRowContent.h"

#include <utility>

namespace {

QString completedStatusTitle(TaskStatus status)
{
    switch (status) {
    case TaskStatus::inbox:
        return QStringLiteral("Inbox");
    case TaskStatus::today:
        return QStringLiteral("Hoje");
    case TaskStatus::upcoming:
        return QStringLiteral("Próximas");
    case TaskStatus::completed:
        return QStringLiteral("Concluídas");
    }
    return {};
}

QString completedCardDate(const QDateTime& date, bool includesDate)
{
    return formattedPTBR(date, includesDate ? DateStyle::abbreviated : DateStyle::omitted,
                         TimeStyle::shortened);
}

} // namespace

CompletedTasksPageModel::CompletedTasksPageModel(ScreenHost& host, Platform::UserDefaults& defaults,
                                                 QObject* parent)
    : QObject(parent), m_host(host), m_defaults(defaults), m_clock(host.screenContext().clock()),
      m_calendar(TaskCalendar::current()), m_anchor(m_clock.now())
{
    // Sets the flag before the signal, so a listener that reads `tasks` at once gets the new
    // filtering and not the old cache.
    const auto tasksMayHaveChanged = [this] {
        m_tasksStale = true;
        emit tasksChanged();
    };
    connect(&host, &ScreenHost::searchChanged, this, tasksMayHaveChanged);
    connect(&host.queries(), &WorkspaceQueries::tasksChanged, this, tasksMayHaveChanged);
    // A change of the stored mode, here or elsewhere, is remembered when it is a calendar; the
    // mode the screen opens in is not.
    connect(&m_defaults, &Platform::UserDefaults::valueChanged, this, [this](const QString& key) {
        if (key != CompletedTaskDisplayModes::defaultsKey)
            return;
        // `mode` reads the defaults, so this sees the value just stored. Switching to the list
        // leaves the remembered calendar alone, which is what lets `showCalendar` return to it.
        if (isCalendar())
            m_lastCalendarMode = mode();
        emit changed();
    });
}

CompletedTaskDisplayMode CompletedTasksPageModel::periodSelection() const
{
    return isCalendar() ? mode() : m_lastCalendarMode;
}

void CompletedTasksPageModel::choosePeriod(CompletedTaskDisplayMode mode)
{
    if (mode != periodSelection())
        setMode(mode);
}

void CompletedTasksPageModel::showCalendar(bool calendar)
{
    setMode(calendar ? m_lastCalendarMode : CompletedTaskDisplayMode::list);
}

QDateTime CompletedTasksPageModel::now() const
{
    // The instant stays the same; only its zone changes to the calendar's, which may differ from
    // the system's.
    return m_clock.now().toTimeZone(m_calendar.timeZone());
}

void CompletedTasksPageModel::show()
{
    // Without a settings record the cards use the default appearance. Appearance and selection are
    // read only here, so a change to either shows after the next call.
    const AppSettings* settings = m_host.queries().settings();
    m_appearance = settings ? settings->cardAppearance() : TaskCardAppearance{};
    m_selected = m_host.selectedTask();
    m_tasksStale = true;
    emit changed();
}

const QList<IssueTask*>& CompletedTasksPageModel::tasks() const
{
    // The flag is cleared before filtering, so a change announced meanwhile marks the list stale
    // again. The returned reference is to the cache itself, whose contents are replaced by a later
    // refill.
    if (std::exchange(m_tasksStale, false))
        m_tasks = TaskListContents::visibleTasks(
            m_host.queries().tasks(), TaskFilter(TaskFilter::Kind::completed),
            m_host.taskSearchText(), m_host.activeChips(), m_calendar, now());
    return m_tasks;
}

void CompletedTasksPageModel::setCalendar(const TaskCalendar& calendar)
{
    m_calendar = calendar;
    // The filter takes the calendar and its current time, so tasks filtered under the old calendar
    // can't be kept.
    m_tasksStale = true;
    emit changed();
}

CompletedTaskDisplayMode CompletedTasksPageModel::mode() const
{
    return CompletedTaskDisplayModes::fromRaw(
               m_defaults.stringValue(CompletedTaskDisplayModes::defaultsKey).value_or(QString()))
        .value_or(CompletedTaskDisplayMode::list);
}

void CompletedTasksPageModel::setMode(CompletedTaskDisplayMode mode)
{
    if (mode != CompletedTaskDisplayMode::list)
        m_lastCalendarMode = mode;
    // No signal is emitted here; the page learns of the new mode through the `valueChanged`
    // connection made in the constructor.
    m_defaults.setString(CompletedTaskDisplayModes::defaultsKey,
                         CompletedTaskDisplayModes::rawValue(mode));
}

QList<QDateTime> CompletedTasksPageModel::days() const
{
    return CompletedCalendarLogic::days(mode(), m_anchor, now(), m_calendar);
}

QList<CompletedTasksPageModel::DayCell> CompletedTasksPageModel::cells() const
{
    // A month cell shows up to 4 tasks and a cell of the other calendars up to 12. With 7 finished
    // tasks on a day, the month shows 4 and the overflow reads "+3 tarefas".
    const int limit = mode() == CompletedTaskDisplayMode::month ? 4 : 12;
    const TaskCalendar::Day today = m_calendar.dayContaining(now());
    QList<DayCell> cells;
    for (const QDateTime& day : days()) {
        // `tasks` filters at most once for an unchanged window; the later days of the loop reuse
        // its cache.
        const QList<IssueTask*> finished = CompletedCalendarLogic::tasks(tasks(), day, m_calendar);
        DayCell cell;
        cell.day = day;
        cell.title =
            formattedPTBR(day, DateStyle::abbreviated, TimeStyle::omitted, m_calendar.timeZone());
        cell.isToday = today.contains(day);
        cell.shown = finished.mid(0, limit);
        if (finished.size() > limit)
            cell.overflow = QLatin1Char('+') + CountPhrase::of(finished.size() - limit,
                                                               QStringLiteral("tarefa"),
                                                               QStringLiteral("tarefas"));
        cells.append(std::move(cell));
    }
    return cells;
}

QList<IssueTask*> CompletedTasksPageModel::undated() const
{
    return CompletedCalendarLogic::undated(tasks());
}

void CompletedTasksPageModel::move(int direction)
{
    const QList<QDateTime> shown = days();
    // Moves from the last day shown, which is the anchor's day limited to today. The list shows no
    // days and returns below without moving.
    const QDateTime base = shown.isEmpty() ? m_anchor : shown.last();
    QDateTime moved;
    switch (mode()) {
    case CompletedTaskDisplayMode::list:
        return;
    case CompletedTaskDisplayMode::twoDays:
        moved = RollingCalendarLogic::addingDays(base, 2 * direction, m_calendar);
        break;
    case CompletedTaskDisplayMode::week:
        // A step equals the window's length, so neighbouring weeks don't overlap: from a week
        // ending 20 March, direction -1 ends on 13 March and shows 7 to 13 March.
        moved = RollingCalendarLogic::addingDays(base, 7 * direction, m_calendar);
        break;
    case CompletedTaskDisplayMode::month:
        moved = RollingCalendarLogic::addingMonths(base, direction, m_calendar);
        break;
    }
    if (!moved.isValid())
        return;
    // A step forward stops at the present: from 13 March with today 18 March, a week ahead would
    // be 20 March, so the window ends on the 18th and overlaps the one before.
    m_anchor = std::min(moved, now());
    emit changed();
}

bool CompletedTasksPageModel::canMoveForward() const
{
    const QList<QDateTime> shown = days();
    // Compares with the start of today, so a window that already ends today can't move. The list
    // has no days and never can.
    return !shown.isEmpty() && shown.last() < RollingCalendarLogic::startOfDay(now(), m_calendar);
}

QString CompletedTasksPageModel::periodTitle() const
{
    const QList<QDateTime> shown = days();
    // An empty range means the list, whose title is the mode's own text; this check also keeps
    // `first` and `last` off an empty list.
    if (shown.isEmpty())
        return CompletedTaskDisplayModes::rawValue(mode());
    const auto title = [this](const QDateTime& day) {
        return formattedPTBR(day, DateStyle::abbreviated, TimeStyle::omitted,
                             m_calendar.timeZone());
    };
    return title(shown.first()) + QStringLiteral(" – ") + title(shown.last());
}

QStringList CompletedTasksPageModel::metadata(const IssueTask& task) const
{
    QStringList chips{completedStatusTitle(task.status()), title(task.priority())};
    if (task.completedAt())
        chips << QStringLiteral("Concluída às ") +
                     formattedPTBR(*task.completedAt(), DateStyle::omitted, TimeStyle::shortened);
    const DesignSystem::TaskCardFacts facts =
        TaskRowContent::cardFacts(task, task.checklistItems());
    // The rules decide whether there is a deadline chip at all; `completedCardDate` is handed over
    // to word its date.
    if (const auto chip = DesignSystem::TaskCardRules::deadlineChip(
            m_appearance, facts, m_clock.now(), completedCardDate))
        chips << chip->text;
    chips << DesignSystem::TaskCardRules::metadataChips(m_appearance, facts);
    return chips;
}

#include "moc_CompletedTasksPageModel.cpp"
