#include "Model/Tasks/SavedTaskFilter.h"

#include "Model/Common/StableID.h"

const Store::EntityDescription& SavedTaskFilter::entity()
{
    static const Store::EntityDescription e =
        Store::EntityBuilder<SavedTaskFilter>("SavedTaskFilter")
            .attribute("stableID", &SavedTaskFilter::m_stableID, true)
            .attribute("name", &SavedTaskFilter::m_name)
            .attribute("baseFilterID", &SavedTaskFilter::m_baseFilterID)
            .attribute("searchText", &SavedTaskFilter::m_searchText)
            .attribute("chipsData", &SavedTaskFilter::m_chipsData)
            .attribute("createdAt", &SavedTaskFilter::m_createdAt, true)
            .attribute("updatedAt", &SavedTaskFilter::m_updatedAt, true)
            .build();
    return e;
}

SavedTaskFilter::SavedTaskFilter() : m_stableID(newStableID()) {}
