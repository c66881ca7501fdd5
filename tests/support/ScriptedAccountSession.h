// The account session as the sharing services read it, set by the test; `changed` follows
// every change, as the live session's does.
#pragma once

#include "Model/Account/AccountSessionController.h"
#include "TestTime.h"

#include <QObject>

// A test may write the public fields directly and the getters return the new values at once, but
// no signal goes out; signIn, signOut and expire emit it themselves.
class ScriptedAccountSession final : public QObject, public AccountSessionController {
    Q_OBJECT
public:
    AccountSessionPhase currentPhase =
        AccountSessionPhase::of(AccountSessionPhase::Kind::signedOut);
    std::optional<AccountIdentitySummary> settled;
    std::shared_ptr<ForumAPIClient> api;
    bool isolated = false;

    AccountSessionPhase phase() const override { return currentPhase; }
    std::optional<AccountIdentitySummary> settledForumSummary() const override { return settled; }
    bool isAutomationIsolated() const override { return isolated; }
    std::shared_ptr<ForumAPIClient> forumAPI() const override { return api; }

    // Both fields are set before the signal, so a slot that reads the session back sees the new
    // account. A second call replaces the account with no sign-out between.
    void signIn(const QUuid& profileID)
    {
        AccountIdentitySummary summary;
        summary.displayName = QStringLiteral("Ana");
        summary.authorizedAt = TestSupport::utc(2026, 9, 1, 12);
        summary.profile = AccountForumProfile{profileID, QStringLiteral("Ana")};
        currentPhase = AccountSessionPhase::signedIn(summary);
        settled = summary;
        emit changed();
    }
    void signOut()
    {
        currentPhase = AccountSessionPhase::of(AccountSessionPhase::Kind::signedOut);
        settled.reset();
        emit changed();
    }
    // Needs a settled account, so it must follow signIn. The summary stays settled, and
    // settledForumSummary still returns it while the phase says expired.
    void expire()
    {
        currentPhase = AccountSessionPhase::sessionExpired(*settled);
        emit changed();
    }

signals:
    void changed();
};
