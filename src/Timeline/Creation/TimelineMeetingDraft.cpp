#include "Timeline/Creation/TimelineMeetingDraft.h"

#include "Timeline/Creation/TimelineMeetingDestination.h"

bool usesPinnedAppleCalendar(const TimelineMeetingDraft& draft)
{
    return TimelineMeetingDestinationCatalog::isPinnedAppleCalendar(draft.destinationID);
}
