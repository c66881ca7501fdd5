/*
 * Derives the day report's counts and texts from the values passed in, keeping no state between
 * calls. The count of done tasks feeds the summary sentence, and the routine picked as next feeds
 * the title. Routine starts are compared as minutes of the day in the task calendar's time zone,
 * so picking and titling agree on the same clock.
 */
#include "Tasks/List/TodayVelmoReport.h"

#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Model/Tasks/TaskScheduleDay.h"
#include "Platform/Core/CountPhrase.h"

namespace {

qint64 startMinuteOfDay(const Routine& routine, const TaskScheduleDay& day)
{
    const RoutineTiming timing = routine.timing(day);
    // A start of 7:30 gives 7 * 60 + 30 = 450, which compares directly with the current minute.
    return timing.startHour * 60 + timing.startMinute;
}

} // namespace

namespace TodayVelmoReport {

int completedCount(const QList<IssueTask*>& tasks)
{
    return int(std::count_if(tasks.begin(), tasks.end(), [](const IssueTask* task) {
        return task->executionStatus() == ExecutionStatus::done;
    }));
}

QString daySummary(int completedCount, int total)
{
    // The empty day must come first: with 0 of 0 the next test would also hold and praise finished
    // work.
    if (total == 0)
        return QStringLiteral(
            "A agenda está livre. Use este espaço para escolher com calma o próximo passo.");
    if (completedCount == total)
        return QStringLiteral(
            "Tudo o que estava previsto para hoje foi concluído. Preserve um ritmo leve para encerrar o dia.");
    return QString::number(completedCount) + QStringLiteral(" de ") +
           CountPhrase::of(total, QStringLiteral("tarefa concluída"),
                           QStringLiteral("tarefas concluídas")) +
           QStringLiteral(". O restante do dia ainda pode ser conduzido com foco e pausas.");
}

std::optional<Routine> nextRoutine(const QList<Routine>& routines, const QDateTime& now,
                                   const TaskCalendar& calendar, const RoutineOccurrence& occurs)
{
    const QDateTime local = now.toTimeZone(calendar.timeZone());
    const qint64 nowMinute = local.time().hour() * 60 + local.time().minute();
    const TaskScheduleDay today = calendar.day(now);
    std::optional<Routine> best;
    qint64 bestStart = 0;
    for (const Routine& routine : routines) {
        if (!routine.isEnabled || !occurs(routine, today))
            continue;
        const qint64 start = startMinuteOfDay(routine, today);
        // Seconds are dropped from the current time, so at 07:30:45 a routine starting at 07:30
        // still counts. The >= keeps the earlier entry when two start together.
        if (start < nowMinute || (best && start >= bestStart))
            continue;
        best = routine;
        bestStart = start;
    }
    return best;
}

QString nextRoutineTitle(const std::optional<Routine>& routine, const QDateTime& now,
                         const TaskCalendar& calendar)
{
    const QString title = QStringLiteral("PRÓXIMO RITUAL");
    if (!routine)
        return title;
    const qint64 start = startMinuteOfDay(*routine, calendar.day(now));
    return title + QStringLiteral(" · ") +
           QStringLiteral("%1:%2")
               .arg(start / 60, 2, 10, QLatin1Char('0'))
               .arg(start % 60, 2, 10, QLatin1Char('0'));
}

} // namespace TodayVelmoReport
