// The choices the routine editor offers.
#pragma once

#include <QList>

namespace RoutineEditorPolicy {

// Durations in minutes: 5 to 60 in steps of 5, then 75 to 180 in steps of 15.
const QList<qint64>& durationOptions();

} // namespace RoutineEditorPolicy
