// What a completed Apple authorisation yields, as the backend receives it to open a forum
// session. Never stored.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

struct ForumIdentityAuthorizationPayload {
    QString userIdentifier;
    std::optional<QString> fullName;
    std::optional<QString> email;
    QByteArray identityToken;
    QByteArray authorizationCode;
    QString state;
    QString rawNonce;

    bool operator==(const ForumIdentityAuthorizationPayload&) const = default;
};
