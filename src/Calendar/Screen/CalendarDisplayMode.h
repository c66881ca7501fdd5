// The calendar screen's grid: a day, a week or a rolling month. Stored by its raw text under
// "calendar.displayMode"; anything else stored there reads as the week.
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

enum class CalendarDisplayMode { day, week, month };

constexpr std::array<std::pair<CalendarDisplayMode, std::u16string_view>, 3>
rawCases(CalendarDisplayMode)
{
    return {{
        {CalendarDisplayMode::day, u"Dia"},
        {CalendarDisplayMode::week, u"Semana"},
        {CalendarDisplayMode::month, u"Mes"},
    }};
}

namespace CalendarDisplayModes {

inline const QString defaultsKey = QStringLiteral("calendar.displayMode");

// The tab's title: "Dia", "Semana", "Mês".
QString title(CalendarDisplayMode mode);
CalendarDisplayMode stored(const std::optional<QString>& raw);

} // namespace CalendarDisplayModes
