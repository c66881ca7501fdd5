// What a connection would be allowed to send on its own. It is stored with each connection and
// read by nothing: the system sends no messages, and a new connection never sends.
#pragma once

#include <QStringList>

struct MessagingAutomationPolicy {
    bool autonomousSendingEnabled = false;
    QStringList allowedContactIDs;
    QStringList blockedContactIDs;

    bool operator==(const MessagingAutomationPolicy&) const = default;
};
