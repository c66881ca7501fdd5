/*
 * Builds a label over a store with two settings records and one activity segment, and checks that
 * its text, tooltip and accessible value agree. A later saved change must then emit one signal and
 * alter both the mode symbol and the colour of the icon.
 */
#include "App/Widgets/MenuBarLabel.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Settings/AppSettings.h"
#include "TestStore.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using DesignSystem::SemanticColor;

namespace {

AppSettings::Fields settingsFields(bool tracking, const QDateTime& createdAt)
{
    AppSettings::Fields fields;
    fields.trackingEnabled = tracking;
    fields.createdAt = createdAt;
    return fields;
}

TEST(MenuBarLabelTest, ReadsTheOldestSettingsRecordAndTodaysSegmentsAndFollowsSaves)
{
    TestSupport::TestStore store;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The two records disagree on tracking: the older has it off, the newer on. The paused text
    // below therefore proves that the older one is read.
    auto* oldest = store.insert<AppSettings>(settingsFields(false, now.addDays(-2)));
    store.insert<AppSettings>(settingsFields(true, now.addDays(-1)));
    ActivitySegment::Fields segment;
    // The segment runs from 65 to 5 seconds ago, so it lasts 60 seconds, which the title shows as
    // 00:01:00.
    segment.startedAt = now.addSecs(-65);
    segment.endedAt = now.addSecs(-5);
    segment.durationMilliseconds = 60'000;
    store.insert<ActivitySegment>(segment);
    ASSERT_TRUE(store.context().save().ok());

    MenuBarLabel label(store.context());
    EXPECT_EQ(label.content().stateText, QStringLiteral("Rastreamento pausado"));
    // A minute tracked, unless the test runs across midnight.
    if (QDateTime::currentDateTime().time() > QTime(0, 2)) {
        EXPECT_EQ(label.content().title, QStringLiteral("00:01:00"));
    }
    EXPECT_EQ(label.toolTip(),
              label.content().title + QStringLiteral(" · Rastreamento pausado, modo rastrear"));
    EXPECT_EQ(label.accessibleValue(), label.content().accessibilityValue);

    QSignalSpy changed(&label, &MenuBarLabel::changed);
    oldest->setPrivateModeEnabled(true);
    ASSERT_TRUE(store.context().save().ok());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(label.content().modeSymbol, QStringLiteral("lock"));

    // The tray glyph is a disc in the state's colour.
    const QImage image = label.icon().pixmap(22, 22).toImage();
    ASSERT_FALSE(image.isNull());
    // The sample lies in the middle row near the left edge, away from the centre of the glyph.
    EXPECT_EQ(image.pixelColor(3, 11).rgb(), SemanticColor::danger().light().rgb());
}

} // namespace
