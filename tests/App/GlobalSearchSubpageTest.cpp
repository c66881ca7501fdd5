// The tabs the global search opens and the preferences they write into real defaults.
#include "App/Search/GlobalSearchSubpage.h"

#include "Platform/Defaults/UserDefaults.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(GlobalSearchSubpageTest, WritesThePagesOwnRawValues)
{
    using Case = GlobalSearchSubpage::Case;
    const struct {
        Case subpage;
        const char* key;
        GlobalSearchPreferenceValue value;
    } cases[] = {
        {Case::agendaMonth, "calendar.displayMode", QStringLiteral("Mes")},
        {Case::upcomingMonth, "upcoming.calendarMode", QStringLiteral("Mês")},
        {Case::todayList, "todayViewMode", QStringLiteral("list")},
        {Case::completedList, "completedTaskDisplayMode", QStringLiteral("Lista")},
        {Case::activityThreeDays, "activity.windowHours", qint64(72)},
        {Case::dashboardMonth, "dashboard.dateRange",
         QStringLiteral("{\"preset\":{\"_0\":\"thisMonth\"}}")},
        {Case::settingsLocalAI, "settings.section", QStringLiteral("localAI")},
    };
    const TestSupport::TempFolder folder;
    const auto stored = Platform::UserDefaults::makeAtPath(folder.file(QStringLiteral("d.json")));
    Platform::UserDefaults& defaults = *stored;
    defaults.setString(QStringLiteral("dashboard.dateRange"), QStringLiteral("custom"));
    for (const auto& c : cases) {
        const GlobalSearchSubpage subpage(c.subpage);
        SCOPED_TRACE(subpage.rawValue().toStdString());
        EXPECT_EQ(subpage.preference(),
                  (GlobalSearchPreference{QString::fromUtf8(c.key), c.value}));
        subpage.apply(defaults);
        const QString key = QString::fromUtf8(c.key);
        if (const qint64* number = std::get_if<qint64>(&c.value))
            EXPECT_EQ(defaults.integerValue(key), *number);
        else
            EXPECT_EQ(defaults.stringValue(key), std::get<QString>(c.value));
    }
}

TEST(GlobalSearchSubpageTest, RawValuesRoundTripAndUnknownTextsNameNone)
{
    const QList<GlobalSearchSubpage> all = GlobalSearchSubpage::allCases();
    ASSERT_EQ(all.size(), 33);
    for (const GlobalSearchSubpage& subpage : all) {
        SCOPED_TRACE(subpage.rawValue().toStdString());
        EXPECT_EQ(GlobalSearchSubpage::fromRaw(subpage.rawValue()), subpage);
        EXPECT_FALSE(subpage.title().isEmpty());
        EXPECT_FALSE(subpage.iconName().isEmpty());
    }
    EXPECT_EQ(GlobalSearchSubpage::fromRaw(QStringLiteral("todaytimeline")), std::nullopt);
    EXPECT_EQ(GlobalSearchSubpage::fromRaw(QString()), std::nullopt);
}

TEST(GlobalSearchSubpageTest, TabsOfOneTitleOnDifferentPagesWriteDifferentKeys)
{
    using Case = GlobalSearchSubpage::Case;
    const GlobalSearchSubpage todayList(Case::todayList), completedList(Case::completedList);
    EXPECT_EQ(todayList.title(), completedList.title());
    EXPECT_NE(todayList.preference().key, completedList.preference().key);
    EXPECT_NE(GlobalSearchSubpage(Case::upcomingWeek).preference().key,
              GlobalSearchSubpage(Case::agendaWeek).preference().key);
}

} // namespace
