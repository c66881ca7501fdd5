// What a document's routines and routine responses add to the ones kept in the user
// defaults: routines and responses are matched by their id exactly and only added, never
// changed. A pure computation; the caller writes the stores.
#pragma once

#include "Model/Routines/Routine.h"
#include "Model/Routines/RoutineResponseArchive.h"
#include "Sync/LocalDataDocument.h"

#include <QList>
#include <optional>

namespace LocalDataTransfer {

struct RoutineMerge {
    // The document's routines whose id is not among the existing ones, in document order;
    // two with the same new id are both kept.
    QList<Routine> routinesToAdd;
    // The existing archive with the document's new records registered; none when there was
    // nothing to register.
    std::optional<RoutineResponseArchive> mergedResponses;
    int existingRoutineCount = 0;
    // The new records still in the archive after registering, which keeps the latest 5000.
    int restoredResponseCount = 0;

    // " Rotinas: N criadas, N já existiam; N registros de histórico recuperados."
    QString sentence() const;
};

RoutineMerge mergeRoutines(const LocalDataDocument& document,
                           const QList<Routine>& existingRoutines,
                           const RoutineResponseArchive& existingResponses);

} // namespace LocalDataTransfer
