// The two-click custom selection of the period picker: the first click picks one day and
// anchors it, the second closes the span between the anchor and the day, in either order.
#pragma once

#include "Model/DateRanges/AppDateRange.h"

#include <QDateTime>
#include <optional>

class AppDateRangeEditing {
public:
    // The first day of a selection in progress; none while idle.
    std::optional<QDateTime> anchor;

    // Records a click on `day` and returns the range that becomes the selection.
    AppDateRange select(const QDateTime& day);
};
