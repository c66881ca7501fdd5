#include "Screens/ScreenHost.h"

#include "Model/Activity/ActivitySegment.h"
#include "Model/Projects/Project.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TagDefinition.h"

namespace {

template <class T> T* recordOf(const DetailSelection& selection, DetailContent kind)
{
    return static_cast<T*>(selection.record(kind));
}

} // namespace

IssueTask* ScreenHost::selectedTask() const
{
    return recordOf<IssueTask>(detailSelection(), DetailContent::task);
}
Project* ScreenHost::selectedProject() const
{
    return recordOf<Project>(detailSelection(), DetailContent::project);
}
TagDefinition* ScreenHost::selectedTag() const
{
    return recordOf<TagDefinition>(detailSelection(), DetailContent::tag);
}
ActivitySegment* ScreenHost::selectedActivitySegment() const
{
    return recordOf<ActivitySegment>(detailSelection(), DetailContent::activitySegment);
}
AttributionRule* ScreenHost::selectedRule() const
{
    return recordOf<AttributionRule>(detailSelection(), DetailContent::rule);
}

std::optional<QString> ScreenHost::selectedActivityAppIdentity() const
{
    const DetailSelection::Item* app = detailSelection().item(DetailContent::activityApp);
    return app ? std::optional(app->identity) : std::nullopt;
}

void ScreenHost::selectRecord(DetailContent kind, Store::PersistentModel* record)
{
    if (record)
        selectDetail(DetailSelection::of(kind, record));
    else
        clearDetail(kind);
}

void ScreenHost::setSelectedTask(IssueTask* task)
{
    selectRecord(DetailContent::task, task);
}
void ScreenHost::setSelectedProject(Project* project)
{
    selectRecord(DetailContent::project, project);
}
void ScreenHost::setSelectedTag(TagDefinition* tag)
{
    selectRecord(DetailContent::tag, tag);
}
void ScreenHost::setSelectedActivitySegment(ActivitySegment* segment)
{
    selectRecord(DetailContent::activitySegment, segment);
}
void ScreenHost::setSelectedRule(AttributionRule* rule)
{
    selectRecord(DetailContent::rule, rule);
}

void ScreenHost::setSelectedActivityAppIdentity(const std::optional<QString>& identity)
{
    if (identity)
        selectDetail(DetailSelection::app(*identity));
    else
        clearDetail(DetailContent::activityApp);
}

void ScreenHost::setCreatingProject(bool creating)
{
    if (creating)
        selectDetail(DetailSelection::creation(DetailContent::projectCreation));
    else
        clearDetail(DetailContent::projectCreation);
}
void ScreenHost::setCreatingTag(bool creating)
{
    if (creating)
        selectDetail(DetailSelection::creation(DetailContent::tagCreation));
    else
        clearDetail(DetailContent::tagCreation);
}
