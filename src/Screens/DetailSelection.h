// What a window's detail column holds: at most one item of each kind. A new selection clears the
// kinds its `DetailKind` says it clears; the column shows the selected kind of lowest precedence.
// The kinds and their rules are their areas' (`WorkspaceDetailKinds` for the records every host
// selects); the selection keeps no list of them.
#pragma once

#include "Screens/DetailKind.h"

#include <QList>
#include <QString>

namespace Store {
class PersistentModel;
}

class DetailSelection {
public:
    struct Item {
        DetailKind kind;
        // The record shown, for the kinds that show one.
        Store::PersistentModel* record = nullptr;
        // What names the item, for the kinds that show no record: an activity app's identity, a
        // calendar event's id, an inbox summary kind's or message's raw value.
        QString identity;
        bool operator==(const Item&) const = default;
    };

    static Item of(const DetailKind& kind, Store::PersistentModel* record)
    {
        return {kind, record, {}};
    }
    static Item identified(const DetailKind& kind, const QString& identity)
    {
        return {kind, nullptr, identity};
    }
    static Item app(const QString& identity);
    static Item creation(const DetailKind& kind) { return {kind, nullptr, {}}; }

    // Each returns whether the selection changed.
    bool select(const Item& item);
    bool clear(const DetailKind& kind);
    bool clearAll();
    // Drops the records whose deletion was saved.
    bool dropDeletedRecords();

    bool isEmpty() const { return m_items.isEmpty(); }
    bool contains(const DetailKind& kind) const { return item(kind) != nullptr; }
    const Item* item(const DetailKind& kind) const;
    Store::PersistentModel* record(const DetailKind& kind) const
    {
        const Item* found = item(kind);
        return found ? found->record : nullptr;
    }
    // The kind the column shows, or none.
    DetailKind shown() const;

    bool operator==(const DetailSelection&) const = default;

private:
    // In the order the column gives the kinds, so equal selections hold equal lists.
    QList<Item> m_items;
};
