/*
 * Checks that a live query shows what a fresh fetch would read, and that it reads no more often
 * than needed. A save or rollback that touches the query's model marks it stale and signals, and
 * the reading waits until results() is called. That read either applies the saved rows to the list
 * already held or runs a whole fetch, which the tests tell apart by fetchesRun() and
 * fullFetchesRun(). Both counters only grow, so most tests note them before a change and compare
 * afterwards. The cases of a table mostly share one store and build on each other, so their order
 * matters.
 */
#include "Platform/Store/LiveQuery.h"
#include "StoreFixture.h"

#include <QSignalSpy>
#include <functional>

using Store::FetchDescriptor;
using Store::LiveQuery;
using Store::LiveQueryBase;

namespace {

// A fixed order lets the tests compare whole lists of titles.
FetchDescriptor<Item> byTitle()
{
    FetchDescriptor<Item> descriptor;
    descriptor.sortBy = {{QStringLiteral("title"), true}};
    return descriptor;
}

} // namespace

class LiveQueryTest : public StoreFixture {
protected:
    // The context takes over the item and the caller keeps a plain pointer for later edits. The
    // item is only pending until the test saves.
    Item* addItem(const QString& title)
    {
        auto item = std::make_unique<Item>();
        item->setTitle(title);
        return context().insert(std::move(item));
    }
    Folder* addFolder(const QString& name)
    {
        auto folder = std::make_unique<Folder>();
        folder->setName(name);
        return context().insert(std::move(folder));
    }
};

TEST_F(LiveQueryTest, ReadsTheStoreAgainOnlyAfterASaveOfItsModel)
{
    Folder* folder = addFolder(QStringLiteral("f"));
    Item* first = addItem(QStringLiteral("a"));
    saveOrFail();
    // Created after the save, so that the spy below starts without a signal from the setup.
    LiveQuery<Item> items(context(), byTitle());
    QSignalSpy changed(&items, &LiveQueryBase::changed);
    // This first call does the first read. Without it the query would have no list to keep in the
    // cases that do not touch items.
    ASSERT_EQ(titles(items.results()), QStringList{"a"});

    struct Case {
        const char* name;
        std::function<void()> change;
        bool touchesItems;
        QStringList expected;
    };
    // Each expected list follows from the case before: the insert gives a and b, renaming a to c
    // gives b and c, and removing that item leaves b.
    const QList<Case> cases{
        {"another model saved", [&] { folder->setName(QStringLiteral("g")); }, false, {"a"}},
        {"nothing to save", [] {}, false, {"a"}},
        {"an insert", [&] { addItem(QStringLiteral("b")); }, true, {"a", "b"}},
        {"an edit", [&] { first->setTitle(QStringLiteral("c")); }, true, {"b", "c"}},
        {"a removal", [&] { context().remove(first); }, true, {"b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int fetchesBefore = items.fetchesRun();
        const qsizetype signalsBefore = changed.count();
        c.change();
        saveOrFail();
        // The signal must have come during the save, since no event loop runs in between.
        EXPECT_EQ(changed.count() - signalsBefore, c.touchesItems ? 1 : 0);
        EXPECT_EQ(items.isStale(), c.touchesItems);
        EXPECT_EQ(items.fetchesRun(), fetchesBefore) << "nothing is read before it is asked for";
        EXPECT_EQ(titles(items.results()), c.expected);
        // When items were not touched, results() returns the list it already holds and the count
        // stays put.
        EXPECT_EQ(items.fetchesRun() - fetchesBefore, c.touchesItems ? 1 : 0);
    }
}

TEST_F(LiveQueryTest, ARunOfSavesIsReadOnceAndSignalledOnce)
{
    LiveQuery<Item> items(context(), byTitle());
    QSignalSpy changed(&items, &LiveQueryBase::changed);
    ASSERT_TRUE(items.results().isEmpty());
    // Nothing reads the query between these saves, so it stays stale from the first one on. The
    // second and third have nothing new to announce, which is why one signal is expected for all
    // three.
    for (const char* title : {"x", "y", "z"}) {
        addItem(QString::fromLatin1(title));
        saveOrFail();
    }
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(titles(items.results()), (QStringList{"x", "y", "z"}));
    EXPECT_EQ(titles(items.results()), (QStringList{"x", "y", "z"}));
    // One read was the empty list at the start and one came after the three saves. The repeated
    // call above added none.
    EXPECT_EQ(items.fetchesRun(), 2);
}

TEST_F(LiveQueryTest, ARollbackIsReflected)
{
    Item* stored = addItem(QStringLiteral("a"));
    saveOrFail();
    struct Case {
        const char* name;
        std::function<void()> change;
        // What the query shows while the change is still unsaved.
        QStringList pending;
        bool touchesItems;
    };
    // The pointer to the stored item is edited in the third case after its removal was rolled back
    // in the second, so a rollback has to bring back that same record.
    const QList<Case> cases{
        {"an insert", [&] { addItem(QStringLiteral("b")); }, {"a", "b"}, true},
        {"a removal", [&] { context().remove(stored); }, {}, true},
        {"an edit", [&] { stored->setTitle(QStringLiteral("z")); }, {"z"}, true},
        {"another model", [&] { addFolder(QStringLiteral("f")); }, {"a"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new query for each case starts with no signals and no list from the case before.
        LiveQuery<Item> items(context(), byTitle());
        QSignalSpy changed(&items, &LiveQueryBase::changed);
        c.change();
        items.refresh(); // pending changes show at once when asked for
        EXPECT_EQ(titles(items.results()), c.pending);
        context().rollback();
        // The count also covers the refresh above. As the case with another model expects 0,
        // refresh() itself must not signal.
        EXPECT_EQ(changed.count(), c.touchesItems ? 1 : 0);
        EXPECT_EQ(titles(items.results()), QStringList{"a"});
    }
}

TEST_F(LiveQueryTest, AFailedReadIsReportedAndTheNextReadRecovers)
{
    addItem(QStringLiteral("a"));
    saveOrFail();
    LiveQuery<Item> items(context(), byTitle());
    // A good read comes first, so that the failure below has an earlier list to drop.
    ASSERT_EQ(items.results().size(), 1);

    context().failNextFetch(QStringLiteral("disk gone"));
    addItem(QStringLiteral("b"));
    saveOrFail();
    // A failed read gives an empty list and not the last good one. Only error() tells it from a
    // store without items.
    EXPECT_TRUE(items.results().isEmpty());
    ASSERT_TRUE(items.error().has_value());
    EXPECT_EQ(items.error()->message, QStringLiteral("disk gone"));

    items.refresh();
    // Asked before results(), so refresh() alone must be enough to clear the error.
    EXPECT_FALSE(items.error().has_value());
    EXPECT_EQ(titles(items.results()), (QStringList{"a", "b"}));

    // Sorting by a field the model does not have is reported with the misspelt name, not silently
    // skipped.
    FetchDescriptor<Item> misspelt;
    misspelt.sortBy = {{QStringLiteral("titel"), true}};
    items.setDescriptor(misspelt);
    EXPECT_TRUE(items.results().isEmpty());
    ASSERT_TRUE(items.error().has_value());
    EXPECT_TRUE(items.error()->message.contains(QStringLiteral("titel")));
}

namespace {

// Items counted at least 2 whose title does not start with "x", the largest count first, then
// by title.
FetchDescriptor<Item> countedItems()
{
    FetchDescriptor<Item> descriptor;
    descriptor.conditions = {Store::Condition::compare(QStringLiteral("count"),
                                                       Store::Condition::Op::greaterOrEqual, 2)};
    // The predicate is a function, whereas the condition above names a field and a value. An item
    // has to pass both.
    descriptor.predicate = [](const Item& item) { return !item.title().startsWith(u'x'); };
    descriptor.sortBy = {{QStringLiteral("count"), false}};
    // Decides only between items that the sort by count leaves equal. With b, k and t all at 2,
    // they follow each other by title.
    descriptor.lessThan = [](const Item& a, const Item& b) { return a.title() < b.title(); };
    return descriptor;
}

FetchDescriptor<Item> itemsWithoutParent()
{
    FetchDescriptor<Item> descriptor = byTitle();
    // A null target selects the items that have no parent.
    descriptor.conditions = {Store::Condition::relatedTo(QStringLiteral("parent"), nullptr)};
    return descriptor;
}

FetchDescriptor<Item> itemsIn(const Folder* folder)
{
    FetchDescriptor<Item> descriptor = byTitle();
    descriptor.conditions = {Store::Condition::relatedTo(QStringLiteral("folder"), folder)};
    return descriptor;
}

// Items in the folder, or counted 5 to 7, or titled "t" and counted above 3; and not counted
// 6, a condition beside the alternatives.
FetchDescriptor<Item> itemsOfAnyGroup(const Folder* folder)
{
    using Store::Condition;
    FetchDescriptor<Item> descriptor = byTitle();
    const QString count = QStringLiteral("count");
    // Conditions within one inner list must all hold, and one such list is enough. An item counted
    // 6 satisfies the second list but is still kept out by the condition after the alternatives.
    descriptor.conditions = {
        Condition::anyOf({{Condition::relatedTo(QStringLiteral("folder"), folder)},
                          {Condition::compare(count, Condition::Op::greaterOrEqual, 5),
                           Condition::compare(count, Condition::Op::lessOrEqual, 7)},
                          {Condition::is(QStringLiteral("title"), QStringLiteral("t")),
                           Condition::compare(count, Condition::Op::greater, 3)}}),
        Condition::compare(count, Condition::Op::notEqual, 6)};
    return descriptor;
}

} // namespace

TEST_F(LiveQueryTest, SavedRowsAreAppliedAsAFreshFetchWouldReadThem)
{
    // Sets the count and folder after the insert, so one later save stores the finished item.
    // Without a folder argument the item belongs to none.
    auto counted = [&](const char* title, qint64 count, Folder* folder = nullptr) {
        Item* item = addItem(QString::fromLatin1(title));
        item->setCount(count);
        item->setFolder(folder);
        return item;
    };
    Folder* folder = addFolder(QStringLiteral("f"));
    Item* a = counted("a", 3, folder);
    Item* b = counted("b", 2, folder);
    Item* c = counted("c", 5);
    Item* d = counted("d", 1);
    Item* parent = counted("p", 4);
    // k is the only item with a parent, so it is missing from the query without parent until that
    // parent is removed.
    counted("k", 2)->setParent(parent);
    Item* t = counted("t", 2);
    saveOrFail();

    struct Query {
        const char* name;
        std::unique_ptr<LiveQuery<Item>> live;
        // Tells whether a save can be worked into the list without a whole fetch.
        bool appliesSavedRows;
    };
    FetchDescriptor<Item> firstThree = countedItems();
    // With a limit, a row that leaves the first three must be replaced by one the query does not
    // hold, so the saved rows alone cannot give the answer.
    firstThree.fetchLimit = 3;
    Query queries[] = {
        {"counted", std::make_unique<LiveQuery<Item>>(context(), countedItems()), true},
        {"without parent", std::make_unique<LiveQuery<Item>>(context(), itemsWithoutParent()),
         true},
        {"in the folder", std::make_unique<LiveQuery<Item>>(context(), itemsIn(folder)), true},
        {"of any group", std::make_unique<LiveQuery<Item>>(context(), itemsOfAnyGroup(folder)),
         true},
        {"the first three counted", std::make_unique<LiveQuery<Item>>(context(), firstThree),
         false},
    };
    LiveQuery<Item>& tracked = *queries[0].live;
    // The loop below expects no reset, so the difference that belongs to the first fill has to be
    // taken before it.
    tracked.takeDifference();
    for (auto& q : queries)
        q.live->results();
    // a and b match by their folder and c by its count of 5. t has the right title but a count of
    // 2, which is not above 3.
    EXPECT_EQ(titles(queries[3].live->results()), (QStringList{"a", "b", "c"}));

    // Filled by the first case and used again by the removal, so it has to live outside both.
    Item* inserted = nullptr;
    struct Case {
        const char* name;
        std::function<void()> change;
        const Item* staysInPlace = nullptr; // the one row the difference names as changed
    };
    // The cases run in this order on one store. By the tie, the counted query holds b 7, d 6, e 4,
    // p 4, a 3, k 2, t 2; raising t to 4 must place it behind p by title, not merely among the
    // fours.
    const QList<Case> cases{
        {"an insert that matches", [&] { inserted = counted("e", 4); }},
        {"an insert that does not match", [&] { counted("g", 1); }},
        {"an edit into the conditions", [&] { d->setCount(6); }},
        {"an edit out of the predicate", [&] { c->setTitle(QStringLiteral("xc")); }},
        {"an edit that moves in the order", [&] { b->setCount(7); }},
        {"an edit to a tie that lessThan orders", [&] { t->setCount(4); }},
        {"an edit that keeps its place", [&] { a->setRatio(0.9); }, a},
        {"a removal", [&] { context().remove(inserted); }},
        {"a cascade", [&] { context().remove(folder); }},
        {"a nullified reference", [&] { context().remove(parent); }},
        {"two saves before one read",
         [&] {
             // The first save makes h match and the second makes it fail the predicate. The query
             // sees both only at its next read and must go by the final state.
             Item* h = counted("h", 8);
             saveOrFail();
             h->setTitle(QStringLiteral("xh"));
         }},
        {"inserted and removed over two saves",
         [&] {
             // The record is gone before the query reads, so the insert noted by the first save
             // must not put it into the list.
             Item* gone = counted("i", 5);
             saveOrFail();
             context().remove(gone);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy from before the change. It may still hold the pointer of a removed item, so below
        // it is only compared by pointer, and titles are read after the steps have been applied.
        const QList<Item*> previous = tracked.results();
        std::vector<std::pair<int, int>> fetchesBefore;
        // The first number counts reads of either kind, the second only whole fetches.
        for (auto& q : queries)
            fetchesBefore.push_back({q.live->fetchesRun(), q.live->fullFetchesRun()});
        c.change();
        saveOrFail();

        for (size_t i = 0; i < std::size(queries); ++i) {
            SCOPED_TRACE(queries[i].name);
            LiveQuery<Item>& live = *queries[i].live;
            // The yardstick: a direct fetch with the same descriptor, which does not go through
            // the live query and so leaves its counters alone.
            const QList<Item*> fresh = context().fetch(live.descriptor());
            EXPECT_EQ(titles(live.results()), titles(fresh));
            // Compares pointers, so two items with equal titles cannot stand in for each other.
            EXPECT_TRUE(live.results() == fresh) << "the same records";
            // Both ways of reading count as one, and the second call of results() above adds
            // nothing.
            EXPECT_EQ(live.fetchesRun() - fetchesBefore[i].first, 1);
            EXPECT_EQ(live.fullFetchesRun() - fetchesBefore[i].second,
                      queries[i].appliesSavedRows ? 0 : 1);
        }

        // Taken once per case and after the read, so it spans just this change. If a case skipped
        // it, the next difference would start from older rows than the copy in previous.
        const Platform::ListDifference difference = tracked.takeDifference();
        ASSERT_FALSE(difference.resets);
        QList<Item*> rows = previous;
        for (const auto& step : difference.steps)
            Platform::ListDifference::apply(step, rows, tracked.results());
        EXPECT_EQ(titles(rows), titles(tracked.results())) << "the steps lead to the new results";
        // A changed row must have been in the list before; a new one belongs to the insertions.
        // Both ends of the range count.
        for (const auto& range : difference.changed) {
            for (int row = range.first; row <= range.last; ++row)
                EXPECT_TRUE(previous.contains(tracked.results()[row]));
        }
        if (c.staysInPlace) {
            // For the edit of the ratio the order is b, d, e, p, t, a, k, so the one changed range
            // runs from 5 to 5.
            const int row = int(tracked.results().indexOf(c.staysInPlace));
            EXPECT_TRUE(difference.steps.empty());
            EXPECT_EQ(difference.changed, (QList<Platform::ListDifference::Range>{{row, row}}));
        }
    }
}

TEST_F(LiveQueryTest, AWholeFetchIsRunWhereTheSavedRowsCannotBeApplied)
{
    addItem(QStringLiteral("a"));
    saveOrFail();
    LiveQuery<Item> items(context(), byTitle());
    // Does the first whole fetch here, so that it is not counted in the first case.
    items.results();
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // Each case saves, rolls back or refreshes by itself, as the loop does none of that.
    const QList<Case> cases{
        {"a rollback",
         [&] {
             addItem(QStringLiteral("r"));
             context().rollback();
         }},
        {"an explicit refresh", [&] { items.refresh(); }},
        {"a new descriptor", [&] { items.setDescriptor(byTitle()); }},
        {"the read after a failed one",
         [&] {
             // The failed read leaves no list that the save of g could be applied to, so the next
             // read must fetch both f and g. The expected total of 1 also means that the failed
             // read does not count as a whole fetch.
             context().failNextFetch(QStringLiteral("disk gone"));
             addItem(QStringLiteral("f"));
             saveOrFail();
             EXPECT_TRUE(items.results().isEmpty());
             addItem(QStringLiteral("g"));
             saveOrFail();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = items.fullFetchesRun();
        c.change();
        EXPECT_EQ(titles(items.results()), titles(context().fetch(byTitle())));
        EXPECT_EQ(items.fullFetchesRun() - before, 1);
    }
}

TEST_F(LiveQueryTest, OneSavedRowAmongManyTakesItsPlaceAsAFreshFetchWouldRead)
{
    QList<Item*> items;
    for (int index = 0; index < 300; ++index) {
        // Padding to three digits makes the order by title the same as the order by index: "item
        // 007" comes before "item 010".
        Item* item = addItem(QStringLiteral("item %1").arg(index, 3, 10, QChar(u'0')));
        // The counts run 0, 1, 2 in turn, so 200 of the 300 items meet the condition of at least
        // 1.
        item->setCount(index % 3);
        items.append(item);
    }
    saveOrFail();
    FetchDescriptor<Item> countedByTitle = byTitle();
    countedByTitle.conditions = {Store::Condition::compare(
        QStringLiteral("count"), Store::Condition::Op::greaterOrEqual, 1)};
    LiveQuery<Item> all(context(), byTitle());
    LiveQuery<Item> counted(context(), countedByTitle);
    all.results();
    counted.results();

    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // The two queries can react differently to one save: items[31] leaves only the counted one,
    // and items[33], counted 0 so far, enters only that one. Items 7 and 200 end up with equal
    // titles and no further rule to order them, so the live list must break the tie just as the
    // fetch does.
    const QList<Case> cases{
        {"a title that moves it to the end", [&] { items[4]->setTitle(QStringLiteral("zz")); }},
        {"a title that moves it to the start", [&] { items[250]->setTitle(QStringLiteral("a")); }},
        {"a title that keeps its place",
         [&] { items[100]->setTitle(QStringLiteral("item 100 (revisado)")); }},
        {"a title equal to another's", [&] { items[7]->setTitle(QStringLiteral("item 200")); }},
        {"the other of the tie", [&] { items[200]->setTitle(QStringLiteral("item 200")); }},
        {"out of the conditions", [&] { items[31]->setCount(0); }},
        {"into the conditions", [&] { items[33]->setCount(2); }},
        {"a title and out of the conditions",
         [&] {
             // One save both moves the row and takes it out of the counted query, so it has to be
             // found there although its title no longer fits its old place.
             items[34]->setTitle(QStringLiteral("b"));
             items[34]->setCount(0);
         }},
        {"an insert", [&] { addItem(QStringLiteral("item 150½"))->setCount(1); }},
        {"a removal", [&] { context().remove(items[151]); }},
        {"many titles at once",
         [&] {
             // Turns the order around: item 160 becomes "m 140" and item 199 becomes "m 101".
             // Forty rows leave their places at once, landing behind the titles that start with
             // "item" and before "zz".
             for (int index = 160; index < 200; ++index)
                 items[index]->setTitle(QStringLiteral("m %1").arg(300 - index));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        saveOrFail();
        for (LiveQuery<Item>* live : {&all, &counted}) {
            const int wholeBefore = live->fullFetchesRun();
            const QList<Item*> fresh = context().fetch(live->descriptor());
            EXPECT_EQ(titles(live->results()), titles(fresh));
            EXPECT_TRUE(live->results() == fresh) << "the same records";
            // Also holds for the forty titles at once, so a larger save is still applied row by
            // row and does not fall back to a whole fetch.
            EXPECT_EQ(live->fullFetchesRun(), wholeBefore);
        }
    }
}
