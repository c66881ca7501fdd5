// What the user typed into the messaging setup sheet, as typed: the connection's name, the
// provider's identifiers (WhatsApp: business account and phone number; Discord: application
// and the optional server), the secret, and the consent box.
#pragma once

#include <QString>

struct MessagingSetupForm {
    QString label;
    QString businessAccountID;
    QString phoneNumberID;
    QString applicationID;
    QString guildID;
    QString secret;
    bool didAuthorizeConnection = false;
};
