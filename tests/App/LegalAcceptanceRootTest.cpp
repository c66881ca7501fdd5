#include "App/Widgets/LegalAcceptanceRoot.h"

#include "ContractServer.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Fields/AppTaskTextField.h"
#include "Integrations/AccountSession/AccountSession.h"
#include "Integrations/AccountSession/AccountSessionFactory.h"
#include "Integrations/AccountSession/KeychainProvisionalForumIdentityStore.h"
#include "ManualTimers.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Http/NetworkHttpTransport.h"
#include "Platform/Keychain/InMemoryKeychain.h"
#include "Platform/WebAuth/WebAuthBrowser.h"
#include "ScriptedKeychain.h"
#include "Settings/LegalAcceptanceStore.h"
#include "Settings/LegalDocumentContent.h"
#include "Settings/Widgets/Account/ProvisionalIdentitySetupView.h"
#include "Settings/Widgets/LegalConsentView.h"
#include "TempFolder.h"
#include "TestWait.h"

#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

const Platform::ManualClock testClock(QDateTime(QDate(2026, 10, 2), QTime(9, 0), QTimeZone::utc()));
const ProcessFlags userRun{false, false, false};

} // namespace

// The first start stands at the consent screen; accepting opens the content once and later
// starts go straight to it, until a receipt of other texts asks again.
TEST(LegalAcceptanceRoot, TheFirstStartAsksAndAcceptingOpensTheContentUntilTheTextsChange)
{
    TestSupport::TempFolder folder;
    const QString path = folder.file(QStringLiteral("standard.json"));
    {
        auto defaults = Platform::UserDefaults::makeAtPath(path);
        LegalAcceptanceRoot root(userRun, *defaults, testClock);
        int opened = 0;
        root.open([&opened] { ++opened; });
        EXPECT_EQ(opened, 0);
        ASSERT_NE(root.consentView(), nullptr);
        EXPECT_TRUE(root.consentView()->isVisible());
        EXPECT_TRUE(root.raise());

        root.consentView()->acceptBox()->setChecked(true);
        QTest::mouseClick(root.consentView()->acceptButton(), Qt::LeftButton);
        EXPECT_EQ(opened, 1);
        EXPECT_TRUE(root.isAccepted());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(root.consentView(), nullptr);
        EXPECT_FALSE(root.raise());
    }
    {
        auto restarted = Platform::UserDefaults::makeAtPath(path);
        LegalAcceptanceRoot root(userRun, *restarted, testClock);
        int opened = 0;
        root.open([&opened] { ++opened; });
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(root.consentView(), nullptr);

        // The receipt of a text one character apart, as a changed release would find it.
        QJsonObject receipt =
            QJsonDocument::fromJson(*restarted->dataValue(LegalAcceptanceStore::receiptKey))
                .object();
        receipt.insert(QStringLiteral("evidenceHash"),
                       LegalDocumentContent::evidenceHash(
                           LegalAcceptanceStore::currentTermsVersion,
                           LegalAcceptanceStore::currentPrivacyVersion,
                           LegalDocuments::text(LegalDocument::terms) + QStringLiteral("."),
                           LegalDocuments::text(LegalDocument::privacy)));
        restarted->setData(LegalAcceptanceStore::receiptKey, QJsonDocument(receipt).toJson());
    }
    auto changed = Platform::UserDefaults::makeAtPath(path);
    LegalAcceptanceRoot root(userRun, *changed, testClock);
    int opened = 0;
    root.open([&opened] { ++opened; });
    EXPECT_EQ(opened, 0);
    EXPECT_NE(root.consentView(), nullptr);
}

// An isolated process keeps no receipt: every isolation flag passes straight to the content.
TEST(LegalAcceptanceRoot, IsolatedProcessesPassStraightThrough)
{
    for (const ProcessFlags& flags :
         {ProcessFlags{true, false, false}, ProcessFlags{false, true, false},
          ProcessFlags{false, false, true}}) {
        auto defaults = Platform::UserDefaults::makeInMemory();
        LegalAcceptanceRoot root(flags, *defaults, testClock);
        int opened = 0;
        root.open([&opened] { ++opened; });
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(root.consentView(), nullptr);
        EXPECT_FALSE(defaults->contains(LegalAcceptanceStore::receiptKey));
    }
}

namespace {

// The live account session against the contract backend, or against no backend at all.
struct AccountOnTheContract {
    std::unique_ptr<AccountSession>
    session(std::optional<ForumBackendConfiguration::Resolution> backend = std::nullopt)
    {
        return AccountSessionFactory::makeLive(
            {keychain, transport, browser, testClock, timers,
             backend.value_or(ForumBackendConfiguration::Resolution::configured(
                 server.baseUrl(), ForumBackendConfiguration::Source::infoPlist)),
             folder.path()});
    }

    class NoBrowser final : public Platform::WebAuthBrowser {
    public:
        bool open(const QUrl&) override { return false; }
    };

    ContractBackend::ContractServer server{testClock};
    Platform::NetworkHttpTransport transport;
    Platform::InMemoryKeychain keychain;
    NoBrowser browser;
    TestSupport::ManualTimers timers;
    TestSupport::TempFolder folder;
};

void accept(LegalAcceptanceRoot& root)
{
    root.consentView()->acceptBox()->setChecked(true);
    QTest::mouseClick(root.consentView()->acceptButton(), Qt::LeftButton);
}

} // namespace

// After the consent the same window asks for the forum's name; the content opens once the
// forum took it, and the name step never shows where no forum is configured.
TEST(LegalAcceptanceRoot, AfterTheConsentAForumNameIsAskedOnlyWhereAForumIsConfigured)
{
    AccountOnTheContract account;
    {
        const auto session = account.session();
        auto defaults = Platform::UserDefaults::makeInMemory();
        LegalAcceptanceRoot root(userRun, *defaults, testClock, session.get());
        int opened = 0;
        root.open([&opened] { ++opened; });
        accept(root);
        EXPECT_EQ(opened, 0);
        ASSERT_NE(root.setupView(), nullptr);
        EXPECT_TRUE(root.setupView()->isVisible());
        EXPECT_TRUE(root.raise());
        QTest::keyClicks(root.setupView()->nameField(), QStringLiteral("Ana"));
        QTest::keyClick(root.setupView()->nameField(), Qt::Key_Return);
        ASSERT_TRUE(TestSupport::waitFor([&] { return opened == 1; }, TestSupport::patienceMs));
        EXPECT_EQ(session->phase().kind(), AccountSessionPhase::Kind::signedIn);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(root.setupView(), nullptr);
    }
    const auto unconfigured =
        account.session(ForumBackendConfiguration::Resolution::notConfigured());
    auto defaults = Platform::UserDefaults::makeInMemory();
    LegalAcceptanceRoot root(userRun, *defaults, testClock, unconfigured.get());
    int opened = 0;
    root.open([&opened] { ++opened; });
    accept(root);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(root.setupView(), nullptr);
}

// Quitting at the name step leaves no identity: the next start, past the consent, asks for the
// name again before the content opens; a name kept on this computer ("Continuar só neste
// computador") is an identity, and the start after it opens the content.
TEST(LegalAcceptanceRoot, TheNameStepIsAskedAgainAfterAStartThatQuitAtIt)
{
    AccountOnTheContract account;
    TestSupport::TempFolder preferences;
    const QString path = preferences.file(QStringLiteral("standard.json"));
    {
        const auto session = account.session();
        auto defaults = Platform::UserDefaults::makeAtPath(path);
        LegalAcceptanceRoot root(userRun, *defaults, testClock, session.get());
        root.open([] { FAIL() << "the content opened before the name step"; });
        accept(root);
        ASSERT_NE(root.setupView(), nullptr);
        // The user quits here.
    }
    int opened = 0;
    {
        const auto session = account.session();
        auto defaults = Platform::UserDefaults::makeAtPath(path);
        LegalAcceptanceRoot root(userRun, *defaults, testClock, session.get());
        root.open([&opened] { ++opened; });
        EXPECT_EQ(root.consentView(), nullptr) << "the consent stands";
        ASSERT_NE(root.setupView(), nullptr);
        EXPECT_TRUE(root.setupView()->isVisible());
        EXPECT_EQ(opened, 0);
        // The forum is away: the name stays on this computer and the user goes on locally.
        account.server.http().replyTo("POST", "/v1/auth/provisional/complete", {503, "{}", {}});
        QTest::keyClicks(root.setupView()->nameField(), QStringLiteral("Ana"));
        QTest::keyClick(root.setupView()->nameField(), Qt::Key_Return);
        ASSERT_TRUE(TestSupport::waitFor(
            [&] { return root.setupView()->continueLocallyButton()->isVisible(); },
            TestSupport::patienceMs));
        QTest::mouseClick(root.setupView()->continueLocallyButton(), Qt::LeftButton);
        EXPECT_EQ(opened, 1);
    }
    const auto session = account.session();
    auto defaults = Platform::UserDefaults::makeAtPath(path);
    LegalAcceptanceRoot root(userRun, *defaults, testClock, session.get());
    root.open([&opened] { ++opened; });
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(root.setupView(), nullptr);
}

// A keyring that does not answer hides whether an identity is kept: the start goes on to the
// content rather than asking for a name it could not keep.
TEST(LegalAcceptanceRoot, AKeyringThatDoesNotAnswerSkipsTheNameStep)
{
    AccountOnTheContract account;
    TestSupport::ScriptedKeychain keyring;
    keyring.failingReads << KeychainProvisionalForumIdentityStore::service;
    const auto session = AccountSessionFactory::makeLive(
        {keyring, account.transport, account.browser, testClock, account.timers,
         ForumBackendConfiguration::Resolution::configured(
             account.server.baseUrl(), ForumBackendConfiguration::Source::infoPlist),
         account.folder.path()});
    ASSERT_TRUE(session->isProvisionalIdentityUnknown());
    auto defaults = Platform::UserDefaults::makeInMemory();
    LegalAcceptanceRoot root(userRun, *defaults, testClock, session.get());
    int opened = 0;
    root.open([&opened] { ++opened; });
    accept(root);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(root.setupView(), nullptr);
}
