// The provider ids of a list of messages, in order, for comparing lists in tests.
#pragma once

#include "Inbox/InboxMessage.h"

#include <QList>
#include <QStringList>

inline QStringList idsOf(const QList<InboxMessage>& messages)
{
    QStringList ids;
    for (const InboxMessage& message : messages)
        ids.push_back(message.providerMessageID);
    return ids;
}
