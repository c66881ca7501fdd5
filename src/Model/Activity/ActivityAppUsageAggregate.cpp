#include "Model/Activity/ActivityAppUsageAggregate.h"

#include "Model/Common/StableIDSetText.h"

const Store::EntityDescription& ActivityAppUsageAggregate::entity()
{
    using A = ActivityAppUsageAggregate;
    static const Store::EntityDescription e =
        Store::EntityBuilder<A>("ActivityAppUsageAggregate")
            .attribute("appIdentity", &A::m_appIdentity)
            .attribute("appBundleId", &A::m_appBundleId)
            .attribute("appName", &A::m_appName)
            .attribute("durationMilliseconds", &A::m_durationMilliseconds)
            .attribute("sessionCount", &A::m_sessionCount)
            .attribute("taskStableIDsRawValue", &A::m_taskStableIDsRawValue)
            .attribute("firstUsedAt", &A::m_firstUsedAt, true)
            .attribute("lastUsedAt", &A::m_lastUsedAt, true)
            .attribute("updatedAt", &A::m_updatedAt, true)
            .build();
    return e;
}

QSet<QString> ActivityAppUsageAggregate::taskStableIDs() const
{
    return StableIDSetText::decode(m_taskStableIDsRawValue);
}
