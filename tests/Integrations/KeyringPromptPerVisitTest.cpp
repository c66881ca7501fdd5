// One unlock prompt per visit of "Apps conectados" against a real gnome-keyring of the test's
// own, whose prompter the user cancels: the page model in a child on that keyring, over
// several stored items, with the login keyring locked. A visit asks once, whatever else asks
// to read meanwhile, and the next visit asks once more.
#include "ChildProcess.h"
#include "ConnectedApps/ConnectedAppsFixture.h"
#include "Platform/Keychain/SecretServiceKeychain.h"
#include "PrivateKeyring.h"
#include "TestWait.h"

#include <iostream>

namespace {

// The fixture's page model over the desktop's keyring.
class VisitsOfALockedKeyring : public ConnectedAppsFixture {
public:
    void TestBody() override {}

    // Stores the items, locks the keyring, then visits twice, telling the parent after each
    // visit and waiting for its word to go on.
    int run()
    {
        if (!GitHubTokenStore::save(secrets, QStringLiteral("gho_prompt")) ||
            !BitbucketTokenStore::save(secrets, QStringLiteral("bb_prompt")) ||
            !secrets.write(GoogleToken::keychainService(), QStringLiteral("oauth.accounts"), "[]")
                 .ok())
            return 4;
        if (!TestSupport::PrivateKeyring::lockLogin())
            return 5;
        ConnectedAppLifecycle connections;
        ConnectedAppCredentials onTheKeyring{secrets, *defaults, clock, connections};
        const auto model = makeModel({}, &onTheKeyring);
        for (int visit = 0; visit < 2; ++visit) {
            model->disappear();
            if (!TestSupport::waitUntilFinished(model->appear()) || !model->isKeyringLocked())
                return 6;
            // Another screen's change asks the page to read again.
            connections.didConnect({ConnectedAppID::github, QString(), std::nullopt});
            if (!TestSupport::waitUntilFinished(model->reload()) || !model->isKeyringLocked())
                return 7;
            std::cout << "visited" << std::endl;
            std::string line;
            if (!std::getline(std::cin, line))
                return 2;
        }
        return 0;
    }

    Platform::SecretServiceKeychain secrets;
};

int visitALockedKeyring(const QStringList&)
{
    return VisitsOfALockedKeyring().run();
}
ORV_CHILD_ENTRY(visitALockedKeyring, visitALockedKeyring);

TEST(KeyringPromptPerVisitTest, EachVisitOfTheConnectedAppsAsksARealKeyringOnce)
{
    TestSupport::PrivateKeyring keyring(TestSupport::FakeKeyringPrompter::Answer::cancel);
    ASSERT_TRUE(keyring.problem().isEmpty()) << keyring.problem().toStdString();
    QProcess child;
    child.setProcessEnvironment(keyring.environment());
    TestSupport::startChild(child, QStringLiteral("visitALockedKeyring"), {});
    const auto visited = [&child] {
        return TestSupport::waitFor(
                   [&child] {
                       return child.canReadLine() || child.state() == QProcess::NotRunning;
                   },
                   TestSupport::patienceMs) &&
               child.readLine().trimmed() == "visited";
    };
    for (int visit = 1; visit <= 2; ++visit) {
        ASSERT_TRUE(visited()) << "visit " << visit << ": "
                               << child.readAllStandardError().toStdString();
        EXPECT_EQ(keyring.prompter().prompts(), visit) << "prompts after visit " << visit;
        child.write("go on\n");
    }
    ASSERT_TRUE(TestSupport::waitFor([&] { return child.state() == QProcess::NotRunning; },
                                     TestSupport::patienceMs));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
}

} // namespace

namespace {

// The login keyring locked with none of this program's items in it: a visit reads, finds
// nothing, and says that nothing is connected.
class VisitOfALockedKeyringWithNothingOurs : public ConnectedAppsFixture {
public:
    void TestBody() override {}

    int run()
    {
        if (!TestSupport::PrivateKeyring::lockLogin())
            return 5;
        ConnectedAppLifecycle connections;
        ConnectedAppCredentials onTheKeyring{secrets, *defaults, clock, connections};
        const auto model = makeModel({}, &onTheKeyring);
        if (!TestSupport::waitUntilFinished(model->appear()))
            return 6;
        if (model->isKeyringLocked() || !model->emailCards().isEmpty() ||
            !model->repositoryCards().isEmpty())
            return 7;
        return 0;
    }

    Platform::SecretServiceKeychain secrets;
};

int visitALockedKeyringWithNothingOurs(const QStringList&)
{
    return VisitOfALockedKeyringWithNothingOurs().run();
}
ORV_CHILD_ENTRY(visitALockedKeyringWithNothingOurs, visitALockedKeyringWithNothingOurs);

// The keyring is asked only when it holds a secret of ours: no prompt for a profile that
// stores none.
TEST(KeyringPromptPerVisitTest, ALockedKeyringWithNoneOfOurItemsIsNeverAsked)
{
    TestSupport::PrivateKeyring keyring(TestSupport::FakeKeyringPrompter::Answer::cancel);
    ASSERT_TRUE(keyring.problem().isEmpty()) << keyring.problem().toStdString();
    QProcess child;
    child.setProcessEnvironment(keyring.environment());
    TestSupport::startChild(child, QStringLiteral("visitALockedKeyringWithNothingOurs"), {});
    ASSERT_TRUE(TestSupport::waitFor([&] { return child.state() == QProcess::NotRunning; },
                                     TestSupport::patienceMs));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    EXPECT_EQ(keyring.prompter().prompts(), 0);
}

} // namespace
