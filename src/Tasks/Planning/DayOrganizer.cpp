/*
 * Plans today's untimed open tasks in stages joined by futures. A run first gathers tasks, working
 * hours and busy spans into values, then waits for the calendar, then for the model's order, and
 * at last plans, saves and reports. The run is shared by the continuations, while the organizer
 * keeps just the ID of the current one, which each continuation checks before going on. Tasks are
 * looked up again by stable ID at the end, because records may change or vanish during the waits.
 */
#include "Tasks/Planning/DayOrganizer.h"

#include "Commands/TaskScheduleCommands.h"
#include "Commands/WriteGate.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Notices/AppNotification.h"
#include "Model/Routines/Routine.h"
#include "Model/Routines/RoutineResponseStore.h"
#include "Model/Routines/RoutineStore.h"
#include "Model/Settings/AppSettings.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Model/Tasks/TaskLogic.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/CountPhrase.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Store/ModelContext.h"
#include "Screens/ScreenContext.h"
#include "Screens/ScreenHost.h"
#include "Screens/WorkspaceQueries.h"
#include "Tasks/Planning/DayPlanner.h"
#include "Tasks/Planning/MealRoutineIntervals.h"
#include "Tasks/Planning/PlannerTaskOrder.h"
#include "Tasks/Planning/TaskDurations.h"

#include <QHash>
#include <QLocale>
#include <QSet>

// Everything a run took when it started; it holds no record, only values.
struct DayOrganizer::Run {
    quint64 id = 0;
    // Taken before the first wait and compared after each one, so a run that outlives an account
    // reset stops.
    LocalAccountLifecycle::Snapshot generation;
    // Set for the automatic run alone; it is the day the run began, even if midnight passes during
    // a wait.
    std::optional<QString> automaticDayStamp;
    DayOrganizer::Telling telling = DayOrganizer::Telling::window;
    QDateTime now;
    // The same tasks in the same order as the items below: these carry weight and seconds for the
    // planner, the items carry title, priority and minutes for the model.
    QList<PlannerTask> candidates;
    QList<Assistant::PlannerItem> items;
    QList<BusyInterval> busy;
    QList<Routine> routines;
    QDateTime workdayStart;
    QDateTime workdayEnd;
};

namespace {

bool isOpenWithoutStart(const IssueTask& task)
{
    // Used both to choose candidates and, after the waits, to check that a task still needs a
    // start.
    return !task.scheduledAt() && task.isOpen();
}

QList<IssueTask*> todayListTasks(const ScreenHost& state, const QDateTime& now)
{
    return TaskLogic::filteredTasks(state.queries().tasks(), TaskFilter(TaskFilter::Kind::today),
                                    QString(), TaskCalendar::current(), now);
}

int plannerPriorityWeight(TaskPriority priority)
{
    switch (priority) {
    case TaskPriority::low:
        return 0;
    case TaskPriority::medium:
        return 1;
    case TaskPriority::high:
        return 2;
    case TaskPriority::urgent:
        return 3;
    }
    // Reached only by a value outside the enumerators, which then weighs as medium.
    return 1;
}

// Midnight of the day of `now`, in the user's calendar.
QDateTime startOfCalendarDay(const QDateTime& now)
{
    const QTimeZone zone = TaskCalendar::current().timeZone();
    // startOfDay gives the first moment that exists on that date, which matters in zones where a
    // clock change skips midnight.
    return now.toTimeZone(zone).date().startOfDay(zone);
}

// The start of the routine's timing today, when the routine is there and enabled.
QDateTime routineTimeToday(const QList<Routine>& routines, const QString& id, int fallbackHour,
                           const QDateTime& now)
{
    const QDateTime midnight = startOfCalendarDay(now);
    int hour = fallbackHour;
    int minute = 0;
    const auto found = std::find_if(routines.cbegin(), routines.cend(),
                                    [&](const Routine& routine) { return routine.id == id; });
    // A missing or disabled routine does not lift the limit of the working day; the fallback hour
    // stands in for it.
    if (found != routines.cend() && found->isEnabled) {
        const RoutineTiming timing = found->timing(TaskCalendar::current().day(now));
        hour = int(timing.startHour);
        minute = int(timing.startMinute);
    }
    // A start of 9:30 is 9 * 3600 + 30 * 60 = 34200 seconds after the day's start.
    const QDateTime time = midnight.addSecs(qint64(hour) * 3600 + qint64(minute) * 60);
    return time.isValid() ? time : now;
}

std::optional<BusyInterval> mealInterval(qint64 startHour, qint64 endHour, const QDateTime& now)
{
    // Equal or reversed hours mean no meal: 12 to 12 blocks nothing, 12 to 13 blocks one hour.
    if (startHour >= endHour)
        return std::nullopt;
    const QDateTime midnight = startOfCalendarDay(now);
    const BusyInterval meal{midnight.addSecs(startHour * 3600), midnight.addSecs(endHour * 3600)};
    if (!meal.start.isValid() || !meal.end.isValid() || meal.end <= meal.start)
        return std::nullopt;
    return meal;
}

QString organizedCountPhrase(int count)
{
    return CountPhrase::of(count, QStringLiteral("tarefa"), QStringLiteral("tarefas"));
}

} // namespace

DayOrganizer::DayOrganizer(ScreenHost& state, Platform::UserDefaults& defaults, Sources sources,
                           QObject* parent)
    : QObject(parent), m_state(state), m_defaults(defaults), m_sources(std::move(sources))
{
}

DayOrganizer::~DayOrganizer() = default;

QDateTime DayOrganizer::now() const
{
    return m_state.screenContext().clock().now().toLocalTime();
}

QString DayOrganizer::dayStamp(const QDateTime& now)
{
    // A fixed locale keeps the stamp's digits the same whatever the user's language, so stored and
    // fresh stamps can be compared as text.
    return QLocale(QStringLiteral("en_US_POSIX"))
        .toString(startOfCalendarDay(now).date(), QStringLiteral("yyyy-MM-dd"));
}

void DayOrganizer::maybeAutoOrganizeDay()
{
    // Without a stored choice the automatic run is on.
    if (!m_defaults.boolValue(autoDailyKey).value_or(true))
        return;
    const QDateTime now = this->now();
    const QString today = dayStamp(now);
    if (m_defaults.stringValue(lastAutoDayKey) == today)
        return;
    const QList<IssueTask*> tasks = todayListTasks(m_state, now);
    // Checked before starting, so an automatic run with nothing to place does not tell the user
    // so. No stamp is stored either, and a later call today can still organize tasks added
    // meanwhile.
    if (std::any_of(tasks.cbegin(), tasks.cend(),
                    [](const IssueTask* task) { return isOpenWithoutStart(*task); }))
        organizeDay(today);
}

void DayOrganizer::tell(Telling telling, const QString& message)
{
    if (telling == Telling::caller)
        emit told(message);
    else
        m_state.writeGate().inform(message);
}

void DayOrganizer::organizeDay(const std::optional<QString>& automaticDayStamp, Telling telling)
{
    auto run = std::make_shared<Run>();
    run->now = now();
    run->automaticDayStamp = automaticDayStamp;
    run->telling = telling;
    const QList<IssueTask*> today = todayListTasks(m_state, run->now);
    for (const IssueTask* task : today) {
        // A task with a start is never moved; its working time becomes a busy span that new starts
        // must avoid.
        if (task->scheduledAt()) {
            run->busy.append({*task->scheduledAt(),
                              task->scheduledAt()->addSecs(TaskDurations::workingSeconds(*task))});
            continue;
        }
        if (!isOpenWithoutStart(*task))
            continue;
        const qint64 estimate = TaskDurations::estimateSeconds(*task);
        run->candidates.append(
            {task->stableID(), plannerPriorityWeight(task->priority()), estimate});
        // The model gets whole minutes: an estimate of 5400 seconds is sent as 90.
        run->items.append(
            {task->stableID(), task->title(), rawValue(task->priority()), estimate / 60});
    }
    // Returning here, before a new run ID is taken, leaves an earlier run that is still waiting
    // untouched.
    if (run->candidates.isEmpty()) {
        tell(telling, nothingToOrganizeMessage);
        return;
    }

    run->routines = RoutineStore::all(m_defaults);
    run->workdayStart = routineTimeToday(run->routines, QStringLiteral("workStart"), 9, run->now);
    run->workdayEnd = routineTimeToday(run->routines, QStringLiteral("workEnd"), 18, run->now);
    if (const QList<AppSettings*>& settings = m_state.queries().appSettings();
        !settings.isEmpty()) {
        const AppSettings& record = *settings.first();
        for (const auto& meal :
             {mealInterval(record.lunchStartHour(), record.lunchEndHour(), run->now),
              mealInterval(record.dinnerStartHour(), record.dinnerEndHour(), run->now)}) {
            if (meal)
                run->busy.append(*meal);
        }
    }

    // The new run replaces the running one, whose results are then dropped.
    run->id = ++m_lastRunID;
    // The snapshot and the current ID must be in place before the futures below are asked, because
    // their continuations test both.
    run->generation = LocalAccountLifecycle::snapshot();
    m_running = run->id;

    run->busy.append(MealRoutineIntervals::today(run->now, run->routines,
                                                 RoutineResponseStore::archive(m_defaults)));
    // A missing source becomes a finished future with no events that counts as complete, so both
    // cases follow one path.
    QFuture<CalendarDayEvents> events = m_sources.calendarEvents
                                            ? m_sources.calendarEvents(run->now)
                                            : QtFuture::makeReadyFuture(CalendarDayEvents{});
    // Passing this as context ties the continuation to the organizer's life and thread; the
    // captured pointer keeps the run's values alive meanwhile.
    events.then(this,
                [this, run](const CalendarDayEvents& read) { continueAfterCalendar(run, read); });
}

bool DayOrganizer::isCurrent(const Run& run) const
{
    return LocalAccountLifecycle::isCurrent(run.generation) && m_running == run.id;
}

void DayOrganizer::finish(const Run& run)
{
    // Clears only its own ID: if run 1 ends after run 2 has started, run 2 stays current.
    if (m_running == run.id)
        m_running.reset();
}

void DayOrganizer::continueAfterCalendar(const std::shared_ptr<Run>& run,
                                         const CalendarDayEvents& events)
{
    if (!isCurrent(*run))
        return finish(*run);
    // Planning around a partly read calendar could place tasks over meetings, so nothing is
    // written. The stamp is not stored, which lets the automatic run try again today.
    if (!events.isComplete) {
        tell(run->telling, incompleteCalendarMessage);
        return finish(*run);
    }
    for (const CalendarDayEvent& event : events.events) {
        // All-day events and those without a positive span do not block working time.
        if (!event.isAllDay && event.start && event.end && *event.end > *event.start)
            run->busy.append({*event.start, *event.end});
    }
    // With no model to ask, planning goes on at once, and the missing answer later selects the
    // message about priority and length.
    if (!m_sources.orderTasks)
        return planAndApply(run, std::nullopt);
    m_sources.orderTasks(run->items)
        .then(this, [this, run](const std::optional<QStringList>& answer) {
            // The wait for the model is a second chance to be replaced or overtaken by a reset, so
            // the check is repeated.
            if (!isCurrent(*run))
                return finish(*run);
            planAndApply(run, answer);
        });
}

void DayOrganizer::planAndApply(const std::shared_ptr<Run>& run,
                                const std::optional<QStringList>& answer)
{
    // No wait follows, so the run can be released here and every return below leaves the organizer
    // idle.
    finish(*run);
    const PlannerTaskOrder order = PlannerTaskOrder::from(answer, run->candidates);
    const QList<PlannedSlot> planned = DayPlanner::plan(
        order.tasks, run->busy, run->workdayStart, run->workdayEnd, run->now, order.preserveOrder);
    if (planned.isEmpty()) {
        // A full day also uses up the automatic run, so the same message is not repeated at each
        // later call today.
        if (run->automaticDayStamp)
            m_state.writeGate().run(
                [&] { m_defaults.setString(lastAutoDayKey, *run->automaticDayStamp); });
        tell(run->telling, nothingFitsMessage);
        return;
    }

    QHash<QString, QDateTime> startByID;
    for (const PlannedSlot& slot : planned)
        startByID.insert(slot.id, slot.start);
    QSet<QString> candidateIDs;
    for (const PlannerTask& candidate : run->candidates)
        candidateIDs.insert(candidate.id);
    int count = 0;
    for (IssueTask* task : m_state.queries().tasks()) {
        const auto start = startByID.constFind(task->stableID());
        // During the waits a task may have been deleted, closed or given a start by the user; such
        // a task keeps its state and is not counted.
        if (!candidateIDs.contains(task->stableID()) || task->isDeleted() ||
            !isOpenWithoutStart(*task) || start == startByID.cend())
            continue;
        IssueCommands::setSchedule(TaskSchedule::timed(*start), std::nullopt, *task, run->now);
        ++count;
    }

    // The schedules are saved before anything is announced. A failed save ends here with no stamp,
    // notice or outcome message.
    if (!m_state.writeGate().save(saveFailedPrefix))
        return;
    // Planned slots may all have been skipped above; then there is no notice, and the day is not
    // marked as organized.
    if (count > 0) {
        if (run->automaticDayStamp)
            m_defaults.setString(lastAutoDayKey, *run->automaticDayStamp);
        const QString tasksPhrase = CountPhrase::of(count, QStringLiteral("tarefa recebeu horário"),
                                                    QStringLiteral("tarefas receberam horário"));
        // The notice is a write of its own, after the schedules are saved, and is dated when it is
        // made rather than when the run began.
        m_state.writeGate().run(saveFailedPrefix, [&](Store::ModelContext& store) {
            store.insert(std::make_unique<AppNotification>(
                QStringLiteral("O Velmo organizou seu dia"),
                tasksPhrase +
                    (order.preserveOrder ? QStringLiteral(" (pesadas cedo)") : QString()) +
                    QStringLiteral(", contornando reuniões e refeições."),
                AppNotificationSource::planner, now(), false));
        });
    }
    // Without the model's answer the order is the planner's own, and the message says why.
    tell(run->telling, order.preserveOrder
                           ? QStringLiteral("Dia organizado pelo Velmo: ") +
                                 organizedCountPhrase(count) +
                                 QStringLiteral(" com horário (pesadas cedo). Revise e ajuste.")
                           : (answer ? QStringLiteral("Dia organizado: ") : withoutModelPrefix) +
                                 organizedCountPhrase(count) +
                                 CountPhrase::word(count, QStringLiteral(" recebeu"),
                                                   QStringLiteral(" receberam")) +
                                 QStringLiteral(" horário. Revise e ajuste."));
}

#include "moc_DayOrganizer.cpp"
