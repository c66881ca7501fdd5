// The maker's OAuth broker as the contract backend plays it: a consent the test finishes mints
// a ticket (for Asana bound to the PKCE challenge of its consent page); "v1/external-oauth/
// exchange" takes each ticket once, for its provider, with the verifier of that challenge, and
// "v1/external-oauth/refresh" renews a refresh token it gave. Both answer the token envelope
// with the provider's scopes, or 400 "invalid_grant".
#pragma once

#include "ContractCall.h"

#include <QHash>

namespace ContractBackend {

class ExternalOAuth {
public:
    // The ticket the broker hands back on the callback of a finished consent.
    QString mintTicket(const QString& provider, const std::optional<QString>& codeChallenge);

    std::optional<TestSupport::ScriptedReply> handle(const Call& call);

private:
    struct Pending {
        QString provider;
        std::optional<QString> codeChallenge;
    };
    TestSupport::ScriptedReply grant(const QString& provider);

    QHash<QString, Pending> m_tickets;
    QHash<QString, QString> m_refreshTokens;
    qint64 m_issued = 0;
};

} // namespace ContractBackend
