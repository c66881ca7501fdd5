// The web sign-in's callback as the desktop delivers it: the browser opens the application's
// scheme, a second launch hands the address over the session bus to the running copy, and the
// connected services offer it to the waiting sign-in before the Jira or Asana consent.
#include "ChildProcess.h"
#include "ContractServer.h"
#include "Integrations/AccountSession/AccountSession.h"
#include "Integrations/Services/ConnectedServices.h"
#include "ManualTimers.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Instance/ApplicationActivation.h"
#include "Platform/Keychain/InMemoryKeychain.h"
#include "PrivateSessionBus.h"
#include "ScriptedAppleBrowser.h"
#include "TempFolder.h"
#include "TestTime.h"
#include "TestWait.h"

#include <QProcess>
#include <gtest/gtest.h>

using Platform::ApplicationActivation;

namespace {

// Child: a second launch on the bus at arguments[0] with the callback address arguments[1].
int handOverCallback(const QStringList& arguments)
{
    const QDBusConnection bus =
        QDBusConnection::connectToBus(arguments.value(0), QStringLiteral("second-launch"));
    return ApplicationActivation::activateRunningCopy(bus, TestSupport::patienceMs, {},
                                                      {arguments.value(1)})
               ? 0
               : 1;
}
ORV_CHILD_ENTRY(handOverCallback, handOverCallback);

} // namespace

TEST(WebSignInSecondLaunch, TheRunningCopysWaitingSignInTakesTheCallbackOnce)
{
    TestSupport::PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning()) << bus.problem().toStdString();
    Platform::ManualClock clock{TestSupport::utc(2026, 10, 1, 9, 0)};
    ContractBackend::ContractServer server{clock};
    server.accounts().offerWebSignIn(true);
    auto defaults = Platform::UserDefaults::makeInMemory();
    Platform::InMemoryKeychain keychain;
    ScriptedAppleBrowser browser;
    TestSupport::ManualTimers timers;
    TestSupport::TempFolder folder;
    ConnectedServices::Parts parts{*defaults, clock, &keychain, &browser};
    parts.liveAccountSession = true;
    parts.forumBackend = ForumBackendConfiguration::Resolution::configured(
        server.baseUrl(), ForumBackendConfiguration::Source::infoPlist);
    parts.timers = &timers;
    parts.accountFolder = folder.path();
    ConnectedServices services(parts);
    ApplicationActivation running(bus.connect(QStringLiteral("running-copy")));
    ASSERT_TRUE(running.publish());
    QObject::connect(&running, &ApplicationActivation::urisOpened, &running,
                     [&services](const QStringList& uris) {
                         for (const QString& uri : uris)
                             services.callbacks().offer(QUrl(uri));
                     });

    AccountSession& session = services.accountSession();
    ASSERT_TRUE(TestSupport::waitUntilFinished(session.refreshCredentialState(clock.now())));
    const QFuture<void> signedIn = session.signIn();
    ASSERT_TRUE(TestSupport::waitFor([&] { return browser.callback.has_value(); },
                                     TestSupport::patienceMs));
    const auto launch = [&] {
        QProcess child;
        TestSupport::startChild(child, QStringLiteral("handOverCallback"),
                                {bus.address(), browser.callback->toString(QUrl::FullyEncoded)});
        EXPECT_TRUE(TestSupport::waitFor([&] { return child.state() == QProcess::NotRunning; },
                                         TestSupport::patienceMs));
        return child.exitCode();
    };
    EXPECT_EQ(launch(), 0);
    ASSERT_TRUE(TestSupport::waitUntilFinished(signedIn));
    EXPECT_EQ(session.phase().kind(), AccountSessionPhase::Kind::signedIn);
    // The same address again is nobody's now: no second exchange.
    EXPECT_EQ(launch(), 0);
    EXPECT_FALSE(services.callbacks().offer(*browser.callback));
    EXPECT_EQ(server.http().requestsTo("/v1/auth/apple/web/complete").size(), 1);
}
