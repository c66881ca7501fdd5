// The desktop calendar connection on the session bus the test script starts: the consent it
// stores, and the desktop calendar revision, which moves only when a choice was stored.
#include "Integrations/ConnectedApps/SessionBusCalendarConnection.h"
#include "Integrations/Connections/ConnectedAppLifecycle.h"
#include "Integrations/Connections/SystemCalendarConnectionPreferences.h"
#include "Platform/Defaults/UserDefaults.h"

#include <gtest/gtest.h>

namespace {

TEST(SessionBusCalendarConnectionTest, StoresTheConsentAndRaisesTheRevisionWhenItChanges)
{
    const auto defaults = Platform::UserDefaults::makeInMemory();
    ConnectedAppLifecycle registry;
    SessionBusCalendarConnection calendar(*defaults, registry);
    const ConnectedAppConnectionKey key{ConnectedAppID::systemCalendar, QString(), std::nullopt};
    const QString consentKey = SystemCalendarConnectionPreferences::enabledKey;
    const bool readable = calendar.hasFullAccess();
    EXPECT_EQ(calendar.shouldDisplay(), readable) << "without a choice the access decides";

    // Asking stores the consent only when the calendar service can be read.
    auto before = registry.snapshot(key);
    EXPECT_EQ(calendar.requestAccess(), readable);
    EXPECT_EQ(registry.isCurrent(before), !readable);
    EXPECT_EQ(defaults->boolValue(consentKey), readable ? std::optional<bool>(true) : std::nullopt);

    before = registry.snapshot(key);
    EXPECT_TRUE(calendar.disconnect());
    EXPECT_FALSE(registry.isCurrent(before));
    EXPECT_EQ(defaults->boolValue(consentKey), false);
    EXPECT_FALSE(calendar.shouldDisplay());
}

} // namespace
