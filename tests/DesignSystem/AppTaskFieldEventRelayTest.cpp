/*
 * Checks the relay that holds back events sent during an update and passes them to onEvent once
 * the update is over. beginUpdate and endUpdate bracket the update: a send between them is queued,
 * and endUpdate schedules a single drain for the queue. Several tests supply KeptSchedule to
 * choose the moment of that drain, while the others rely on the relay's default schedule.
 */
#include "DesignSystem/Fields/AppTaskFieldEventRelay.h"

#include "TestWait.h"
#include <QTest>
#include <gtest/gtest.h>

using namespace DesignSystem;
using Event = AppTaskFieldEventRelay::Event;

namespace {

// A schedule that keeps the work items until the test runs them.
struct KeptSchedule {
    QList<AppTaskFieldEventRelay::WorkItem> items;
    // The returned function holds a pointer to this object, so the KeptSchedule has to outlive the
    // relay's use of it.
    AppTaskFieldEventRelay::Schedule schedule()
    {
        return [this](AppTaskFieldEventRelay::WorkItem item) { items << std::move(item); };
    }
    void runAll()
    {
        // The list is copied and cleared before anything runs, so an item that schedules another
        // adds to the next round and not to the list being walked.
        const auto pending = items;
        items.clear();
        for (const auto& item : pending)
            item();
    }
};

} // namespace

TEST(AppTaskFieldEventRelayTest, OutsideAnUpdateEventsArriveAtOnce)
{
    AppTaskFieldEventRelay relay;
    QList<Event> delivered;
    relay.onEvent = [&](const Event& e) { delivered << e; };
    relay.send(Event::focus(true));
    EXPECT_EQ(delivered, QList<Event>{Event::focus(true)});
}

TEST(AppTaskFieldEventRelayTest, EventsOfAnUpdateWaitAndArriveTogetherInOrderOnce)
{
    KeptSchedule kept;
    AppTaskFieldEventRelay relay(kept.schedule());
    QList<Event> delivered;
    relay.onEvent = [&](const Event& e) { delivered << e; };
    relay.beginUpdate();
    relay.send(Event::presentation(false));
    relay.send(Event::focus(false));
    relay.endUpdate();
    EXPECT_TRUE(delivered.isEmpty());
    ASSERT_EQ(kept.items.size(), 1);
    // An empty second update while the first drain is still waiting must not schedule another.
    relay.beginUpdate();
    relay.endUpdate();
    EXPECT_EQ(kept.items.size(), 1); // one drain scheduled at a time
    kept.runAll();
    EXPECT_EQ(delivered, (QList<Event>{Event::presentation(false), Event::focus(false)}));
}

TEST(AppTaskFieldEventRelayTest, ASendAfterTheUpdateDrainsFirstAndTheScheduledItemFindsNothing)
{
    KeptSchedule kept;
    AppTaskFieldEventRelay relay(kept.schedule());
    QList<Event> delivered;
    relay.onEvent = [&](const Event& e) { delivered << e; };
    relay.beginUpdate();
    relay.send(Event::presentation(true));
    relay.endUpdate();
    // The queued presentation event is older, so this send has to flush it before delivering its
    // own event; otherwise the owner would see them out of order.
    relay.send(Event::focus(true));
    EXPECT_EQ(delivered, (QList<Event>{Event::presentation(true), Event::focus(true)}));
    // The early flush clears the scheduled mark although the work item is still in the kept list.
    // Running it below finds an empty queue, and the count stays at 2.
    EXPECT_FALSE(relay.hasScheduledDrain());
    kept.runAll();
    EXPECT_EQ(delivered.size(), 2);
}

TEST(AppTaskFieldEventRelayTest, AnEventSentFromADeliveryComesAfterIt)
{
    AppTaskFieldEventRelay relay;
    QStringList order;
    relay.onEvent = [&](const Event& e) {
        order << QStringLiteral("begin %1").arg(int(e.kind));
        // Sends from inside the callback, for the first event only, so the exchange ends. A nested
        // delivery would record begin 0, begin 1, end 1, end 0; the expected order shows that the
        // second event waits until the first callback returns.
        if (e.kind == Event::Kind::presentation)
            relay.send(Event::focus(true));
        order << QStringLiteral("end %1").arg(int(e.kind));
    };
    relay.send(Event::presentation(true));
    EXPECT_EQ(order, (QStringList{"begin 0", "end 0", "begin 1", "end 1"}));
}

TEST(AppTaskFieldEventRelayTest, InvalidatedOrReleasedRelaysDeliverNothing)
{
    KeptSchedule kept;
    QList<Event> delivered;
    {
        auto relay = std::make_unique<AppTaskFieldEventRelay>(kept.schedule());
        relay->onEvent = [&](const Event& e) { delivered << e; };
        relay->beginUpdate();
        relay->send(Event::focus(true));
        relay->endUpdate();
        relay->invalidate();
        relay->send(Event::focus(false));
        EXPECT_TRUE(relay->pending().isEmpty());
        // The relay is still alive here but invalidated, so the item scheduled before that has
        // nothing to deliver.
        kept.runAll();
    }
    {
        // This relay is destroyed with its drain still scheduled. The item runs after the block
        // and has to cope with its relay being gone.
        auto relay = std::make_unique<AppTaskFieldEventRelay>(kept.schedule());
        relay->onEvent = [&](const Event& e) { delivered << e; };
        relay->beginUpdate();
        relay->send(Event::focus(true));
        relay->endUpdate();
    }
    kept.runAll();
    EXPECT_TRUE(delivered.isEmpty());
}

TEST(AppTaskFieldEventRelayTest, TheDefaultScheduleDrainsOnALaterTurn)
{
    AppTaskFieldEventRelay relay;
    QList<Event> delivered;
    relay.onEvent = [&](const Event& e) { delivered << e; };
    relay.beginUpdate();
    relay.send(Event::presentation(true));
    relay.endUpdate();
    // endUpdate must not deliver from within its own call; the event arrives when posted events
    // are processed.
    EXPECT_TRUE(delivered.isEmpty());
    TestSupport::deliverPostedEvents();
    EXPECT_EQ(delivered, QList<Event>{Event::presentation(true)});
}
