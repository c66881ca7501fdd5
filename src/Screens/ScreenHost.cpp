/*
 * Gives the window's detail selection a typed face and keeps no state of its own. Getters look a
 * kind up in `detailSelection()`; setters go through the virtual `selectDetail` and `clearDetail`,
 * which leaves storing the change to the host. A getter and its setter must name the same kind.
 */
#include "Screens/ScreenHost.h"

#include "Model/Activity/ActivitySegment.h"
#include "Model/Projects/Project.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TagDefinition.h"
#include "Screens/WorkspaceDetailKinds.h"

namespace {

namespace Kinds = WorkspaceDetailKinds;

// The cast is unchecked, so the record held under `kind` must really be a T; the setters below
// pair the two, and a direct caller of `selectDetail` has to do the same. Null stays null. Casting
// down needs T's full definition, hence the model headers above.
template <class T> T* recordOf(const DetailSelection& selection, const DetailKind& kind)
{
    return static_cast<T*>(selection.record(kind));
}

} // namespace

IssueTask* ScreenHost::selectedTask() const
{
    return recordOf<IssueTask>(detailSelection(), Kinds::task);
}
Project* ScreenHost::selectedProject() const
{
    return recordOf<Project>(detailSelection(), Kinds::project);
}
TagDefinition* ScreenHost::selectedTag() const
{
    return recordOf<TagDefinition>(detailSelection(), Kinds::tag);
}
ActivitySegment* ScreenHost::selectedActivitySegment() const
{
    return recordOf<ActivitySegment>(detailSelection(), Kinds::activitySegment);
}
AttributionRule* ScreenHost::selectedRule() const
{
    return recordOf<AttributionRule>(detailSelection(), Kinds::rule);
}

// Nullopt means that no app item is selected; an item with an empty identity still comes back as a
// string.
std::optional<QString> ScreenHost::selectedActivityAppIdentity() const
{
    const DetailSelection::Item* app = detailSelection().item(Kinds::activityApp);
    return app ? std::optional(app->identity) : std::nullopt;
}

// Null clears instead of storing an item without a record, because `contains` and `isEmpty` look
// only at whether an item is there and would report a selection.
void ScreenHost::selectRecord(const DetailKind& kind, Store::PersistentModel* record)
{
    if (record)
        selectDetail(DetailSelection::of(kind, record));
    else
        clearDetail(kind);
}

void ScreenHost::setSelectedTask(IssueTask* task)
{
    selectRecord(Kinds::task, task);
}
void ScreenHost::setSelectedProject(Project* project)
{
    selectRecord(Kinds::project, project);
}
void ScreenHost::setSelectedTag(TagDefinition* tag)
{
    selectRecord(Kinds::tag, tag);
}
void ScreenHost::setSelectedActivitySegment(ActivitySegment* segment)
{
    selectRecord(Kinds::activitySegment, segment);
}
void ScreenHost::setSelectedRule(AttributionRule* rule)
{
    selectRecord(Kinds::rule, rule);
}

void ScreenHost::setSelectedActivityAppIdentity(const std::optional<QString>& identity)
{
    if (identity)
        selectDetail(DetailSelection::app(*identity));
    else
        clearDetail(Kinds::activityApp);
}

// A creation item carries neither record nor identity, so its presence is the whole state.
bool ScreenHost::isCreatingProject() const
{
    return detailSelection().contains(Kinds::projectCreation);
}
bool ScreenHost::isCreatingTag() const
{
    return detailSelection().contains(Kinds::tagCreation);
}

void ScreenHost::setCreatingProject(bool creating)
{
    if (creating)
        selectDetail(DetailSelection::creation(Kinds::projectCreation));
    else
        clearDetail(Kinds::projectCreation);
}
void ScreenHost::setCreatingTag(bool creating)
{
    if (creating)
        selectDetail(DetailSelection::creation(Kinds::tagCreation));
    else
        clearDetail(Kinds::tagCreation);
}

#include "moc_ScreenHost.cpp"
