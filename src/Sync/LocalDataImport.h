// The import: merges a local data document into the store by adding what it lacks. Records
// are matched by stable ID; only a snapshot without one (an empty ID counts as none) is
// matched by its lower-cased, trimmed name or title. Project names do not repeat among
// siblings, so a project whose stable ID is unknown joins the sibling of its name; a blocker
// whose stable ID is unknown is looked for by its title. Existing records keep their fields,
// with three exceptions: a repository the import creates may become its project's
// repositoryURL, the legacy-structure step runs over every project, and an existing task takes
// the document's dependency when its snapshot is newer than the task. Checklist items have no
// stable ID: an item already on a task (same title, created in the same second) stands for
// one snapshot of it, so a task's repeated items all arrive once and never twice.
//
// A restore from a backup does all that, and also sets every task the backup names by stable
// ID back to the backup's values (title, statuses, schedule, times, project, repository and
// dependency); the other records the store already has stay as they are.
//
// Inserts into the context and never saves: the caller saves, and rolls back on failure.
#pragma once

#include "Sync/ImportSummary.h"
#include "Sync/LocalDataDocument.h"
#include "Sync/LocalDataRecords.h"

#include <QDateTime>

namespace Store {
class ModelContext;
}

namespace LocalDataTransfer {

enum class ImportMode { merge, restore };

// `existing` is every record of the store; with no repositories given, they are fetched
// from the context.
ImportSummary importDocument(const LocalDataDocument& document, const LocalDataRecords& existing,
                             Store::ModelContext& modelContext, const QDateTime& now,
                             ImportMode mode = ImportMode::merge);

} // namespace LocalDataTransfer
