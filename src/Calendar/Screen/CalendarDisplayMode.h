// The calendar screen's grid: a day, a week or a rolling month. Stored by its raw text under
// "calendar.displayMode"; anything else stored there reads as the week.
#pragma once

#include "Model/Common/RawValueEnum.h"

enum class CalendarDisplayMode { day, week, month };

template <> struct RawCases<CalendarDisplayMode> {
    static constexpr std::array<RawCase<CalendarDisplayMode>, 3> cases{{
        {CalendarDisplayMode::day, u"Dia"},
        {CalendarDisplayMode::week, u"Semana"},
        {CalendarDisplayMode::month, u"Mes"},
    }};
};

namespace CalendarDisplayModes {

inline const QString defaultsKey = QStringLiteral("calendar.displayMode");

// The tab's title: "Dia", "Semana", "Mês".
QString title(CalendarDisplayMode mode);
CalendarDisplayMode stored(const std::optional<QString>& raw);

} // namespace CalendarDisplayModes
