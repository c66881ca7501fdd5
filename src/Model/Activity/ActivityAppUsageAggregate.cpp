/*
 * Maps the usage totals to their stored fields and decodes the task IDs from their text form. The
 * row keeps only that text; the set is derived from it on request.
 */
#include "Model/Activity/ActivityAppUsageAggregate.h"

#include "Model/Common/StableIDSetText.h"
#include "Platform/Store/EntityBuilder.h"

const Store::EntityDescription& ActivityAppUsageAggregate::entity()
{
    using A = ActivityAppUsageAggregate;
    static const Store::EntityDescription e =
        Store::EntityBuilder<A>("ActivityAppUsageAggregate")
            .field("appIdentity", &Fields::appIdentity)
            .field("appBundleId", &Fields::appBundleId)
            .field("appName", &Fields::appName)
            .field("durationMilliseconds", &Fields::durationMilliseconds)
            .field("sessionCount", &Fields::sessionCount)
            .field("taskStableIDsRawValue", &Fields::taskStableIDsRawValue)
            .field("firstUsedAt", &Fields::firstUsedAt, true)
            .field("lastUsedAt", &Fields::lastUsedAt, true)
            .field("updatedAt", &Fields::updatedAt, true)
            .build();
    return e;
}

QSet<QString> ActivityAppUsageAggregate::taskStableIDs() const
{
    // Decoded anew on each call, so a caller testing many IDs does better to keep the returned
    // set.
    return StableIDSetText::decode(m_f.taskStableIDsRawValue);
}
