/*
 * Describes the test models to the store by tying each stored name to a member of the class. Each
 * description is built on the first call and kept in a function static, so the schemas can hold
 * its address for the whole run. Two schemas gather them: version "2" with the current models and
 * version "1" with the earlier ones, which use the same entity names for fewer attributes.
 */
#include "StoreTestModels.h"

#include "Platform/Store/EntityBuilder.h"

using Store::DeleteRule;
using Store::EntityBuilder;
using Store::EntityDescription;

// "items" names "folder" as its inverse and Item's "folder" names "items" in return; the two
// strings have to agree. Deleting a folder deletes its items through the cascade rule.
const EntityDescription& Folder::entity()
{
    static const EntityDescription e =
        EntityBuilder<Folder>("Folder")
            .attribute("stableID", &Folder::m_stableID, true)
            .attribute("name", &Folder::m_name)
            .index("name")
            .toMany("items", "Item", &Folder::m_items, "folder", DeleteRule::cascade)
            .build();
    return e;
}

// "parent" and "children" are two ends of one relation from Item to itself. Deleting a parent
// leaves its children in place without a parent.
const EntityDescription& Item::entity()
{
    static const EntityDescription e =
        EntityBuilder<Item>("Item")
            .attribute("title", &Item::m_title)
            .attribute("count", &Item::m_count)
            .attribute("ratio", &Item::m_ratio)
            .attribute("flag", &Item::m_flag)
            .attribute("createdAt", &Item::m_createdAt, true)
            .attribute("dueAt", &Item::m_dueAt)
            .attribute("note", &Item::m_note)
            .attribute("payload", &Item::m_payload)
            .toOne("folder", "Folder", &Item::m_folder, "items")
            .toOne("parent", "Item", &Item::m_parent, "children")
            .toMany("children", "Item", &Item::m_children, "parent", DeleteRule::nullify)
            .index("title", "createdAt")
            .build();
    return e;
}

// No inverse is named here, unlike the folder and parent of Item.
const EntityDescription& Remark::entity()
{
    static const EntityDescription e = EntityBuilder<Remark>("Remark")
                                           .attribute("text", &Remark::m_text)
                                           .toOne("about", "Item", &Remark::m_about)
                                           .build();
    return e;
}

// Stored as "Folder", not under the class name, so that both versions mean the same table.
const EntityDescription& FolderV1::entity()
{
    static const EntityDescription e =
        EntityBuilder<FolderV1>("Folder")
            .attribute("name", &FolderV1::m_name)
            .toMany("items", "Item", &FolderV1::m_items, "folder", DeleteRule::cascade)
            .build();
    return e;
}

const EntityDescription& ItemV1::entity()
{
    static const EntityDescription e = EntityBuilder<ItemV1>("Item")
                                           .attribute("title", &ItemV1::m_title)
                                           .toOne("folder", "Folder", &ItemV1::m_folder, "items")
                                           .index("title")
                                           .build();
    return e;
}

// Compared with version "1" this adds Remark, a folder's stableID and name index, and everything
// in Item beyond its title and folder.
const Store::Schema& currentTestSchema()
{
    static const Store::Schema schema({&Folder::entity(), &Item::entity(), &Remark::entity()},
                                      QStringLiteral("2"));
    return schema;
}

const Store::Schema& earlierTestSchema()
{
    static const Store::Schema schema({&FolderV1::entity(), &ItemV1::entity()},
                                      QStringLiteral("1"));
    return schema;
}
