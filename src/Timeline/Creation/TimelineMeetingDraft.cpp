/*
 * The answer comes from the destination id alone; no calendar is consulted.
 */
#include "Timeline/Creation/TimelineMeetingDraft.h"

#include "Timeline/Creation/TimelineMeetingDestination.h"

bool usesPinnedSystemCalendar(const TimelineMeetingDraft& draft)
{
    return TimelineMeetingDestinationCatalog::isPinnedSystemCalendar(draft.destinationID);
}
