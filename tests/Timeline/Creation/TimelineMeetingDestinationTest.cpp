/*
 * Checks how the list of meeting destinations is built from a system calendar ID and two account
 * lists, and how an entry is found again by ID. The first test fixes the order, the merging of
 * duplicates and the ID format; the second relies on that format, because lookup compares IDs
 * exactly.
 */
#include "Timeline/Creation/TimelineMeetingDestination.h"

#include <gtest/gtest.h>

using Access = TimelineMeetingDestinationAccess;
using Provider = TimelineMeetingDestinationProvider;

TEST(TimelineMeetingDestinationTest, CatalogListsAppleThenEachAccountOnce)
{
    // The three-space account is dropped although its flag is true. The first and third Google
    // accounts differ only in case and padding, so they become one entry: the later true lifts the
    // earlier false to writable.
    const auto list =
        TimelineMeetingDestinationCatalog::connected(QStringLiteral("  CAL-1 \n"),
                                                     {{QStringLiteral(" Ana@Exemplo.com "), false},
                                                      {QStringLiteral("   "), true},
                                                      {QStringLiteral("ana@exemplo.COM"), true},
                                                      {QStringLiteral("bia@exemplo.com"), false}},
                                                     {{QStringLiteral("Caio@Empresa.com"), true}});
    // IDs use the lower-cased address, while the account name keeps the first spelling met,
    // trimmed but with its capitals.
    const QList<TimelineMeetingDestination> expected{
        {QStringLiteral("apple-calendar:CAL-1"), Provider::systemCalendar,
         QStringLiteral("Calendário do sistema"), std::nullopt, Access::writable},
        {QStringLiteral("google:ana@exemplo.com"), Provider::google,
         QStringLiteral("Google Calendar"), QStringLiteral("Ana@Exemplo.com"), Access::writable},
        {QStringLiteral("google:bia@exemplo.com"), Provider::google,
         QStringLiteral("Google Calendar"), QStringLiteral("bia@exemplo.com"),
         Access::requiresReconnect},
        {QStringLiteral("microsoft:caio@empresa.com"), Provider::microsoft,
         QStringLiteral("Microsoft Calendar"), QStringLiteral("Caio@Empresa.com"),
         Access::writable},
    };
    EXPECT_EQ(list, expected);
    EXPECT_EQ(list[0].displayTitle(), QStringLiteral("Calendário do sistema"));
    EXPECT_EQ(list[1].displayTitle(), QStringLiteral("Google Calendar · Ana@Exemplo.com"));
    // Being writable is not enough to invite: entry 0 is writable but is the system calendar, and
    // entry 2 is a Google account that must reconnect first.
    EXPECT_FALSE(list[0].canInviteGuests());
    EXPECT_TRUE(list[1].canInviteGuests());
    EXPECT_FALSE(list[2].canInviteGuests());
    // A calendar ID made of blanks counts as no calendar, so no entry with an empty suffix
    // appears.
    EXPECT_TRUE(
        TimelineMeetingDestinationCatalog::connected(QStringLiteral("  "), {}, {}).isEmpty());
}

TEST(TimelineMeetingDestinationTest, LookupIsExact)
{
    const auto list = TimelineMeetingDestinationCatalog::connected(
        std::nullopt, {{QStringLiteral("ana@exemplo.com"), true}}, {});
    using TimelineMeetingDestinationCatalog::destination;
    EXPECT_EQ(destination(QStringLiteral("google:ana@exemplo.com"), list), list[0]);
    // One capital letter is enough to miss, so callers must keep the ID as the catalog built it.
    EXPECT_FALSE(destination(QStringLiteral("google:Ana@exemplo.com"), list));
    EXPECT_FALSE(destination(std::nullopt, list));
    // The prefix alone names no particular calendar. At least one character must follow it, as in
    // the next check.
    EXPECT_FALSE(TimelineMeetingDestinationCatalog::isPinnedSystemCalendar(
        QStringLiteral("apple-calendar:")));
    EXPECT_TRUE(TimelineMeetingDestinationCatalog::isPinnedSystemCalendar(
        QStringLiteral("apple-calendar:x")));
}
