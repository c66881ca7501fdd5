// A WhatsApp Business Cloud API number as the user typed it: the business account, the phone
// number and the access token.
#pragma once

#include <QString>

struct WhatsAppBusinessCredentials {
    QString businessAccountID;
    QString phoneNumberID;
    QString accessToken;

    bool operator==(const WhatsAppBusinessCredentials&) const = default;
};
