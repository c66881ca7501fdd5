// The planner's calendar modes, stored by their raw values under "upcoming.calendarMode".
#pragma once

#include <QList>
#include <QString>
#include <optional>

enum class UpcomingCalendarMode { twoDays, week, month, all };

namespace UpcomingCalendarModes {

inline const QString defaultsKey = QStringLiteral("upcoming.calendarMode");
inline constexpr UpcomingCalendarMode fallback = UpcomingCalendarMode::week;

QList<UpcomingCalendarMode> all();
// "2 dias", "Semana", "Mês", "Todas": also the tab's label.
QString rawValue(UpcomingCalendarMode mode);
std::optional<UpcomingCalendarMode> fromRaw(const QString& raw);

} // namespace UpcomingCalendarModes
