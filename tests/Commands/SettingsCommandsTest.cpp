/*
 * Creates the settings record on demand and resets it to its defaults. ensureSettings works from
 * the list its caller holds and from the context, while resetSettings edits one record in place
 * with the time it is given.
 */
#include "Commands/SettingsCommands.h"
#include "Model/Settings/AppSettings.h"
#include "TestStore.h"

#include <gtest/gtest.h>

using namespace IssueCommands;

TEST(SettingsCommands, EnsureSettingsInsertsOneRecordOnlyWhenNoneExists)
{
    TestSupport::TestStore store;
    AppSettings* made = ensureSettings({}, store.context());
    ASSERT_NE(made, nullptr);
    EXPECT_LE(made->createdAt(), made->updatedAt());
    EXPECT_EQ(store.context().fetch<AppSettings>().size(), 1);

    // With two records the first of the list is returned on both calls, and the other is neither
    // deleted nor changed.
    auto* second = store.insert<AppSettings>();
    second->setHeartbeatSeconds(99);
    const QList<AppSettings*> both{made, second};
    EXPECT_EQ(ensureSettings(both, store.context()), made);
    EXPECT_EQ(ensureSettings(both, store.context()), made);
    EXPECT_EQ(store.context().fetch<AppSettings>().size(), 2);
    EXPECT_EQ(second->heartbeatSeconds(), 99);
}

TEST(SettingsCommands, ResetKeepsCardsPinnedTagsAndCreation)
{
    TestSupport::TestStore store;
    auto* settings = store.insert<AppSettings>();
    const QDateTime created = settings->createdAt();
    settings->setTrackingEnabled(true);
    settings->setHeartbeatSeconds(4);
    settings->setLunchStartHour(11);
    settings->setLastRitualNotificationSyncAt(created);
    settings->setCardDensityRaw(QStringLiteral("compact"));
    settings->setPinnedTagsRaw(QStringLiteral("a\nb\nc"));
    const QDateTime now = created.addDays(1);

    // Values moved off their defaults return to them (heartbeat 4 to 10, lunch hour 11 to 12) and
    // the sync time is emptied. Card density, pinned tags and the creation time survive.
    resetSettings(*settings, now);
    EXPECT_FALSE(settings->trackingEnabled());
    EXPECT_EQ(settings->heartbeatSeconds(), 10);
    EXPECT_EQ(settings->lunchStartHour(), 12);
    EXPECT_FALSE(settings->lastRitualNotificationSyncAt().has_value());
    EXPECT_EQ(settings->cardDensityRaw(), "compact");
    EXPECT_EQ(settings->pinnedTags().size(), 3);
    EXPECT_EQ(settings->createdAt(), created);
    EXPECT_EQ(settings->updatedAt(), now);

    resetSettings(*settings, now.addSecs(1));
    EXPECT_EQ(settings->updatedAt(), now.addSecs(1)) << "stamped even when nothing else changed";
}
