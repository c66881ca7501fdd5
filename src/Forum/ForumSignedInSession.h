// The forum's view of the process's account session: its one backend client, and the forum
// profile its signed-in phase names. Every change of that profile (a sign-in, a sign-out, a
// session that expired or came back) is announced once.
#pragma once

#include "Forum/ForumAccountSession.h"

#include <memory>

class AccountSession;
class ForumAPIClient;

class ForumSignedInSession final : public ForumAccountSession {

public:
    explicit ForumSignedInSession(AccountSession& session, QObject* parent = nullptr);
    ~ForumSignedInSession() override;

    const ForumRepository& repository() const override;
    std::optional<QUuid> signedInProfileID() const override { return m_profileID; }

private:
    std::optional<QUuid> currentProfileID() const;

    AccountSession& m_session;
    std::shared_ptr<ForumAPIClient> m_client;
    std::optional<QUuid> m_profileID;
};
