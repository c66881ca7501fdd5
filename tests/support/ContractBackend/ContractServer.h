// The application's backend played on 127.0.0.1 for the forum and account tests, and for a
// person trying the forum screens by hand (the orv-contract-backend program). It answers
// every endpoint of the backend client with the request forms the client must send, from
// state kept in memory: four signed-in seats (a member, a developer, a moderator and the
// owner, each with a fixed bearer), members made by provisional sign-in, and the forum's
// content, and the OAuth broker of the Jira and Asana connections. It enforces what the
// backend owns: bug reports only to those who may read them, moderation only with its
// capability, the directory only to the owner, idempotency keys (a repeated key gets the first
// answer), versions (409), edit windows and blocks. Every request is recorded by the HTTP server underneath, whose scripted
// replies still come first, so a test can put a fault in front of any route.
#pragma once

#include "ContractAccounts.h"
#include "ContractDirectory.h"
#include "ContractExternalOAuth.h"
#include "ContractForum.h"
#include "LocalHttpServer.h"

#include <QHash>

namespace ContractBackend {

class ContractServer {
public:
    explicit ContractServer(const Platform::Clock& clock, quint16 port = 0);

    QUrl baseUrl() const { return m_http.baseUrl(); }
    TestSupport::LocalHttpServer& http() { return m_http; }
    const QList<TestSupport::RecordedRequest>& requests() const { return m_http.requests(); }
    Accounts& accounts() { return m_accounts; }
    Forum& forum() { return m_forum; }
    // The OAuth broker of the Jira and Asana connections.
    ExternalOAuth& externalOAuth() { return m_externalOAuth; }

    QString bearerOf(Seat seat) const { return m_accounts.bearerOf(seat); }

    TestSupport::ScriptedReply handle(const TestSupport::RecordedRequest& request);

private:
    Accounts m_accounts;
    Forum m_forum;
    Directory m_directory;
    ExternalOAuth m_externalOAuth;
    QHash<QString, TestSupport::ScriptedReply> m_idempotent;
    TestSupport::LocalHttpServer m_http;
};

} // namespace ContractBackend
