// The insert body of a timeline meeting: the chosen event id, the title, the location and the
// meeting link (in the description) when given, the interval in UTC and one attendee per guest.
// No conference is asked for.
#pragma once

#include "Timeline/Creation/TimelineMeetingDraft.h"

#include <QByteArray>

namespace GoogleMeetingInsert {

QByteArray body(const TimelineMeetingDraft& draft, const QString& eventID);
// The body of a move: the new start and end in UTC.
QByteArray moveBody(const TimelineInterval& interval);

} // namespace GoogleMeetingInsert
