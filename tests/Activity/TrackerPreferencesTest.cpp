/*
 * Reads and writes the tracker's settings through typed accessors over an in-memory defaults
 * store, and looks at the raw keys beneath them. Each test makes its own store, so no value
 * carries over.
 */
#include "Activity/TrackerPreferences.h"

#include <gtest/gtest.h>

using namespace TrackerPreferences;

TEST(TrackerPreferences, AutomaticTrackingReadsOnUnlessFalseIsStored)
{
    auto defaults = Platform::UserDefaults::makeInMemory();
    EXPECT_TRUE(automaticTrackingEnabled(*defaults)) << "absent";
    defaults->setString(automaticEnabledKey, QStringLiteral("false"));
    EXPECT_TRUE(automaticTrackingEnabled(*defaults)) << "not a Bool";
    setAutomaticTrackingEnabled(false, *defaults);
    // The key is spelled out here, so changing the constant, which would orphan values already
    // stored, fails.
    EXPECT_EQ(defaults->boolValue(QStringLiteral("tracker.automaticEnabled")), false);
    EXPECT_FALSE(automaticTrackingEnabled(*defaults));
}

TEST(TrackerPreferences, APausedTaskIsStoredOnlyAsANonEmptyText)
{
    auto defaults = Platform::UserDefaults::makeInMemory();
    const QString key = QStringLiteral("tracker.pausedTaskStableID");
    EXPECT_EQ(pausedTaskStableID(*defaults), std::nullopt);

    setPausedTaskStableID(QStringLiteral("task-1"), *defaults);
    EXPECT_EQ(defaults->stringValue(key), "task-1");
    EXPECT_EQ(pausedTaskStableID(*defaults), "task-1");

    // Relies on the task stored above: there must be a key to remove.
    setPausedTaskStableID(QString(), *defaults);
    EXPECT_FALSE(defaults->contains(key)) << "an empty text removes the key";

    setPausedTaskStableID(QStringLiteral("task-2"), *defaults);
    setPausedTaskStableID(std::nullopt, *defaults);
    EXPECT_FALSE(defaults->contains(key));

    // Written past the setter, which takes only texts.
    defaults->setInteger(key, 7);
    EXPECT_EQ(pausedTaskStableID(*defaults), std::nullopt) << "not a text";
}
