/*
 * Copies store records into plain snapshot values and gathers them in one document. makeDocument
 * walks the record lists in turn and hands each project, repository, task, checklist item and note
 * to a helper, while tags and highlights are built in place. Links between records become stable
 * IDs, read through pointers that may be null. The two filters, for repositories and checklist
 * items, sit in makeDocument and not in the helpers.
 */
#include "Sync/LocalDataExport.h"

#include "Model/Bible/BibleStudyNote.h"
#include "Model/Bible/BibleVerseHighlight.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Tasks/ExecutionStatus.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TagDefinition.h"
#include "Model/Tasks/TaskChecklistItem.h"

namespace LocalDataTransfer {

namespace {

// The values are matched to the fields of ProjectSnapshot by position, so this list must keep the
// struct's order. Swapping neighbours of one type, such as name and detail, would still compile
// and export them crossed. The pin is either true or absent, never false.
ProjectSnapshot projectSnapshot(const Project& p)
{
    const Project* parent = p.parent();
    return {p.stableID(),
            p.name(),
            p.detail(),
            p.colorName(),
            p.repositoryURL(),
            parent ? std::optional(parent->stableID()) : std::nullopt,
            p.sortOrder(),
            p.repositoryInheritanceRawValue(),
            p.createdAt(),
            p.updatedAt(),
            p.isPinned() ? std::optional(true) : std::nullopt};
}

// A missing project gives an empty projectStableID, the same value as a project whose own ID is
// empty. makeDocument relies on this to drop both cases with one test. Positional like the
// project's list.
ProjectRepositorySnapshot repositorySnapshot(const ProjectRepository& r)
{
    const Project* project = r.project();
    return {r.stableID(),
            r.name(),
            r.remoteURL(),
            r.sortOrder(),
            project ? project->stableID() : QString(),
            r.createdAt(),
            r.updatedAt()};
}

TaskSnapshot taskSnapshot(const IssueTask& t)
{
    const Project* project = t.project();
    const ProjectRepository* repository = t.repository();
    const IssueTask* blocker = t.blockedBy();
    TaskSnapshot s;
    s.stableID = t.stableID();
    s.title = t.title();
    s.detail = t.detail();
    s.priorityRawValue = t.priorityRawValue();
    s.statusRawValue = t.statusRawValue();
    if (t.executionStatusRawValue() != rawValue(ExecutionStatus::todo))
        s.executionStatusRawValue = t.executionStatusRawValue();
    // Zero means absent, so a board order of 2.5 is written and 0 is not.
    if (t.boardOrder() != 0)
        s.boardOrder = t.boardOrder();
    s.dueAt = t.dueAt();
    s.scheduledDayKey = t.scheduledDayKey();
    s.scheduledAt = t.scheduledAt();
    s.plannedDurationSeconds = t.plannedDurationSeconds();
    s.originalEstimateSeconds = t.originalEstimateSeconds();
    s.actualSeconds = t.actualSeconds();
    s.sourceLink = t.sourceLink();
    s.tagsText = t.tagsText();
    // ID and name are set together or not at all, so a name never appears without its ID field.
    // The project itself need not be among the exported records.
    if (project) {
        s.projectStableID = project->stableID();
        s.projectName = project->name();
    }
    if (repository)
        s.repositoryStableID = repository->stableID();
    s.branchName = t.branchName();
    s.pullRequestURL = t.pullRequestURL();
    s.commitHash = t.commitHash();
    s.pullRequestState = t.pullRequestState();
    s.checksState = t.checksState();
    s.lastSyncedAt = t.lastSyncedAt();
    // Only the direct blocker is recorded; a blocker that is itself blocked carries its own link
    // in its own snapshot.
    if (blocker) {
        s.blockedByStableID = blocker->stableID();
        s.blockedByTitle = blocker->title();
    }
    s.createdAt = t.createdAt();
    s.updatedAt = t.updatedAt();
    s.completedAt = t.completedAt();
    return s;
}

// Takes the task by reference because the caller has already ruled out a null one; the ID and
// title stored come from that task. The order follows ChecklistSnapshot.
ChecklistSnapshot checklistSnapshot(const TaskChecklistItem& item, const IssueTask& task)
{
    return {item.title(),     item.isCompleted(), item.sortOrder(),
            task.stableID(),  task.title(),       item.createdAt(),
            item.updatedAt(), item.completedAt(), item.originalEstimateSeconds()};
}

BibleStudyNoteSnapshot noteSnapshot(const BibleStudyNote& n)
{
    return {n.id(),
            n.referenceIDs(),
            n.body(),
            n.velmoAnalysis(),
            n.authorRawValue(),
            n.highlightRawValue(),
            n.createdAt(),
            n.updatedAt()};
}

} // namespace

LocalDataDocument makeDocument(const LocalDataRecords& records,
                               const std::optional<QList<Routine>>& routines,
                               const std::optional<RoutineResponseArchive>& routineResponses,
                               const QDateTime& exportedAt)
{
    LocalDataDocument d;
    d.version = LocalDataDocument::currentVersion;
    d.exportedAt = exportedAt;
    d.projects.reserve(records.projects.size());
    // The pointers are dereferenced unchecked here and in the loops below, so the record lists
    // must hold no null entries.
    for (const Project* project : records.projects)
        d.projects.append(projectSnapshot(*project));

    // Creating the list first makes it present even when there are no repositories, so the
    // document tells "none" from "not included". Tags, notes and highlights are treated alike.
    d.repositories.emplace();
    for (const ProjectRepository* repository : records.repositories) {
        ProjectRepositorySnapshot snapshot = repositorySnapshot(*repository);
        // With three repositories of which one has no project, two are appended, in their original
        // order.
        if (!snapshot.projectStableID.isEmpty())
            d.repositories->append(std::move(snapshot));
    }

    d.tags.emplace();
    for (const TagDefinition* tag : records.tags)
        d.tags->append(
            {tag->stableID(), tag->name(), tag->colorName(), tag->createdAt(), tag->updatedAt()});

    d.tasks.reserve(records.tasks.size());
    for (const IssueTask* task : records.tasks)
        d.tasks.append(taskSnapshot(*task));

    d.checklistItems.reserve(records.checklistItems.size());
    for (const TaskChecklistItem* item : records.checklistItems) {
        // An item without a task has nothing to point at and is skipped, so the list may end
        // shorter than the space reserved.
        if (const IssueTask* task = item->task())
            d.checklistItems.append(checklistSnapshot(*item, *task));
    }

    d.bibleStudyNotes.emplace();
    for (const BibleStudyNote* note : records.bibleStudyNotes)
        d.bibleStudyNotes->append(noteSnapshot(*note));

    d.bibleVerseHighlights.emplace();
    for (const BibleVerseHighlight* highlight : records.bibleVerseHighlights)
        d.bibleVerseHighlights->append(
            {highlight->referenceID(), highlight->colorRawValue(), highlight->updatedAt()});
    // Unlike the lists above, these two may stay absent: no value given means no value in the
    // document, while a given empty list stays a present, empty one.
    d.routines = routines;
    d.routineResponses = routineResponses;
    return d;
}

} // namespace LocalDataTransfer
