/*
 * Builds the list on the first call and returns that same list from then on: twelve choices up to
 * an hour, then eight coarser ones.
 */
#include "Model/Routines/RoutineEditorPolicy.h"

namespace RoutineEditorPolicy {

const QList<qint64>& durationOptions()
{
    static const QList<qint64> options = [] {
        QList<qint64> minutes;
        for (qint64 m = 5; m <= 60; m += 5)
            minutes.append(m);
        for (qint64 m = 75; m <= 180; m += 15)
            minutes.append(m);
        return minutes;
    }();
    return options;
}

} // namespace RoutineEditorPolicy
