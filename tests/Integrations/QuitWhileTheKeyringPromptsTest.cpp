// Quitting while the keyring shows an unlock prompt: a real gnome-keyring of the test's own,
// and a child process on it that locks the login collection and whose credentials then read the
// tokens and so wait in the prompt, which no one answers. Destroying the credentials gives up
// that wait, so the child exits on its own, and leaves the keyring running.
#include "ChildProcess.h"
#include "Integrations/Connections/ConnectedAppCredentials.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Keychain/SecretServiceKeychain.h"
#include "PrivateKeyring.h"
#include "TestWait.h"

#include <QTest>
#include <gtest/gtest.h>
#include <iostream>

namespace {

// Stores an item, locks its collection, then reads on the credentials' worker, which waits in
// the unlock prompt until the credentials are destroyed once the parent saw the prompt.
int readWhileLockedThenQuit(const QStringList&)
{
    Platform::SecretServiceKeychain keychain;
    if (!keychain.write(GoogleToken::keychainService(), QStringLiteral("oauth.accounts"), "[]")
             .ok())
        return 4;
    if (!TestSupport::PrivateKeyring::lockLogin())
        return 5;
    const auto defaults = Platform::UserDefaults::makeInMemory();
    Platform::ManualClock clock(QDateTime(QDate(2026, 5, 4), QTime(9, 0), Qt::UTC));
    ConnectedAppLifecycle connections;
    auto credentials =
        std::make_unique<ConnectedAppCredentials>(keychain, *defaults, clock, connections);
    const auto tokens = credentials->tokens<GoogleToken>(ConnectedAppFeature::calendar);
    std::string line;
    if (!std::getline(std::cin, line)) // the parent saw the prompt
        return 2;
    if (tokens.isFinished())
        return 6;
    credentials.reset();
    return 0;
}
ORV_CHILD_ENTRY(readWhileLockedThenQuit, readWhileLockedThenQuit);

TEST(QuitWhileTheKeyringPromptsTest,
     DestroyingTheCredentialsGivesUpAPromptInTheSecretServiceAndLeavesItRunning)
{
    TestSupport::PrivateKeyring keyring(TestSupport::FakeKeyringPrompter::Answer::never);
    ASSERT_TRUE(keyring.problem().isEmpty()) << keyring.problem().toStdString();

    QProcess child;
    child.setProcessEnvironment(keyring.environment());
    TestSupport::startChild(child, QStringLiteral("readWhileLockedThenQuit"), {});
    const bool prompted = TestSupport::waitFor(
        [&] { return keyring.prompter().prompts() == 1 || child.state() == QProcess::NotRunning; },
        TestSupport::patienceMs);
    child.write("prompted\n");
    const bool ended = TestSupport::waitFor([&] { return child.state() == QProcess::NotRunning; },
                                            TestSupport::patienceMs);
    if (!ended)
        child.kill();
    child.waitForFinished();
    EXPECT_TRUE(prompted && keyring.prompter().prompts() == 1) << "the keyring never prompted";
    ASSERT_TRUE(ended) << "the credentials still wait on the keyring";
    EXPECT_TRUE(keyring.isRunning());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
}

} // namespace
