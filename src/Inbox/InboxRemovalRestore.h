// Putting back a message whose removal (archive, spam, trash) failed at the provider. The
// message was taken out of one load's list; it goes back only into that same list: the load
// and the local-account reset generation are unchanged and the message is not there again
// (a reload that already brought it back would otherwise show it twice, and a list of another
// account would get it). It returns after the messages of equal date.
#pragma once

#include "Inbox/InboxMessage.h"
#include "Model/Account/LocalAccountLifecycle.h"

#include <QList>
#include <QUuid>

struct InboxRemoval {
    InboxMessage message;
    QUuid load; // the load whose list the message left
    LocalAccountLifecycle::Snapshot resetGeneration;

    // The list with the message back in its place; none when it must stay out.
    std::optional<QList<InboxMessage>>
    restoredInto(const QList<InboxMessage>& current, const QUuid& currentLoad,
                 const LocalAccountLifecycle::Snapshot& now) const;
};
