/*
 * Checks that cached events are served only for their exact scope and for less than 120 seconds,
 * and that clearing needs the same scope.
 */
#include "Integrations/Google/GoogleDataCache.h"

#include <gtest/gtest.h>

namespace {

TEST(GoogleDataCacheTest, ServesOneScopeForLessThanTwoMinutes)
{
    GoogleDataCache<int> cache;
    const QDateTime at = QDateTime(QDate(2026, 5, 4), QTime(9, 0), Qt::UTC);
    const QString scope = QStringLiteral("17:calendar-cache-v2|16:google:a@x.com");
    EXPECT_EQ(cache.freshEvents(scope, at), std::nullopt);
    // Filled in directly, so the age counts from the given time: 119 seconds still hits, 120
    // misses.
    cache.events = GoogleDataCache<int>::Entry{{1, 2}, at, scope};
    EXPECT_EQ(cache.freshEvents(scope, at.addSecs(119)), (QList<int>{1, 2}));
    EXPECT_EQ(cache.freshEvents(scope, at.addSecs(120)), std::nullopt);
    EXPECT_EQ(cache.freshEvents(scope, at.addSecs(-30)), (QList<int>{1, 2})); // clock set back
    EXPECT_EQ(cache.freshEvents(scope.toUpper(), at), std::nullopt);
    // Differing only in case, this is another scope.
    cache.clearEvents(scope.toUpper());
    EXPECT_TRUE(cache.events);
    cache.clearEvents(scope);
    EXPECT_FALSE(cache.events);
}

} // namespace
