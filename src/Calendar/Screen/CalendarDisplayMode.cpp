/*
 * Gives each display mode its Portuguese title and reads a stored mode back, falling back to the
 * week both ways.
 */
#include "Calendar/Screen/CalendarDisplayMode.h"

#include "Model/Common/RawValueEnum.h"

// For display only: the month's title is "Mês", while its raw text is "Mes".
QString CalendarDisplayModes::title(CalendarDisplayMode mode)
{
    switch (mode) {
    case CalendarDisplayMode::day:
        return QStringLiteral("Dia");
    case CalendarDisplayMode::week:
        return QStringLiteral("Semana");
    case CalendarDisplayMode::month:
        return QStringLiteral("Mês");
    }
    return QStringLiteral("Semana");
}

CalendarDisplayMode CalendarDisplayModes::stored(const std::optional<QString>& raw)
{
    return raw ? fromRaw<CalendarDisplayMode>(*raw).value_or(CalendarDisplayMode::week)
               : CalendarDisplayMode::week;
}
