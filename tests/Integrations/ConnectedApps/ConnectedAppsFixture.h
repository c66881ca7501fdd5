// The connected-apps page model against a local server playing every provider, the scripted
// browser, an in-memory keychain and preferences, and a device-flow clock that never waits.
#pragma once

#include "../SignInFixture.h"
#include "../SteppedClock.h"
#include "FakeDesktopCalendar.h"
#include "Integrations/ConnectedApps/ConnectedAppsPageModel.h"
#include "Integrations/GitHub/GitHubOAuthConfig.h"
#include "Integrations/Google/GoogleAuth.h"
#include "Integrations/Google/GoogleConfig.h"
#include "Integrations/Google/GoogleDataCache.h"
#include "Integrations/Microsoft/MicrosoftAuth.h"
#include "Integrations/Microsoft/MicrosoftOAuthConfig.h"
#include "TestWait.h"

class ConnectedAppsFixture : public SignInFixture {
protected:
    ConnectedAppsFixture()
    {
        // The constructor body runs after the members are built, so google and microsoft already
        // exist when these IDs are saved.
        GoogleConfig::saveClientID(*defaults, QStringLiteral("123-abc.apps.googleusercontent.com"));
        MicrosoftOAuthConfig::saveClientID(*defaults,
                                           QStringLiteral("0d6f9a4e-3b7c-4c1a-9f2e-8a5b6c7d8e9f"));
        GitHubOAuthConfig::saveClientID(*defaults, QStringLiteral("Iv1.0a1b2c3d4e5f6a7b"));
    }

    // Over the fixture's keychain, or the credentials given.
    std::unique_ptr<ConnectedAppsPageModel> makeModel(ProcessFlags flags = {},
                                                      ConnectedAppCredentials* store = nullptr)
    {
        // The values are matched to the fields by position, so a new field in Services has to be
        // placed here in the same order. The address is repeated because one server plays all the
        // providers, told apart by path.
        return std::make_unique<ConnectedAppsPageModel>(ConnectedAppsPageModel::Services{
            flags, store ? *store : credentials, transport, browser, *defaults, clock, stepped,
            calendar, google, microsoft, base, base, base, base, base, nullptr, &calendarEvents});
    }
    // Confirms the request the card opened and closes the sheet, as the view does.
    std::optional<DisconnectOutcome> confirmAndClose(ConnectedAppsPageModel& model)
    {
        const auto removal = model.confirmDisconnect();
        EXPECT_TRUE(TestSupport::waitUntilFinished(removal));
        // The outcome is held back even though the removal has finished. It appears only after
        // disconnectSheetClosed, so the order of these calls matters.
        EXPECT_FALSE(model.disconnectOutcome()) << "shown while the sheet is still open";
        model.disconnectSheetClosed();
        return model.disconnectOutcome();
    }
    static bool eventually(const std::function<bool()>& condition)
    {
        return TestSupport::waitFor(condition, TestSupport::patienceMs);
    }
    quint64 revision(const ConnectedAppConnectionKey& key) const
    {
        // Takes a new snapshot on each call, so a test can compare the number from before an
        // action with the one after it.
        return connections.snapshot(key).revision;
    }

    SteppedClock stepped;
    FakeDesktopCalendar calendar;
    GoogleDataCache<CalendarEventSummary> calendarEvents;
    // Has to stand before google and microsoft, whose initializers read it. The server belongs to
    // the base class and is already built at this point.
    const QUrl base = server.baseUrl();
    GoogleAuth google{
        {transport, browser, credentials, *defaults, clock, {base, base, base, base, base}}};
    MicrosoftAuth microsoft{{transport, browser, credentials, *defaults, clock, {base, base}}};
};
