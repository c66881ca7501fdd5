/*
 * Holds the state behind a block's creation popover: the current page, the fields typed, the
 * interval and the feedback line. Each user action first asks permit(), which follows the meeting
 * coordinator's phase; plain edits of text or time don't. Task and routine saves call a writer
 * from the inputs and close on success at once, whereas a meeting is handed to the coordinator and
 * closes when its resolution arrives through coordinatorChanged(). Views redraw on changed(), and
 * the popover ends with either cancelled() or finished(), at most once. appear() has to run after
 * the owner has connected these signals.
 */
#include "Timeline/Creation/TimelineCreationPopoverModel.h"

#include "Model/Common/DateFormatting.h"
#include "Model/Common/SearchFolding.h"
#include "Platform/Core/AppLocale.h"
#include "Timeline/Creation/MeetingSaveLock.h"
#include "Timeline/Creation/TimelineMeetingDraftValidator.h"

#include <QCollator>
#include <QTextBoundaryFinder>

namespace {

using Phase = TimelineMeetingSubmissionPhase;
using Route = TimelineCreationPopoverModel::Route;

// The shortest interval that editing the start or end can leave, so the two never meet.
constexpr qint64 minimumSeconds = 60;

// Counts characters as a reader sees them: an "e" followed by a combining accent is one, though
// the string holds two code units. At the end the finder answers -1, so an empty text gives 0.
qsizetype graphemeCount(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

// Shows times only; callers that need the day have to add it.
QString timeRange(const TimelineInterval& interval, const QTimeZone& zone)
{
    return formattedPTBR(interval.start, DateStyle::omitted, TimeStyle::shortened, zone) +
           QChar(0x2013) +
           formattedPTBR(interval.end, DateStyle::omitted, TimeStyle::shortened, zone);
}

} // namespace

TimelineCreationPopoverModel::TimelineCreationPopoverModel(TimelineDraftInterval draft,
                                                           TimelineCreationInputs inputs,
                                                           QObject* parent)
    : QObject(parent), m_draft(std::move(draft)), m_inputs(std::move(inputs))
{
    // The coordinator's present state is recorded before connecting, so the first signal is
    // compared with what held at opening. Restoring waits for appear(), because signals emitted
    // here would reach no one.
    if (auto* coordinator = m_inputs.meetingSubmission.data()) {
        m_observedPendingAttempt =
            coordinator->pendingDraft()
                ? std::optional(coordinator->pendingDraft()->creationAttemptID)
                : std::nullopt;
        m_observedResolution = coordinator->resolution();
        m_observedPhase = coordinator->phase();
        connect(coordinator, &TimelineMeetingSubmissionCoordinator::changed, this,
                &TimelineCreationPopoverModel::coordinatorChanged);
    }
}

// Without a coordinator, or once it has been destroyed, the phase counts as editing and nothing is
// locked.
Phase TimelineCreationPopoverModel::phase() const
{
    return m_inputs.meetingSubmission ? m_inputs.meetingSubmission->phase() : Phase::editing;
}

QString TimelineCreationPopoverModel::phaseMessage() const
{
    return MeetingSaveLock::reason(phase());
}

QString TimelineCreationPopoverModel::headerTitle() const
{
    switch (m_route) {
    case Route::kind:
        return QStringLiteral("O que entra neste horário?");
    case Route::taskChoice:
    case Route::taskCreate:
    case Route::taskExisting:
        return QStringLiteral("Tarefa");
    case Route::routineChoice:
    case Route::routineCreate:
    case Route::routineExisting:
        return QStringLiteral("Rotina");
    case Route::meeting:
        return QStringLiteral("Reunião");
    }
    return {};
}

QString TimelineCreationPopoverModel::intervalLabel() const
{
    // The day is shown even while the time is undefined, because the draft carries an interval
    // from the start.
    const TimelineInterval interval = effectiveInterval();
    if (m_isTimeDefined)
        return timeRange(interval, m_inputs.timeZone);
    return formattedPTBR(interval.start, DateStyle::abbreviated, TimeStyle::omitted,
                         m_inputs.timeZone) +
           QStringLiteral(" · horário a definir");
}

void TimelineCreationPopoverModel::appear()
{
    // Only ever switches the flag on: a time already defined stays defined if this runs again.
    if (m_inputs.initialTimeIsExplicit)
        m_isTimeDefined = true;
    if (m_inputs.meetingSubmission) {
        const auto& resolution = m_inputs.meetingSubmission->resolution();
        // The attempt bearing this draft's id already has its resolution, so the popover closes
        // instead of offering the same block again.
        if (resolution && resolution->creationAttemptID == m_draft.id) {
            finish();
            return;
        }
    }
    restorePendingMeetingIfNeeded();
    emit changed();
}

// Editing allows every action; retryable allows only cancel, so the popover can be closed while
// the attempt stays pending; saving and confirmed allow none. A refusal puts the phase's text in
// the feedback line and emits changed().
bool TimelineCreationPopoverModel::permit(Action action)
{
    const Phase current = phase();
    if (current == Phase::editing || (current == Phase::retryable && action == Action::cancel))
        return true;
    showFeedback(phaseMessage());
    return false;
}

void TimelineCreationPopoverModel::cancel()
{
    if (m_isClosed || !permit(Action::cancel))
        return;
    // Set before emitting, so a receiver that calls back into cancel() or finish() doesn't cause a
    // second signal.
    m_isClosed = true;
    emit cancelled();
}

// Doesn't ask permit(), since it reports an outcome and may arrive while the phase still locks the
// user's actions.
void TimelineCreationPopoverModel::finish()
{
    if (m_isClosed)
        return;
    m_isClosed = true;
    emit finished();
}

// Goes up one level and clears only the feedback. What was typed stays, so a title entered under
// taskCreate is still there if the user goes back twice and picks the meeting.
void TimelineCreationPopoverModel::goBack()
{
    if (!permit(Action::goBack))
        return;
    m_feedback.reset();
    switch (m_route) {
    case Route::taskChoice:
    case Route::routineChoice:
    case Route::meeting:
        m_route = Route::kind;
        break;
    case Route::taskCreate:
    case Route::taskExisting:
        m_route = Route::taskChoice;
        break;
    case Route::routineCreate:
    case Route::routineExisting:
        m_route = Route::routineChoice;
        break;
    case Route::kind:
        break;
    }
    emit changed();
}

void TimelineCreationPopoverModel::choose(Kind kind)
{
    if (!permit(Action::choose))
        return;
    m_feedback.reset();
    switch (kind) {
    case Kind::task:
        m_route = Route::taskChoice;
        break;
    case Kind::routine:
        m_route = Route::routineChoice;
        break;
    case Kind::meeting:
        m_route = Route::meeting;
        // Done on entry, so the meeting page opens with a calendar chosen whenever there is one.
        preselectMeetingDestination();
        break;
    }
    emit changed();
}

void TimelineCreationPopoverModel::chooseTaskCreate()
{
    enterEntryRoute(Route::taskCreate);
}

void TimelineCreationPopoverModel::chooseTaskExisting()
{
    enterEntryRoute(Route::taskExisting);
}

void TimelineCreationPopoverModel::chooseRoutineCreate()
{
    enterEntryRoute(Route::routineCreate);
}

void TimelineCreationPopoverModel::chooseRoutineExisting()
{
    enterEntryRoute(Route::routineExisting);
}

// The way into all four task and routine entry pages. The fields are cleared only after
// permission, so a refused move loses nothing.
void TimelineCreationPopoverModel::enterEntryRoute(Route route)
{
    if (!permit(Action::choose))
        return;
    resetEntryFields();
    m_route = route;
    emit changed();
}

// Title and query are shared between the pages and would otherwise carry over from one to the
// next. The guests, location, link and calendar of a meeting are kept.
void TimelineCreationPopoverModel::resetEntryFields()
{
    m_title.clear();
    m_query.clear();
    m_selectedTaskID.reset();
    m_selectedRoutineID.reset();
    m_feedback.reset();
}

// The draft stays as it was given; an edited or restored interval takes precedence over it.
TimelineInterval TimelineCreationPopoverModel::effectiveInterval() const
{
    return m_editableInterval.value_or(m_draft.interval);
}

// Accepts the interval as it stands, so the user needn't change a value for the time to count as
// chosen.
void TimelineCreationPopoverModel::defineTime()
{
    m_isTimeDefined = true;
    m_feedback.reset();
    emit changed();
}

// The day on which the draft starts, in the inputs' time zone. Taking both midnights from the
// calendar gives a day of 23 or 25 hours its true length; 24 hours are assumed only if the next
// midnight is not valid.
TimelineInterval TimelineCreationPopoverModel::dayWindow() const
{
    const QDateTime start = m_draft.interval.start.toTimeZone(m_inputs.timeZone);
    const QDateTime dayStart = QDateTime(start.date(), QTime(0, 0), m_inputs.timeZone);
    const QDateTime next = QDateTime(start.date().addDays(1), QTime(0, 0), m_inputs.timeZone);
    return {dayStart, next.isValid() ? next : dayStart.addSecs(86400)};
}

// For 10:00 to 11:00 this is 10:59. The day limit matters when the interval runs past midnight:
// from 23:30 to 00:30 the result is 23:59, not 00:29.
QDateTime TimelineCreationPopoverModel::latestAllowedStart() const
{
    return std::min(effectiveInterval().end.addSecs(-minimumSeconds),
                    dayWindow().end.addSecs(-minimumSeconds));
}

// Moves the start and leaves the end alone. With 10:00 to 11:00, asking for 11:30 gives 10:59. The
// upper bound is applied last, so it wins if the two bounds cross.
void TimelineCreationPopoverModel::setStart(const QDateTime& start)
{
    const QDateTime bounded = std::min(std::max(start, dayWindow().start), latestAllowedStart());
    applyInterval({bounded, effectiveInterval().end});
}

// The counterpart with a fixed start: with a start at 10:00, asking for 09:00 gives 10:01, and a
// start at 23:50 can't end later than midnight.
void TimelineCreationPopoverModel::setEnd(const QDateTime& end)
{
    const TimelineInterval current = effectiveInterval();
    const QDateTime bounded =
        std::min(std::max(end, current.start.addSecs(minimumSeconds)), dayWindow().end);
    applyInterval({current.start, bounded});
}

// The interval is stored before the signals, so a receiver that asks effectiveInterval() gets the
// new one. Both signals go out even if the bounds left the value unchanged.
void TimelineCreationPopoverModel::applyInterval(const TimelineInterval& interval)
{
    m_editableInterval = interval;
    emit intervalChanged(interval);
    m_feedback.reset();
    emit changed();
}

void TimelineCreationPopoverModel::setTitle(const QString& title)
{
    m_title = title;
    emit changed();
}

void TimelineCreationPopoverModel::setQuery(const QString& query)
{
    // An unchanged query must not disturb the selection or cause a redraw.
    if (m_query == query)
        return;
    m_query = query;
    invalidateHiddenSelections();
    emit changed();
}

// A choice that the filter hides is dropped, so a save can't act on an item the user no longer
// sees. Showing the item again doesn't select it again.
void TimelineCreationPopoverModel::invalidateHiddenSelections()
{
    if (m_selectedTaskID && !taskSelectionIsVisible())
        m_selectedTaskID.reset();
    if (m_selectedRoutineID && !selectedRoutine())
        m_selectedRoutineID.reset();
}

// Sets the text without a signal, for callers that emit changed() themselves; showFeedback() does
// both.
void TimelineCreationPopoverModel::setFeedback(const std::optional<QString>& feedback)
{
    m_feedback = feedback;
}

void TimelineCreationPopoverModel::showFeedback(const QString& feedback)
{
    setFeedback(feedback);
    emit changed();
}

// The common gate of the task and routine saves. The phase is tested first, so a locked popover
// explains the lock rather than the missing time.
bool TimelineCreationPopoverModel::mayStartSave()
{
    if (!permit(Action::save))
        return false;
    if (m_isTimeDefined)
        return true;
    showFeedback(undefinedTimeMessage);
    return false;
}

// Success closes the popover without a changed() signal; failure keeps it open with everything
// typed, ready for another try.
void TimelineCreationPopoverModel::concludeSave(bool saved, const QString& failure)
{
    if (saved)
        finish();
    else
        showFeedback(failure);
}

namespace {

// The tasks whose title or origin holds the folded query, by title, newest first, then id.
QList<TimelineOpenTaskDescriptor> matching(const QList<TimelineOpenTaskDescriptor>& tasks,
                                           const QString& folded)
{
    QList<TimelineOpenTaskDescriptor> matches;
    // An empty query keeps every task. Title and origin are folded the same way as the query, or
    // the comparison would miss matches.
    for (const TimelineOpenTaskDescriptor& task : tasks)
        if (folded.isEmpty() || SearchFolding::folded(task.title).contains(folded) ||
            SearchFolding::folded(task.origin).contains(folded))
            matches.append(task);
    // Titles are ordered by the application's locale, and titles it deems equal fall through to
    // the later criteria.
    const QCollator collator = Platform::AppLocale::collator();
    std::stable_sort(
        matches.begin(), matches.end(),
        [&collator](const TimelineOpenTaskDescriptor& a, const TimelineOpenTaskDescriptor& b) {
            if (const int order = collator.compare(a.title, b.title); order != 0)
                return order < 0;
            if (a.createdAt != b.createdAt)
                return a.createdAt > b.createdAt;
            // The id settles the order of tasks with the same title and creation time, so the list
            // doesn't change order between calls.
            return a.id < b.id;
        });
    return matches;
}

} // namespace

// The two lists are sorted apart and then joined, so an own task "Zebra" still comes before an
// imported "Abacate".
QList<TimelineOpenTaskDescriptor> TimelineCreationPopoverModel::taskResults() const
{
    const QString folded = SearchFolding::folded(m_query);
    return matching(m_inputs.openTasks, folded) + matching(m_inputs.importedTasks, folded);
}

// The id is taken unchecked; whether it is among the results is decided when the selection is
// used.
void TimelineCreationPopoverModel::selectTask(const QString& id)
{
    m_selectedTaskID = id;
    m_feedback.reset();
    emit changed();
}

// Builds the filtered list anew on each call, so the answer follows the current query.
bool TimelineCreationPopoverModel::taskSelectionIsVisible() const
{
    if (!m_selectedTaskID)
        return false;
    const auto results = taskResults();
    return std::any_of(results.cbegin(), results.cend(),
                       [this](const auto& task) { return task.id == *m_selectedTaskID; });
}

// Tells the view whether saving is possible; saveNewTask() tests the same conditions itself and
// doesn't rely on the view.
bool TimelineCreationPopoverModel::canSaveNewTask() const
{
    return !m_title.trimmed().isEmpty() && m_isTimeDefined;
}

bool TimelineCreationPopoverModel::canSaveExistingTask() const
{
    return taskSelectionIsVisible() && m_isTimeDefined;
}

void TimelineCreationPopoverModel::saveNewTask()
{
    if (!mayStartSave())
        return;
    const QString title = m_title.trimmed();
    if (title.isEmpty())
        return;
    // A writer that was not supplied counts as a failed save. Testing it first matters, since
    // calling an empty std::function throws.
    concludeSave(m_inputs.createTask && m_inputs.createTask(title, effectiveInterval()),
                 QStringLiteral("Não foi possível salvar a tarefa."));
}

void TimelineCreationPopoverModel::saveExistingTask()
{
    if (!mayStartSave())
        return;
    if (!taskSelectionIsVisible())
        return;
    // The visibility test above also guarantees that the selection holds a value to dereference.
    concludeSave(m_inputs.assignTask && m_inputs.assignTask(*m_selectedTaskID, effectiveInterval()),
                 QStringLiteral("Não foi possível atualizar o horário da tarefa."));
}

QString
TimelineCreationPopoverModel::previousScheduleLabel(const TimelinePreviousTaskSchedule& schedule,
                                                    const QTimeZone& zone)
{
    // A day without time is printed as it is, with no zone conversion that could move it to
    // another date.
    if (const auto* day = std::get_if<QDate>(&schedule.schedule))
        return day->toString(QStringLiteral("yyyy-MM-dd"));
    if (const auto* timed = std::get_if<TimelinePreviousTaskSchedule::Timed>(&schedule.schedule)) {
        QString label = formattedPTBR(timed->start, DateStyle::numeric, TimeStyle::shortened, zone);
        // A duration below one second shows the start alone. With 3600 seconds from 14:00 the
        // label ends in 15:00, and that end carries no date.
        if (timed->durationSeconds >= 1)
            label += QChar(0x2013) + formattedPTBR(timed->start.addSecs(timed->durationSeconds),
                                                   DateStyle::omitted, TimeStyle::shortened, zone);
        return label;
    }
    return QStringLiteral("sem data");
}

// Matches by name only and keeps the order in which the routines were supplied, unlike the tasks.
QList<TimelineRoutineDescriptor> TimelineCreationPopoverModel::visibleRoutines() const
{
    const QString folded = SearchFolding::folded(m_query);
    QList<TimelineRoutineDescriptor> visible;
    for (const TimelineRoutineDescriptor& routine : m_inputs.routines)
        if (folded.isEmpty() || SearchFolding::folded(routine.name).contains(folded))
            visible.append(routine);
    return visible;
}

void TimelineCreationPopoverModel::selectRoutine(const QString& id)
{
    m_selectedRoutineID = id;
    m_feedback.reset();
    emit changed();
}

// Looks among the visible routines, so one hidden by the query counts as not selected. The caller
// gets a copy.
std::optional<TimelineRoutineDescriptor> TimelineCreationPopoverModel::selectedRoutine() const
{
    if (!m_selectedRoutineID)
        return std::nullopt;
    for (const TimelineRoutineDescriptor& routine : visibleRoutines())
        if (routine.id == *m_selectedRoutineID)
            return routine;
    return std::nullopt;
}

// An untouched field gives no message, so the page doesn't open with an error, while a field of
// only spaces asks for a name. The limit applies to the trimmed name, in visible characters.
std::optional<QString> TimelineCreationPopoverModel::routineNameValidationMessage() const
{
    if (m_title.isEmpty())
        return std::nullopt;
    const QString trimmed = m_title.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("Informe o nome da rotina.");
    if (graphemeCount(trimmed) <= routineNameLimit)
        return std::nullopt;
    return QStringLiteral("O nome excede o limite de %1 caracteres.").arg(routineNameLimit);
}

qsizetype TimelineCreationPopoverModel::routineNameCharacterCount() const
{
    return graphemeCount(m_title.trimmed());
}

// An empty name needs its own test here, because the validation message is absent for it.
bool TimelineCreationPopoverModel::canSaveNewRoutine() const
{
    const qsizetype count = routineNameCharacterCount();
    return count > 0 && count <= routineNameLimit && m_isTimeDefined;
}

bool TimelineCreationPopoverModel::canPlaceRoutine() const
{
    return selectedRoutine().has_value() && m_isTimeDefined;
}

QString
TimelineCreationPopoverModel::routinePlacementExplanation(const TimelineRoutineDescriptor& routine)
{
    // Below two occurrences the text speaks of a single one; from two on it names the number that
    // moves together.
    const QString day =
        routine.occurrencesPerDay < 2
            ? QStringLiteral("Somente este dia move apenas a ocorrência desta data.")
            : QStringLiteral(
                  "Somente este dia desloca as %1 ocorrências intradiárias juntas, sem manter cópias nos horários antigos.")
                  .arg(routine.occurrencesPerDay);
    const QString pattern =
        routine.isSystem
            ? QStringLiteral(
                  "Atualizar o padrão muda o horário daqui para frente e preserva a duração protegida da rotina do sistema.")
            : QStringLiteral("Atualizar o padrão muda horário e duração daqui para frente.");
    return day + QLatin1Char(' ') + pattern;
}

QString TimelineCreationPopoverModel::occurrenceOnlyTitle(const QDate& today) const
{
    // The day is judged in the inputs' time zone: 01:00 UTC on the 2nd is still the 1st at UTC-3.
    // `today` must therefore be a date of that same zone.
    const QDateTime start = effectiveInterval().start.toTimeZone(m_inputs.timeZone);
    if (start.date() == today)
        return QStringLiteral("Somente hoje");
    return QStringLiteral("Somente ") +
           formattedPTBR(start, DateStyle::abbreviated, TimeStyle::omitted, m_inputs.timeZone);
}

void TimelineCreationPopoverModel::saveNewRoutine()
{
    if (!mayStartSave())
        return;
    if (!canSaveNewRoutine()) {
        // An empty title has no validation message, so the fallback text covers that case.
        showFeedback(
            routineNameValidationMessage().value_or(QStringLiteral("Informe o nome da rotina.")));
        return;
    }
    concludeSave(m_inputs.createRoutine &&
                     m_inputs.createRoutine(m_title.trimmed(), effectiveInterval()),
                 QStringLiteral("Não foi possível salvar a rotina."));
}

void TimelineCreationPopoverModel::saveExistingRoutine(TimelineRoutinePlacementScope scope)
{
    if (!mayStartSave())
        return;
    const auto routine = selectedRoutine();
    // With nothing selected, or the selection filtered out, the call ends without feedback.
    if (!routine)
        return;
    concludeSave(m_inputs.placeRoutine &&
                     m_inputs.placeRoutine(routine->id, effectiveInterval(), scope),
                 QStringLiteral("Não foi possível atualizar a rotina."));
}

// Kept as typed; guests, location and link reach the validator only when a save is attempted.
void TimelineCreationPopoverModel::setGuestInput(const QString& text)
{
    m_guestInput = text;
    emit changed();
}

void TimelineCreationPopoverModel::setLocation(const QString& text)
{
    m_location = text;
    emit changed();
}

void TimelineCreationPopoverModel::setMeetingLink(const QString& text)
{
    m_meetingLink = text;
    emit changed();
}

void TimelineCreationPopoverModel::selectMeetingDestination(const std::optional<QString>& id)
{
    m_selectedDestinationID = id;
    emit changed();
}

// A calendar chosen or restored earlier is kept. Otherwise the first writable one is taken, so a
// read-only entry ahead of it is passed over; with none writable the first entry is shown.
void TimelineCreationPopoverModel::preselectMeetingDestination()
{
    if (m_selectedDestinationID || m_inputs.meetingDestinations.isEmpty())
        return;
    const auto& list = m_inputs.meetingDestinations;
    const auto writable = std::find_if(list.cbegin(), list.cend(), [](const auto& destination) {
        return destination.access == TimelineMeetingDestinationAccess::writable;
    });
    m_selectedDestinationID = writable != list.cend() ? writable->id : list.first().id;
}

bool TimelineCreationPopoverModel::hasWritableMeetingDestination() const
{
    const auto& list = m_inputs.meetingDestinations;
    return std::any_of(list.cbegin(), list.cend(), [](const auto& destination) {
        return destination.access == TimelineMeetingDestinationAccess::writable;
    });
}

// The first case that applies decides the text: a pending attempt, no calendars, none writable,
// then the current selection. A pending attempt comes first because it blocks a new meeting
// whatever calendar is chosen.
QString TimelineCreationPopoverModel::meetingDestinationAvailabilityMessage() const
{
    const auto* coordinator = m_inputs.meetingSubmission.data();
    if (coordinator && coordinator->pendingDraft()) {
        switch (coordinator->phase()) {
        case Phase::retryable:
            return QStringLiteral(
                "A tentativa pendente continua protegida com os mesmos dados e a mesma identidade. Você pode fechar este balão e resolvê-la na recuperação global, sem criar outro evento ou reenviar convites por engano.");
        case Phase::confirmed:
            return QStringLiteral(
                "A reunião já foi confirmada pelo calendário. Conclua a confirmação na recuperação global para liberar novas ações.");
        case Phase::saving:
            return MeetingSaveLock::reason(Phase::saving);
        // Leaves the switch, so a pending draft in this phase falls through to the calendar
        // messages.
        case Phase::editing:
            break;
        }
    }
    const auto& list = m_inputs.meetingDestinations;
    if (list.isEmpty())
        return QStringLiteral(
            "Conecte um calendário com escrita para salvar e enviar esta reunião.");
    if (!hasWritableMeetingDestination()) {
        // One calendar that needs reconnecting is enough for this advice; the read-only text is
        // for when there is none.
        const bool reconnect = std::any_of(list.cbegin(), list.cend(), [](const auto& d) {
            return d.access == TimelineMeetingDestinationAccess::requiresReconnect;
        });
        return reconnect
                   ? QStringLiteral(
                         "Reconecte a conta em Apps conectados para confirmar a permissão de escrita. Nada será salvo nem enviado antes disso.")
                   : QStringLiteral(
                         "Os destinos disponíveis estão em modo somente leitura. Nada será salvo nem enviado.");
    }
    // From here on at least one calendar is writable, though the selected one may not be, or
    // nothing may be selected.
    const auto selected =
        TimelineMeetingDestinationCatalog::destination(m_selectedDestinationID, list);
    if (selected && selected->access == TimelineMeetingDestinationAccess::writable) {
        if (selected->provider == TimelineMeetingDestinationProvider::systemCalendar &&
            !m_guestInput.trimmed().isEmpty())
            return QStringLiteral(
                "O Calendário do sistema cria o evento local, mas não envia convites; use Google ou Microsoft para convidados.");
        return QStringLiteral(
            "A reunião será criada somente após a confirmação em Salvar reunião.");
    }
    return QStringLiteral("Escolha um calendário com permissão de escrita.");
}

// Looks only at calendar, phase and time. An unsuitable title or guest doesn't disable the save;
// attemptMeetingSave() reports it as feedback.
bool TimelineCreationPopoverModel::canSaveMeeting() const
{
    const auto selected = TimelineMeetingDestinationCatalog::destination(
        m_selectedDestinationID, m_inputs.meetingDestinations);
    return selected && selected->access == TimelineMeetingDestinationAccess::writable &&
           phase() == Phase::editing && m_isTimeDefined;
}

void TimelineCreationPopoverModel::attemptMeetingSave()
{
    if (!permit(Action::save))
        return;
    auto* coordinator = m_inputs.meetingSubmission.data();
    // While a draft is pending, whichever popover it came from, no second one is submitted.
    if (!coordinator || coordinator->pendingDraft())
        return;
    if (!m_isTimeDefined) {
        showFeedback(undefinedTimeMessage);
        return;
    }
    // The draft's id goes in as the identity of the attempt; appear() and
    // restorePendingMeetingIfNeeded() recognise this popover's attempt by comparing with it.
    const auto validation =
        TimelineMeetingDraftValidator::validate({m_title, m_guestInput, m_location, m_meetingLink,
                                                 effectiveInterval(), m_selectedDestinationID},
                                                m_inputs.meetingDestinations, m_draft.id);
    if (!validation.isValid()) {
        showFeedback(validation.message());
        return;
    }
    m_feedback.reset();
    // Set before submit(), because coordinatorChanged() needs it to recognise the attempt if the
    // coordinator signals during that call.
    m_activeMeetingAttemptID = validation.draft().creationAttemptID;
    // A refused submission shows the coordinator's message; the single changed() below announces
    // it.
    if (!coordinator->submit(validation.draft(), m_inputs.meetingPresenterID, m_inputs.saveMeeting))
        setFeedback(coordinator->failureMessage());
    emit changed();
}

// Fills the page from the pending draft so that a reopened popover shows what was submitted. The
// attempt of another block is left alone, and the callers announce the change.
void TimelineCreationPopoverModel::restorePendingMeetingIfNeeded()
{
    const auto* coordinator = m_inputs.meetingSubmission.data();
    if (!coordinator || !coordinator->pendingDraft())
        return;
    const TimelineMeetingDraft& pending = *coordinator->pendingDraft();
    if (pending.creationAttemptID != m_draft.id)
        return;
    m_route = Route::meeting;
    m_title = pending.title;
    m_guestInput = pending.guestEmails.join(QStringLiteral(", "));
    m_location = pending.location;
    m_meetingLink = pending.meetingLink;
    m_selectedDestinationID = pending.destinationID;
    // Assigned directly and not through applyInterval(), which would clear the feedback and emit
    // changed() before the remaining fields are restored.
    m_editableInterval = pending.interval;
    m_activeMeetingAttemptID = pending.creationAttemptID;
    emit intervalChanged(pending.interval);
    m_feedback = coordinator->failureMessage();
}

// Runs on the coordinator's own signal, so the pointer is used without a null test. The signal
// doesn't say what changed, hence the comparison with the last observed values.
void TimelineCreationPopoverModel::coordinatorChanged()
{
    const auto* coordinator = m_inputs.meetingSubmission.data();
    const std::optional<QUuid> pendingAttempt =
        coordinator->pendingDraft() ? std::optional(coordinator->pendingDraft()->creationAttemptID)
                                    : std::nullopt;
    const bool pendingChanged = pendingAttempt != m_observedPendingAttempt;
    const bool phaseChanged = coordinator->phase() != m_observedPhase;
    const bool resolutionChanged = coordinator->resolution() != m_observedResolution;
    // The observed values are updated before anything reacts, so a nested signal is compared with
    // the new state and doesn't repeat the same reaction.
    m_observedPendingAttempt = pendingAttempt;
    m_observedPhase = coordinator->phase();
    m_observedResolution = coordinator->resolution();
    if (pendingChanged)
        restorePendingMeetingIfNeeded();
    // The pending attempt is usually the same one when a save fails, so the phase has to trigger
    // the restore that brings in the failure message.
    if (phaseChanged && m_observedPhase == Phase::retryable)
        restorePendingMeetingIfNeeded();
    // Closes only for the attempt this popover submitted or restored; a resolution of another
    // attempt merely refreshes the view.
    if (resolutionChanged && m_observedResolution && m_activeMeetingAttemptID &&
        m_observedResolution->creationAttemptID == *m_activeMeetingAttemptID) {
        finish();
        return;
    }
    emit changed();
}

#include "moc_TimelineCreationPopoverModel.cpp"
