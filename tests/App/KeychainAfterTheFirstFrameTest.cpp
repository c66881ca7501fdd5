// The window's first frame asks the keyring nothing: the connected calendars' destinations, the
// imported tasks and the account session (without a backend, where it never asks for the public
// name) read what they keep there once it is painted. A window outside isolation
// over the test's own keyring (the Secret Service on the test's bus), a Google calendar sign-in
// stored in it through the connected services.
#include "App/Widgets/MainWindow.h"
#include "FutureResult.h"
#include "Integrations/AccountSession/AccountSession.h"
#include "Integrations/AccountSession/KeychainProvisionalForumIdentityStore.h"
#include "Integrations/Connections/ConnectedAppCredentials.h"
#include "Integrations/ExternalTasks/ExternalTaskSurfaceStore.h"
#include "Integrations/Google/GoogleToken.h"
#include "Integrations/Services/ConnectedServices.h"
#include "Platform/Core/Result.h"
#include "Platform/Keychain/SecretServiceKeychain.h"
#include "TestWait.h"
#include "WindowTest.h"

#include <QApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

namespace {

// The Secret Service, noting the service of every call; calls come from workers.
class ServiceNotingKeychain final : public Platform::Keychain {
public:
    QStringList asked() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_asked;
    }

    Platform::Result<std::optional<QByteArray>, Platform::KeychainError>
    read(const QString& service, const QString& account) override
    {
        note(service);
        return m_keychain.read(service, account);
    }
    Platform::Result<void, Platform::KeychainError>
    write(const QString& service, const QString& account, const QByteArray& data) override
    {
        note(service);
        return m_keychain.write(service, account, data);
    }
    Platform::Result<void, Platform::KeychainError> remove(const QString& service,
                                                           const QString& account) override
    {
        note(service);
        return m_keychain.remove(service, account);
    }
    Platform::Result<void, Platform::KeychainError> removeAll(const QString& service) override
    {
        note(service);
        return m_keychain.removeAll(service);
    }
    Platform::Result<QList<QByteArray>, Platform::KeychainError>
    readAll(const QString& service) override
    {
        note(service);
        return m_keychain.readAll(service);
    }
    Platform::Result<bool, Platform::KeychainError> unlock() override
    {
        note(QStringLiteral("unlock"));
        return m_keychain.unlock();
    }

private:
    void note(const QString& service)
    {
        const QMutexLocker lock(&m_mutex);
        m_asked.append(service);
    }

    Platform::SecretServiceKeychain m_keychain;
    mutable QMutex m_mutex;
    QStringList m_asked;
};

class KeychainAfterTheFirstFrameTest : public TestSupport::WindowTest {
protected:
    ~KeychainAfterTheFirstFrameTest() override
    {
        window.reset();
        (void)keychain.removeAll(GoogleToken::keychainService());
        (void)keychain.removeAll(KeychainProvisionalForumIdentityStore::service);
        runtimeServices->suspend();
    }

    // A window outside isolation over `connected`, shown, made key and past its start-up steps;
    // what the keyring was asked from the `from`th call until its first frame (none without one).
    std::optional<QStringList> showWindow(qsizetype from)
    {
        flags = ProcessFlags{};
        window = std::make_unique<MainWindow>(services(*connected));
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        std::optional<QStringList> askedAtTheFrame;
        const QMetaObject::Connection noting =
            QObject::connect(window.get(), &MainWindow::firstFramePainted,
                             [&] { askedAtTheFrame = keychain.asked().mid(from); });
        window->show();
        QApplication::setActiveWindow(window.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        waitForStartupWork(*window);
        QObject::disconnect(noting);
        return askedAtTheFrame;
    }

    ServiceNotingKeychain keychain;
    // Made by each test; it goes after the window (the destructor's body), as the application's
    // does, so that no read the window began finishes over services already gone.
    std::optional<ConnectedServices> connected;
};

} // namespace

TEST_F(KeychainAfterTheFirstFrameTest, TheSignInsAreReadOnceTheFrameIsPainted)
{
    connected.emplace(ConnectedServices::Parts{Platform::UserDefaults::standard(),
                                               store.context().clock(), &keychain});
    const GoogleToken token{
        QStringLiteral("ya29.ana"),
        QStringLiteral("refresh"),
        QStringLiteral("ana@example.com"),
        store.context().clock().now().addSecs(3600),
        ConnectedAppFeature::calendar,
        QStringList{QStringLiteral("https://www.googleapis.com/auth/calendar.events")}};
    ASSERT_TRUE(
        resultOf(connected->credentials().save(token, ConnectedAppFeature::calendar, true)));
    const qsizetype beforeTheWindow = keychain.asked().size();

    const std::optional<QStringList> askedAtTheFrame = showWindow(beforeTheWindow);

    ASSERT_TRUE(askedAtTheFrame);
    EXPECT_EQ(*askedAtTheFrame, QStringList{}) << "the keyring was asked before the first frame";
    EXPECT_TRUE(TestSupport::waitFor([&] {
        return keychain.asked().mid(beforeTheWindow).contains(GoogleToken::keychainService());
    })) << "the calendars' destinations never read the stored sign-in";
    const ExternalTaskSurfaceStore& tasks = connected->externalTasks().surface();
    // A provider's state is kept once its load began; none is kept before the first refresh.
    EXPECT_TRUE(TestSupport::waitFor([&] {
        const auto& states = tasks.providerStates();
        return states.size() == ExternalTaskProviders::allCases.size() &&
               std::none_of(states.cbegin(), states.cend(), [](const auto& state) {
                   return std::holds_alternative<ExternalTaskProviderSurfaceStates::Refreshing>(
                       state);
               });
    })) << "the imported tasks were never loaded";
}

// The application's live session over this build's backend: without one it reads the
// provisional identity kept in the keyring once the frame is painted, and the window's account
// then has it; with one it reads it before any window, which may ask for the public name.
TEST_F(KeychainAfterTheFirstFrameTest, TheAccountSessionReadsItsIdentityAfterTheFrame)
{
    const QDateTime now = store.context().clock().now();
    ASSERT_TRUE(KeychainProvisionalForumIdentityStore(keychain).save(
        {QStringLiteral("Ana"), QStringLiteral("device"), QStringLiteral("token"),
         QUuid::createUuid(), now.addDays(30), now}));
    const QString identity = KeychainProvisionalForumIdentityStore::service;
    const auto sessionParts = [&](ForumBackendConfiguration::Resolution backend) {
        ConnectedServices::Parts parts{Platform::UserDefaults::standard(), store.context().clock(),
                                       &keychain};
        parts.liveAccountSession = true;
        parts.accountSessionWaitsForTheWindow = true;
        parts.forumBackend = std::move(backend);
        return parts;
    };
    {
        const qsizetype before = keychain.asked().size();
        const ConnectedServices configured(
            sessionParts(ForumBackendConfiguration::Resolution::configured(
                QUrl(QStringLiteral("http://127.0.0.1:9")),
                ForumBackendConfiguration::Source::infoPlist)));
        EXPECT_TRUE(keychain.asked().mid(before).contains(identity))
            << "a session that may ask for the name did not read the keyring before the window";
        EXPECT_EQ(configured.accountSession().provisionalDisplayName(), QStringLiteral("Ana"));
    }

    connected.emplace(sessionParts(ForumBackendConfiguration::Resolution::notConfigured()));
    const qsizetype beforeTheWindow = keychain.asked().size();
    EXPECT_EQ(connected->accountSession().provisionalDisplayName(), std::nullopt);
    const std::optional<QStringList> askedAtTheFrame = showWindow(beforeTheWindow);

    ASSERT_TRUE(askedAtTheFrame);
    EXPECT_FALSE(askedAtTheFrame->contains(identity))
        << "the account session read the keyring before the first frame";
    EXPECT_TRUE(keychain.asked().mid(beforeTheWindow).contains(identity));
    EXPECT_EQ(connected->accountSession().provisionalDisplayName(), QStringLiteral("Ana"));
}
