/*
 * Appends the removed message to a copy of the caller's list and sorts that by date, once load,
 * reset generation and duplicate check allow it.
 */
#include "Inbox/InboxRemovalRestore.h"

#include "Inbox/InboxMessageOrder.h"

std::optional<QList<InboxMessage>>
InboxRemoval::restoredInto(const QList<InboxMessage>& current, const QUuid& currentLoad,
                           const LocalAccountLifecycle::Snapshot& now) const
{
    if (currentLoad != load || now != resetGeneration || current.contains(message))
        return std::nullopt;
    QList<InboxMessage> restored = current;
    restored.push_back(message);
    return InboxMessageOrder::sortedByDate(std::move(restored));
}
