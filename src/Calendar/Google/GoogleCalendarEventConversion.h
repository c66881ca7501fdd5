// A calendar API event as the provider-neutral event value. An event converts only with a
// non-blank id and an interval whose end is after its start, both ends timed or both whole
// days. An event that ends as it starts is left out rather than failing its calendar: one such
// event would otherwise hide the whole calendar.
#pragma once

#include "Calendar/Google/GoogleCalendarWire.h"
#include "Timeline/CalendarEventSummary.h"

#include <variant>

namespace GoogleCalendarEventConversion {

struct ZeroLength {};
struct Invalid {};
using Converted = std::variant<CalendarEventSummary, ZeroLength, Invalid>;

Converted summary(const GoogleCalendarWire::Event& event, const QString& accountID,
                  const QString& calendarID, const QString& calendarName);
CalendarParticipationStatus participationStatus(const GoogleCalendarWire::Event& event);

inline const QString invalidIntervalReason =
    QStringLiteral("evento de agenda sem intervalo temporal válido");

} // namespace GoogleCalendarEventConversion
