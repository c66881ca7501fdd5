/*
 * Signs a provisional member in through the live session while the fixture is constructed, then
 * lends that session to each window and lets tests change the member directly in the backend's own
 * records.
 */
#include "SignedInWindowTest.h"

#include "FutureResult.h"
#include "Platform/Core/Result.h"

namespace TestSupport {

SignedInWindowTest::SignedInWindowTest()
{
    ConnectedServices::Parts parts{Platform::UserDefaults::standard(), fixedClock, &keychain,
                                   &browser};
    parts.liveAccountSession = true;
    parts.forumBackend = ForumBackendConfiguration::Resolution::configured(
        server.baseUrl(), ForumBackendConfiguration::Source::infoPlist);
    parts.timers = &timers;
    parts.accountFolder = folder.path();
    signedIn = std::make_unique<ConnectedServices>(parts);
    // Registered before the forum's session is made, so that one starts from an account already
    // signed in.
    const auto registered =
        resultOf(signedIn->accountSession().registerProvisionalName(QStringLiteral("Ana")));
    EXPECT_TRUE(registered.ok());
    forum = std::make_unique<ForumSignedInSession>(signedIn->accountSession());
}

SignedInWindowTest::~SignedInWindowTest()
{
    // The window belongs to the base class and would outlive this class's members, though it uses
    // the sessions they own.
    window.reset();
}

ContractBackend::Member& SignedInWindowTest::member()
{
    const auto summary = signedIn->accountSession().phase().summary();
    // Looked up by the profile's id at each call.
    ContractBackend::Member* found =
        summary && summary->profile ? server.accounts().member(summary->profile->id) : nullptr;
    EXPECT_NE(found, nullptr);
    return *found;
}

void SignedInWindowTest::makeModerator()
{
    ContractBackend::Member& signedInMember = member();
    signedInMember.role = QStringLiteral("moderator");
    signedInMember.acceptedPolicy = std::pair{ContractBackend::Accounts::disclosureVersion,
                                              ContractBackend::Accounts::rulesVersion};
}

std::unique_ptr<MainWindow> SignedInWindowTest::shownSignedInWindow(QSize size)
{
    MainWindowServices withSession = services(*signedIn);
    // Only borrowed: the fixture keeps ownership.
    withSession.forumSession = forum.get();
    return shownWindow(withSession, size);
}

} // namespace TestSupport
