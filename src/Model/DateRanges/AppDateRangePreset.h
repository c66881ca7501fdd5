// The named periods a screen can look at, each resolved against the current time. Stored by
// their raw texts, which equal the case names.
#pragma once

#include <QString>
#include <array>
#include <string_view>
#include <utility>

enum class AppDateRangePreset {
    today,
    last24Hours,
    last7Days,
    last15Days,
    last30Days,
    thisMonth,
    lastMonth
};

constexpr std::array<std::pair<AppDateRangePreset, std::u16string_view>, 7>
rawCases(AppDateRangePreset)
{
    return {{
        {AppDateRangePreset::today, u"today"},
        {AppDateRangePreset::last24Hours, u"last24Hours"},
        {AppDateRangePreset::last7Days, u"last7Days"},
        {AppDateRangePreset::last15Days, u"last15Days"},
        {AppDateRangePreset::last30Days, u"last30Days"},
        {AppDateRangePreset::thisMonth, u"thisMonth"},
        {AppDateRangePreset::lastMonth, u"lastMonth"},
    }};
}

// "Hoje", "Últimas 24 horas", ... as the picker lists them.
QString title(AppDateRangePreset preset);
