// On which days a routine occurs: every day, on alternate days or chosen weekdays, on one
// weekday, on one day of the month or on one day of the year. Stored as its raw string.
#pragma once

#include <QString>
#include <array>
#include <string_view>
#include <utility>

enum class ExtraDailyFrequency { everyDay, alternateDays, weekday, dayOfMonth, dayOfYear };

constexpr std::array<std::pair<ExtraDailyFrequency, std::u16string_view>, 5>
rawCases(ExtraDailyFrequency)
{
    return {{
        {ExtraDailyFrequency::everyDay, u"everyDay"},
        {ExtraDailyFrequency::alternateDays, u"alternateDays"},
        {ExtraDailyFrequency::weekday, u"weekday"},
        {ExtraDailyFrequency::dayOfMonth, u"dayOfMonth"},
        {ExtraDailyFrequency::dayOfYear, u"dayOfYear"},
    }};
}

// The label the editor and the lists show: "Todo dia", "Dia sim, dia não", ...
QString title(ExtraDailyFrequency frequency);
