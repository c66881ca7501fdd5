/*
 * Condenses the planner's items into a snapshot of the coming days and words it in Portuguese by
 * fixed rules. The snapshot is built in two passes over the items: one for the totals of the
 * horizon, one per day for its counts, load and clipped blocks. Each day's blocks are sorted and
 * then measured for occupation, overlap and gaps. The day filters, the summary and the suggestions
 * read nothing but the finished snapshot, so they agree with each other on its figures.
 */
#include "Tasks/Upcoming/UpcomingOverviewLogic.h"

#include "Model/DateRanges/RollingCalendarLogic.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Platform/Core/CountPhrase.h"

#include <algorithm>
#include <cmath>

namespace UpcomingOverviewItemKinds {

QString rawValue(UpcomingOverviewItemKind kind)
{
    switch (kind) {
    case UpcomingOverviewItemKind::task:
        return QStringLiteral("task");
    case UpcomingOverviewItemKind::routine:
        return QStringLiteral("routine");
    case UpcomingOverviewItemKind::meeting:
        return QStringLiteral("meeting");
    }
    return {};
}

std::optional<UpcomingOverviewItemKind> fromRaw(const QString& raw)
{
    for (const auto kind : {UpcomingOverviewItemKind::task, UpcomingOverviewItemKind::routine,
                            UpcomingOverviewItemKind::meeting})
        if (rawValue(kind) == raw)
            return kind;
    return std::nullopt;
}

} // namespace UpcomingOverviewItemKinds

namespace {

// The days that pass the test are copied in their original order, so the filtered lists stay
// chronological.
template <class Keep>
QList<UpcomingOverviewDay> overviewDaysWhere(const QList<UpcomingOverviewDay>& days, Keep keep)
{
    QList<UpcomingOverviewDay> result;
    for (const UpcomingOverviewDay& day : days)
        if (keep(day))
            result.append(day);
    return result;
}

// Adds to the caller's counters, which must start at zero. It serves both the horizon's totals and
// each day's, so an item crossing midnight counts once in the total but on both days. An item
// without load counts by kind but not as planned.
void countOverviewItem(const UpcomingOverviewItem& item, int& tasks, int& routines, int& meetings,
                       int& planned)
{
    switch (item.kind) {
    case UpcomingOverviewItemKind::task:
        ++tasks;
        break;
    case UpcomingOverviewItemKind::routine:
        ++routines;
        break;
    case UpcomingOverviewItemKind::meeting:
        ++meetings;
        break;
    }
    if (item.loadSeconds > 0)
        ++planned;
}

QString overviewNumber(qint64 value)
{
    return QString::number(value);
}

// A count and its noun, agreeing: "1 tarefa", "3 tarefas".
QString counted(qint64 count, const QString& singular, const QString& plural)
{
    return overviewNumber(count) + QLatin1Char(' ') + CountPhrase::word(count, singular, plural);
}

// The field is chosen by a pointer to member, so one loop can total whichever integer metric is
// asked for.
int overviewSum(const QList<UpcomingOverviewDay>& days, int UpcomingOverviewIntervalMetrics::*field)
{
    int total = 0;
    for (const UpcomingOverviewDay& day : days)
        total += day.metrics.*field;
    return total;
}

} // namespace

QList<UpcomingOverviewDay> UpcomingOverviewSnapshot::daysWithoutTasksOrMeetings() const
{
    return overviewDaysWhere(days,
                             [](const auto& d) { return d.taskCount == 0 && d.meetingCount == 0; });
}

QList<UpcomingOverviewDay> UpcomingOverviewSnapshot::daysWithUsefulGaps() const
{
    return overviewDaysWhere(days, [](const auto& d) { return d.metrics.usefulGapCount > 0; });
}

// The test is on whole minutes: blocks that overlap by 30 seconds give 0 here, although the
// metrics still count them as overlapping blocks.
QList<UpcomingOverviewDay> UpcomingOverviewSnapshot::daysWithOverlaps() const
{
    return overviewDaysWhere(days, [](const auto& d) { return d.metrics.overlapMinutes > 0; });
}

QList<UpcomingOverviewDay> UpcomingOverviewSnapshot::overloadedDays() const
{
    // Routines are left out of the count of eight, but their blocks do add to the occupied minutes
    // and overlaps.
    return overviewDaysWhere(days, [](const auto& d) {
        return d.metrics.occupiedMinutes >= 480 || d.metrics.overlapMinutes > 0 ||
               d.taskCount + d.meetingCount >= 8;
    });
}

namespace UpcomingOverviewLogic {

// The range is half-open and starts after today: for 7 days asked on a Monday it runs from
// Tuesday's start up to, not including, the start of the next Tuesday. With zero days both ends
// are equal.
Horizon horizon(int horizonDays, const QDateTime& now, const TaskCalendar& calendar)
{
    QDateTime first = RollingCalendarLogic::startOfNextDay(now, calendar);
    if (!first.isValid())
        first = RollingCalendarLogic::startOfDay(now, calendar);
    // Stepping through the calendar, not by a fixed 86400 seconds, lets a day of 23 or 25 hours
    // keep its true bounds. The fixed length serves only when a step yields an invalid date.
    QDateTime end = first;
    for (int day = 0; day < horizonDays && end.isValid(); ++day)
        end = RollingCalendarLogic::startOfNextDay(end, calendar);
    if (!end.isValid())
        end = first.addSecs(qint64(horizonDays) * 86400);
    return {first, end};
}

UpcomingOverviewSnapshot snapshot(const QList<UpcomingOverviewItem>& items, int horizonDays,
                                  const QDateTime& now, const TaskCalendar& calendar,
                                  bool calendarDataComplete)
{
    UpcomingOverviewSnapshot result;
    // Horizons of 2, 7 and 30 days are accepted; any other value, such as 14 or 0, becomes 7.
    result.horizonDays = horizonDays == 2 || horizonDays == 30 ? horizonDays : 7;
    result.calendarDataComplete = calendarDataComplete;
    // Overdue is measured from the start of today, not from `now` or the horizon. A task set for
    // earlier today is therefore not overdue, and as a point it is not inside the horizon either.
    const QDateTime today = RollingCalendarLogic::startOfDay(now, calendar);
    const auto [first, end] = horizon(result.horizonDays, now, calendar);
    result.startsAt = first;

    for (const UpcomingOverviewItem& item : items) {
        // An interval needs only to overlap the horizon, so one begun before it still counts,
        // while one ending exactly at its start does not. An item without an interval must have
        // its start inside.
        const bool inside = item.hasInterval()
                                ? *item.startsAt<end&& * item.endsAt> first
                                : item.startsAt && *item.startsAt >= first && *item.startsAt < end;
        if (inside) {
            ++result.scheduledItemCount;
            countOverviewItem(item, result.taskCount, result.routineCount, result.meetingCount,
                              result.plannedItemCount);
            if (item.hasInterval())
                ++result.timedBlockCount;
        }
        // This stands outside the test above because undated and past tasks usually lie outside
        // the horizon and would otherwise go uncounted.
        if (item.kind == UpcomingOverviewItemKind::task) {
            if (!item.startsAt)
                ++result.unscheduledTaskCount;
            else if (*item.startsAt < today)
                ++result.overdueTaskCount;
        }
    }

    // The loop also ends when the calendar gives no valid next day, so the list can hold fewer
    // days than `horizonDays`.
    for (QDateTime dayStart = first;
         dayStart.isValid() && result.days.size() < result.horizonDays;) {
        const QDateTime dayEnd = RollingCalendarLogic::startOfNextDay(dayStart, calendar);
        const TaskCalendar::Day calendarDay = calendar.dayContaining(dayStart);
        UpcomingOverviewDay day;
        day.date = dayStart;
        double load = 0;
        for (const UpcomingOverviewItem& item : items) {
            const bool hasInterval = item.hasInterval();
            // The same rule as for the horizon, applied to one day: intervals by overlap, points
            // by the calendar's own day.
            const bool onDay = hasInterval ? *item.startsAt<dayEnd&& * item.endsAt> dayStart
                                           : item.startsAt && calendarDay.contains(*item.startsAt);
            if (!onDay)
                continue;
            // Blocks are clipped to the day so that its minutes cannot include a neighbour's:
            // 23:00 to 01:00 gives an hour at the end of one day and an hour at the start of the
            // next.
            if (hasInterval)
                day.timedBlocks.append({item.title, item.kind, std::max(*item.startsAt, dayStart),
                                        std::min(*item.endsAt, dayEnd)});
            load += allocatedLoadSeconds(item, dayStart, dayEnd);
            countOverviewItem(item, day.taskCount, day.routineCount, day.meetingCount,
                              day.plannedItemCount);
            day.titles.append(UpcomingOverviewItemKinds::rawValue(item.kind) +
                              QStringLiteral(": ") + item.title);
        }
        // intervalMetrics relies on ascending starts. Blocks with equal start and end keep the
        // order of the items.
        std::stable_sort(day.timedBlocks.begin(), day.timedBlocks.end(),
                         [](const auto& a, const auto& b) {
                             if (a.startsAt != b.startsAt)
                                 return a.startsAt < b.startsAt;
                             return a.endsAt < b.endsAt;
                         });
        // The load is summed in seconds and cut to minutes once: two loads of 90 seconds give 3
        // minutes, where cutting each first would give 2.
        day.plannedMinutes = int(std::trunc(load / 60));
        day.metrics = intervalMetrics(day.timedBlocks);
        result.days.append(std::move(day));
        dayStart = dayEnd;
    }
    return result;
}

// Expects blocks sorted by start, each ending after it starts. For 9:00-10:00, 9:30-11:00 and
// 10:00-10:30 all three blocks are marked as overlapping, 120 minutes are occupied and 60 overlap.
UpcomingOverviewIntervalMetrics intervalMetrics(const QList<UpcomingOverviewTimedBlock>& blocks)
{
    UpcomingOverviewIntervalMetrics metrics;
    if (blocks.isEmpty())
        return metrics;
    // Inside this function the name means the number of blocks and hides the counting function
    // above.
    const qsizetype countOverviewItem = blocks.size();
    QList<bool> marked(countOverviewItem, false);
    for (qsizetype j = 1; j < countOverviewItem; ++j) {
        const UpcomingOverviewTimedBlock& earlier = blocks[j - 1];
        for (qsizetype k = j; k < countOverviewItem; ++k) {
            // Since starts ascend, once one block begins at or after this end, every later one
            // does too, and the scan can stop. Touching blocks do not overlap.
            if (!(blocks[k].startsAt < earlier.endsAt))
                break;
            if (earlier.startsAt < blocks[k].endsAt)
                marked[j - 1] = marked[k] = true;
        }
    }
    metrics.overlappingBlockCount = int(std::count(marked.begin(), marked.end(), true));

    QList<std::pair<QDateTime, QDateTime>> merged;
    qint64 totalMs = 0;
    for (const UpcomingOverviewTimedBlock& block : blocks) {
        totalMs += block.startsAt.msecsTo(block.endsAt);
        // Touching blocks join the same run, so 9:00-10:00 and 10:00-11:00 leave no gap between
        // them. The maximum keeps a long block's end when a shorter one lies within it.
        if (!merged.isEmpty() && block.startsAt <= merged.last().second)
            merged.last().second = std::max(merged.last().second, block.endsAt);
        else
            merged.append({block.startsAt, block.endsAt});
    }
    qint64 mergedMs = 0;
    for (const auto& [start, end] : merged)
        mergedMs += start.msecsTo(end);
    metrics.occupiedMinutes = int(mergedMs / 1000 / 60);
    // The overlap is the summed lengths less the time covered, so three blocks on the same hour
    // give 120 minutes, not 60.
    metrics.overlapMinutes = int(std::max<qint64>(0, (totalMs - mergedMs) / 1000 / 60));
    // Gaps are taken between merged runs, so the free time before the first block and after the
    // last is not measured.
    for (qsizetype i = 1; i < merged.size(); ++i) {
        const int gap = int(merged[i - 1].second.msecsTo(merged[i].first) / 1000 / 60);
        if (gap >= usefulGapMinutes) {
            ++metrics.usefulGapCount;
            metrics.largestUsefulGapMinutes = std::max(metrics.largestUsefulGapMinutes, gap);
        }
    }
    return metrics;
}

// An interval's load is spread evenly over its length: 3600 seconds of load from 23:00 to 01:00
// puts 1800 on each day. A point's whole load falls in the window that holds its start.
double allocatedLoadSeconds(const UpcomingOverviewItem& item, const QDateTime& windowStart,
                            const QDateTime& windowEnd)
{
    if (item.loadSeconds <= 0)
        return 0;
    if (item.hasInterval()) {
        const QDateTime from = std::max(*item.startsAt, windowStart);
        const QDateTime to = std::min(*item.endsAt, windowEnd);
        const double overlap = from.msecsTo(to) / 1000.0;
        if (overlap <= 0)
            return 0;
        // No division by zero can occur, because hasInterval requires an end later than the start.
        return overlap * double(item.loadSeconds) / (item.startsAt->msecsTo(*item.endsAt) / 1000.0);
    }
    if (item.startsAt)
        return *item.startsAt >= windowStart && *item.startsAt < windowEnd
                   ? double(item.loadSeconds)
                   : 0;
    return 0;
}

// Rounds to the nearest whole number, so 2 of 3 gives 67; an empty whole gives 0 instead of a
// division by zero.
int percentage(int part, int whole)
{
    if (whole < 1)
        return 0;
    return int(std::round(double(part) / double(whole) * 100));
}

// The share of the horizon's items that have both a start and a later end, which tells how far the
// gaps and overlaps can be relied on.
int coveragePercentage(const UpcomingOverviewSnapshot& snapshot)
{
    return percentage(snapshot.timedBlockCount, snapshot.scheduledItemCount);
}

QString deterministicSummary(const UpcomingOverviewSnapshot& s)
{
    const qsizetype overlapDays = s.daysWithOverlaps().size();
    const qsizetype gapDays = s.daysWithUsefulGaps().size();
    const qsizetype overloaded = s.overloadedDays().size();
    const QString coverage = overviewNumber(coveragePercentage(s));
    const QString minutes =
        counted(usefulGapMinutes, QStringLiteral("minuto"), QStringLiteral("minutos"));
    const QString unscheduled = counted(s.unscheduledTaskCount, QStringLiteral("tarefa sem data"),
                                        QStringLiteral("tarefas sem data"));
    // Tested before the item count, so missing sources are reported even when few items were
    // received. No gap is presented as free time in this form.
    if (!s.calendarDataComplete)
        return QStringLiteral(
                   "Dados parciais: ao menos uma fonte configurada não respondeu. Entre os ") +
               counted(s.timedBlockCount, QStringLiteral("bloco com intervalo recebido"),
                       QStringLiteral("blocos com intervalo recebidos")) +
               QStringLiteral(", há ") +
               counted(overlapDays, QStringLiteral("dia com sobreposição"),
                       QStringLiteral("dias com sobreposição")) +
               QStringLiteral(" e ") + overviewNumber(gapDays) +
               QStringLiteral(" com lacunas internas de pelo menos ") + minutes +
               QStringLiteral(
                   "; não é seguro afirmar onde há lacunas disponíveis enquanto faltarem fontes. A cobertura de intervalos é ") +
               coverage + QStringLiteral("% dos itens visíveis; há ainda ") + unscheduled +
               QStringLiteral(" e ") + overviewNumber(s.overdueTaskCount) +
               QStringLiteral(" com planejamento passado.");
    // Below three items the text gives counts and coverage but draws no conclusion about overlaps
    // or gaps, matching the threshold for asking the model.
    if (s.scheduledItemCount < 3)
        return QStringLiteral("Dados insuficientes para avaliar a rotina com segurança. Há ") +
               counted(s.scheduledItemCount, QStringLiteral("item"), QStringLiteral("itens")) +
               QStringLiteral(" no período e ") + overviewNumber(s.timedBlockCount) +
               QStringLiteral(" com início e fim conhecidos (cobertura de ") + coverage +
               QStringLiteral("%); também há ") + unscheduled + QStringLiteral(" e ") +
               counted(s.overdueTaskCount, QStringLiteral("atrasada"),
                       QStringLiteral("atrasadas")) +
               QLatin1Char('.');
    QStringList sentences;
    sentences << QStringLiteral("Nos próximos ") + overviewNumber(s.horizonDays) +
                     QStringLiteral(" dias há ") +
                     counted(s.taskCount, QStringLiteral("tarefa"), QStringLiteral("tarefas")) +
                     QStringLiteral(", ") +
                     counted(s.routineCount, QStringLiteral("ocorrência de rotina"),
                             QStringLiteral("ocorrências de rotina")) +
                     QStringLiteral(" e ") +
                     counted(s.meetingCount, QStringLiteral("reunião ou evento"),
                             QStringLiteral("reuniões ou eventos")) +
                     QLatin1Char('.');
    // Without overlaps the coverage is stated alongside, since items without an interval could not
    // have shown one.
    if (overlapDays > 0)
        sentences << QStringLiteral("Há ") +
                         counted(overlapDays, QStringLiteral("dia"), QStringLiteral("dias")) +
                         QStringLiteral(" com ") +
                         counted(
                             overviewSum(s.days, &UpcomingOverviewIntervalMetrics::overlapMinutes),
                             QStringLiteral("minuto"), QStringLiteral("minutos")) +
                         QStringLiteral(" de sobreposição entre blocos conhecidos.");
    else
        sentences
            << QStringLiteral(
                   "Não há sobreposição entre os intervalos conhecidos; a cobertura desses intervalos é ") +
                   coverage + QStringLiteral("% dos itens visíveis.");
    if (gapDays > 0)
        sentences
            << counted(gapDays, QStringLiteral("dia tem"), QStringLiteral("dias têm")) +
                   QStringLiteral(" lacunas internas de ao menos ") + minutes +
                   QStringLiteral(
                       " entre blocos conhecidos; confirme se elas são realmente utilizáveis antes de mover algo.");
    else
        sentences
            << QStringLiteral("Nenhuma lacuna interna de ao menos ") + minutes +
                   QStringLiteral(
                       " foi observada entre blocos conhecidos; isso não mede as bordas livres do dia.");
    if (overloaded > 0)
        sentences
            << counted(overloaded, QStringLiteral("dia merece"), QStringLiteral("dias merecem")) +
                   QStringLiteral(
                       " revisão por sobreposição, ocupação conhecida ou concentração de tarefas e reuniões.");
    // Undated and past tasks are named apart from the horizon's counts, and the sentence is
    // dropped when there are none of either.
    if (s.unscheduledTaskCount > 0 || s.overdueTaskCount >= 1)
        sentences << QStringLiteral("Fora do horizonte, há ") + unscheduled +
                         QStringLiteral(" e ") + overviewNumber(s.overdueTaskCount) +
                         QStringLiteral(" com planejamento passado.");
    return sentences.join(QLatin1Char(' '));
}

// The order is the priority, since only the first four suggestions are kept. When five apply, the
// one about missing start or duration is lost.
QStringList deterministicSuggestions(const UpcomingOverviewSnapshot& s)
{
    QStringList found;
    if (!s.calendarDataComplete)
        found << QStringLiteral(
            "Atualize as agendas externas antes de usar esta leitura para decidir onde há margem.");
    if (s.overdueTaskCount > 0)
        found << QStringLiteral(
            "Revise primeiro as tarefas com planejamento passado antes de ocupar novos horários.");
    if (s.unscheduledTaskCount > 0)
        found << QStringLiteral(
            "Distribua apenas as tarefas sem data que realmente precisam entrar neste horizonte.");
    // Overloaded days displace the advice on gaps, which also requires complete data, because a
    // missing source could fill an apparent gap.
    if (!s.overloadedDays().isEmpty())
        found << QStringLiteral(
            "Resolva primeiro as sobreposições e revise os dias mais ocupados, preservando rotinas e reuniões fixas.");
    else if (s.calendarDataComplete && !s.daysWithUsefulGaps().isEmpty())
        found << QStringLiteral(
            "Confira as lacunas internas entre blocos conhecidos antes de usá-las para tarefas flexíveis.");
    // Divides by the item count, so each use must first check that it is above zero, as the
    // conditions below do.
    const auto below = [&s](int part) {
        return double(part) / double(s.scheduledItemCount) < reliabilityRatio;
    };
    // Missing intervals come before missing loads, and at most one of the two is suggested.
    if (s.scheduledItemCount > 0 && below(s.timedBlockCount))
        found << QStringLiteral(
            "Defina início e duração planejada dos blocos relevantes para tornar a leitura de lacunas e sobreposições mais confiável.");
    else if (s.scheduledItemCount > 0 && below(s.plannedItemCount))
        found << QStringLiteral(
            "Defina a duração planejada das tarefas para tornar a leitura de carga mais confiável.");
    // Keeps the list from ever being empty, so the report has at least one suggestion.
    if (found.isEmpty())
        found << QStringLiteral(
            "Mantenha margem para imprevistos e revise o plano quando novos itens entrarem.");
    return found.mid(0, 4);
}

} // namespace UpcomingOverviewLogic
