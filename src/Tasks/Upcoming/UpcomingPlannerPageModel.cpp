/*
 * Gathers tasks, routines and meetings for the coming days, lays them out as entries, and runs the
 * block being created and the load overview. A read fills the members, then recompute turns them
 * into entries, scale and per-day lists and emits changed, so a read alone leaves the old layout
 * standing. Mode, engagement kinds and collapsed sections live in the stored preferences: their
 * setters write there and the constructor's valueChanged handler updates the page. The overview
 * has its own path, from requestOverview through overviewSnapshot to the analyzer. A local-account
 * reset cuts across both, refusing new overviews and cancelling one under way.
 */
#include "Tasks/Upcoming/UpcomingPlannerPageModel.h"

#include "Integrations/ExternalTasks/ExternalTaskSurfaceStore.h"

#include "Commands/WriteGate.h"
#include "Integrations/Connections/ConnectedAppLifecycle.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Common/DateFormatting.h"
#include "Model/DateRanges/RollingCalendarLogic.h"
#include "Model/Routines/RoutineResponseStore.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/NotificationCenter.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Screens/ScreenHost.h"
#include "Screens/WorkspaceQueries.h"
#include "Tasks/List/TaskListContents.h"
#include "Tasks/Upcoming/UpcomingOverviewAnalyzer.h"
#include "Tasks/Upcoming/UpcomingOverviewItems.h"
#include "Tasks/Upcoming/UpcomingOverviewLogic.h"
#include "Tasks/Upcoming/UpcomingTimelineDraftLogic.h"
#include "Timeline/Creation/MeetingSaveLock.h"
#include "Timeline/Creation/TimelineMeetingSubmissionCoordinator.h"
#include "Timeline/IntegrationMarkersLoad.h"
#include "Timeline/RoutineSchedule.h"

#include <tuple>

namespace {

// These names are what the collapsed-sections preference stores, so renaming one makes isCollapsed
// miss the sections users have already folded.
QString plannerSectionRaw(UpcomingListSection section)
{
    return section == UpcomingListSection::undated ? QStringLiteral("undated")
                                                   : QStringLiteral("upcoming");
}

// An absent preference and a text that fromRaw does not know both end in the fallback mode. It is
// shared with readMeetingsAhead, which has no model to ask.
UpcomingCalendarMode storedMode(const Platform::UserDefaults& defaults)
{
    return UpcomingCalendarModes::fromRaw(
               defaults.stringValue(UpcomingCalendarModes::defaultsKey).value_or(QString()))
        .value_or(UpcomingCalendarModes::fallback);
}

// The meetings of the shown days, read as one range up to the start of the day after the last.
CalendarDaySource::Snapshot shownDaysMeetings(const CalendarDaySource& source,
                                              const QList<QDateTime>& shown,
                                              const TaskCalendar& calendar)
{
    // The list must hold at least one day, since first and last are taken unchecked; both callers
    // test for an empty list before they call.
    return source.snapshot(shown.first(),
                           RollingCalendarLogic::startOfNextDay(shown.last(), calendar));
}

// Formatted in the calendar's own zone, so that the title names the same day as the column even
// when the system's zone differs.
QString plannerDayTitle(const QDateTime& day, const TaskCalendar& calendar)
{
    return formattedPTBR(day, DateStyle::abbreviated, TimeStyle::omitted, calendar.timeZone());
}

} // namespace

UpcomingPlannerPageModel::UpcomingPlannerPageModel(Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_calendar(TaskCalendar::current())
{
    // The anchor needs a "now" before readNow runs at the end. After this the two part ways: each
    // refresh moves "now", while the anchor changes only in move.
    m_now = m_services.clock.now().toTimeZone(m_calendar.timeZone());
    m_anchor = m_now;
    // A meeting saved from a timeline is read back with the others.
    if (m_services.meetingSubmission)
        connect(m_services.meetingSubmission, &TimelineMeetingSubmission::phaseChanged, this,
                [this](TimelineMeetingSubmissionPhase, TimelineMeetingSubmissionPhase phase) {
                    // Only a confirmed save can have added a meeting. Every other phase still
                    // recomputes, because its changed signal is what makes the page ask again for
                    // the lock and whether it can create.
                    if (phase == TimelineMeetingSubmissionPhase::confirmed)
                        loadMeetings();
                    recompute();
                });
    // A read that landed answers the days shown and an overview that waits for its meetings.
    if (m_services.meetings)
        m_services.meetings->whenRead(this, [this] {
            reloadMeetings();
            // The waiting horizon is emptied before the overview is tried again, since
            // generateOverview sets it anew when that horizon's own meetings are still pending.
            // The read that landed may have been for other days.
            if (const std::optional<int> days = std::exchange(m_overviewAwaitingMeetings, {}))
                generateOverview(*days);
        });
    // Connecting or disconnecting an account changes which calendars there are to read.
    connect(&Platform::NotificationCenter::defaultCenter(), &Platform::NotificationCenter::posted,
            this, [this](const QString& name) {
                if (name == ConnectedAppLifecycle::didChangeNotification)
                    reloadMeetings();
            });
    // The stored preferences may change elsewhere (another window, the search's view modes).
    connect(&m_services.defaults, &Platform::UserDefaults::valueChanged, this,
            [this](const QString& key) {
                // Both keys alter what the layout is made from: the mode decides the days, and so
                // the meetings to read, and the kinds decide which entries stay. setMode and
                // setEngagementKinds rely on this branch and do no reading themselves.
                if (key == UpcomingCalendarModes::defaultsKey || key == engagementKindsKey) {
                    loadMeetings();
                    recompute();
                } else if (key == collapsedSectionsKey) {
                    // Folding a list section leaves the entries and the scale as they are, so a
                    // redraw is enough.
                    emit changed();
                }
            });
    readNow();
}

void UpcomingPlannerPageModel::setTasks(const QList<IssueTask*>& tasks,
                                        const QList<IssueTask*>& allTasks)
{
    // The lists hold bare pointers that task and listTasks follow later, so the tasks must stay
    // alive until another call replaces them. With a host, m_allTasks goes unread and the next
    // taking of the host's tasks replaces m_tasks.
    m_tasks = tasks;
    m_allTasks = allTasks;
    recompute();
}

void UpcomingPlannerPageModel::readTasks()
{
    if (!m_services.host)
        return;
    takeHostTasks();
    recompute();
}

void UpcomingPlannerPageModel::takeHostTasks()
{
    // The host is dereferenced unchecked, so callers test it first. Nothing is laid out here
    // either: a recompute has to follow.
    const ScreenHost& host = *m_services.host;
    const WorkspaceQueries& queries = host.queries();
    m_hostTasksTaken = true;
    // Kept beside the tasks so that recompute can tell when the shown days have moved past the
    // range these were read for.
    m_hostTasksDays = plannedDays();
    // The shown days read their own tasks, so that they wait for no read of every task.
    const QList<IssueTask*>& read =
        m_hostTasksDays ? queries.plannedTasks(m_hostTasksDays->first, m_hostTasksDays->last)
                        : queries.tasks();
    // The filter takes m_now, which therefore has to be fresh before the host's tasks are taken.
    m_tasks = TaskListContents::visibleTasks(read, TaskFilter(TaskFilter::Kind::upcoming),
                                             host.taskSearchText(), host.activeChips(), m_calendar,
                                             m_now);
}

std::optional<UpcomingPlannerPageModel::PlannedDays> UpcomingPlannerPageModel::plannedDays() const
{
    const QList<QDateTime> shown = days();
    if (shown.isEmpty())
        return std::nullopt;
    // A task is shown from tomorrow on, and one begun before the first shown day may reach it.
    const TaskCalendar::Day today = m_calendar.dayContaining(m_now);
    // The end of today is the first instant of tomorrow, so the day containing it is tomorrow.
    // With today the 10th and the 18th to the 24th shown, the range runs from the 11th to the
    // 24th, which keeps a task begun on the 15th that reaches the 18th.
    return PlannedDays{m_calendar.dayContaining(QDateTime::fromMSecsSinceEpoch(today.endMs)),
                       m_calendar.dayContaining(shown.last())};
}

const QList<IssueTask*>& UpcomingPlannerPageModel::allTasks() const
{
    return m_services.host ? m_services.host->queries().tasks() : m_allTasks;
}

void UpcomingPlannerPageModel::setCalendar(const TaskCalendar& calendar)
{
    m_calendar = calendar;
    // The kept days are checked against mode, anchor and "now" but not against the calendar, so a
    // new calendar has to drop them by hand or days worked out in the old zone could be served
    // again.
    m_days.reset();
    refresh();
}

void UpcomingPlannerPageModel::setLocalAccountResetInProgress(bool inProgress)
{
    if (inProgress == m_localAccountResetInProgress)
        return;
    m_localAccountResetInProgress = inProgress;
    if (inProgress) {
        // What was read for the old account goes, and nothing asked before lands after.
        m_overviewCancel.cancel();
        // A cancelled source stays cancelled, so a new one takes its place; otherwise overviews
        // asked for after the reset would carry a dead token.
        m_overviewCancel = {};
        // Cleared here because the cancelled analysis returns before it would clear the flag
        // itself, and requestOverview refuses while the flag is set.
        m_isGeneratingOverview = false;
        m_overviewAwaitingMeetings.reset();
        m_events.clear();
        m_meetingsComplete = false;
        m_meetingsLoading = false;
        m_draft.reset();
        recompute();
        return;
    }
    // The end of the reset reads the clock, routines, answers and meetings again, since the start
    // of it emptied the meetings.
    refresh();
}

void UpcomingPlannerPageModel::refresh()
{
    readNow();
    recompute();
}

void UpcomingPlannerPageModel::refreshWithHostTasks()
{
    // "Now" comes first because it decides both the planned range and the filter of the host's
    // tasks. They are taken outright here, since recompute takes them again only when the range
    // changes.
    readNow();
    if (m_services.host)
        takeHostTasks();
    recompute();
}

void UpcomingPlannerPageModel::readNow()
{
    m_now = m_services.clock.now().toTimeZone(m_calendar.timeZone());
    m_routines = m_services.routines ? m_services.routines() : QList<Routine>{};
    m_routineResponses = RoutineResponseStore::archive(m_services.defaults);
    // The meetings come last because the days they are read for depend on the new "now".
    loadMeetings();
}

void UpcomingPlannerPageModel::reloadMeetings()
{
    // loadMeetings empties and refills these three members in place, so the comparison needs
    // copies made beforehand.
    const auto before = std::tuple(m_events, m_meetingsComplete, m_meetingsLoading);
    loadMeetings();
    // A read of other days, or one that brought nothing new, changes nothing shown.
    if (std::tie(m_events, m_meetingsComplete, m_meetingsLoading) == before)
        return;
    // The first read that lands with the same meetings (none, where no calendar has any) ends
    // the loading state alone.
    if (m_events == std::get<0>(before)) {
        emit meetingsReadChanged();
        return;
    }
    recompute();
}

void UpcomingPlannerPageModel::loadMeetings()
{
    // Fills the meetings and their two state flags without emitting anything; the caller decides
    // whether a recompute or a signal follows.
    const QList<QDateTime> shown = days();
    m_events.clear();
    m_meetingsLoading = false;
    const bool resetting = resetRefusal().has_value();
    if (resetting || shown.isEmpty()) {
        // Without shown days there is nothing to miss, so the read counts as complete. During a
        // reset the meetings are withheld, and that counts as incomplete.
        m_meetingsComplete = !resetting;
        return;
    }
    m_meetingsComplete = true;
    const CalendarDaySource* source = m_services.meetings;
    if (!source)
        return;
    const CalendarDaySource::Snapshot read = shownDaysMeetings(*source, shown, m_calendar);
    for (const ExternalCalendarEvent& event : read.events)
        m_events.append(event.summary);
    // A partial read still shows what arrived: three events with one calendar truncated give three
    // meetings and an incomplete flag.
    m_meetingsComplete = read.failedSourceCount == 0 && read.failedCalendarCount == 0 &&
                         read.truncatedCalendarCount == 0 && read.truncatedSourceCount == 0 &&
                         source->configuredCalendarReadIsComplete();
    m_meetingsLoading = read.isPending;
}

void UpcomingPlannerPageModel::recompute()
{
    // Other days may hold other tasks.
    if (m_services.host && m_hostTasksTaken && m_hostTasksDays != plannedDays())
        takeHostTasks();
    // The host's tasks are taken again above only once they have been taken a first time, so a
    // change of phase or preference before the page first shows does not trigger that read. Moving
    // from the 11th–17th to the 18th–24th changes the range's last day and does trigger it.
    UpcomingCalendarLogic::Inputs inputs;
    inputs.tasks = m_tasks;
    if (m_services.externalTasks)
        inputs.importedTasks = m_services.externalTasks->resolvedTasks();
    inputs.routines = m_routines;
    inputs.routineResponses = m_routineResponses;
    inputs.days = days();
    inputs.events = m_events;
    inputs.engagementKinds = engagementKinds();
    inputs.tasksOfTheDaysOnly = true;
    m_items = UpcomingCalendarLogic::items(inputs, m_now, m_calendar);
    m_scale = UpcomingTimelineScale::make(m_items, inputs.days, m_calendar);
    // m_shownDays and m_itemsByDay are parallel lists, matched by index in items(day), so they are
    // always set together and from the same days. The signal comes after both, so that listeners
    // see one consistent layout.
    m_shownDays = inputs.days;
    m_itemsByDay = UpcomingCalendarLogic::itemsByDay(m_items, m_shownDays, m_calendar);
    emit changed();
}

void UpcomingPlannerPageModel::readMeetingsAhead(const CalendarDaySource& source,
                                                 const Platform::UserDefaults& defaults,
                                                 const QDateTime& now, const TaskCalendar& calendar)
{
    // The days a page's first showing works out: its anchor is its "now".
    const QDateTime shownNow = now.toTimeZone(calendar.timeZone());
    // The anchor and "now" are the same instant, as in a new model, so this asks for the range
    // that loadMeetings will ask for. The answer is discarded here, as the point is that the
    // source has it at hand.
    const QList<QDateTime> shown =
        UpcomingCalendarLogic::days(storedMode(defaults), shownNow, shownNow, calendar);
    if (!shown.isEmpty())
        shownDaysMeetings(source, shown, calendar);
}

UpcomingCalendarMode UpcomingPlannerPageModel::mode() const
{
    return storedMode(m_services.defaults);
}

void UpcomingPlannerPageModel::setMode(UpcomingCalendarMode mode)
{
    // Choosing the mode already shown does nothing, so an open block survives it.
    if (lockReason() || mode == this->mode())
        return;
    // Dropped before the preference is written, so that whatever valueChanged sets off finds no
    // block from the old mode.
    m_draft.reset();
    m_services.defaults.setString(UpcomingCalendarModes::defaultsKey,
                                  UpcomingCalendarModes::rawValue(mode));
}

QList<QDateTime> UpcomingPlannerPageModel::days() const
{
    const UpcomingCalendarMode shown = mode();
    // Any difference in mode, anchor or "now" works the days out again, so none of the three needs
    // to reset the cache when it changes.
    if (!m_days || m_days->mode != shown || m_days->anchor != m_anchor || m_days->now != m_now)
        m_days = ShownDays{shown, m_anchor, m_now,
                           UpcomingCalendarLogic::days(shown, m_anchor, m_now, m_calendar)};
    return m_days->days;
}

bool UpcomingPlannerPageModel::canMoveBackward() const
{
    const QList<QDateTime> shown = days();
    const QDateTime tomorrow = RollingCalendarLogic::startOfNextDay(m_now, m_calendar);
    // Tomorrow is the earliest day a period may start on. With today the 10th, a week from the
    // 11th cannot go back, while one from the 12th can.
    return !shown.isEmpty() && tomorrow.isValid() && shown.first() > tomorrow;
}

void UpcomingPlannerPageModel::move(int steps)
{
    const UpcomingCalendarMode current = mode();
    if (lockReason() || current == UpcomingCalendarMode::all)
        return;
    const QList<QDateTime> shown = days();
    // Steps count from the first day shown rather than from the anchor, which may lie on another
    // day than the one the period starts with.
    const QDateTime base = shown.isEmpty() ? m_anchor : shown.first();
    const QDateTime candidate = current == UpcomingCalendarMode::month
                                    ? RollingCalendarLogic::addingMonths(base, steps, m_calendar)
                                    : RollingCalendarLogic::addingDays(base, 7 * steps, m_calendar);
    const QDateTime tomorrow = RollingCalendarLogic::startOfNextDay(m_now, m_calendar);
    if (!candidate.isValid() || !tomorrow.isValid())
        return;
    // Moving back stops at tomorrow. With today the 10th and the 14th shown first, one week back
    // gives the 7th, so the anchor becomes the 11th.
    m_anchor = std::max(candidate, tomorrow);
    m_draft.reset();
    // The meetings of the new days have to be in place before recompute, which lays out whatever
    // m_events holds.
    loadMeetings();
    recompute();
}

QString UpcomingPlannerPageModel::rangeTitle() const
{
    const UpcomingCalendarMode current = mode();
    if (current == UpcomingCalendarMode::twoDays)
        return QStringLiteral("Próximos dois dias");
    const QList<QDateTime> shown = days();
    // The list mode has no days to name, so the mode's stored name serves as its title.
    if (shown.isEmpty())
        return UpcomingCalendarModes::rawValue(current);
    return plannerDayTitle(shown.first(), m_calendar) + QStringLiteral(" – ") +
           plannerDayTitle(shown.last(), m_calendar);
}

std::optional<QString> UpcomingPlannerPageModel::lockReason() const
{
    const TimelineMeetingSubmissionPhase current = phase();
    if (!MeetingSaveLock::isLocked(current))
        return std::nullopt;
    return MeetingSaveLock::reason(current);
}

QSet<TimelineEngagementKind> UpcomingPlannerPageModel::engagementKinds() const
{
    return TimelineEngagementFilter::decode(
        m_services.defaults.stringValue(engagementKindsKey).value_or(QString()));
}

void UpcomingPlannerPageModel::setEngagementKinds(const QSet<TimelineEngagementKind>& kinds)
{
    m_services.defaults.setString(engagementKindsKey, TimelineEngagementFilter::encode(kinds));
}

QList<UpcomingCalendarItem> UpcomingPlannerPageModel::items(const QDateTime& day) const
{
    // Matches a day only by the exact start held in m_shownDays. Any other moment is clipped
    // afresh from all the entries, which gives an answer but costs a pass over them.
    if (const qsizetype index = m_shownDays.indexOf(day); index >= 0)
        return m_itemsByDay[index];
    return UpcomingCalendarLogic::items(m_items, day, m_calendar);
}

IssueTask* UpcomingPlannerPageModel::task(const UpcomingCalendarItem& item) const
{
    if (item.kind != UpcomingCalendarItemKind::task)
        return nullptr;
    // Looks among the tasks eligible now rather than at the entry's own data, so an entry whose
    // task has since stopped being eligible gives null, and callers must expect that.
    for (IssueTask* task : UpcomingCalendarLogic::eligibleTasks(m_tasks, m_now, m_calendar))
        if (task->stableID() == item.sourceID)
            return task;
    return nullptr;
}

std::optional<CalendarEventSummary>
UpcomingPlannerPageModel::meetingEvent(const UpcomingCalendarItem& item) const
{
    if (item.kind != UpcomingCalendarItemKind::meeting)
        return std::nullopt;
    // m_events is emptied and refilled by each read, so an entry laid out earlier may find no
    // event here.
    for (const CalendarEventSummary& event : m_events)
        if (event.id == item.sourceID)
            return event;
    return std::nullopt;
}

QList<IssueTask*> UpcomingPlannerPageModel::listTasks(UpcomingListSection section) const
{
    const QList<IssueTask*> eligible =
        UpcomingCalendarLogic::eligibleTasks(m_tasks, m_now, m_calendar);
    return section == UpcomingListSection::undated
               ? UpcomingCalendarLogic::unscheduled(eligible)
               : UpcomingCalendarLogic::dated(eligible, m_calendar);
}

bool UpcomingPlannerPageModel::isCollapsed(UpcomingListSection section) const
{
    // The preference is a comma-separated list of names. An absent or empty one splits into
    // nothing, which leaves both sections open.
    return m_services.defaults.stringValue(collapsedSectionsKey)
        .value_or(QString())
        .split(QLatin1Char(','), Qt::SkipEmptyParts)
        .contains(plannerSectionRaw(section));
}

void UpcomingPlannerPageModel::toggleCollapsed(UpcomingListSection section)
{
    QStringList collapsed;
    // The comparison flips the given section and keeps the other. With "undated" stored, toggling
    // upcoming writes "undated,upcoming", and toggling undated then writes "upcoming". The list is
    // rebuilt from the two known sections, so any other name in it is dropped.
    for (const UpcomingListSection each :
         {UpcomingListSection::undated, UpcomingListSection::upcoming})
        if (isCollapsed(each) != (each == section))
            collapsed << plannerSectionRaw(each);
    m_services.defaults.setString(collapsedSectionsKey, collapsed.join(QLatin1Char(',')));
}

TimelineMeetingSubmissionPhase UpcomingPlannerPageModel::phase() const
{
    // The QPointer turns null if the submission is destroyed, and the page then counts as editing,
    // unlocked.
    return m_services.meetingSubmission ? m_services.meetingSubmission->phase()
                                        : TimelineMeetingSubmissionPhase::editing;
}

std::optional<QString> UpcomingPlannerPageModel::resetRefusal() const
{
    // The window's own flag comes before the host's gate, so a model without a host still refuses
    // during a reset.
    if (m_localAccountResetInProgress)
        return LocalAccountLifecycle::resetInProgressMessage;
    return m_services.host ? m_services.host->writeGate().refusal() : std::nullopt;
}

bool UpcomingPlannerPageModel::canCreate() const
{
    // A coordinator may hold a pending draft while its phase is editing, and that alone bars a new
    // block. The cast gives null for any other kind of submission, or for none, and the phase then
    // decides.
    const auto* coordinator =
        qobject_cast<const TimelineMeetingSubmissionCoordinator*>(m_services.meetingSubmission);
    return !resetRefusal() && phase() == TimelineMeetingSubmissionPhase::editing &&
           !(coordinator && coordinator->pendingDraft());
}

QString UpcomingPlannerPageModel::creationDisabledReason() const
{
    // Ordered by weight: a reset first, then a save under way, then a block already open. An empty
    // text means that none of the three applies.
    if (const std::optional<QString> refused = resetRefusal())
        return *refused;
    if (const auto reason = lockReason())
        return *reason;
    return m_draft ? draftOpenReason : QString();
}

void UpcomingPlannerPageModel::dragDraft(const QDateTime& day, double anchorY, double currentY,
                                         bool finished)
{
    if (!canCreate()) {
        // A drag refused midway leaves the block on screen until release, and only then removes
        // it.
        if (finished && m_draft) {
            m_draft.reset();
            emit changed();
        }
        return;
    }
    const TimelineInterval interval =
        UpcomingTimelineDraftLogic::interval(anchorY, currentY, day, m_scale, m_calendar);
    // The id is made once and kept through each further step, so the block stays the same one
    // while its interval follows the pointer. Dragging with a block already open reshapes that
    // block.
    m_draft = TimelineDraftInterval{m_draft ? m_draft->id : QUuid::createUuid(), interval};
    emit changed();
    // The popover is asked for on release, after changed has told of the final interval.
    if (finished)
        emit draftPresentationRequested();
}

void UpcomingPlannerPageModel::presentDefaultDraft(const QDateTime& day)
{
    // Unlike a drag, this never replaces an open block, so edits in progress are not lost to a
    // click on another cell.
    if (!canCreate() || m_draft)
        return;
    m_draft = TimelineDraftInterval{QUuid::createUuid(),
                                    UpcomingTimelineDraftLogic::defaultInterval(day, m_calendar)};
    emit changed();
    emit draftPresentationRequested();
}

void UpcomingPlannerPageModel::setDraftInterval(const TimelineInterval& interval)
{
    // An interval that arrives after the block was closed is ignored and does not bring the block
    // back.
    if (!m_draft)
        return;
    m_draft->interval = interval;
    emit changed();
}

void UpcomingPlannerPageModel::clearDraft()
{
    if (!m_draft)
        return;
    m_draft.reset();
    // What the block made (a task, a routine) shows at once.
    refresh();
}

void UpcomingPlannerPageModel::setOverviewHorizon(int days)
{
    if (days == m_overviewHorizon)
        return;
    // Stored before the request, so the chosen horizon shows even if the request is refused.
    m_overviewHorizon = days;
    requestOverview(days);
}

std::optional<UpcomingOverviewSnapshot> UpcomingPlannerPageModel::overviewSnapshot(int days) const
{
    // The snapshot's own days, so that what is read for them ends where its last day does.
    const auto [first, end] = UpcomingOverviewLogic::horizon(days, m_now, m_calendar);
    QList<UpcomingOverviewItem> items;
    // Reads every task rather than m_tasks, so that the search and chips of the window do not
    // shrink the load figures.
    for (const IssueTask* task :
         UpcomingCalendarLogic::eligibleTasks(allTasks(), m_now, m_calendar))
        items.append(UpcomingOverviewItems::taskItem(*task, m_calendar));
    const QList<Routine> routines = m_services.routines ? m_services.routines() : QList<Routine>{};
    const RoutineResponseArchive archive = RoutineResponseStore::archive(m_services.defaults);
    const RoutineSchedule::ResponseIndex responses(archive);
    for (const QDateTime& day : RollingCalendarLogic::days(first, end, m_calendar))
        for (const TimelineMarker& marker :
             RoutineSchedule::timelineItems(day, routines, m_calendar, responses))
            items.append(UpcomingOverviewItems::routineItem(marker));
    bool complete = true;
    if (const CalendarDaySource* source = m_services.meetings) {
        // The horizon need not match the shown days, so the meetings are read for it separately
        // and m_events is left alone.
        const CalendarDaySource::Snapshot read = source->snapshot(first, end);
        // Returned before any figure is made, as a pending read would count as a horizon with few
        // or no meetings.
        if (read.isPending)
            return std::nullopt;
        // An event for which meetingItem gives nothing adds no load and does not make the data
        // incomplete.
        for (const ExternalCalendarEvent& event : read.events)
            if (auto item = UpcomingOverviewItems::meetingItem(event.summary))
                items.append(std::move(*item));
        complete = read.failedSourceCount == 0 && read.failedCalendarCount == 0 &&
                   read.truncatedCalendarCount == 0 && read.truncatedSourceCount == 0 &&
                   source->configuredCalendarReadIsComplete();
    }
    // A provider that failed, or sent part of its tasks, leaves the overview incomplete.
    if (const ExternalTaskSurfaceStore* external = m_services.externalTasks)
        complete = complete && external->overviewDataIsComplete();
    return UpcomingOverviewLogic::snapshot(items, days, m_now, m_calendar, complete);
}

void UpcomingPlannerPageModel::requestOverview(int days)
{
    // One overview runs at a time. The flag set below holds through the wait for meetings too, so
    // a second request in that time is dropped.
    if (m_isGeneratingOverview || lockReason() || resetRefusal())
        return;
    m_isGeneratingOverview = true;
    generateOverview(days);
}

void UpcomingPlannerPageModel::generateOverview(int days)
{
    // Checked again because this also runs when a meetings read lands, long after requestOverview
    // made its own check.
    if (resetRefusal()) {
        m_isGeneratingOverview = false;
        emit overviewChanged();
        return;
    }
    std::optional<UpcomingOverviewSnapshot> snapshot = overviewSnapshot(days);
    if (!snapshot) {
        // Counted before the meetings landed, the overview would find none.
        m_overviewAwaitingMeetings = days;
        // The generating flag stays set, so the page keeps showing work in progress until whenRead
        // resumes it.
        emit overviewChanged();
        return;
    }
    emit overviewChanged();
    // The reset generation as the data is gathered: a report of the data before a reset never
    // lands after it.
    const LocalAccountLifecycle::Snapshot generation = LocalAccountLifecycle::snapshot();
    // The continuation keeps its own token, taken from the source of this moment, so replacing the
    // source in a reset does not revive it.
    const Platform::CancellationToken token = m_overviewCancel.token();
    UpcomingOverviewAnalyzer::analyze(std::move(*snapshot), m_calendar, m_services.languageModel,
                                      m_services.skills, token)
        .then(this, [this, generation, token](const UpcomingOverviewReport& report) {
            // Returns without touching the flag: the reset has already cleared it, and by now it
            // may belong to a newer overview.
            if (token.isCancelled())
                return;
            // Cleared even when the report is then refused for its generation, or no further
            // overview could be asked for. In that case the earlier report, if there is one,
            // stays.
            m_isGeneratingOverview = false;
            // The window's own reset cancels the token; the process's ends the generation.
            if (LocalAccountLifecycle::isCurrent(generation))
                m_report = report;
            emit overviewChanged();
        });
}

#include "moc_UpcomingPlannerPageModel.cpp"
