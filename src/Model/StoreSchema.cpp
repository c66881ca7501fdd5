#include "Model/StoreSchema.h"

#include "Model/AppSettings.h"
#include "Model/IssueEventLog.h"
#include "Model/IssueTask.h"
#include "Model/Project.h"
#include "Model/ProjectRepository.h"
#include "Model/RuleAction.h"
#include "Model/SavedTaskFilter.h"
#include "Model/TagDefinition.h"
#include "Model/TaskChecklistItem.h"
#include "Model/TaskComment.h"

namespace StoreSchema {

const Store::Schema& current()
{
    static const Store::Schema schema({&Project::entity(), &IssueTask::entity(), &AppSettings::entity(), &SavedTaskFilter::entity(),
         &TaskChecklistItem::entity(), &RuleAction::entity(), &IssueEventLog::entity(),
         &TaskComment::entity(), &TagDefinition::entity(), &ProjectRepository::entity()},
                                      QStringLiteral("1.0.0"));
    return schema;
}

} // namespace StoreSchema
