// The tabs a real window's areas register for the global search and the preferences they write
// into real defaults.
#include "Screens/GlobalSearchSubpage.h"

#include "Platform/Defaults/UserDefaults.h"
#include "TempFolder.h"
#include "WindowSearchSubpages.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Looks a tab up by its raw value. An unknown value records a failure without stopping the test,
// and a blank placeholder is returned so that the end iterator is never dereferenced.
GlobalSearchSubpage tab(const char* raw)
{
    const QList<GlobalSearchSubpage>& all = TestSupport::windowSearchSubpages();
    const auto found = std::ranges::find_if(all, [&](const GlobalSearchSubpage& subpage) {
        return subpage.rawValue() == QString::fromUtf8(raw);
    });
    EXPECT_NE(found, all.end()) << raw;
    return found == all.end()
               ? GlobalSearchSubpage({}, {}, {}, TaskFilter(TaskFilter::Kind::today), {})
               : *found;
}

TEST(GlobalSearchSubpageTest, WritesThePagesOwnRawValues)
{
    // The values are compared exactly as stored, accents included: the agenda's month is "Mes"
    // while the upcoming page's is "Mês". Three days of activity are stored as a number of hours,
    // 3 x 24 = 72.
    const struct {
        const char* subpage;
        const char* key;
        GlobalSearchPreferenceValue value;
    } cases[] = {
        {"agendaMonth", "calendar.displayMode", QStringLiteral("Mes")},
        {"upcomingMonth", "upcoming.calendarMode", QStringLiteral("Mês")},
        {"todayList", "todayViewMode", QStringLiteral("list")},
        {"completedList", "completedTaskDisplayMode", QStringLiteral("Lista")},
        {"activityThreeDays", "activity.windowHours", qint64(72)},
        {"dashboardMonth", "dashboard.dateRange",
         QStringLiteral("{\"preset\":{\"_0\":\"thisMonth\"}}")},
        {"settingsLocalAI", "settings.section", QStringLiteral("localAI")},
    };
    // Declared before the defaults whose file lies in it, so the folder is destroyed after them.
    const TestSupport::TempFolder folder;
    const auto stored = Platform::UserDefaults::makeAtPath(folder.file(QStringLiteral("d.json")));
    Platform::UserDefaults& defaults = *stored;
    // Gives the dashboard key an earlier value, so apply() has to overwrite what is there and not
    // merely fill a gap.
    defaults.setString(QStringLiteral("dashboard.dateRange"), QStringLiteral("custom"));
    for (const auto& c : cases) {
        const GlobalSearchSubpage subpage = tab(c.subpage);
        SCOPED_TRACE(subpage.rawValue().toStdString());
        // Checks the pair the tab announces before apply() runs; the reads below then check what
        // was really written.
        EXPECT_EQ(subpage.preference(),
                  (GlobalSearchPreference{QString::fromUtf8(c.key), c.value}));
        subpage.apply(defaults);
        const QString key = QString::fromUtf8(c.key);
        // get_if gives null when the value holds the other alternative, so numbers are read back
        // as integers and the rest as strings.
        if (const qint64* number = std::get_if<qint64>(&c.value))
            EXPECT_EQ(defaults.integerValue(key), *number);
        else
            EXPECT_EQ(defaults.stringValue(key), std::get<QString>(c.value));
    }
}

TEST(GlobalSearchSubpageTest, TheAreasRegisterEveryTabOnceInTheSearchsOrder)
{
    // The whole sequence is compared, so a tab that is added, removed, repeated or moved fails the
    // test until this list is brought in line.
    const QStringList order = {"todayTimeline",     "todayBoard",         "todayList",
                               "upcomingTwoDays",   "upcomingWeek",       "upcomingMonth",
                               "upcomingAll",       "completedList",      "completedTwoDays",
                               "completedWeek",     "completedMonth",     "agendaDay",
                               "agendaWeek",        "agendaMonth",        "dashboardDay",
                               "dashboardWeek",     "dashboardMonth",     "activityDay",
                               "activityThreeDays", "activityWeek",       "bibleReader",
                               "bibleStudy",        "bibleTranslations",  "bibleAskVelmo",
                               "bibleSources",      "settingsAccount",    "settingsUpdates",
                               "settingsTracking",  "settingsAppearance", "settingsNotifications",
                               "settingsLocalAI",   "settingsData",       "settingsLegal"};
    const QList<GlobalSearchSubpage>& all = TestSupport::windowSearchSubpages();
    QStringList raws;
    for (const GlobalSearchSubpage& subpage : all) {
        SCOPED_TRACE(subpage.rawValue().toStdString());
        raws.append(subpage.rawValue());
        // Title and icon are only required to exist; their wording is not fixed here.
        EXPECT_FALSE(subpage.title().isEmpty());
        EXPECT_FALSE(subpage.iconName().isEmpty());
    }
    EXPECT_EQ(raws, order);
}

// A title does not identify a tab, since both list tabs share one. What separates them is the
// preference key: "todayViewMode" against "completedTaskDisplayMode".
TEST(GlobalSearchSubpageTest, TabsOfOneTitleOnDifferentPagesWriteDifferentKeys)
{
    const GlobalSearchSubpage todayList = tab("todayList"), completedList = tab("completedList");
    EXPECT_EQ(todayList.title(), completedList.title());
    EXPECT_NE(todayList.preference().key, completedList.preference().key);
    // The same holds for the week tabs, so choosing a week in one page leaves the other page's
    // stored mode alone.
    EXPECT_NE(tab("upcomingWeek").preference().key, tab("agendaWeek").preference().key);
}

} // namespace
