/*
 * The anchor is the only state: one click sets it, the next clears it, and a third starts afresh.
 */
#include "DesignSystem/Rules/AppDateRangeEditing.h"

AppDateRange AppDateRangeEditing::select(const QDateTime& day)
{
    if (!anchor) {
        anchor = day;
        return AppDateRange::custom(day, day);
    }
    // Copied first, because reset destroys the stored day.
    const QDateTime first = *anchor;
    anchor.reset();
    return day < first ? AppDateRange::custom(day, first) : AppDateRange::custom(first, day);
}
