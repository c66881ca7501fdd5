// What a window's detail column holds: at most one item of each kind. Kinds that cannot stand
// together exclude each other, by one table: selecting a task or a project keeps the other and a
// selected segment; a tag keeps nothing but itself; a segment clears an app and a rule; an app
// clears everything; a rule clears tasks, projects, segments and apps. A calendar event, an
// inbox summary and an inbox message each stand alone: each clears every other kind, and every
// other kind clears it.
// Starting a creation form clears nothing. The column shows the first kind present in
// `DetailContent` order.
#pragma once

#include "Screens/DetailContent.h"

#include <QString>
#include <array>
#include <optional>

namespace Store {
class PersistentModel;
}

class DetailSelection {
public:
    struct Item {
        DetailContent kind = DetailContent::none;
        // The record shown, for the kinds that show one.
        Store::PersistentModel* record = nullptr;
        // The activity app's identity, for `activityApp`; the event's id, for `calendarEvent`;
        // the summary kind's raw value, for `inboxSummary`; the message's, for `inboxMessage`.
        QString identity;
        bool operator==(const Item&) const = default;
    };

    static Item of(DetailContent kind, Store::PersistentModel* record)
    {
        return {kind, record, {}};
    }
    static Item app(const QString& identity)
    {
        return {DetailContent::activityApp, nullptr, identity};
    }
    static Item inboxMessage(const QString& identity)
    {
        return {DetailContent::inboxMessage, nullptr, identity};
    }
    static Item inboxSummary(const QString& kind)
    {
        return {DetailContent::inboxSummary, nullptr, kind};
    }
    static Item creation(DetailContent kind) { return {kind, nullptr, {}}; }
    static Item calendarEvent(const QString& eventID)
    {
        return {DetailContent::calendarEvent, nullptr, eventID};
    }

    // Each returns whether the selection changed.
    bool select(const Item& item);
    bool clear(DetailContent kind);
    bool clearAll();
    // Drops the records whose deletion was saved.
    bool dropDeletedRecords();

    bool isEmpty() const;
    bool contains(DetailContent kind) const { return item(kind) != nullptr; }
    const Item* item(DetailContent kind) const;
    Store::PersistentModel* record(DetailContent kind) const
    {
        const Item* found = item(kind);
        return found ? found->record : nullptr;
    }
    // The kind the column shows, or none.
    DetailContent shown() const;

    bool operator==(const DetailSelection&) const = default;

private:
    static constexpr int kindCount = int(DetailContent::inboxMessage) + 1;
    std::array<std::optional<Item>, kindCount> m_items;
};
