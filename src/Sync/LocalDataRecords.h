// Every record of the store that the local data document carries, in the order the main
// window's lists show them: the export keeps that order, and the import matches against
// these lists.
#pragma once

#include "Platform/Store/StoreError.h"

#include <QList>

namespace Platform {
template <class T, class E> class Result;
}

class BibleStudyNote;
class BibleVerseHighlight;
class IssueTask;
class Project;
class ProjectRepository;
class TagDefinition;
class TaskChecklistItem;
namespace Store {
class ModelContext;
}

struct LocalDataRecords {
    QList<Project*> projects;                         // name, ascending
    QList<ProjectRepository*> repositories;           // sortOrder, ascending
    QList<TagDefinition*> tags;                       // name, ascending
    QList<IssueTask*> tasks;                          // createdAt, newest first
    QList<TaskChecklistItem*> checklistItems;         // sortOrder, ascending
    QList<BibleStudyNote*> bibleStudyNotes;           // createdAt, newest first
    QList<BibleVerseHighlight*> bibleVerseHighlights; // updatedAt, newest first

    // A failed query refuses the whole set, so that nothing is exported or matched against
    // a partial store.
    static Platform::Result<LocalDataRecords, Store::StoreError>
    fetch(Store::ModelContext& context);
};
