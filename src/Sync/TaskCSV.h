// Tasks as comma-separated text, one row a task under a header of 22 columns, and back. The
// import adds the tasks the store lacks, with the projects, repositories and tags they name,
// and never changes a record that was already there. A task row is matched by its stable ID, and
// by title only when it has none.
//
// A line of a text cell that a spreadsheet would run as a formula (one beginning with "=",
// "+", "-" or "@", after any apostrophes) is written with an apostrophe in front, which the
// import takes off again; the three number columns are written as plain decimals.
#pragma once

#include "Sync/CSVParseError.h"
#include "Sync/ImportSummary.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace Platform {
template <class T, class E> class Result;
}

class IssueTask;
class Project;
class ProjectRepository;
namespace Store {
class ModelContext;
}

namespace LocalDataTransfer {

// What a CSV leaves out of the local data, said before one is saved.
QString csvLeavesOutText();

// The header row alone for no tasks; no line end after the last row.
QString encodeCSV(const QList<IssueTask*>& tasks);

// The separator, "," or ";", is the one the header uses. Nothing is touched when the text
// cannot be read: unclosed quotes, or more rows than the import limit. With no repositories
// given they are fetched from the context. Inserts without saving.
Platform::Result<ImportSummary, CSVParseError>
importCSV(const QString& text, const QList<Project*>& existingProjects,
          const QList<ProjectRepository*>& existingRepositories,
          const QList<IssueTask*>& existingTasks, Store::ModelContext& modelContext,
          const QDateTime& now);

} // namespace LocalDataTransfer
