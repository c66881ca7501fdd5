#include "Model/StoreSchema.h"

#include "Model/IssueTask.h"
#include "Model/RuleAction.h"

namespace StoreSchema {

const Store::Schema& current()
{
    static const Store::Schema schema({&IssueTask::entity(), &RuleAction::entity()},
                                      QStringLiteral("1.0.0"));
    return schema;
}

} // namespace StoreSchema
