/*
 * Builds the planner's entries from the user's tasks, imported tasks, routines and calendar
 * events, and lays them out by day. days works out which days a mode shows; items turns the
 * sources into one list sorted by start and id; itemsByDay cuts that list into one clipped list
 * per day. Own and imported tasks share scheduledItem, so both get their length by the same rule.
 * Time comparisons use epoch milliseconds and spans that exclude their end, and day bounds come
 * from the calendar's time zone. No state outlives a call.
 */
#include "Tasks/Upcoming/UpcomingCalendarLogic.h"

#include "Model/DateRanges/RollingCalendarLogic.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Tasks/Planning/TaskDurations.h"
#include "Timeline/RoutineSchedule.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

namespace {

// Must give the same order as sortByStartThenID: itemsByDay uses it to decide whether a day needs
// sorting at all. Ids compare as text, so at the same start "event:9" comes before "task:1".
bool plannerItemPrecedes(const UpcomingCalendarItem& a, const UpcomingCalendarItem& b)
{
    if (a.start != b.start)
        return a.start < b.start;
    return a.id < b.id;
}

// A stable sort by each value's date, then by `tieBreak`, as comparing the dates would give;
// each date's instant is read once, not at every comparison, and each value moved once.
template <class T, class DateOf, class TieBreak>
void stableSortByDate(QList<T>& values, const DateOf& dateOf, const TieBreak& tieBreak)
{
    std::vector<std::pair<qint64, qsizetype>> keys;
    keys.reserve(size_t(values.size()));
    for (qsizetype index = 0; index < values.size(); ++index) {
        const QDateTime& date = dateOf(values.at(index));
        // An invalid date has no instant: QDateTime's own order places it.
        if (!date.isValid())
            return std::stable_sort(values.begin(), values.end(), [&](const T& a, const T& b) {
                // Nothing has been moved yet, so the fallback sorts the values in place from their
                // original order.
                if (dateOf(a) != dateOf(b))
                    return dateOf(a) < dateOf(b);
                return tieBreak(a, b);
            });
        keys.emplace_back(date.toMSecsSinceEpoch(), index);
    }
    std::stable_sort(keys.begin(), keys.end(), [&values, &tieBreak](const auto& a, const auto& b) {
        // The tie-break reads the values through their index, which works because they stay in
        // place until the keys are sorted.
        if (a.first != b.first)
            return a.first < b.first;
        return tieBreak(values.at(a.second), values.at(b.second));
    });
    // Each index occurs once among the keys, so no value is moved from twice.
    QList<T> sorted;
    sorted.reserve(values.size());
    for (const auto& [instant, index] : keys)
        sorted.append(std::move(values[index]));
    values = std::move(sorted);
}

void sortByStartThenID(QList<UpcomingCalendarItem>& items)
{
    stableSortByDate(
        items, [](const UpcomingCalendarItem& item) -> const QDateTime& { return item.start; },
        [](const UpcomingCalendarItem& a, const UpcomingCalendarItem& b) { return a.id < b.id; });
}

// Noon and the bounds of each day a pass meets, worked out in the time zone once per day: a
// pass over thousands of tasks meets a few dozen days.
class ScheduleDays {
public:
    explicit ScheduleDays(const TaskCalendar& calendar) : m_calendar(calendar) {}

    std::optional<QDateTime> noon(const TaskScheduleDay& day) { return of(day).noon; }
    // The whole day that holds the day's noon; none without one.
    std::optional<UpcomingCalendarItem> wholeDay(const TaskScheduleDay& day)
    {
        // The reference points into the cache and stays good while further days are added, since a
        // std::map does not move its elements.
        const Dates& dates = of(day);
        if (!dates.noon)
            return std::nullopt;
        UpcomingCalendarItem item;
        item.start = dates.start;
        item.end = dates.end;
        item.isAllDay = true;
        item.durationSource = UpcomingCalendarDurationSource::unspecified;
        return item;
    }

private:
    struct Dates {
        std::optional<QDateTime> noon;
        QDateTime start;
        QDateTime end;
    };

    const Dates& of(const TaskScheduleDay& day)
    {
        // Keyed by the calendar date alone, which is enough because one object serves one calendar
        // and so one time zone.
        const std::tuple key(day.year(), day.month(), day.day());
        auto found = m_known.find(key);
        if (found != m_known.end())
            return found->second;
        // A day that yields no noon is cached as well, with empty bounds, so it is not worked out
        // again; wholeDay then returns none.
        Dates dates{day.date(m_calendar.timeZone()), {}, {}};
        if (dates.noon) {
            const QDate date = dates.noon->date();
            // startOfDay gives the first instant that exists on that date, which is not 00:00
            // where the clocks jump forward at midnight.
            dates.start = date.startOfDay(m_calendar.timeZone());
            // The end is the start of the next date, not 24 hours later, so a day of 23 or 25
            // hours around a clock change keeps its true length. The fixed length serves only when
            // the next date has no valid start.
            dates.end = date.addDays(1).startOfDay(m_calendar.timeZone());
            if (!dates.end.isValid())
                dates.end = dates.start.addSecs(UpcomingCalendarLogic::defaultAllDaySeconds);
        }
        return m_known.emplace(key, std::move(dates)).first->second;
    }

    // Held by reference: the calendar must outlive this object.
    const TaskCalendar& m_calendar;
    std::map<std::tuple<qint64, qint64, qint64>, Dates> m_known;
};

// Not completed and not planned on today.
bool isEligible(const IssueTask& task, const TaskSchedule& schedule, const TaskCalendar::Day& today)
{
    // Completion is tested first because it settles the matter whatever the schedule says.
    if (task.isCompleted())
        return false;
    // A date-only task is compared by date and a timed one by instant, as the two kinds of
    // schedule carry different values.
    if (const auto day = schedule.day(); day && *day == today.day)
        return false;
    if (const auto start = schedule.start(); start && today.contains(*start))
        return false;
    // Tasks without a schedule and tasks planned before today pass as well. eligibleTasks keeps
    // them; items narrows the list further through dateAhead.
    return true;
}

// The instant a task is listed by: its start, or noon of its day.
std::optional<QDateTime> listedDate(const TaskSchedule& schedule, ScheduleDays& days)
{
    // A date-only task stands at noon, so in a dated list it falls after one at 09:00 and before
    // one at 15:00 of the same day.
    if (const auto start = schedule.start())
        return start;
    if (const auto day = schedule.day())
        return days.noon(*day);
    return std::nullopt;
}

// The listed date when it is from tomorrow on.
std::optional<QDateTime> dateAhead(const TaskSchedule& schedule, const TaskCalendar::Day& today,
                                   ScheduleDays& days)
{
    const std::optional<QDateTime> date = listedDate(schedule, days);
    // Two tests are needed: the first drops the past, the second drops today. If today is the
    // 10th, noon on the 9th fails the first, 15:00 on the 10th fails the second, and noon on the
    // 11th passes.
    if (date && date->toMSecsSinceEpoch() >= today.startMs && !today.contains(*date))
        return date;
    return std::nullopt;
}

// From the start of the first shown day to the end of the last, where entries are shown.
class ShownSpan {
public:
    ShownSpan(const QList<QDateTime>& days, const TaskCalendar& calendar)
    {
        // Without days both bounds stay 0, which isEmpty reports as an empty span.
        if (days.isEmpty())
            return;
        // Only the first and last entries are read, so the days must be in ascending order.
        m_startMs = calendar.dayContaining(days.first()).startMs;
        m_endMs = calendar.dayContaining(days.last()).endMs;
    }

    bool isEmpty() const { return m_endMs <= m_startMs; }
    bool startsBeforeItsEnd(const QDateTime& start) const
    {
        // Needs the start alone, so it can rule an entry out before its length is known. It says
        // nothing about the other side: an entry that starts before the span may still reach into
        // it.
        return start.toMSecsSinceEpoch() < m_endMs;
    }
    bool overlaps(const UpcomingCalendarItem& item) const
    {
        // Touching is not overlapping: an entry that ends exactly when the span starts, or starts
        // exactly when it ends, is left out.
        return startsBeforeItsEnd(item.start) && item.end.toMSecsSinceEpoch() > m_startMs;
    }

private:
    qint64 m_startMs = 0;
    qint64 m_endMs = 0;
};

// Keeps the schedule beside its task so that later steps don't read it again. The task is only
// pointed to and must outlive this record.
struct DatedTask {
    QDateTime date;
    IssueTask* task;
    TaskSchedule schedule;
};

// By their date, then by creation.
void sortByDate(QList<DatedTask>& tasks)
{
    // The sort is stable, so tasks with the same date and creation time keep the order they came
    // in.
    stableSortByDate(
        tasks, [](const DatedTask& dated) -> const QDateTime& { return dated.date; },
        [](const DatedTask& a, const DatedTask& b) {
            return a.task->createdAt() < b.task->createdAt();
        });
}

// Where a scheduled task stands: the whole day of a date-only schedule, or from its start for
// its planned length, else its estimate, else the default; none without a schedule. The estimate
// is asked for only when the length depends on it: a task's may read its checklist.
template <class Estimate>
std::optional<UpcomingCalendarItem> scheduledItem(const TaskSchedule& schedule, qint64 planned,
                                                  const Estimate& estimateOf, ScheduleDays& days)
{
    UpcomingCalendarItem item;
    if (const auto day = schedule.day()) {
        // A date-only task fills its day; any planned length or estimate is ignored.
        auto whole = days.wholeDay(*day);
        if (!whole)
            return std::nullopt;
        item = std::move(*whole);
    } else if (const auto start = schedule.start()) {
        // A planned length of at least one second settles the matter, so the estimate is not asked
        // for and counts as 0.
        const qint64 estimate = planned >= 1 ? 0 : qint64(estimateOf());
        // With planned 3600 the entry lasts an hour and is marked planned. With planned 0 and an
        // estimate of 1800 it lasts 30 minutes and is marked estimated. With both at 0, or a
        // negative estimate, the length comes out as 0 and the default takes over.
        qint64 length = planned >= 1 ? planned : std::max<qint64>(estimate, 0);
        if (length <= 0)
            length = UpcomingCalendarLogic::defaultTimedSeconds;
        item.start = *start;
        item.end = start->addSecs(length);
        // The source follows the same tests as the length, so an entry drawn at the default length
        // is marked unspecified and can be told from one whose length is known.
        item.durationSource = planned >= 1    ? UpcomingCalendarDurationSource::planned
                              : estimate >= 1 ? UpcomingCalendarDurationSource::estimated
                                              : UpcomingCalendarDurationSource::unspecified;
    } else {
        return std::nullopt;
    }
    return item;
}

// `estimates` holds those worked out for many tasks at once; any other is worked out here.
std::optional<UpcomingCalendarItem> taskItem(const IssueTask& task, const TaskSchedule& schedule,
                                             ScheduleDays& days,
                                             const QHash<const IssueTask*, qint64>& estimates = {})
{
    auto found = scheduledItem(
        schedule, task.plannedDurationSeconds(),
        [&task, &estimates] {
            // Looked up by the task's address, so the table must have been built from these same
            // objects. A task missing from it still gets its estimate, only one at a time.
            const auto known = estimates.constFind(&task);
            return known != estimates.cend() ? *known
                                             : TaskDurations::effectiveEstimateSeconds(task);
        },
        days);
    if (!found)
        return std::nullopt;
    UpcomingCalendarItem& item = *found;
    item.id = QStringLiteral("task:") + task.stableID();
    item.sourceID = task.stableID();
    item.title = task.title();
    item.kind = UpcomingCalendarItemKind::task;
    item.createdAt = task.createdAt();
    return found;
}

} // namespace

namespace UpcomingCalendarLogic {

QList<QDateTime> days(UpcomingCalendarMode mode, const QDateTime& anchor, const QDateTime& now,
                      const TaskCalendar& calendar)
{
    // Without a valid present there is no tomorrow to count from, so no day is shown.
    if (!now.isValid())
        return {};
    const QDateTime tomorrow = RollingCalendarLogic::startOfNextDay(now, calendar);
    // An anchor in the past or on today is raised to tomorrow, so the planner never shows today.
    // With today the 10th, an anchor on the 5th starts the week on the 11th and an anchor on the
    // 20th starts it on the 20th.
    const QDateTime start = std::max(tomorrow, RollingCalendarLogic::startOfDay(anchor, calendar));
    switch (mode) {
    case UpcomingCalendarMode::twoDays:
        // This mode ignores the anchor: it is tomorrow and the day after.
        return {tomorrow, RollingCalendarLogic::startOfNextDay(tomorrow, calendar)};
    case UpcomingCalendarMode::week: {
        QList<QDateTime> result;
        // Steps from one day's start to the next instead of adding 24 hours, so clock changes
        // don't shift the later days. It ends early if a day's start can't be worked out.
        for (QDateTime day = start; day.isValid() && result.size() < 7;
             day = RollingCalendarLogic::startOfNextDay(day, calendar))
            result.append(day);
        return result;
    }
    case UpcomingCalendarMode::month:
        return RollingCalendarLogic::forwardMonthDays(start, calendar);
    case UpcomingCalendarMode::all:
        // This mode has no fixed set of days. If the empty list is passed on as the inputs' days,
        // items produces no routines, and no tasks either when tasksOfTheDaysOnly is set.
        return {};
    }
    return {};
}

QList<IssueTask*> eligibleTasks(const QList<IssueTask*>& tasks, const QDateTime& now,
                                const TaskCalendar& calendar)
{
    const TaskCalendar::Day today = calendar.dayContaining(now);
    QList<IssueTask*> result;
    // Completion is checked here before the call because the argument would otherwise read the
    // schedule of a finished task. The order of the input is kept.
    for (IssueTask* task : tasks)
        if (!task->isCompleted() && isEligible(*task, task->taskSchedule(), today))
            result.append(task);
    return result;
}

QList<IssueTask*> unscheduled(const QList<IssueTask*>& tasks)
{
    QList<IssueTask*> result;
    // Looks at the schedule alone: completed tasks without a date are returned too, unless the
    // caller has filtered them out.
    for (IssueTask* task : tasks)
        if (task->taskSchedule().kind() == TaskSchedule::Kind::none)
            result.append(task);
    return result;
}

QList<IssueTask*> dated(const QList<IssueTask*>& tasks, const TaskCalendar& calendar)
{
    ScheduleDays days(calendar);
    QList<DatedTask> kept;
    for (IssueTask* task : tasks) {
        TaskSchedule schedule = task->taskSchedule();
        // Past, present and completed tasks are all kept; only those without a date, or whose day
        // has no noon, drop out.
        if (const auto date = listedDate(schedule, days))
            kept.append({*date, task, std::move(schedule)});
    }
    sortByDate(kept);
    QList<IssueTask*> result;
    result.reserve(kept.size());
    for (const DatedTask& dated : kept)
        result.append(dated.task);
    return result;
}

std::optional<UpcomingCalendarItem> calendarItem(const IssueTask& task,
                                                 const TaskCalendar& calendar)
{
    // The day cache serves this single task. For many tasks, items shares one cache and one batch
    // of estimates.
    ScheduleDays days(calendar);
    return taskItem(task, task.taskSchedule(), days);
}

std::optional<UpcomingCalendarItem> calendarItem(const CalendarEventSummary& event,
                                                 const TaskCalendar& calendar)
{
    // An event needs a valid start to be placed; one without it gives no entry.
    if (!event.start || !event.start->isValid())
        return std::nullopt;
    UpcomingCalendarItem item;
    item.title = event.title.trimmed();
    if (item.title.isEmpty())
        item.title = QStringLiteral("(sem título)");
    // An end at or before the start counts as no end. An event from 10:00 to 10:00 therefore gets
    // the default length and is marked unspecified, which also keeps it from having no height on a
    // time scale.
    const bool hasEnd = event.end && *event.end > *event.start;
    item.end =
        hasEnd ? *event.end
               : event.start->addSecs(event.isAllDay ? defaultAllDaySeconds : defaultTimedSeconds);
    // A whole-day event is moved back to the start of its day in this calendar's time zone,
    // whatever time its start carries.
    item.start =
        event.isAllDay ? RollingCalendarLogic::startOfDay(*event.start, calendar) : *event.start;
    item.id = QStringLiteral("event:") + event.id;
    item.sourceID = event.id;
    item.kind = UpcomingCalendarItemKind::meeting;
    item.isAllDay = event.isAllDay;
    item.participationStatus = event.participationStatus;
    item.durationSource = hasEnd ? UpcomingCalendarDurationSource::declared
                                 : UpcomingCalendarDurationSource::unspecified;
    return item;
}

UpcomingCalendarItem routineItem(const TimelineMarker& marker)
{
    UpcomingCalendarItem item;
    item.id = QStringLiteral("routine:") + marker.id;
    item.sourceID = marker.id;
    item.title = marker.label;
    item.kind = UpcomingCalendarItemKind::routine;
    item.start = marker.date;
    item.end = marker.endDate;
    item.createdAt = marker.createdAt;
    item.routineID = marker.routineID;
    item.participationStatus = marker.participationStatus;
    // Any other response, or none, leaves the occurrence open.
    item.isCompleted = marker.routineState == RoutineResponseState::done;
    // The marker's end is copied either way; the source tells whether it was declared or filled
    // in.
    item.durationSource = marker.hasDeclaredDuration ? UpcomingCalendarDurationSource::declared
                                                     : UpcomingCalendarDurationSource::unspecified;
    return item;
}

QList<UpcomingCalendarItem> calendarItems(const QList<CalendarEventSummary>& events,
                                          const TaskCalendar& calendar)
{
    QList<UpcomingCalendarItem> result;
    for (const CalendarEventSummary& event : events) {
        // Only a declined invitation is dropped. Other participation statuses stay and travel with
        // the entry. The result is in input order, not by time.
        if (event.participationStatus == CalendarParticipationStatus::declined)
            continue;
        if (auto item = calendarItem(event, calendar))
            result.append(std::move(*item));
    }
    return result;
}

std::optional<UpcomingCalendarItem> calendarItem(const ExternalTaskPlanningResolution& resolution,
                                                 const TaskCalendar& calendar)
{
    const ExternalTask& task = resolution.task;
    // The planned length comes only from the local overlay. Without one, 0 is passed on, which
    // scheduledItem reads as not planned, and it falls back to the imported estimate.
    const auto planned =
        resolution.localOverlay ? resolution.localOverlay->plannedDurationSeconds() : std::nullopt;
    ScheduleDays days(calendar);
    auto found = scheduledItem(
        resolution.effectiveSchedule(), planned.value_or(0),
        [&task] { return task.estimatedDurationSeconds.value_or(0); }, days);
    if (!found)
        return std::nullopt;
    UpcomingCalendarItem& item = *found;
    item.id = QStringLiteral("external-task:") + task.id();
    item.sourceID = task.id();
    item.title = task.title;
    // Every provider other than Jira is shown as Asana, so a further provider needs its own case
    // here.
    item.kind = task.scopedIdentity.provider() == ExternalTaskProvider::jira
                    ? UpcomingCalendarItemKind::jiraTask
                    : UpcomingCalendarItemKind::asanaTask;
    // For an imported task this field carries the time of the remote update, so it is not
    // comparable with the creation time of the user's own tasks.
    item.createdAt = task.remoteUpdatedAt;
    return found;
}

QList<UpcomingCalendarItem> items(const Inputs& inputs, const QDateTime& now,
                                  const TaskCalendar& calendar)
{
    using Kind = TimelineEngagementKind;
    const auto shows = [&inputs](Kind kind) {
        return TimelineEngagementFilter::shows(inputs.engagementKinds, kind);
    };
    QList<UpcomingCalendarItem> result;
    const TaskCalendar::Day today = calendar.dayContaining(now);
    // Without tasksOfTheDaysOnly there is no span and isShown lets every entry through.
    const std::optional<ShownSpan> span =
        inputs.tasksOfTheDaysOnly ? std::optional(ShownSpan(inputs.days, calendar)) : std::nullopt;
    // Applied to own and imported tasks only; routines and events are not tested against the span.
    const auto isShown = [&span](const UpcomingCalendarItem& item) {
        return !span || span->overlaps(item);
    };
    // With a span that holds no days, no task could be shown, so the schedules are not read at
    // all.
    if (shows(Kind::task) && !(span && span->isEmpty())) {
        // The eligible tasks from tomorrow on, by date, each schedule read once. A start past
        // the last shown day is left before its length (perhaps its checklist) is read.
        ScheduleDays days(calendar);
        QList<DatedTask> ahead;
        for (IssueTask* task : inputs.tasks) {
            // A completed task's schedule is not read.
            if (task->isCompleted())
                continue;
            TaskSchedule schedule = task->taskSchedule();
            if (!isEligible(*task, schedule, today))
                continue;
            const auto date = dateAhead(schedule, today, days);
            // A timed start is enough to rule out a task beyond the last day. The other side must
            // wait for isShown, since a task that starts before the first day may last into it.
            // Date-only tasks also wait, for the bounds of their whole day.
            if (!date || (span && schedule.start() && !span->startsBeforeItsEnd(*date)))
                continue;
            ahead.append({*date, task, std::move(schedule)});
        }
        sortByDate(ahead);
        QList<IssueTask*> estimated;
        // The same condition under which scheduledItem asks for an estimate: a timed schedule with
        // no planned length. If one changes, the other must follow, or tasks fall back to being
        // estimated one by one.
        for (const DatedTask& dated : ahead)
            if (dated.schedule.start() && dated.task->plannedDurationSeconds() < 1)
                estimated.append(dated.task);
        // Worked out in one batch before any entry is built, and then looked up by taskItem.
        const auto estimates = TaskDurations::effectiveEstimates(estimated);
        for (const DatedTask& dated : ahead)
            if (auto item = taskItem(*dated.task, dated.schedule, days, estimates);
                item && isShown(*item))
                result.append(std::move(*item));
    }
    if (shows(Kind::task)) {
        for (const ExternalTaskPlanningResolution& imported : inputs.importedTasks)
            if (auto item = calendarItem(imported, calendar);
                item && item->start.toMSecsSinceEpoch() >= today.startMs &&
                !today.contains(item->start) && isShown(*item))
                result.append(std::move(*item));
    }
    if (shows(Kind::routine)) {
        // Indexed once for the whole range, so the responses are not gone through again for each
        // day.
        const RoutineSchedule::ResponseIndex responses(inputs.routineResponses);
        // Occurrences are made day by day from the shown days, so an empty list of days gives
        // none, whatever the span setting.
        for (const QDateTime& day : inputs.days)
            for (const TimelineMarker& marker :
                 RoutineSchedule::timelineItems(day, inputs.routines, calendar, responses))
                result.append(routineItem(marker));
    }
    // Events are added whatever their date, so past ones and today's stay in this list; itemsByDay
    // later leaves out those that touch none of its days.
    if (shows(Kind::meeting))
        result.append(calendarItems(inputs.events, calendar));
    // The sources were appended one after another, so the list is in time order only from here on.
    sortByStartThenID(result);
    return result;
}

QList<QList<UpcomingCalendarItem>> itemsByDay(const QList<UpcomingCalendarItem>& items,
                                              const QList<QDateTime>& days,
                                              const TaskCalendar& calendar)
{
    struct Bounds {
        QDateTime start;
        QDateTime end;
        qint64 startMs;
        qint64 endMs;
    };
    // There is still one list per day, so callers can index the result by day in every case.
    if (items.isEmpty())
        return QList<QList<UpcomingCalendarItem>>(days.size());
    // Worked out once per day instead of once per entry. The binary search below needs the days in
    // ascending order.
    std::vector<Bounds> bounds;
    bounds.reserve(days.size());
    for (const QDateTime& day : days) {
        const TaskCalendar::Day bounded = calendar.dayContaining(day);
        bounds.push_back({QDateTime::fromMSecsSinceEpoch(bounded.startMs, calendar.timeZone()),
                          QDateTime::fromMSecsSinceEpoch(bounded.endMs, calendar.timeZone()),
                          bounded.startMs, bounded.endMs});
    }
    QList<QList<UpcomingCalendarItem>> result(days.size());
    for (const UpcomingCalendarItem& item : items) {
        const qint64 startMs = item.start.toMSecsSinceEpoch();
        const qint64 endMs = item.end.toMSecsSinceEpoch();
        // The first day that ends after the entry starts.
        auto day = std::upper_bound(bounds.begin(), bounds.end(), startMs,
                                    [](qint64 ms, const Bounds& b) { return ms < b.endMs; });
        // An entry lands in each day it touches: one from 23:00 to 01:00 gives 23:00 to midnight
        // on the first day and midnight to 01:00 on the next. One that ends exactly at midnight
        // does not reach the following day.
        for (; day != bounds.end() && day->startMs < endMs; ++day) {
            // The copies keep the entry's id and its other fields, so an id is unique within a day
            // but not across days, and the length of a clipped copy is not that of the entry.
            UpcomingCalendarItem& clipped = result[day - bounds.begin()].emplace_back(item);
            if (startMs < day->startMs)
                clipped.start = day->start;
            if (endMs > day->endMs)
                clipped.end = day->end;
        }
    }
    // Clipped to its day, an entry from an earlier day may start with the day's first ones.
    for (QList<UpcomingCalendarItem>& day : result)
        if (!std::is_sorted(day.cbegin(), day.cend(), plannerItemPrecedes))
            sortByStartThenID(day);
    return result;
}

QList<UpcomingCalendarItem> items(const QList<UpcomingCalendarItem>& items, const QDateTime& day,
                                  const TaskCalendar& calendar)
{
    // The result holds one list per day given, so front exists even when there are no entries. For
    // several days, call itemsByDay once instead of this in a loop, as this goes through all
    // entries each time.
    return itemsByDay(items, {day}, calendar).front();
}

} // namespace UpcomingCalendarLogic
