/*
 * Turns the planner's calendar modes into the text they are stored and labelled by, and back again
 * by trying that same mapping over the list of modes.
 */
#include "Tasks/Upcoming/UpcomingCalendarMode.h"

namespace UpcomingCalendarModes {

QList<UpcomingCalendarMode> all()
{
    return {UpcomingCalendarMode::twoDays, UpcomingCalendarMode::week, UpcomingCalendarMode::month,
            UpcomingCalendarMode::all};
}

QString rawValue(UpcomingCalendarMode mode)
{
    switch (mode) {
    case UpcomingCalendarMode::twoDays:
        return QStringLiteral("2 dias");
    case UpcomingCalendarMode::week:
        return QStringLiteral("Semana");
    case UpcomingCalendarMode::month:
        return QStringLiteral("Mês");
    case UpcomingCalendarMode::all:
        return QStringLiteral("Todas");
    }
    return {};
}

// The match is exact, case and accent included: "Semana" gives week, while "semana" or an empty
// text gives nullopt.
std::optional<UpcomingCalendarMode> fromRaw(const QString& raw)
{
    for (const UpcomingCalendarMode mode : all())
        if (rawValue(mode) == raw)
            return mode;
    return std::nullopt;
}

} // namespace UpcomingCalendarModes
