// The inbox's order: messages with a sort date first, newest first, then those without one;
// equal keys keep their order.
#pragma once

#include "Inbox/InboxMessage.h"

#include <QList>

namespace InboxMessageOrder {

QList<InboxMessage> sortedByDate(QList<InboxMessage> messages);

} // namespace InboxMessageOrder
