// The counted texts that earlier versions wrote with a "(s)" plural: in-app notices of the
// calendar, the planner and the rules, and the tracker's crash-recovery entries. Each is
// rewritten in the singular for 1 and the plural otherwise; a count that does not read as a
// decimal integer leaves the text alone.
#pragma once

class ActivityTrackingEvent;
class AppNotification;

namespace LegacyCountTexts {

// Whether the notice was rewritten; a planner notice counts as rewritten once its leading
// count reads, even where no occurrence of that count was there to replace.
bool localizeNotice(AppNotification& notice);

bool localizeTrackingEvent(ActivityTrackingEvent& event);

} // namespace LegacyCountTexts
