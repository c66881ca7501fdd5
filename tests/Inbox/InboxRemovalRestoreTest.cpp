// A failed removal puts its message back only into the list it left, in its date place.
#include "Inbox/InboxRemovalRestore.h"
#include "Inbox/InboxMessageOrder.h"

#include "InboxMessageIds.h"

#include <gtest/gtest.h>

namespace {

// Checks the date order of inbox messages and the return of a removed message to its list. Both
// tests build messages here from an id and a date header, where an empty date stands for an
// undated message, and compare the resulting ids in order. The account defaults to one address, so
// messages differ by id and date alone.
InboxMessage dated(const char* id, const char* date, const char* account = "me@x.com")
{
    GmailMessageSummary summary;
    summary.id = id;
    summary.date = date;
    return InboxMessage(summary, account);
}

const char* const nine = "Tue, 5 Mar 2024 09:00:00 -0300";
const char* const ten = "Tue, 5 Mar 2024 10:00:00 -0300";

TEST(InboxMessageOrder, NewestFirstUndatedLastEqualKeysKeepTheirOrder)
{
    const QList<InboxMessage> messages{dated("u1", ""), dated("a", nine), dated("b", ten),
                                       dated("c", nine), dated("u2", "")};
    EXPECT_EQ(idsOf(InboxMessageOrder::sortedByDate(messages)),
              (QStringList{"b", "a", "c", "u1", "u2"}));
}

TEST(InboxRemovalRestore, OnlyIntoTheSameLoadAndGenerationWhileAbsent)
{
    const QUuid load = QUuid::createUuid();
    const LocalAccountLifecycle::Snapshot generation{4};
    const InboxRemoval removal{dated("r", nine), load, generation};
    const QList<InboxMessage> list{dated("b", ten), dated("a", nine), dated("u", "")};

    const auto restored = removal.restoredInto(list, load, generation);
    ASSERT_TRUE(restored);
    // "r" shares nine o'clock with "a" and lands after it, yet before the undated "u".
    EXPECT_EQ(idsOf(*restored), (QStringList{"b", "a", "r", "u"}));

    // Each case spoils one condition and keeps the other two: a new load id, generation 5 against
    // 4, or a list already holding "r".
    const struct {
        const char* name;
        QList<InboxMessage> list;
        QUuid load;
        LocalAccountLifecycle::Snapshot generation;
    } refusals[] = {
        {"reloaded", list, QUuid::createUuid(), generation},
        {"reset since", list, load, {5}},
        {"already back", *restored, load, generation},
    };
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(removal.restoredInto(c.list, c.load, c.generation));
    }
}

} // namespace
