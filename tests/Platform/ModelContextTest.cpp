/*
 * Runs a model context against a real SQLite file and checks that its objects, their links and the
 * file agree after inserts, edits, removals, saves, rollbacks and reopenings. The usual path is to
 * build records in the fixture's current context, save, call reopen() and read the rows again
 * through the context it returns. Row ids are the link between the two contexts, so tests note
 * them before reopening rather than keep using the old pointers. Some tests also write to the file
 * through their own SQLite connection, to show which values a save touches and how it meets rows
 * it did not expect.
 */
#include "StoreFixture.h"

#include "Platform/Core/Clock.h"
#include "Platform/Store/FetchCriteria.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>
#include <sqlite3.h>

using Store::Condition;
using Store::FetchDescriptor;
using Store::SortDescriptor;

namespace {

// Ownership moves into the context with the unique_ptr, and the returned pointer is only a view of
// the record. The folder is set before the insertion, so it is insert() that has to put the item
// in the folder's list. A null folder leaves the item in none.
Item* addItem(Store::ModelContext& context, const QString& title, Folder* folder = nullptr)
{
    auto item = std::make_unique<Item>();
    item->setTitle(title);
    item->setFolder(folder);
    return context.insert(std::move(item));
}

Folder* addFolder(Store::ModelContext& context, const QString& name)
{
    auto folder = std::make_unique<Folder>();
    folder->setName(name);
    return context.insert(std::move(folder));
}

// What the file holds of an item after a save.
struct StoredItem {
    QString title;
    qint64 count;
    std::optional<QString> note;
    // Only the presence of a due date is compared, so a case can tell a cleared date from a kept
    // one without spelling out the instant.
    bool hasDueAt;
    QString folderName;
    friend bool operator==(const StoredItem&, const StoredItem&) = default;
    // googletest prints a value through this operator when a comparison fails. A missing note is
    // written as "(none)", which keeps it apart from an empty one in the message.
    friend std::ostream& operator<<(std::ostream& out, const StoredItem& s)
    {
        return out << s.title.toStdString() << ' ' << s.count << ' '
                   << s.note.value_or(QStringLiteral("(none)")).toStdString() << ' ' << s.hasDueAt
                   << ' ' << s.folderName.toStdString();
    }
};

} // namespace

// Adds nothing to the fixture but the suite's name. googletest constructs a new fixture object for
// each test, so members set in one test are not carried into the next.
class ModelContextTest : public StoreFixture {};

TEST_F(ModelContextTest, EveryStoredTypeRoundTripsThroughTheFile)
{
    // The instant ends in 123 milliseconds, so storage that rounded to whole seconds would fail
    // the comparison after reopening.
    const QDateTime created = QDateTime::fromMSecsSinceEpoch(1'780'000'000'123, Qt::UTC);
    auto* item = addItem(context(), QStringLiteral("Revisão «ç» 🚀"));
    // Below the 32-bit minimum of -2,147,483,648, so the count has to travel as 64 bits all the
    // way to the file and back.
    item->setCount(-9'000'000'000);
    item->setRatio(0.1);
    item->setFlag(true);
    item->setCreatedAt(created);
    item->setDueAt(created.addDays(3));
    // An empty note is a value, not the absence of one. After reopening it must come back as an
    // optional holding an empty text, while the bare item's note, never set, must come back
    // without a value.
    item->setNote(QStringLiteral(""));
    // The length is given because the first byte is zero: built from the pointer alone, the array
    // would stop there and be empty. The 0xff byte also shows that the payload is not treated as
    // UTF-8 text.
    item->setPayload(QByteArray("\0\x01\xff", 3));
    auto* bare = addItem(context(), QString());
    const qint64 itemRow = item->rowId();
    const qint64 bareRow = bare->rowId();
    saveOrFail();

    auto& reread = reopen();
    const Item* loaded = reread.object<Item>(itemRow);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->title(), QStringLiteral("Revisão «ç» 🚀"));
    EXPECT_EQ(loaded->count(), -9'000'000'000);
    EXPECT_DOUBLE_EQ(loaded->ratio(), 0.1);
    EXPECT_TRUE(loaded->flag());
    EXPECT_EQ(loaded->createdAt(), created);
    EXPECT_EQ(loaded->dueAt(), created.addDays(3));
    EXPECT_EQ(loaded->note(), std::optional<QString>(QString()));
    EXPECT_EQ(loaded->payload(), QByteArray("\0\x01\xff", 3));

    const Item* defaults = reread.object<Item>(bareRow);
    ASSERT_NE(defaults, nullptr);
    EXPECT_EQ(defaults->count(), 7);
    EXPECT_FALSE(defaults->dueAt().has_value());
    EXPECT_FALSE(defaults->note().has_value());
    // Compares pointers, not contents. Asking twice for one row must give the same object,
    // otherwise two copies could be edited separately and their changes would compete at the save.
    EXPECT_EQ(reread.object<Item>(bareRow), defaults) << "one object per row";
}

TEST_F(ModelContextTest, ARecordReadFromItsRowDrawsNoDefaultsOfANewOne)
{
    QStringList stored;
    for (const char* name : {"Trabalho", "Casa", "Estudo"})
        stored << addFolder(context(), QString::fromLatin1(name))->stableID();
    saveOrFail();
    // Noted after the three folders are made and before the file is reopened. Any folder built the
    // ordinary way while reading would raise the counter above this number.
    const int madeAsNew = Folder::madeAsNew;

    auto& reread = reopen();
    QStringList read;
    for (const Folder* folder : reread.fetch(FetchDescriptor<Folder>{}))
        read << folder->stableID();
    read.sort();
    stored.sort();
    EXPECT_EQ(read, stored);
    EXPECT_EQ(Folder::madeAsNew, madeAsNew) << "a record read from the file is not a new one";

    // The counterpart of the check above: an ordinary construction raises the counter by exactly
    // one and draws a stable id that is neither empty nor one of the three stored.
    const auto fresh = std::make_unique<Folder>();
    EXPECT_EQ(Folder::madeAsNew, madeAsNew + 1);
    EXPECT_FALSE(fresh->stableID().isEmpty());
    EXPECT_FALSE(stored.contains(fresh->stableID()));
}

TEST_F(ModelContextTest, InversesFollowEveryChangeInMemoryAndFromTheFile)
{
    auto* work = addFolder(context(), QStringLiteral("Trabalho"));
    auto* home = addFolder(context(), QStringLiteral("Casa"));
    auto* a = addItem(context(), QStringLiteral("a"), work);
    auto* b = addItem(context(), QStringLiteral("b"), work);
    EXPECT_EQ(titles(work->items()), (QStringList{"a", "b"}));

    b->setFolder(home);
    EXPECT_EQ(titles(work->items()), QStringList{"a"});
    EXPECT_EQ(titles(home->items()), QStringList{"b"});
    b->setParent(a);
    EXPECT_EQ(titles(a->children()), QStringList{"b"});
    const qint64 workRow = work->rowId();
    const qint64 homeRow = home->rowId();
    saveOrFail();

    auto& reread = reopen();
    Folder* workAgain = reread.object<Folder>(workRow);
    Folder* homeAgain = reread.object<Folder>(homeRow);
    ASSERT_TRUE(workAgain && homeAgain);
    ASSERT_EQ(workAgain->items().size(), 1);
    Item* aAgain = workAgain->items().first();
    EXPECT_EQ(aAgain->folder(), workAgain);
    ASSERT_EQ(aAgain->children().size(), 1);
    Item* bAgain = aAgain->children().first();
    EXPECT_EQ(bAgain->parent(), aAgain);

    // A change made before the list is first read shows in it.
    bAgain->setFolder(workAgain);
    EXPECT_EQ(titles(workAgain->items()), (QStringList{"a", "b"}));
    // This list is read here for the first time in this context. The file still has "b" pointing
    // at this folder, since the move is unsaved, so a list filled from the rows alone would
    // wrongly contain it.
    EXPECT_TRUE(homeAgain->items().isEmpty());
}

// Lists first read after their members were loaded, one at a time or several in one query, with
// members moved, added, removed, saved and rolled back in between: each list holds exactly the
// items that point at its folder.
TEST_F(ModelContextTest, ListsReadLateHoldEveryItemThatPointsHereNow)
{
    constexpr int folderCount = 12;
    constexpr int itemCount = 240;
    for (int f = 0; f < folderCount; ++f)
        addFolder(context(), QStringLiteral("pasta %1").arg(f));
    const QList<Folder*> made = context().fetch<Folder>();
    // Spreads the items unevenly: item 14 gets no folder because 14 % 7 is 0, and item 15 goes to
    // made[3] because 15 % 12 is 3. Of the 240 items, 35 have no folder.
    for (int i = 0; i < itemCount; ++i)
        addItem(context(), QStringLiteral("item %1").arg(i), i % 7 == 0 ? nullptr : made[i % 12]);
    saveOrFail();

    auto& reread = reopen();
    const QList<Folder*> folders =
        reread.fetch<Folder>(FetchDescriptor<Folder>{.sortBy = {{QStringLiteral("name")}}});
    ASSERT_EQ(folders.size(), folderCount);
    // Every item is in memory before any list is.
    QList<Item*> items = reread.fetch<Item>();
    ASSERT_EQ(items.size(), itemCount);
    // Moves 48 items, every fifth one. The item at 65, for example, goes to folders[1], since 65 /
    // 5 is 13 and 13 % 12 is 1. Items that had no folder are among those moved.
    for (int i = 0; i < itemCount; i += 5)
        items[i]->setFolder(folders[(i / 5) % folderCount]); // moved, not saved
    for (int i = 0; i < 24; ++i)
        items.append(addItem(reread, QStringLiteral("novo %1").arg(i), folders[i % 3]));
    reread.remove(items[3]);
    // The last item is one of the 24 just added and has no row yet, while items[3] came from the
    // file. The lists must drop both kinds of removal.
    reread.remove(items.last());
    // Only the first four lists are read before the save. The others stay unread on purpose, so
    // that later steps meet lists loaded at different moments.
    const QList<Folder*> readNow(folders.begin(), folders.begin() + 4);
    // The expected titles come from asking each fetched item for its folder, never from a list, so
    // the two sides of the link are checked against each other. Both are sorted first, because the
    // order within a list is not what is tested here.
    const auto expectLists = [&](const QList<Folder*>& which, const char* when) {
        for (Folder* folder : which) {
            QStringList expected;
            for (Item* item : reread.fetch<Item>())
                if (item->folder() == folder)
                    expected << item->title();
            QStringList listed = titles(folder->items());
            expected.sort();
            listed.sort();
            EXPECT_EQ(listed, expected) << folder->name().toStdString() << ' ' << when;
        }
    };
    expectLists(readNow, "before the save");
    saveOrFail();
    // Takes positions 1, 10, 19 and so on. Position 10 goes to folders[1], since 11 - 10 is 1.
    // Position 3, removed above and gone with the save, is not among them, so no deleted item is
    // touched.
    for (int i = 1; i < itemCount; i += 9)
        items[i]->setFolder(folders[folderCount - 1 - i % folderCount]);
    // Read together, in one query, and one of them again.
    const QList<Folder*> readAfterSave(folders.begin() + 3, folders.begin() + 8);
    // Covers folders 3 to 7. Folder 3 was already read before the save, so the joint query must
    // cope with a list that is loaded as well as with four that are not, and must respect the
    // unsaved moves just made.
    reread.readLists(readAfterSave, QStringLiteral("items"));
    expectLists(readAfterSave, "after the save, moved again, read together");
    // Undoes only the moves made since the save. The earlier moves, additions and removals are in
    // the file by now and must remain.
    reread.rollback();
    // Folders 6 and 7 were read while the undone moves were pending, and folders 8 to 11 are read
    // here for the first time. Both groups must agree with the items after the rollback, as must
    // the lists below 6, which are not read again.
    reread.readLists(folders.mid(6), QStringLiteral("items"));
    expectLists(folders, "after the rollback");
}

TEST_F(ModelContextTest, DeleteRulesCascadeAndNullify)
{
    auto* folder = addFolder(context(), QStringLiteral("Projeto"));
    auto* parent = addItem(context(), QStringLiteral("parent"), folder);
    auto* loose = addItem(context(), QStringLiteral("loose"));
    loose->setParent(parent);
    // The remark points at an item that keeps no list of remarks. Removing that item therefore has
    // to find the reference by another way than an inverse list.
    auto remark = std::make_unique<Remark>();
    remark->setAbout(loose);
    auto* remarkRow = context().insert(std::move(remark));
    const qint64 remarkId = remarkRow->rowId();
    const qint64 looseId = loose->rowId();
    saveOrFail();

    auto& reread = reopen();
    const auto folders = reread.fetch<Folder>();
    ASSERT_EQ(folders.size(), 1);
    reread.remove(folders.first()); // cascades to "parent", which nullifies loose.parent
    // The item belongs to no folder, so the cascade must spare it. Nothing is saved yet and its
    // row still names the removed parent, but the object must already show none.
    Item* looseAgain = reread.object<Item>(looseId);
    ASSERT_NE(looseAgain, nullptr);
    EXPECT_EQ(looseAgain->parent(), nullptr);
    reread.remove(looseAgain); // no inverse on the remark's side: the reference is cleared
    EXPECT_EQ(reread.object<Remark>(remarkId)->about(), nullptr);
    ASSERT_TRUE(reread.save().ok());

    auto& after = reopen();
    EXPECT_EQ(titles(after.fetch<Item>()), QStringList{});
    EXPECT_TRUE(after.fetch<Folder>().isEmpty());
    ASSERT_NE(after.object<Remark>(remarkId), nullptr);
    EXPECT_EQ(after.object<Remark>(remarkId)->about(), nullptr);
}

TEST_F(ModelContextTest, RollbackRestoresTheLastSavedState)
{
    auto* folder = addFolder(context(), QStringLiteral("Antes"));
    auto* kept = addItem(context(), QStringLiteral("kept"), folder);
    saveOrFail();

    folder->setName(QStringLiteral("Depois"));
    kept->setFolder(nullptr);
    addItem(context(), QStringLiteral("new"), folder);
    // Inserted and removed without a save in between, so the rollback meets a record that has
    // neither a row to restore nor an insertion to undo in the file.
    auto* doomed = addItem(context(), QStringLiteral("doomed"));
    context().remove(doomed);
    context().remove(kept);
    EXPECT_TRUE(context().hasChanges());

    context().rollback();
    EXPECT_FALSE(context().hasChanges());
    EXPECT_EQ(folder->name(), QStringLiteral("Antes"));
    // The pointers to the folder and to the kept item are used again after the rollback: it
    // restores the existing objects in place, undoing the removal and the change of folder made
    // before it.
    EXPECT_FALSE(kept->isDeleted());
    EXPECT_EQ(kept->folder(), folder);
    EXPECT_EQ(titles(folder->items()), QStringList{"kept"});
    EXPECT_EQ(titles(context().fetch<Item>()), QStringList{"kept"});
}

TEST_F(ModelContextTest, FetchSeesPendingChangesWithConditionsAndSort)
{
    auto* folder = addFolder(context(), QStringLiteral("f"));
    for (const auto& [title, count] : {std::pair{"c", 3}, {"a", 1}, {"b", 2}, {"d", 4}}) {
        auto* item = addItem(context(), QString::fromLatin1(title), folder);
        item->setCount(count);
    }
    saveOrFail();

    auto items = context().fetch<Item>();
    items[0]->setCount(10); // "c" is now above every other count, in memory only
    context().remove(items[3]);
    addItem(context(), QStringLiteral("e"), folder)->setCount(5);

    FetchDescriptor<Item> descriptor;
    descriptor.conditions = {Condition::compare("count", Condition::Op::greaterOrEqual, 2),
                             Condition::relatedTo("folder", folder)};
    descriptor.sortBy = {{QStringLiteral("count"), false}};
    // At this point c counts 10, a 1, b 2 and e 5, and d is removed. The bound of 2 drops a,
    // leaving 10, 5, 2 in descending order. The file alone would put d first and c, still 3 there,
    // after it.
    EXPECT_EQ(titles(context().fetch(descriptor)), (QStringList{"c", "e", "b"}));

    descriptor.fetchLimit = 1;
    // The predicate must run before the limit. Applied the other way round, the limit of 1 would
    // take "c", the predicate would then reject it and the result would be empty.
    descriptor.predicate = [](const Item& item) { return item.title() != "c"; };
    EXPECT_EQ(titles(context().fetch(descriptor)), QStringList{"e"});
    // Counts c, a, b and the unsaved e, none of which has a note. The removed d has none either,
    // yet must not be counted.
    EXPECT_EQ(context().fetchCount(FetchDescriptor<Item>{{Condition::is("note", {})}}), 4);
}

// Dates by their instants whatever their zones, none before every value, booleans and
// negative integers; ties fall to the next key, then to the order of insertion.
TEST_F(ModelContextTest, ASortOrdersEachStoredTypeAsItsValuesCompare)
{
    const QDateTime ten(QDate(2026, 1, 1), QTime(10, 0), QTimeZone::utc());
    // Rows b and c hold one instant, as 07:00 at three hours behind UTC is 10:00 UTC. Row d lies
    // half a second before 1970, so its millisecond count is negative, and it must still come
    // after a, which has no date. Row e is one millisecond after b.
    const struct {
        const char* title;
        std::optional<QDateTime> dueAt;
        bool flag;
        qint64 count;
    } rows[] = {
        {"a", std::nullopt, true, 3},
        {"b", ten, false, -2},
        {"c", QDateTime(QDate(2026, 1, 1), QTime(7, 0), QTimeZone(-3 * 3600)), true, 3},
        {"d", QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59, 500), QTimeZone::utc()), false, 0},
        {"e", ten.addMSecs(1), true, -2},
    };
    for (const auto& row : rows) {
        auto* item = addItem(context(), QString::fromLatin1(row.title));
        item->setDueAt(row.dueAt);
        item->setFlag(row.flag);
        item->setCount(row.count);
    }
    saveOrFail();
    // In the second case, a, c and e come first because their flag is set. Among them e has the
    // lowest count, -2, while a and c tie on 3 and keep their insertion order. The same steps put
    // b, with -2, before d, with 0.
    const struct {
        QList<Store::SortDescriptor> sortBy;
        QStringList expected;
    } cases[] = {
        {{{QStringLiteral("dueAt"), true}}, {"a", "d", "b", "c", "e"}},
        {{{QStringLiteral("flag"), false}, {QStringLiteral("count"), true}},
         {"e", "a", "c", "b", "d"}},
        {{{QStringLiteral("count"), false}, {QStringLiteral("dueAt"), false}},
         {"c", "a", "d", "e", "b"}},
        // None is the least value, so it comes last going down; ties keep the row order.
        {{{QStringLiteral("dueAt"), false}}, {"e", "b", "c", "d", "a"}},
        {{{QStringLiteral("count"), true}}, {"b", "e", "d", "a", "c"}},
        {{{QStringLiteral("count"), false}}, {"a", "c", "d", "b", "e"}},
        {{{QStringLiteral("flag"), true}, {QStringLiteral("title"), false}},
         {"d", "b", "e", "c", "a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.join(QString()).toStdString());
        FetchDescriptor<Item> descriptor;
        descriptor.sortBy = c.sortBy;
        EXPECT_EQ(titles(context().fetch(descriptor)), c.expected);
    }
}

// A fetch of thousands of records, many tied or without a value, comes in the order the
// criteria's own comparison of two records gives, whichever keys it sorts by.
TEST_F(ModelContextTest, AFetchOfManyRecordsComesInTheOrderOfItsCriteria)
{
    const QDateTime base(QDate(2026, 3, 1), QTime(9, 0), QTimeZone::utc());
    // The small moduli force ties: there are 3000 records but only 37 titles and 23 counts. For i
    // = 1 the count is 7 - 11 = -4, the creation instant is base plus 66 seconds and the due date
    // is base plus 5 days. The products stay within an int up to i = 2999.
    for (int i = 0; i < 3000; ++i) {
        auto* item = addItem(context(), QStringLiteral("item %1").arg(i % 37));
        item->setCount((i * 7919) % 23 - 11);
        item->setFlag(i % 3 == 0);
        // Must follow the insertion, which stamps a record that has no creation instant. Clearing
        // it afterwards leaves every fifth record without one, so the sorts by this key have
        // missing values to place.
        item->setCreatedAt(i % 5 == 0 ? QDateTime() : base.addSecs((i * 104729) % 97));
        item->setDueAt(i % 4 == 0 ? std::nullopt
                                  : std::optional<QDateTime>(base.addDays((i * 31) % 13)));
    }
    saveOrFail();
    const QList<QList<Store::SortDescriptor>> sorts = {
        {{QStringLiteral("createdAt"), false}},
        {{QStringLiteral("dueAt"), true}, {QStringLiteral("count"), false}},
        {{QStringLiteral("flag"), false},
         {QStringLiteral("createdAt"), true},
         {QStringLiteral("dueAt"), false}},
        {{QStringLiteral("count"), true}, {QStringLiteral("title"), false}},
    };
    for (const auto& sortBy : sorts) {
        SCOPED_TRACE(sortBy.first().key.toStdString());
        FetchDescriptor<Item> descriptor;
        descriptor.sortBy = sortBy;
        const auto criteria =
            Store::FetchCriteria::make(Item::entity(), Store::FetchRequest::from(descriptor));
        ASSERT_TRUE(criteria.ok());
        // Reopening for each sort means the records are not already in memory when the fetch
        // starts, so the order does not come from objects left by the previous round.
        const QList<Item*> found = reopen().fetch(descriptor);
        ASSERT_EQ(found.size(), 3000);
        // Checking neighbours is enough for a consistent order. With at most 98 different creation
        // values among 3000 records, ties are certain, so precedes() has to settle them too: it
        // must answer true even for two records whose sort keys are equal.
        for (qsizetype i = 1; i < found.size(); ++i)
            ASSERT_TRUE(criteria.value().precedes(*found[i - 1], *found[i])) << "at " << i;
    }
}

TEST_F(ModelContextTest, SaveReportsChangedModelsAndFailedSavesKeepChanges)
{
    QSignalSpy saved(&context(), &Store::ModelContext::didSave);
    auto* item = addItem(context(), QStringLiteral("x"));
    // Makes one save fail with this message. The next one goes through, and it must write the same
    // item without its being inserted again, which shows that the failure left the change pending.
    context().failNextSave(QStringLiteral("disk full"));
    const auto failed = context().save();
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error().message, QStringLiteral("disk full"));
    EXPECT_TRUE(context().hasChanges());
    EXPECT_EQ(saved.count(), 0);

    saveOrFail();
    ASSERT_EQ(saved.count(), 1);
    // The signal carries the set of type names that changed, so listeners can tell which kinds of
    // record to read again. It was not emitted for the failed save, hence a count of one.
    EXPECT_EQ(saved.first().first().value<QSet<QString>>(), QSet<QString>{"Item"});
    EXPECT_EQ(reopen().fetch<Item>().size(), 1);
    Q_UNUSED(item);
}

TEST_F(ModelContextTest, SaveRefusesAReferenceToARecordOutsideTheStore)
{
    auto outside = std::make_unique<Folder>();
    auto* item = addItem(context(), QStringLiteral("x"));
    // This folder is owned by the test and was never inserted, so it has no row for the reference
    // to name. The save must refuse it, with a message that names both the type and the field.
    item->setFolder(outside.get());
    const auto saved = context().save();
    ASSERT_FALSE(saved.ok());
    EXPECT_TRUE(saved.error().message.contains(QStringLiteral("Item.folder")));
    // Clearing the reference is all that is needed to recover: the item is still pending after the
    // refusal and the next save accepts it.
    item->setFolder(nullptr);
    saveOrFail();
}

TEST_F(ModelContextTest, AutosaveWritesPendingChangesAtTheEndOfTheTurn)
{
    context().setAutosaveEnabled(true);
    QSignalSpy saved(&context(), &Store::ModelContext::didSave);
    addItem(context(), QStringLiteral("one"));
    addItem(context(), QStringLiteral("two"));
    EXPECT_TRUE(context().hasChanges());
    // The autosave waits for control to return to the event loop. Until then both inserts are only
    // pending, which is why hasChanges() was still true on the line before.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(context().hasChanges());
    EXPECT_EQ(saved.count(), 1) << "both inserts in one coalesced save";
    EXPECT_EQ(reopen().fetch<Item>().size(), 2);
}

TEST_F(ModelContextTest, FailedAutosaveKeepsChangesAndReportsOnce)
{
    context().setAutosaveEnabled(true);
    QSignalSpy failures(&context(), &Store::ModelContext::autosaveFailed);
    context().failNextSave(QStringLiteral("first"));
    addItem(context(), QStringLiteral("one"));
    QCoreApplication::processEvents();
    EXPECT_EQ(failures.count(), 1);
    EXPECT_TRUE(context().hasChanges());

    // A second failure with no success in between belongs to the same run, so the signal count has
    // to stay at one although the message differs.
    context().failNextSave(QStringLiteral("second"));
    addItem(context(), QStringLiteral("two"));
    QCoreApplication::processEvents();
    EXPECT_EQ(failures.count(), 1) << "a run of failures is reported once";

    // No failure is arranged this time. The autosave started by this insert must also write the
    // two items whose saves failed, giving three rows in the file.
    addItem(context(), QStringLiteral("three"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(context().hasChanges());
    EXPECT_EQ(reopen().fetch<Item>().size(), 3);
}

TEST_F(ModelContextTest, ARecordMadeOutsideTheContextJoinsListsOnlyWhenInserted)
{
    auto* folder = addFolder(context(), QStringLiteral("f"));
    // Reading the list first makes sure it is loaded. If a draft joined it merely by pointing at
    // the folder, the next lines would see it there, and once the draft was destroyed the list
    // would hold a dangling pointer.
    ASSERT_TRUE(folder->items().isEmpty());
    {
        auto draft = std::make_unique<Item>();
        draft->setFolder(folder);
        EXPECT_TRUE(folder->items().isEmpty()) << "a draft that is dropped leaves nothing behind";
    }
    EXPECT_TRUE(folder->items().isEmpty());

    auto kept = std::make_unique<Item>();
    kept->setTitle(QStringLiteral("kept"));
    kept->setFolder(folder);
    context().insert(std::move(kept));
    EXPECT_EQ(titles(folder->items()), QStringList{"kept"});
}

TEST_F(ModelContextTest, ARecordReadAfterItsTargetWasRemovedStillSaves)
{
    auto* item = addItem(context(), QStringLiteral("x"));
    auto remark = std::make_unique<Remark>();
    remark->setAbout(item);
    context().insert(std::move(remark));
    saveOrFail();

    auto& reread = reopen();
    // The remark has not been read in this context yet, so there is no object whose reference the
    // removal could clear. When its row is read next, it still names the removed item, and the
    // reading itself has to turn that into none.
    reread.remove(reread.fetch<Item>().first());
    Remark* loadedLater = reread.fetch<Remark>().first(); // read after the removal
    EXPECT_EQ(loadedLater->about(), nullptr);
    ASSERT_TRUE(reread.save().ok());
    // The second save matters as much as the first: editing another field must not bring the old
    // reference back into what is written.
    loadedLater->setText(QStringLiteral("edited"));
    const auto saved = reread.save();
    EXPECT_TRUE(saved.ok()) << (saved.ok() ? "" : saved.error().message.toStdString());
}

TEST_F(ModelContextTest, ARemovedRecordJoinsNoListAgain)
{
    auto* folder = addFolder(context(), QStringLiteral("a"));
    auto* other = addFolder(context(), QStringLiteral("b"));
    auto* item = addItem(context(), QStringLiteral("x"), folder);
    saveOrFail();
    // Loads the list before the removal. The removed item is then pointed at this folder while its
    // object still exists, and a loaded list would show it if setFolder() did not take account of
    // the removal.
    ASSERT_TRUE(other->items().isEmpty());
    context().remove(item);
    item->setFolder(other);
    EXPECT_TRUE(other->items().isEmpty());
    EXPECT_TRUE(folder->items().isEmpty());
}

TEST_F(ModelContextTest, AnInvalidDateIsNoneInMemoryAsInTheFile)
{
    auto* item = addItem(context(), QStringLiteral("x"));
    // The insertion has already stamped an instant, so this replaces a real date with an invalid
    // one. The same condition is then counted before and after the save, because the answer must
    // not change when the value goes to the file as none.
    item->setCreatedAt(QDateTime());
    const FetchDescriptor<Item> none{{Condition::is("createdAt", {})}};
    EXPECT_EQ(context().fetchCount(none), 1);
    saveOrFail();
    EXPECT_EQ(context().fetchCount(none), 1);
}

TEST_F(ModelContextTest, ChangesOfTheLastTurnAreSavedWhenTheStoreCloses)
{
    context().setAutosaveEnabled(true);
    addFolder(context(), QStringLiteral("last"));
    // No turn of the event loop passes between the insert and this call, so the scheduled autosave
    // has had no chance to run. Closing the store has to write the folder itself.
    EXPECT_EQ(reopen().fetch<Folder>().size(), 1);
}

TEST_F(ModelContextTest, RollbackAfterACascadeRestoresEveryLink)
{
    auto* folder = addFolder(context(), QStringLiteral("f"));
    auto* parent = addItem(context(), QStringLiteral("parent"), folder);
    auto* child = addItem(context(), QStringLiteral("child"), folder);
    child->setParent(parent);
    auto remark = std::make_unique<Remark>();
    remark->setAbout(child);
    context().insert(std::move(remark));
    saveOrFail();

    auto& reread = reopen();
    Folder* f = reread.fetch<Folder>().first();
    Remark* r = reread.fetch<Remark>().first();
    Item* fresh = addItem(reread, QStringLiteral("fresh"), f);
    // The cascade reaches the two saved items and the unsaved "fresh" alike, and the remark loses
    // its target because the child goes with the folder. The rollback then has three different
    // things to undo.
    reread.remove(f);
    EXPECT_EQ(r->about(), nullptr);
    reread.rollback();
    // Two, not three: parent and child return to the list, while "fresh" was only ever an unsaved
    // insert and must not come back with them.
    EXPECT_EQ(f->items().size(), 2);
    EXPECT_NE(r->about(), nullptr);
    // The object can still be asked after its insertion is rolled back, but it no longer belongs
    // to a context.
    EXPECT_EQ(fresh->modelContext(), nullptr);
    ASSERT_TRUE(reread.save().ok());
}

TEST_F(ModelContextTest, AnUnknownSortKeyFailsTheFetch)
{
    addItem(context(), QStringLiteral("b"));
    addItem(context(), QStringLiteral("a"));
    saveOrFail();
    // In each case the last key is the one that cannot be used, which lets the loop check the
    // message through sortBy.last(). The second case shows that a valid first key does not hide a
    // bad one after it, and the third that a relationship is not accepted as a sort key.
    const QList<std::pair<const char*, QList<SortDescriptor>>> cases{
        {"the only key", {{QStringLiteral("titel"), true}}},
        {"after a known key", {{QStringLiteral("title"), true}, {QStringLiteral("titel"), false}}},
        {"a relationship", {{QStringLiteral("folder"), true}}}};
    for (const auto& [name, sortBy] : cases) {
        SCOPED_TRACE(name);
        FetchDescriptor<Item> descriptor;
        descriptor.sortBy = sortBy;
        const auto found = context().tryFetch(descriptor);
        ASSERT_FALSE(found.ok());
        EXPECT_TRUE(found.error().message.contains(sortBy.last().key))
            << found.error().message.toStdString();
        // fetch() has no way to report an error, so the same descriptor gives an empty list here.
        // Callers that must tell a failure from no matches need tryFetch().
        EXPECT_TRUE(context().fetch(descriptor).isEmpty());
    }
    FetchDescriptor<Item> byTitle;
    byTitle.sortBy = {{QStringLiteral("title"), true}};
    EXPECT_EQ(titles(context().fetch(byTitle)), (QStringList{"a", "b"}));
}

// Every new record's id is above each id handed out before in the session and each id the
// file has ever held, whatever happened in between.
TEST_F(ModelContextTest, ARowIdIsNeverHandedOutTwice)
{
    // Two marks are kept because they end differently: the largest id handed out is forgotten down
    // to the largest saved one when the store closes, while the largest saved one survives, even
    // if its row is deleted later.
    qint64 largestSaved = 0;
    qint64 largestHandedOut = 0;
    // The text serves as the trace, as the item's title and as the account of what happened just
    // before. A new id must exceed the mark strictly, and then becomes the mark.
    auto insertFresh = [&](const char* after) {
        SCOPED_TRACE(after);
        Item* item = addItem(context(), QString::fromLatin1(after));
        EXPECT_GT(item->rowId(), largestHandedOut);
        largestHandedOut = std::max(largestHandedOut, item->rowId());
        return item;
    };
    auto saveAll = [&] {
        saveOrFail();
        largestSaved = largestHandedOut;
    };
    auto reopenStore = [&] {
        reopen();
        largestHandedOut = largestSaved; // ids never saved left with the closed store
    };

    insertFresh("a first save");
    insertFresh("a second insert");
    Item* newest = insertFresh("a third insert");
    saveAll();

    context().remove(newest);
    // The mark is left where it was, on the deleted row. Were the three ids 1, 2 and 3, the file
    // would now hold only 1 and 2, yet the next id has to be at least 4. Taking the highest row
    // present plus one would give 3 again.
    saveOrFail();
    reopenStore();
    const qint64 latest = insertFresh("deleting the newest and reopening")->rowId();
    saveAll();

    insertFresh("an insert to roll back");
    // The id given to the undone insert is spent. Handing it out again would let an old pointer or
    // a noted id stand for a different record within one session.
    context().rollback();
    Item* unsaved = insertFresh("rolling back an insert");
    context().remove(unsaved);
    insertFresh("removing an unsaved insert");
    context().rollback();

    // Here the removal of a saved row is undone, so the row keeps its id and the next insert must
    // still go beyond the ids spent on the unsaved records above.
    context().remove(context().object<Item>(latest));
    context().rollback();
    insertFresh("rolling back a removal");
    context().failNextSave(QStringLiteral("refused"));
    ASSERT_FALSE(context().save().ok());
    insertFresh("a failed save");
    saveAll();

    reopenStore();
    // With no rows left, the table itself says nothing about the ids it once held. The check after
    // reopening therefore depends on something in the file that outlives the rows.
    for (Item* item : context().fetch<Item>())
        context().remove(item);
    saveOrFail();
    reopenStore();
    insertFresh("emptying the table and reopening");
    saveAll();

    reopenStore();
    // Reading comes before inserting this time. Loading records with known ids must not set the
    // next id back or disturb where it starts.
    ASSERT_FALSE(context().fetch<Item>().isEmpty());
    insertFresh("reading the records before the first insert");
}

// A record that goes through several changes before a save is written as it ends up, and a
// save leaves nothing pending behind it.
TEST_F(ModelContextTest, EachRunOfChangesSavesTheRecordsLastState)
{
    struct Case {
        const char* name;
        std::function<void(Store::ModelContext&, Item* saved)> changes;
        // What hasChanges() must answer just before the last save. It is false only for the insert
        // that is removed again, since the two cancel out and leave nothing to write.
        bool pending;
        QStringList titlesInTheFile;
    };
    const QList<Case> cases{
        {"an edit, then a removal",
         [](Store::ModelContext& c, Item* saved) {
             saved->setTitle(QStringLiteral("edited"));
             c.remove(saved);
         },
         true,
         {}},
        {"an insert, then its removal",
         [](Store::ModelContext& c, Item*) { c.remove(addItem(c, QStringLiteral("brief"))); },
         false,
         {"saved"}},
        {"an insert, then an edit",
         [](Store::ModelContext& c, Item*) {
             addItem(c, QStringLiteral("new"))->setTitle(QStringLiteral("renamed"));
         },
         true,
         {"renamed", "saved"}},
        {"an edit saved, then another edit",
         [](Store::ModelContext& c, Item* saved) {
             saved->setTitle(QStringLiteral("first"));
             // A fatal assertion works here because the lambda returns nothing. On failure it
             // leaves only the lambda, and the rest of the case still runs.
             ASSERT_TRUE(c.save().ok());
             saved->setTitle(QStringLiteral("second"));
         },
         true,
         {"second"}},
        {"a removal saved, then a new record",
         [](Store::ModelContext& c, Item* saved) {
             c.remove(saved);
             ASSERT_TRUE(c.save().ok());
             addItem(c, QStringLiteral("after"));
         },
         true,
         {"after"}},
    };
    FetchDescriptor<Item> byTitle;
    byTitle.sortBy = {{QStringLiteral("title"), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left, because the same file serves them all. The removals
        // are still pending when "saved" is inserted, and one save writes both, so each case
        // starts with exactly one row.
        for (Item* item : context().fetch<Item>())
            context().remove(item);
        Item* saved = addItem(context(), QStringLiteral("saved"));
        saveOrFail();

        c.changes(context(), saved);
        EXPECT_EQ(context().hasChanges(), c.pending);
        saveOrFail();
        EXPECT_FALSE(context().hasChanges());
        EXPECT_EQ(titles(reopen().fetch(byTitle)), c.titlesInTheFile);
    }
}

// One save binds the same statement row after row, with texts longer and shorter than the
// one before.
TEST_F(ModelContextTest, TextsOfEveryLengthSurviveOneSave)
{
    // Long and short texts alternate, with an empty one in the middle. If a binding kept the
    // length or the bytes of the row before, "ç" or "ab" would come back with remains of the
    // thousands of characters preceding it.
    const QStringList written{QString(5000, QLatin1Char('x')), QStringLiteral("ç"), QString(),
                              QStringLiteral("Relatório de atenção 🚀 ").repeated(200),
                              QStringLiteral("ab")};
    QList<qint64> rows;
    for (const QString& title : written) {
        Item* item = addItem(context(), title);
        // Cuts bytes, not characters: "ç" gives its two UTF-8 bytes, the empty title gives none
        // and the long ones give three. The payload therefore changes length from row to row as
        // the title does.
        item->setPayload(title.toUtf8().left(3));
        rows << item->rowId();
    }
    saveOrFail();

    auto& reread = reopen();
    for (qsizetype i = 0; i < written.size(); ++i) {
        const Item* item = reread.object<Item>(rows[i]);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->title(), written[i]) << i;
        EXPECT_EQ(item->payload(), written[i].toUtf8().left(3)) << i;
    }
}

TEST_F(ModelContextTest, InsertionStampsTheInstantsARecordWasMadeWithoutByTheContextsClock)
{
    const QDateTime start(QDate(2026, 3, 7), QTime(9, 30), QTimeZone::utc());
    Platform::ManualClock clock(start);
    // The context refers to this very clock, as the address comparison below checks, so advancing
    // it later changes what the context reads.
    context().setClock(clock);
    EXPECT_EQ(&context().clock(), &clock);

    auto* bare = addItem(context(), QStringLiteral("sem data"));
    auto dated = std::make_unique<Item>();
    dated->setCreatedAt(start.addDays(-2));
    auto* kept = context().insert(std::move(dated));
    // Moves the clock by 60 seconds between two inserts. The first item must keep 09:30 and the
    // later one get 09:31, which shows that the stamp is taken at the insertion and not at the
    // save.
    clock.advance(60);
    auto* later = addItem(context(), QStringLiteral("depois"));
    // An operation's own instant stands in for the clock, for what the record lacks alone.
    const QDateTime operation = start.addSecs(-3600);
    // The record has no instant of its own, so it takes the operation's, 08:30, although the clock
    // already stands at 09:31. The next record carries a date and keeps it, despite being inserted
    // with the same operation.
    auto* byOperation = context().insert(std::make_unique<Item>(), operation);
    auto datedToo = std::make_unique<Item>();
    datedToo->setCreatedAt(start.addDays(-3));
    auto* keptToo = context().insert(std::move(datedToo), operation);

    EXPECT_EQ(bare->createdAt(), start);
    EXPECT_EQ(kept->createdAt(), start.addDays(-2)) << "an instant the record carries is kept";
    EXPECT_EQ(later->createdAt(), start.addSecs(60));
    EXPECT_EQ(byOperation->createdAt(), operation);
    EXPECT_EQ(keptToo->createdAt(), start.addDays(-3));
    const qint64 bareRow = bare->rowId();
    const qint64 operationRow = byOperation->rowId();
    saveOrFail();
    Store::ModelContext& reopened = reopen();
    EXPECT_EQ(reopened.object<Item>(bareRow)->createdAt(), start);
    EXPECT_EQ(reopened.object<Item>(operationRow)->createdAt(), operation);
}

// Enough rows of one type that a save sends them in statements of several rows, with some
// left over, each pointing at a row written later in the same save.
TEST_F(ModelContextTest, ManyRecordsOfOneTypeRoundTripExactlyFromOneSave)
{
    constexpr int count = 301;
    const QDateTime created = QDateTime::fromMSecsSinceEpoch(1'780'000'000'123, Qt::UTC);
    Folder* folder = addFolder(context(), QStringLiteral("Pasta"));
    QList<Item*> items;
    for (int i = 0; i < count; ++i) {
        Item* item = addItem(context(), i % 7 ? QStringLiteral("Relatório %1 🚀").arg(i) : QString(),
                             i % 3 ? folder : nullptr);
        // The cast comes before the multiplication because the product leaves the 32-bit range
        // early: for i = 3 it is 3,000,000,021. The first item gets -50, so negative values are
        // covered too.
        item->setCount(qint64(i) * 1'000'000'007 - 50);
        item->setRatio(i / 8.0);
        item->setFlag(i % 2);
        item->setCreatedAt(created.addSecs(i));
        // Dates are missing where i is a multiple of 4 and notes where it is a multiple of 5, so
        // item 20 lacks both and item 21 has both. Neighbouring rows in one statement thus differ
        // in which values are null, and a value slipping into the next row would show.
        if (i % 4)
            item->setDueAt(created.addDays(i));
        if (i % 5)
            item->setNote(QStringLiteral("nota %1").arg(i));
        // Lengths run from 0 to 8 and the byte repeats the position: item 13 holds four bytes of
        // value 13, while item 18 holds none.
        item->setPayload(QByteArray(i % 9, char(i)));
        items << item;
    }
    // Pairs 0 with 1, 2 with 3 and so on up to 298 with 299. Item 300 has no follower, and the
    // bound on i + 1 leaves it without a parent.
    for (int i = 0; i + 1 < count; i += 2)
        items[i]->setParent(items[i + 1]);
    QList<qint64> rows;
    for (const Item* item : items)
        rows << item->rowId();
    saveOrFail();

    auto& reread = reopen();
    EXPECT_EQ(reread.fetchCount<Item>(), count);
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        const Item* item = reread.object<Item>(rows[i]);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->title(), i % 7 ? QStringLiteral("Relatório %1 🚀").arg(i) : QString());
        EXPECT_EQ(item->count(), qint64(i) * 1'000'000'007 - 50);
        EXPECT_DOUBLE_EQ(item->ratio(), i / 8.0);
        EXPECT_EQ(item->flag(), bool(i % 2));
        EXPECT_EQ(item->createdAt(), created.addSecs(i));
        EXPECT_EQ(item->dueAt(), i % 4 ? std::optional(created.addDays(i)) : std::nullopt);
        EXPECT_EQ(item->note(),
                  i % 5 ? std::optional(QStringLiteral("nota %1").arg(i)) : std::nullopt);
        EXPECT_EQ(item->payload(), QByteArray(i % 9, char(i)));
        EXPECT_EQ(item->folder() != nullptr, i % 3 != 0);
        const Item* parent = item->parent();
        if (i % 2 == 0 && i + 1 < count) {
            ASSERT_NE(parent, nullptr);
            EXPECT_EQ(parent->rowId(), rows[i + 1]);
        } else {
            EXPECT_EQ(parent, nullptr);
        }
    }
}

// Another program changes the count and the note of a saved row behind the context's back;
// a save then writes only the values the context itself changed, so those two stay as stored.
TEST_F(ModelContextTest, AnUpdateWritesOnlyTheValuesThatChanged)
{
    struct Case {
        const char* name;
        // Changes the item; calls `writeOutside` when the other program writes.
        std::function<void(Store::ModelContext&, Item&, Folder& second,
                           const std::function<void()>& writeOutside)>
            changes;
        // The row as it must stand after the last save. The count and note show the other
        // program's 42 and text unless the context itself had an unsaved change to that value.
        StoredItem inTheFile;
    };
    const QString outside = QStringLiteral("por fora");
    const QList<Case> cases{
        {"an attribute",
         [](auto&, Item& item, Folder&, const auto& writeOutside) {
             writeOutside();
             item.setTitle(QStringLiteral("renomeado"));
         },
         {"renomeado", 42, outside, true, "primeira"}},
        {"an attribute cleared",
         [](auto&, Item& item, Folder&, const auto& writeOutside) {
             writeOutside();
             item.setDueAt(std::nullopt);
         },
         {"salvo", 42, outside, false, "primeira"}},
        {"a reference",
         [](auto&, Item& item, Folder& second, const auto& writeOutside) {
             writeOutside();
             item.setFolder(&second);
         },
         {"salvo", 42, outside, true, "segunda"}},
        {"a change saved before",
         [](Store::ModelContext& c, Item& item, Folder&, const auto& writeOutside) {
             // This count is saved before the other program writes 42. Once saved it is no longer
             // a change, so the later save for the title must not write 3 over the 42.
             item.setCount(3);
             ASSERT_TRUE(c.save().ok());
             writeOutside();
             item.setTitle(QStringLiteral("renomeado"));
         },
         {"renomeado", 42, outside, true, "primeira"}},
        {"a change rolled back",
         [](Store::ModelContext& c, Item& item, Folder&, const auto& writeOutside) {
             // The rollback must also forget that the note was touched. Otherwise the save for the
             // title would write the old note over the one from outside.
             item.setNote(QStringLiteral("descartada"));
             c.rollback();
             writeOutside();
             item.setTitle(QStringLiteral("renomeado"));
         },
         {"renomeado", 42, outside, true, "primeira"}},
        {"a change whose save failed",
         [](Store::ModelContext& c, Item& item, Folder&, const auto& writeOutside) {
             writeOutside();
             // The failed save must keep the count marked as changed, so the next save writes 5
             // over the 42. The note was not changed by the context and keeps the outside text.
             item.setCount(5);
             c.failNextSave(QString());
             ASSERT_FALSE(c.save().ok());
         },
         {"salvo", 5, outside, true, "primeira"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folder* first = addFolder(context(), QStringLiteral("primeira"));
        Folder* second = addFolder(context(), QStringLiteral("segunda"));
        Item* item = addItem(context(), QStringLiteral("salvo"), first);
        item->setCount(1);
        item->setNote(QStringLiteral("nota"));
        item->setDueAt(QDateTime::fromMSecsSinceEpoch(1'780'000'000'000, Qt::UTC));
        const qint64 row = item->rowId();
        saveOrFail();

        // Writes through a separate connection after the item is saved, so the context still holds
        // the old count and note in memory. Opening without the create flag makes a wrong path
        // fail instead of starting an empty database.
        const auto writeOutside = [&] {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(storePath()).constData(), &db,
                                      SQLITE_OPEN_READWRITE, nullptr),
                      SQLITE_OK);
            const QByteArray sql = QStringLiteral("UPDATE \"Item\" SET \"count\" = 42, \"note\" = "
                                                  "'%1' WHERE \"_pk\" = %2")
                                       .arg(outside)
                                       .arg(row)
                                       .toUtf8();
            EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close_v2(db);
        };
        c.changes(context(), *item, *second, writeOutside);
        saveOrFail();

        const Item* stored = reopen().object<Item>(row);
        ASSERT_NE(stored, nullptr);
        ASSERT_NE(stored->folder(), nullptr);
        // The extra parentheses keep the commas inside the braces from being read as separate
        // macro arguments. The object comes from a reopened store, because the earlier context
        // would show its own values in memory and not the file's.
        EXPECT_EQ((StoredItem{stored->title(), stored->count(), stored->note(),
                              stored->dueAt().has_value(), stored->folder()->name()}),
                  c.inTheFile);
    }
}

// Enough changed rows that a save writes them in statements of several rows: runs that changed
// different columns, a run cut short, rows whose ids follow one another and rows with gaps
// between them, and rows another program deleted behind the context's back. The file ends as
// single updates of the changed columns leave it: a deleted row stays deleted, and the values
// only the other program wrote stay as it wrote them.
TEST_F(ModelContextTest, ManyChangedRowsAreWrittenAsSingleUpdatesWriteThem)
{
    constexpr int count = 300;
    Folder* first = addFolder(context(), QStringLiteral("primeira"));
    Folder* second = addFolder(context(), QStringLiteral("segunda"));
    const QDateTime due = QDateTime::fromMSecsSinceEpoch(1'780'000'000'000, Qt::UTC);
    QList<Item*> items;
    QList<qint64> rows;
    for (int i = 0; i < count; ++i) {
        Item* item = addItem(context(), QStringLiteral("salvo %1").arg(i), first);
        item->setDueAt(due);
        items << item;
        rows << item->rowId();
    }
    saveOrFail();

    // Positions chosen to fall in different runs: 10 among the rows that change only the title,
    // 230 among those that change title and ratio, and 299 at the very end. All three are also
    // edited below, so the save does try to update rows that are gone.
    const QSet<int> deletedOutside{10, 230, 299};
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(storePath()).constData(), &db,
                              SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "UPDATE \"Item\" SET \"count\" = 42, \"note\" = 'por fora'", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    for (const int i : deletedOutside) {
        const QByteArray sql =
            "DELETE FROM \"Item\" WHERE \"_pk\" = " + QByteArray::number(rows[i]);
        EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    sqlite3_close_v2(db);

    // By position: the title alone, with some rows left as they were; a reference and an
    // instant cleared; the title and a number.
    const auto kindOf = [](int i) { return i < 150 ? (i % 10 == 3 ? -1 : 0) : i < 220 ? 1 : 2; };
    // Positions 0 to 149 change the title, except 3, 13 and so on to 143, which stay untouched and
    // break the ids into short runs. Positions 150 to 219 change folder and due date, and 220 to
    // 299 title and ratio, so the set of changed columns switches twice within one save.
    for (int i = 0; i < count; ++i) {
        if (kindOf(i) < 0)
            continue;
        if (kindOf(i) == 1) {
            items[i]->setFolder(second);
            items[i]->setDueAt(std::nullopt);
        } else {
            items[i]->setTitle(QStringLiteral("Relatório %1 🚀").arg(i));
        }
        if (kindOf(i) == 2)
            items[i]->setRatio(i / 4.0);
    }
    saveOrFail();

    auto& reread = reopen();
    EXPECT_EQ(reread.fetchCount<Item>(), count - deletedOutside.size());
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        const Item* item = reread.object<Item>(rows[i]);
        // A deleted row must stay absent. Writing the changes as an insert that replaces on
        // conflict would bring it back with the context's values.
        if (deletedOutside.contains(i)) {
            EXPECT_EQ(item, nullptr);
            continue;
        }
        ASSERT_NE(item, nullptr);
        ASSERT_NE(item->folder(), nullptr);
        EXPECT_EQ(
            (StoredItem{item->title(), item->count(), item->note(), item->dueAt().has_value(),
                        item->folder()->name()}),
            (StoredItem{kindOf(i) == 1 || kindOf(i) < 0 ? QStringLiteral("salvo %1").arg(i)
                                                        : QStringLiteral("Relatório %1 🚀").arg(i),
                        42, QStringLiteral("por fora"), kindOf(i) != 1,
                        kindOf(i) == 1 ? QStringLiteral("segunda") : QStringLiteral("primeira")}));
        // Rows whose ratio was not set must still hold the value a new item starts with, which
        // shows that a statement covering several rows did not fill in a column those rows had not
        // changed.
        EXPECT_DOUBLE_EQ(item->ratio(), kindOf(i) == 2 ? i / 4.0 : Item().ratio());
    }
}

// Another program takes a row id the context hands out next; the save that reaches it fails and
// leaves the file as it was, rows written before the clash and other changes of the save
// included, and the connection takes the next save as usual.
TEST_F(ModelContextTest, ASaveThatClashesOnARowIdWritesNothingOfItself)
{
    Item* kept = addItem(context(), QStringLiteral("salvo"));
    saveOrFail();
    // The context does not know that this id is taken. If ids follow one another, the 30th of the
    // new items, "novo 29", is the one that meets it, after 29 rows that could have been written.
    const qint64 taken = kept->rowId() + 30; // amid the first statement of several rows
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(storePath()).constData(), &db,
                              SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    const QByteArray sql = "INSERT INTO \"Item\" (\"_pk\", \"title\") VALUES (" +
                           QByteArray::number(taken) + ", 'por fora')";
    EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close_v2(db);

    // An update in the same save as the failing inserts. The final list still has "salvo", so this
    // change must be undone in the file along with the new rows.
    kept->setTitle(QStringLiteral("renomeado"));
    for (int i = 0; i < 100; ++i)
        addItem(context(), QStringLiteral("novo %1").arg(i));
    const auto saved = context().save();
    ASSERT_FALSE(saved.ok());
    EXPECT_TRUE(
        saved.error().message.startsWith(QStringLiteral("As alterações não puderam ser salvas")));
    // The failure affects the file alone: the rename and the 100 inserts stay pending until the
    // rollback below drops them.
    EXPECT_TRUE(context().hasChanges());

    context().rollback();
    // Saving one more item shows that no transaction was left open by the failure. Its id lies
    // beyond those already spent, so it does not meet the row written from outside.
    addItem(context(), QStringLiteral("depois"));
    saveOrFail();
    QStringList titles;
    for (const Item* item : reopen().fetch(FetchDescriptor<Item>{}))
        titles << item->title();
    titles.sort();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("depois"), QStringLiteral("por fora"),
                                   QStringLiteral("salvo")}));
}
