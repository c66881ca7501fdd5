// The export: the given records as one local data document, in the order given. Strings are
// copied as stored; a repository without a project (or whose project has an empty stable ID)
// and a checklist item without a task are left out, and nothing else is matched or dropped.
// Relationships are followed one step. Reads only; cannot fail.
#pragma once

#include "Sync/LocalDataDocument.h"
#include "Sync/LocalDataRecords.h"

#include <QDateTime>

namespace LocalDataTransfer {

// The routines and the response archive go into the document as given, present exactly when
// given.
LocalDataDocument makeDocument(const LocalDataRecords& records,
                               const std::optional<QList<Routine>>& routines,
                               const std::optional<RoutineResponseArchive>& routineResponses,
                               const QDateTime& exportedAt);

} // namespace LocalDataTransfer
