/*
 * Holds at most one item per kind, sorted by showsBefore, so the front item is the one shown.
 * Changing calls return whether anything changed.
 */
#include "Screens/DetailSelection.h"

#include "Platform/Store/PersistentModel.h"
#include "Screens/WorkspaceDetailKinds.h"

#include <algorithm>

DetailSelection::Item DetailSelection::app(const QString& identity)
{
    return identified(WorkspaceDetailKinds::activityApp, identity);
}

bool DetailSelection::select(const Item& item)
{
    if (item.kind.isNone())
        return false;
    // Selecting the same item again leaves the others alone, even kinds it would clear.
    if (const Item* present = this->item(item.kind); present && *present == item)
        return false;
    m_items.removeIf(
        [&](const Item& other) { return other.kind == item.kind || item.kind.clears(other.kind); });
    // Searched after the removal, which invalidates iterators. With precedences 1 and 5 present, a
    // 3 goes between them; with nothing to precede, it goes last.
    const auto place = std::ranges::find_if(
        m_items, [&](const Item& other) { return item.kind.showsBefore(other.kind); });
    m_items.insert(place, item);
    return true;
}

bool DetailSelection::clear(const DetailKind& kind)
{
    return m_items.removeIf([&](const Item& item) { return item.kind == kind; }) > 0;
}

bool DetailSelection::clearAll()
{
    if (isEmpty())
        return false;
    m_items.clear();
    return true;
}

bool DetailSelection::dropDeletedRecords()
{
    // Items without a record are kept.
    return m_items.removeIf(
               [](const Item& item) { return item.record && item.record->isDeleted(); }) > 0;
}

const DetailSelection::Item* DetailSelection::item(const DetailKind& kind) const
{
    const auto found =
        std::ranges::find_if(m_items, [&](const Item& item) { return item.kind == kind; });
    // Points into the list, so it holds only until the next change.
    return found == m_items.end() ? nullptr : &*found;
}

DetailKind DetailSelection::shown() const
{
    return m_items.isEmpty() ? DetailKind() : m_items.front().kind;
}
