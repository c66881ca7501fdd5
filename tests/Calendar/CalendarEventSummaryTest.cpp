// The provider-neutral event: its scoped identity, which any reader of the same event computes
// alike, its raw enumerations, and equality and hashing over every field.
#include "Timeline/CalendarEventSummary.h"

#include "Model/Common/RawValueEnum.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

using P = CalendarEventProvider;

// The expected ids are written out rather than computed. A change to the rule that stayed
// consistent with itself would still fail here, which matters because other readers of the same
// event must arrive at the same id.
TEST(CalendarEventSummaryTest, ScopedIDIsTheProviderAndTheDigestOfTheJsonArray)
{
    struct Case {
        P provider;
        QString account, calendar, source, expected;
    };
    // The first two rows differ only in the blanks and letter case of the account and share one
    // expected id. The text before the colon is the provider's raw value.
    const QList<Case> cases = {
        {P::google, QStringLiteral("ana@example.com"), QStringLiteral("primary"),
         QStringLiteral("evt1"),
         QStringLiteral("google:ced176eee23096e1392f3e7b313d1cf1e34ed6e881148cc8ce701ee5d8cb896d")},
        // The account is trimmed and lower-cased inside the rule.
        {P::google, QStringLiteral(" \n Ana@Example.COM\t"), QStringLiteral("primary"),
         QStringLiteral("evt1"),
         QStringLiteral("google:ced176eee23096e1392f3e7b313d1cf1e34ed6e881148cc8ce701ee5d8cb896d")},
        // "/" goes into the JSON text escaped; the unescaped text would give 9f91efba….
        {P::google, QStringLiteral("ana@example.com"), QStringLiteral("team/x"),
         QStringLiteral("e1"),
         QStringLiteral("google:75656a8fb0eb01f87382c3996d2592c89736cdd539653e3ce1180547bcf682e1")},
        {P::microsoft, QStringLiteral("ana@example.com"), QStringLiteral("c"), QStringLiteral("e"),
         QStringLiteral(
             "microsoft:138b402dd889146fb36442b3889b11f37aacc7adb8f790005e157102854ed0f7")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account.toStdString() + " " + c.calendar.toStdString());
        EXPECT_EQ(CalendarEventSummary::scopedID(c.provider, c.account, c.calendar, c.source),
                  c.expected);
    }
}

TEST(CalendarEventSummaryTest, ScopedIDTellsCalendarsAccountsAndLetterCaseApart)
{
    // The provider is held fixed, so any difference between the ids comes from the account, the
    // calendar or the source.
    const auto id = [](const char* account, const char* calendar, const char* source) {
        return CalendarEventSummary::scopedID(P::google, QString::fromUtf8(account),
                                              QString::fromUtf8(calendar),
                                              QString::fromUtf8(source));
    };
    // Unlike the account, calendar and source ids keep their letter case: "work" and "Work" are
    // two calendars, "e1" and "E1" two events. Folding either would merge two of these ids and
    // leave fewer than six in the set.
    const QSet<QString> ids = {id("a@x.com", "primary", "e1"), id("b@x.com", "primary", "e1"),
                               id("a@x.com", "work", "e1"),    id("a@x.com", "Work", "e1"),
                               id("a@x.com", "work", "E1"),    id("", "work", "E1")};
    EXPECT_EQ(ids.size(), 6);
    // "google:" has 7 characters and the digest 64 hexadecimal digits, 71 together.
    EXPECT_EQ(id("", "work", "E1").size(), 71);
}

TEST(CalendarEventSummaryTest, EnumerationsBuildOnlyFromTheirExactRawTexts)
{
    // The match is exact and case-sensitive. A text that is no raw value gives nullopt instead of
    // some default, so the caller has to handle it.
    EXPECT_EQ(fromRaw<P>(u"microsoft"), P::microsoft);
    EXPECT_EQ(fromRaw<P>(u"Google"), std::nullopt);
    EXPECT_EQ(fromRaw<CalendarParticipationStatus>(u"needsAction"),
              CalendarParticipationStatus::needsAction);
    EXPECT_EQ(fromRaw<CalendarParticipationStatus>(u"needsaction"), std::nullopt);
    EXPECT_EQ(rawValue(CalendarParticipationStatus::tentative), QStringLiteral("tentative"));
}

TEST(CalendarEventSummaryTest, ValuesDifferingInAnyFieldAreKeptApartInASet)
{
    // Each variant changes a single field of this value, so an equality that left out that field
    // would fail on exactly one of the checks below.
    CalendarEventSummary base;
    base.id = QStringLiteral("google:1");
    base.title = QStringLiteral("Reunião");
    base.notesDocTitle = QStringLiteral("Notas");
    CalendarEventSummary declined = base;
    declined.participationStatus = CalendarParticipationStatus::declined;
    CalendarEventSummary untitledNotes = base;
    untitledNotes.notesDocTitle = std::nullopt;
    CalendarEventSummary copy = base;

    EXPECT_NE(base, declined);
    EXPECT_NE(base, untitledNotes);
    // Equal values must hash alike under the same seed, or a set would keep both. Differing hashes
    // for unequal values are not demanded, as collisions are allowed.
    EXPECT_EQ(qHash(base, 7), qHash(copy, 7));
    // Four values go in and three remain, because the copy equals the base. The other two stay
    // apart through the participation status and the absent notes title.
    EXPECT_EQ((QSet<CalendarEventSummary>{base, declined, untitledNotes, copy}).size(), 3);
}

} // namespace
