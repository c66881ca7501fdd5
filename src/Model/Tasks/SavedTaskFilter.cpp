/*
 * Names each stored field of a saved quick filter and ties it to the member of Fields that holds
 * it, building this description on the first call of entity() and returning the same object
 * afterwards.
 */
#include "Model/Tasks/SavedTaskFilter.h"

#include "Platform/Store/EntityBuilder.h"

const Store::EntityDescription& SavedTaskFilter::entity()
{
    static const Store::EntityDescription e =
        Store::EntityBuilder<SavedTaskFilter>("SavedTaskFilter")
            .field("stableID", &Fields::stableID, true)
            .field("name", &Fields::name)
            .field("baseFilterID", &Fields::baseFilterID)
            .field("searchText", &Fields::searchText)
            .field("chipsData", &Fields::chipsData)
            .field("createdAt", &Fields::createdAt, true)
            .field("updatedAt", &Fields::updatedAt, true)
            .build();
    return e;
}
