#include "Screens/DetailSelection.h"

#include "Platform/Store/PersistentModel.h"

namespace {

using K = DetailContent;

constexpr unsigned bit(K kind)
{
    return 1u << unsigned(kind);
}

// The kinds a new selection of `kind` clears, as bits.
unsigned excludedBy(K kind)
{
    const unsigned creations = bit(K::projectCreation) | bit(K::tagCreation);
    // A calendar event, an inbox summary and an inbox message each stand alone.
    const unsigned alone = bit(K::calendarEvent) | bit(K::inboxSummary) | bit(K::inboxMessage);
    const unsigned allButAlone = bit(K::task) | bit(K::project) | bit(K::tag) |
                                 bit(K::activitySegment) | bit(K::activityApp) | bit(K::rule) |
                                 creations;
    switch (kind) {
    case K::task:
    case K::project:
        return bit(K::tag) | bit(K::activityApp) | bit(K::rule) | creations | alone;
    case K::tag:
        return bit(K::task) | bit(K::project) | bit(K::activitySegment) | bit(K::activityApp) |
               bit(K::rule) | creations | alone;
    case K::activitySegment:
        return bit(K::activityApp) | bit(K::rule) | alone;
    case K::activityApp:
        return bit(K::task) | bit(K::project) | bit(K::tag) | bit(K::activitySegment) |
               bit(K::rule) | creations | alone;
    case K::rule:
        return bit(K::task) | bit(K::project) | bit(K::activitySegment) | bit(K::activityApp) |
               alone;
    case K::calendarEvent:
    case K::inboxSummary:
    case K::inboxMessage:
        return (allButAlone | alone) & ~bit(kind);
    case K::projectCreation:
    case K::tagCreation:
    case K::none:
        break;
    }
    return 0;
}

} // namespace

bool DetailSelection::select(const Item& item)
{
    if (item.kind == K::none)
        return false;
    std::optional<Item>& slot = m_items[int(item.kind)];
    if (slot == item)
        return false;
    slot = item;
    const unsigned excluded = excludedBy(item.kind);
    for (int kind = 0; kind < kindCount; ++kind)
        if (excluded & bit(K(kind)))
            m_items[kind].reset();
    return true;
}

bool DetailSelection::clear(DetailContent kind)
{
    if (kind == K::none || !m_items[int(kind)])
        return false;
    m_items[int(kind)].reset();
    return true;
}

bool DetailSelection::clearAll()
{
    if (isEmpty())
        return false;
    m_items.fill(std::nullopt);
    return true;
}

bool DetailSelection::dropDeletedRecords()
{
    bool dropped = false;
    for (std::optional<Item>& slot : m_items) {
        if (slot && slot->record && slot->record->isDeleted()) {
            slot.reset();
            dropped = true;
        }
    }
    return dropped;
}

bool DetailSelection::isEmpty() const
{
    return shown() == K::none;
}

const DetailSelection::Item* DetailSelection::item(DetailContent kind) const
{
    const std::optional<Item>& slot = m_items[int(kind)];
    return slot ? &*slot : nullptr;
}

DetailContent DetailSelection::shown() const
{
    for (int kind = int(K::task); kind < kindCount; ++kind)
        if (m_items[kind])
            return K(kind);
    return K::none;
}
