// One stored messaging connection of an owner profile: validated with its provider when it was
// made, kept with its credentials in the keyring, and never used to send.
#pragma once

#include "Integrations/Messaging/MessagingAutomationPolicy.h"
#include "Integrations/Messaging/MessagingCredentials.h"
#include "Integrations/Messaging/MessagingProvider.h"

#include <QDateTime>
#include <QUuid>

struct MessagingConnection {
    QUuid id;
    QUuid ownerID;
    MessagingProvider provider = MessagingProvider::whatsappBusiness;
    QString displayName;
    // The provider's own identifier of the validated account: the phone number or the bot user.
    QString remoteAccountID;
    QDateTime connectedAt;
    MessagingCredentials credentials;
    MessagingAutomationPolicy automationPolicy;

    bool operator==(const MessagingConnection&) const = default;
};
