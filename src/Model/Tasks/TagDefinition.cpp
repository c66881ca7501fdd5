#include "Model/Tasks/TagDefinition.h"

#include "Model/Common/StableID.h"

const Store::EntityDescription& TagDefinition::entity()
{
    static const Store::EntityDescription e =
        Store::EntityBuilder<TagDefinition>("TagDefinition")
            .attribute("stableID", &TagDefinition::m_stableID, true)
            .attribute("name", &TagDefinition::m_name)
            .attribute("colorName", &TagDefinition::m_colorName)
            .attribute("createdAt", &TagDefinition::m_createdAt, true)
            .attribute("updatedAt", &TagDefinition::m_updatedAt, true)
            .build();
    return e;
}

TagDefinition::TagDefinition() : m_stableID(newStableID()) {}

TagDefinition::TagDefinition(const QString& stableID, const QString& name, const QString& colorName,
                             const QDateTime& createdAt, const QDateTime& updatedAt)
    : m_stableID(stableID), m_name(name), m_colorName(colorName), m_createdAt(createdAt),
      m_updatedAt(updatedAt)
{
}
