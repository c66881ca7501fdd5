/*
 * Checks on in-memory suites how the ritual times and the notification styles fall back when a
 * setting is absent or unusable, and how they are written and reset. Both stores work on the
 * UserDefaults they are given, so tests can plant raw values under the keys and read them back
 * through the stores.
 */
#include "Routines/NotificationPreferences.h"
#include "Model/Common/RawValueEnum.h"
#include "Routines/RitualPreferencesStore.h"

#include <gtest/gtest.h>

namespace {

using Moment = RitualNotificationMoment;

} // namespace

TEST(RitualPreferencesStore, ReadsDefaultsIgnoresOtherTypesAndClampsWrites)
{
    auto defaults = Platform::UserDefaults::makeInMemory();
    // Each value is a flag, the hour and the minute. An empty suite must yield these four.
    const QHash<Moment, RitualPreference> expected{{Moment::morning, {true, 6, 30}},
                                                   {Moment::reading, {true, 7, 10}},
                                                   {Moment::afternoon, {true, 15, 0}},
                                                   {Moment::evening, {true, 21, 15}}};
    EXPECT_EQ(RitualPreferencesStore::all(*defaults), expected);

    // The hour is stored as text. It is not converted to 8; the default of 6 applies as if nothing
    // were stored.
    defaults->setString(QStringLiteral("ritual.pref.morning.hour"), QStringLiteral("8"));
    EXPECT_EQ(RitualPreferencesStore::preference(Moment::morning, *defaults).hour, 6);

    RitualPreferencesStore::setPreference({false, 27, -4}, Moment::evening, *defaults);
    // The limits apply on writing: 27 is stored as 23 and -4 as 0, so the raw integers are already
    // in range before the store reads them.
    EXPECT_EQ(defaults->integerValue(QStringLiteral("ritual.pref.evening.hour")), 23);
    EXPECT_EQ(defaults->integerValue(QStringLiteral("ritual.pref.evening.minute")), 0);
    EXPECT_EQ(RitualPreferencesStore::preference(Moment::evening, *defaults),
              (RitualPreference{false, 23, 0}));
}

TEST(NotificationPreferences, StylesFallBackToBannerWithSoundAndResetRemovesEverySetting)
{
    auto defaults = Platform::UserDefaults::makeInMemory();
    // "loud" names no style, so the reader must answer bannerSound rather than fail.
    defaults->setString(NotificationPreferences::taskReminderStyleKey, QStringLiteral("loud"));
    defaults->setString(NotificationPreferences::ritualStyleKey, QStringLiteral("bannerSilent"));
    defaults->setString(NotificationPreferences::soundKey, QStringLiteral("classic"));
    EXPECT_EQ(NotificationPreferences::taskReminderStyle(*defaults),
              NotificationStyle::bannerSound);
    EXPECT_EQ(NotificationPreferences::ritualStyle(*defaults), NotificationStyle::bannerSilent);
    // Writes a preference for each moment, so a reset that forgets one of them leaves keys behind.
    for (const Moment moment : allCases<Moment>())
        RitualPreferencesStore::setPreference({false, 1, 1}, moment, *defaults);
    defaults->setString(NotificationPreferences::ruleNotifyStyleKey, QStringLiteral("off"));

    NotificationPreferences::reset(*defaults);
    RitualPreferencesStore::reset(*defaults);
    // The two resets divide the keys between them; one that either misses would still be in the
    // dictionary.
    EXPECT_TRUE(defaults->dictionaryRepresentation().isEmpty());
    EXPECT_EQ(NotificationPreferences::ritualStyle(*defaults), NotificationStyle::bannerSound);
}
