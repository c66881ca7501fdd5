// The periods the routine history covers: today, the last seven days or the last thirty, each
// ending now.
#pragma once

#include <QDateTime>
#include <QString>
#include <array>
#include <string_view>
#include <utility>

class TaskCalendar;

enum class RoutineHistoryPeriod { today, sevenDays, thirtyDays };

constexpr std::array<std::pair<RoutineHistoryPeriod, std::u16string_view>, 3>
rawCases(RoutineHistoryPeriod)
{
    return {{
        {RoutineHistoryPeriod::today, u"today"},
        {RoutineHistoryPeriod::sevenDays, u"sevenDays"},
        {RoutineHistoryPeriod::thirtyDays, u"thirtyDays"},
    }};
}

// "Hoje", "7 dias", "30 dias".
QString label(RoutineHistoryPeriod period);
// The start of the period's first day: today's, 6 or 29 days before.
QDateTime startDate(RoutineHistoryPeriod period, const QDateTime& reference,
                    const TaskCalendar& calendar);
