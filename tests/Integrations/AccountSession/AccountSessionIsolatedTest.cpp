// The isolated account session of tests, previews and UI automation: it never reaches a
// backend, keyring or browser, whatever its arguments allow.
#include "FutureResult.h"
#include "Integrations/AccountSession/AccountSession.h"
#include "Integrations/AccountSession/AccountSessionFactory.h"
#include "Integrations/Backend/ForumAPIClient.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "TestTime.h"

#include <gtest/gtest.h>

TEST(AccountSessionIsolated, IsUnavailableForTheReasonItsArgumentsGive)
{
    Platform::ManualClock clock{TestSupport::utc(2026, 10, 1, 9, 0)};
    // The switch must match as a whole argument, at any position: "-ProvisionalIdentityQADark"
    // counts even after "app", while "-ProvisionalIdentityQA=1" does not and gives the same result
    // as no argument.
    const struct {
        const char* name;
        QStringList arguments;
        bool allowsProvisional;
        AccountUnavailableReason reason;
    } cases[] = {
        {"no argument", {}, false, AccountUnavailableReason::missingEntitlement},
        {"QA",
         {QStringLiteral("-ProvisionalIdentityQA")},
         true,
         AccountUnavailableReason::backendNotConfigured},
        {"QA dark",
         {QStringLiteral("app"), QStringLiteral("-ProvisionalIdentityQADark")},
         true,
         AccountUnavailableReason::backendNotConfigured},
        {"a value after the switch",
         {QStringLiteral("-ProvisionalIdentityQA=1")},
         false,
         AccountUnavailableReason::missingEntitlement},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The switch changes which reason is given, missingEntitlement without it and
        // backendNotConfigured with it, but the session is unavailable either way.
        const auto session = AccountSessionFactory::makeAutomationIsolated(c.arguments, clock);
        EXPECT_TRUE(session->isAutomationIsolated());
        EXPECT_EQ(session->allowsProvisionalIdentity(), c.allowsProvisional);
        EXPECT_EQ(session->phase(), AccountSessionPhase::unavailable(c.reason));
        // The shared client can be asked for even here; it just has no backend configured.
        EXPECT_FALSE(session->sharedForumAPI()->isConfigured());
    }
}

TEST(AccountSessionIsolated, RefusesARegistrationAndRefreshesNothing)
{
    Platform::ManualClock clock{TestSupport::utc(2026, 10, 1, 9, 0)};
    // This switch allows a provisional identity, so the refusal below is not caused by a missing
    // permission but by the isolation.
    const auto session = AccountSessionFactory::makeAutomationIsolated(
        {QStringLiteral("-ProvisionalIdentityQALight")}, clock);
    const auto registered = resultOf(session->registerProvisionalName(QStringLiteral("Ana")));
    // The registration is an error here. A live session that cannot reach its forum reports
    // success instead and keeps the name.
    ASSERT_FALSE(registered.ok());
    EXPECT_EQ(
        registered.error(),
        ForumRepositoryError::of(ForumRepositoryError::Kind::remoteUnavailable).description());
    // The refusal must not leave the session marked as busy.
    EXPECT_FALSE(session->isPerformingAction());
    // Both futures have to be finished on return. Nothing is waited for, so a refresh that started
    // any work in the background would fail here.
    EXPECT_TRUE(session->refreshAtLaunchIfNeeded(clock.now()).isFinished());
    EXPECT_TRUE(session->refreshOnForegroundIfStale(clock.now()).isFinished());
    // The refused name was not kept either, so no provisional identity is in use afterwards.
    EXPECT_FALSE(session->isUsingProvisionalIdentity());
}
