/*
 * Sorts its own copy of a message list by date and returns it.
 */
#include "Inbox/InboxMessageOrder.h"

#include <algorithm>

namespace InboxMessageOrder {

QList<InboxMessage> sortedByDate(QList<InboxMessage> messages)
{
    std::stable_sort(messages.begin(), messages.end(),
                     [](const InboxMessage& a, const InboxMessage& b) {
                         if (a.sortDate.has_value() != b.sortDate.has_value())
                             return a.sortDate.has_value();
                         // Two undated messages compare false both ways, so they count as equal
                         // and stay in place.
                         return a.sortDate && *a.sortDate > *b.sortDate;
                     });
    return messages;
}

} // namespace InboxMessageOrder
