// The periods the routine history covers: today, the last seven days or the last thirty, each
// ending now.
#pragma once

#include "Model/Common/RawValueEnum.h"

#include <QDateTime>

class TaskCalendar;

enum class RoutineHistoryPeriod { today, sevenDays, thirtyDays };

template <> struct RawCases<RoutineHistoryPeriod> {
    static constexpr std::array<RawCase<RoutineHistoryPeriod>, 3> cases{{
        {RoutineHistoryPeriod::today, u"today"},
        {RoutineHistoryPeriod::sevenDays, u"sevenDays"},
        {RoutineHistoryPeriod::thirtyDays, u"thirtyDays"},
    }};
};

// "Hoje", "7 dias", "30 dias".
QString label(RoutineHistoryPeriod period);
// The start of the period's first day: today's, 6 or 29 days before.
QDateTime startDate(RoutineHistoryPeriod period, const QDateTime& reference,
                    const TaskCalendar& calendar);
