/*
 * Describes the stored fields of a tag definition in one object shared by every call of entity(),
 * and builds a definition from separate values.
 */
#include "Model/Tasks/TagDefinition.h"

#include "Platform/Store/EntityBuilder.h"

const Store::EntityDescription& TagDefinition::entity()
{
    static const Store::EntityDescription e = Store::EntityBuilder<TagDefinition>("TagDefinition")
                                                  .field("stableID", &Fields::stableID, true)
                                                  .field("name", &Fields::name)
                                                  .field("colorName", &Fields::colorName)
                                                  .field("createdAt", &Fields::createdAt, true)
                                                  .field("updatedAt", &Fields::updatedAt, true)
                                                  .build();
    return e;
}

// Fields is filled by position, so the arguments must follow the order of its members; name and
// colorName share a type, so swapping them would still compile. An empty colorName stays empty,
// since the default "blue" applies only to a member left out.
TagDefinition::TagDefinition(const QString& stableID, const QString& name, const QString& colorName,
                             const QDateTime& createdAt, const QDateTime& updatedAt)
    : TagDefinition(Fields{stableID, name, colorName, createdAt, updatedAt})
{
}
