// The account's screens over a live account session against the contract backend on
// 127.0.0.1: a keyring in memory, a browser that only records the pages it is handed, the
// test's clock and timers, and the renders' and the screen reader's helpers.
#pragma once

#include "ContractServer.h"
#include "ContrastProbe.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "FutureResult.h"
#include "Integrations/AccountSession/AccountSession.h"
#include "Integrations/AccountSession/AccountSessionFactory.h"
#include "ManualTimers.h"
#include "Platform/Core/Clock.h"
#include "Platform/Http/NetworkHttpTransport.h"
#include "Platform/Keychain/InMemoryKeychain.h"
#include "Platform/WebAuth/WebAuthBrowser.h"
#include "TempFolder.h"
#include "TestTime.h"

#include "ScreenRenders.h"
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

class RecordingBrowser final : public Platform::WebAuthBrowser {
public:
    bool open(const QUrl& url) override
    {
        opened.append(url);
        return true;
    }
    QList<QUrl> opened;
};

class AccountScreenFixture : public ::testing::Test {
protected:
    std::unique_ptr<AccountSession> makeSession(std::optional<QUrl> backend = std::nullopt)
    {
        return AccountSessionFactory::makeLive(
            {keychain, transport, browser, clock, timers,
             ForumBackendConfiguration::Resolution::configured(
                 backend.value_or(server.baseUrl()), ForumBackendConfiguration::Source::infoPlist),
             folder.path()});
    }
    void offerWebSignIn()
    {
        server.accounts().offerWebSignIn(true);
        ASSERT_TRUE(TestSupport::waitUntilFinished(session->refreshCredentialState(clock.now())));
    }
    static void settle()
    {
        for (int turn = 0; turn < 8; ++turn)
            QCoreApplication::processEvents();
    }
    // Saves `widget` drawn in `scheme` under `name` and checks every text is readable.
    static void render(QWidget* widget, const QString& name, DesignSystem::ColorScheme scheme)
    {
        widget->setPalette(DesignSystem::appPalette(scheme));
        settle();
        // Buttons ease into a new state (enabled once a name is typed); a picture shows where
        // they settle.
        for (auto* button : widget->findChildren<DesignSystem::StyledButton*>())
            button->finishAnimations();
        TestSupport::expectReadable(*widget, name);
        TestSupport::saveScreenRender(*widget, name, scheme);
    }
    // Whether a label under `root` shows exactly `text`.
    static bool showsText(QWidget* root, const QString& text)
    {
        for (QLabel* label : root->findChildren<QLabel*>())
            if (label->isVisibleTo(root) && label->text() == text)
                return true;
        return false;
    }

    Platform::ManualClock clock{TestSupport::utc(2026, 10, 1, 9, 0)};
    ContractBackend::ContractServer server{clock};
    Platform::NetworkHttpTransport transport;
    Platform::InMemoryKeychain keychain;
    RecordingBrowser browser;
    TestSupport::ManualTimers timers;
    TestSupport::TempFolder folder;
    std::unique_ptr<AccountSession> session = makeSession();
};
