// On which days a routine occurs: every day, on alternate days or chosen weekdays, on one
// weekday, on one day of the month or on one day of the year. Stored as its raw string.
#pragma once

#include "Model/Common/RawValueEnum.h"

#include <QString>

enum class ExtraDailyFrequency { everyDay, alternateDays, weekday, dayOfMonth, dayOfYear };

template <> struct RawCases<ExtraDailyFrequency> {
    static constexpr std::array<RawCase<ExtraDailyFrequency>, 5> cases{{
        {ExtraDailyFrequency::everyDay, u"everyDay"},
        {ExtraDailyFrequency::alternateDays, u"alternateDays"},
        {ExtraDailyFrequency::weekday, u"weekday"},
        {ExtraDailyFrequency::dayOfMonth, u"dayOfMonth"},
        {ExtraDailyFrequency::dayOfYear, u"dayOfYear"},
    }};
};

// The label the editor and the lists show: "Todo dia", "Dia sim, dia não", ...
QString title(ExtraDailyFrequency frequency);
