#include "StoreFixture.h"

#include "PinnedThread.h"
#include "Platform/Async/WorkAhead.h"
#include "Platform/Store/EntityBuilder.h"
#include "TestWait.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <atomic>
#include <mutex>
#include <new>
#include <set>
#include <sqlite3.h>
#include <thread>

using Store::Condition;
using Store::FetchDescriptor;

namespace {

const QDateTime firstInstant = QDateTime::fromMSecsSinceEpoch(1'780'000'000'000, Qt::UTC);

// Every stored value of an item and where its references point, as one line.
QString described(const Item* item)
{
    const auto instant = [](const std::optional<QDateTime>& at) {
        return at ? QString::number(at->toMSecsSinceEpoch()) : QStringLiteral("-");
    };
    const auto row = [](const Store::PersistentModel* record) {
        return record ? QString::number(record->rowId()) : QStringLiteral("-");
    };
    return QStringList{QString::number(item->rowId()),
                       item->title(),
                       QString::number(item->count()),
                       QString::number(item->ratio(), 'g', 17),
                       QString::number(item->flag()),
                       instant(item->createdAt()),
                       instant(item->dueAt()),
                       item->note() ? QLatin1Char('"') + *item->note() + QLatin1Char('"')
                                    : QStringLiteral("(none)"),
                       QString::fromLatin1(item->payload().toHex()),
                       row(item->folder()),
                       row(item->parent())}
        .join(QLatin1Char('|'));
}

QStringList described(const QList<Item*>& items)
{
    QStringList lines;
    for (const Item* item : items)
        lines << described(item);
    return lines;
}

FetchDescriptor<Item> everyItemByTitle()
{
    return {.sortBy = {{"title", true}}};
}

// A record whose reading throws once, on the row named, as a failed allocation would.
class Brittle final : public Store::PersistentModel {
public:
    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }

    QString title() const { return m_title; }
    void setTitle(const QString& v) { assign(m_title, v); }

    static inline std::atomic<qint64> throwingRow{0};
    // The threads that read a record's title, while `countReaders` is set.
    static inline std::atomic<bool> countReaders{false};
    static inline std::mutex readersGuard;
    static inline std::set<std::thread::id> readers;

private:
    QString m_title;
};

const Store::EntityDescription& Brittle::entity()
{
    static const Store::EntityDescription e = [] {
        Store::EntityDescription built =
            Store::EntityBuilder<Brittle>("Brittle").attribute("title", &Brittle::m_title).build();
        Store::AttributeDescription& title = built.attributes.front();
        title.read = [read = title.read](Store::PersistentModel& record,
                                         const Store::SqlStatement& row, int column) {
            qint64 rowId = record.rowId();
            if (throwingRow.compare_exchange_strong(rowId, 0))
                throw std::bad_alloc();
            if (countReaders) {
                const std::lock_guard held(readersGuard);
                readers.insert(std::this_thread::get_id());
            }
            read(record, row, column);
        };
        return built;
    }();
    return e;
}

} // namespace

class ModelContextPrefetchTest : public StoreFixture {
protected:
    // Items of every kind of value: empty and repeated texts, none and empty notes, dates and
    // none, blobs, references to folders and to other items, ties in the sort keys.
    void SetUp() override { fill(); }

    // A new file with those items, for the next case.
    void refill()
    {
        m_container.reset();
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(storePath() + QLatin1String(suffix));
        fill();
    }

    void fill()
    {
        Folder* folders[2] = {nullptr, nullptr};
        for (int i = 0; i < 2; ++i) {
            auto folder = std::make_unique<Folder>();
            folder->setName(QStringLiteral("Pasta %1").arg(i));
            folders[i] = context().insert(std::move(folder));
        }
        const QStringList titles{QStringLiteral("Revisão «ç» 🚀"), QString(),
                                 QStringLiteral("Pagar o aluguel"),
                                 QStringLiteral("Pagar o aluguel"), QStringLiteral("Ligar")};
        Item* previous = nullptr;
        for (int i = 0; i < 60; ++i) {
            auto item = std::make_unique<Item>();
            item->setTitle(titles[i % titles.size()] +
                           (i % 7 == 0 ? QString() : QString::number(i % 4)));
            item->setCount(i % 3 == 0 ? -9'000'000'000 + i : i % 11);
            item->setRatio(i / 7.0);
            item->setFlag(i % 2 == 0);
            item->setCreatedAt(firstInstant.addSecs(60 * (i % 5)));
            if (i % 2)
                item->setDueAt(firstInstant.addDays(i));
            if (i % 3 == 1)
                item->setNote(QString());
            else if (i % 3 == 2)
                item->setNote(QStringLiteral("nota %1").arg(i % 4));
            if (i % 4 == 0)
                item->setPayload(QByteArray("\0\x01\xff", 3) + QByteArray::number(i));
            item->setFolder(i % 3 == 0 ? nullptr : folders[i % 2]);
            item->setParent(i % 5 == 0 ? previous : nullptr);
            previous = context().insert(std::move(item));
        }
        saveOrFail();
        m_container.reset();
    }

    // What a fetch with `descriptor` gives on the file opened again.
    QStringList plainFetch(const FetchDescriptor<Item>& descriptor)
    {
        return described(reopen().fetch(descriptor));
    }
};

// The fetch that takes the records read ahead gives what a plain fetch gives: the same rows in
// the same order with the same values, the records already loaded kept, the references and
// the lists followed, and an edit saved; read by one worker or shared by two.
TEST_F(ModelContextPrefetchTest, TheRecordsReadAheadAreThoseAPlainFetchReads)
{
    struct Case {
        const char* name;
        FetchDescriptor<Item> descriptor;
    };
    const Case cases[] = {
        {"either of two conditions, newest first, a predicate",
         {.conditions = {Condition::anyOf(
              {{Condition::compare(QStringLiteral("count"), Condition::Op::greaterOrEqual, 5)},
               {Condition::is(QStringLiteral("note"), QVariant())}})},
          .predicate = [](const Item& item) { return !item.flag() || item.dueAt(); },
          .sortBy = {{"createdAt", false}}}},
        {"by title, ties broken by the ratio",
         {.sortBy = {{"title", true}},
          .lessThan = [](const Item& a, const Item& b) { return a.ratio() > b.ratio(); }}},
        {"the first five by count, then due date",
         {.sortBy = {{"count", true}, {"dueAt", true}}, .fetchLimit = 5}},
        {"a date range and none, by row",
         {.conditions = {Condition::compare(QStringLiteral("dueAt"), Condition::Op::less,
                                            firstInstant.addDays(30))}}},
        {"the one row of a count",
         {.conditions = {Condition::is(QStringLiteral("count"), qint64(-9'000'000'000))}}},
        {"the rows of even and of odd counts alike",
         {.conditions = {Condition::compare(QStringLiteral("count"), Condition::Op::greater, 0)},
          .sortBy = {{"flag", false}, {"createdAt", true}}}},
    };
    for (const int workers : {1, 2})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << workers << " workers");
            m_readAheadWorkers = workers;
            const QStringList expected = plainFetch(c.descriptor);
            ASSERT_FALSE(expected.isEmpty());

            Store::ModelContext& ahead = reopen();
            ahead.prefetch(c.descriptor);
            const qint64 loadedRow = expected.last().section(QLatin1Char('|'), 0, 0).toLongLong();
            Item* loaded = ahead.object<Item>(loadedRow);
            const QList<Item*> found = ahead.fetch(c.descriptor);
            EXPECT_EQ(ahead.prefetchesTaken(), 1);
            EXPECT_EQ(described(found), expected);
            ASSERT_FALSE(found.isEmpty());
            EXPECT_EQ(found.last(), loaded) << "one record per row";
            EXPECT_EQ(ahead.object<Item>(found.first()->rowId()), found.first());
            for (Item* item : found) {
                if (Folder* folder = item->folder())
                    EXPECT_TRUE(folder->items().contains(item)) << described(item).toStdString();
            }

            found.first()->setTitle(QStringLiteral("Editado depois"));
            ASSERT_TRUE(ahead.save().ok());
            // Read before reopening, which frees the records.
            const qint64 editedRow = found.first()->rowId();
            EXPECT_EQ(reopen().object<Item>(editedRow)->title(), QStringLiteral("Editado depois"));
            refill();
        }
}

// The first rows read ahead are the first a plain fetch of the same conditions and order
// gives, before any predicate: ties broken by the row, none first going up and last going down,
// fewer when there are fewer. They are taken once, and answer no fetch of every row.
TEST_F(ModelContextPrefetchTest, TheFirstRowsReadAheadBeginAPlainFetch)
{
    struct Case {
        const char* name;
        FetchDescriptor<Item> descriptor;
        int count;
    };
    const Case cases[] = {
        {"either of two conditions, newest first, five instants for sixty rows",
         {.conditions = {Condition::anyOf(
              {{Condition::compare(QStringLiteral("count"), Condition::Op::greaterOrEqual, 5)},
               {Condition::is(QStringLiteral("note"), QVariant())}})},
          .predicate = [](const Item& item) { return item.flag(); },
          .sortBy = {{"createdAt", false}}},
         7},
        {"flagged, and any of three overlapping conditions, by count then newest, ties",
         {.conditions = {Condition::is(QStringLiteral("flag"), true),
                         Condition::anyOf(
                             {{Condition::compare(QStringLiteral("count"), Condition::Op::less, 4)},
                              {Condition::is(QStringLiteral("note"), QVariant())},
                              {Condition::compare(QStringLiteral("createdAt"), Condition::Op::less,
                                                  firstInstant.addSecs(120)),
                               Condition::relatedTo(QStringLiteral("parent"), nullptr)}})},
          .sortBy = {{"count", true}, {"createdAt", false}}},
         12},
        {"flagged first, then by due date, none first",
         {.sortBy = {{"flag", false}, {"dueAt", true}}},
         20},
        {"latest due first, none last", {.sortBy = {{"dueAt", false}}}, 40},
        {"by count, more asked than there are", {.sortBy = {{"count", true}}}, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FetchDescriptor<Item> unfiltered = c.descriptor;
        unfiltered.predicate = {};
        const QStringList expected = plainFetch(unfiltered).mid(0, c.count);
        ASSERT_FALSE(expected.isEmpty());

        Store::ModelContext& ahead = reopen();
        ahead.prefetchFirst(c.descriptor, c.count);
        EXPECT_EQ(ahead.takeFirstPrefetched(c.descriptor, c.count + 1), std::nullopt)
            << "another count is another read";
        const std::optional<QList<Item*>> first = ahead.takeFirstPrefetched(c.descriptor, c.count);
        ASSERT_TRUE(first.has_value());
        EXPECT_EQ(described(*first), expected);
        EXPECT_EQ(ahead.object<Item>(first->first()->rowId()), first->first());
        EXPECT_EQ(ahead.takeFirstPrefetched(c.descriptor, c.count), std::nullopt) << "taken once";
        EXPECT_EQ(ahead.prefetchesTaken(), 1);

        const QStringList whole = plainFetch(c.descriptor);
        Store::ModelContext& both = reopen();
        both.prefetchFirst(c.descriptor, c.count);
        both.prefetch(c.descriptor);
        EXPECT_EQ(described(both.fetch(c.descriptor)), whole);
        EXPECT_EQ(both.prefetchesTaken(), 1) << "the whole read, not the first rows";
        EXPECT_TRUE(both.takeFirstPrefetched(c.descriptor, c.count).has_value());
    }

    // A text sorts by collation, which the file does not share: nothing is read ahead.
    Store::ModelContext& context = reopen();
    context.prefetchFirst(everyItemByTitle(), 5);
    EXPECT_EQ(context.takeFirstPrefetched(everyItemByTitle(), 5), std::nullopt);
    // Nor is what a save may have made out of date handed out.
    const FetchDescriptor<Item> byCount{.sortBy = {{"count", true}}};
    context.prefetchFirst(byCount, 5);
    context.fetch(byCount).first()->setTitle(QStringLiteral("Salva antes"));
    ASSERT_TRUE(context.save().ok());
    EXPECT_EQ(context.takeFirstPrefetched(byCount, 5), std::nullopt);
}

// The lists read with the first rows are those each record's first use of them reads, in the
// context's state when they are taken: the records already loaded kept, an item moved, removed
// or inserted in memory where it is now, a list already read kept. Taken with the rows, they are
// not read again: a later commit of another connection does not reach them.
TEST_F(ModelContextPrefetchTest, TheListsReadWithTheFirstRowsAreThoseTheirFirstUseReads)
{
    const auto listed = [](const QList<Folder*>& folders) {
        QStringList lines;
        for (const Folder* folder : folders)
            for (const Item* item : folder->items())
                lines << folder->name() + QLatin1String(" > ") + described(item);
        return lines;
    };
    struct Case {
        const char* name;
        std::function<void(Store::ModelContext&)> meanwhile;
    };
    const Case cases[] = {
        {"nothing else", [](Store::ModelContext&) {}},
        {"items loaded first",
         [](Store::ModelContext& context) {
             context.fetch(FetchDescriptor<Item>{
                 .conditions = {Condition::is(QStringLiteral("count"), qint64(1))}});
         }},
        {"an item moved to the first folder, another removed, a third inserted",
         [](Store::ModelContext& context) {
             const QList<Item*> items = context.fetch(FetchDescriptor<Item>{});
             Folder* first = context.fetch(FetchDescriptor<Folder>{}).first();
             items[2]->setFolder(first);
             context.remove(items[4]);
             auto added = std::make_unique<Item>();
             added->setTitle(QStringLiteral("Inserida na memória"));
             added->setFolder(first);
             context.insert(std::move(added), firstInstant);
         }},
        {"the first folder's list already read",
         [](Store::ModelContext& context) {
             context.fetch(FetchDescriptor<Folder>{}).first()->items();
         }},
    };
    const FetchDescriptor<Folder> byRow{};
    const QString file = storePath();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store::ModelContext& plain = reopen();
        c.meanwhile(plain);
        const QStringList expected = listed(plain.fetch(byRow));
        ASSERT_GT(expected.size(), 30);
        plain.rollback();

        Store::ModelContext& ahead = reopen();
        ahead.prefetchFirst(byRow, 5, Platform::WorkAhead::Urgency::soon,
                            {QStringLiteral("items"), QStringLiteral("noSuchList")});
        c.meanwhile(ahead);
        const std::optional<QList<Folder*>> first = ahead.takeFirstPrefetched(byRow, 5);
        ASSERT_TRUE(first.has_value());
        ASSERT_EQ(first->size(), 2);
        sqlite3* other = nullptr;
        ASSERT_EQ(
            sqlite3_open_v2(file.toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr),
            SQLITE_OK);
        EXPECT_EQ(
            sqlite3_exec(other, "UPDATE \"Item\" SET \"folder\" = NULL", nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(other);
        EXPECT_EQ(listed(*first), expected);
        ahead.rollback();
        refill();
    }

    // A list of the records' own model: the items among the first that are children of others
    // are those same records.
    const FetchDescriptor<Item> byCount{.sortBy = {{"count", true}}};
    QStringList expected;
    for (const Item* item : reopen().fetch(byCount).mid(0, 30))
        for (const Item* child : item->children())
            expected << described(item) + QLatin1String(" > ") + described(child);
    ASSERT_FALSE(expected.isEmpty());
    Store::ModelContext& ahead = reopen();
    ahead.prefetchFirst(byCount, 30, Platform::WorkAhead::Urgency::soon,
                        {QStringLiteral("children")});
    const std::optional<QList<Item*>> first = ahead.takeFirstPrefetched(byCount, 30);
    ASSERT_TRUE(first.has_value());
    QStringList found;
    for (const Item* item : *first)
        for (const Item* child : item->children()) {
            found << described(item) + QLatin1String(" > ") + described(child);
            EXPECT_EQ(ahead.object<Item>(child->rowId()), child);
        }
    EXPECT_EQ(found, expected);
}

// What was read ahead is thrown away when it may differ from the file or from the context's
// own records (a save, another connection's commit, a record of the model waiting to be
// saved): the fetch then reads as a plain one does in that state. A fetch that asks for
// something else leaves it for the one it was read for.
TEST_F(ModelContextPrefetchTest, ReadAheadRecordsThatMayBeOutOfDateAreNotTaken)
{
    struct Case {
        const char* name;
        std::function<void(Store::ModelContext&)> meanwhile;
        QString visible; // a title the fetch must show, if any
    };
    const QString file = storePath();
    const Case cases[] = {
        {"the context saved",
         [](Store::ModelContext& context) {
             auto item = std::make_unique<Item>();
             item->setTitle(QStringLiteral("Salva no meio"));
             context.insert(std::move(item));
             ASSERT_TRUE(context.save().ok());
         },
         QStringLiteral("Salva no meio")},
        {"another connection committed",
         [file](Store::ModelContext&) {
             sqlite3* other = nullptr;
             ASSERT_EQ(
                 sqlite3_open_v2(file.toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr),
                 SQLITE_OK);
             EXPECT_EQ(sqlite3_exec(other,
                                    "UPDATE \"Item\" SET \"title\" = 'Mudada por fora' "
                                    "WHERE \"_pk\" = (SELECT max(\"_pk\") FROM \"Item\")",
                                    nullptr, nullptr, nullptr),
                       SQLITE_OK);
             sqlite3_close(other);
         },
         QStringLiteral("Mudada por fora")},
        {"an item waits to be inserted",
         [](Store::ModelContext& context) {
             auto item = std::make_unique<Item>();
             item->setTitle(QStringLiteral("Ainda não salva"));
             context.insert(std::move(item));
         },
         QStringLiteral("Ainda não salva")},
        {"an item waits to be saved with a new title",
         [](Store::ModelContext& context) {
             context.fetch<Item>().first()->setTitle(QStringLiteral("Editada na memória"));
         },
         QStringLiteral("Editada na memória")},
        {"an item waits to be removed",
         [](Store::ModelContext& context) { context.remove(context.fetch<Item>().first()); },
         QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store::ModelContext& context = reopen();
        context.prefetch(everyItemByTitle());
        c.meanwhile(context);
        const QList<Item*> found = context.fetch(everyItemByTitle());
        EXPECT_EQ(context.prefetchesTaken(), 0);
        EXPECT_EQ(found, context.fetch(everyItemByTitle()));
        if (!c.visible.isEmpty())
            EXPECT_TRUE(std::any_of(found.cbegin(), found.cend(),
                                    [&](const Item* item) { return item->title() == c.visible; }));
        refill();
    }

    Store::ModelContext& context = reopen();
    context.prefetch(everyItemByTitle());
    FetchDescriptor<Item> byCount{.sortBy = {{"count", true}}};
    EXPECT_EQ(context.fetch(byCount).size(), 60);
    EXPECT_EQ(context.prefetchesTaken(), 0) << "another order is another fetch";
    EXPECT_EQ(described(context.fetch(everyItemByTitle())), plainFetch(everyItemByTitle()));

    // A save of items leaves the folders read ahead to be taken: they point at no item.
    const FetchDescriptor<Folder> byName{.sortBy = {{"name", true}}};
    const auto names = [](const QList<Folder*>& folders) {
        QStringList result;
        for (const Folder* folder : folders)
            result << folder->name() + QLatin1Char('|') + QString::number(folder->rowId());
        return result;
    };
    const QStringList folders = names(reopen().fetch(byName));
    Store::ModelContext& saving = reopen();
    saving.prefetch(byName);
    saving.fetch(FetchDescriptor<Item>{.fetchLimit = 1}).first()->setCount(7);
    ASSERT_TRUE(saving.save().ok());
    EXPECT_EQ(names(saving.fetch(byName)), folders);
    EXPECT_EQ(saving.prefetchesTaken(), 1);
}

// The digest worked out on the worker is that of the records the fetch then takes; none once
// what was read may be out of date, or for a store in memory, which reads nothing ahead.
TEST_F(ModelContextPrefetchTest, AReadAheadsDigestIsThatOfTheRecordsItLeavesForTheFetch)
{
    const auto titles = [](const auto& items) {
        QStringList result;
        for (const Item* item : items)
            result << item->title();
        return result;
    };
    const QStringList expected = titles(reopen().fetch(everyItemByTitle()));
    ASSERT_FALSE(expected.isEmpty());
    {
        Store::ModelContext& context = reopen();
        context.prefetchDigested(everyItemByTitle(), Platform::WorkAhead::Urgency::soon, titles);
        EXPECT_EQ(context.prefetchedDigest<QStringList>(everyItemByTitle()), expected);
        EXPECT_EQ(context.prefetchedDigest<QStringList>(everyItemByTitle()), expected)
            << "asked again";
        EXPECT_EQ(context.prefetchedDigest<int>(everyItemByTitle()), std::nullopt)
            << "another type";
        EXPECT_EQ(titles(context.fetch(everyItemByTitle())), expected);
        EXPECT_EQ(context.prefetchesTaken(), 1);
        EXPECT_EQ(context.prefetchedDigest<QStringList>(everyItemByTitle()), std::nullopt)
            << "taken with the records";
    }
    {
        Store::ModelContext& context = reopen();
        context.prefetchDigested(everyItemByTitle(), Platform::WorkAhead::Urgency::soon, titles);
        context.fetch<Item>().first()->setTitle(QStringLiteral("Editada na memória"));
        EXPECT_EQ(context.prefetchedDigest<QStringList>(everyItemByTitle()), std::nullopt)
            << "an item waits to be saved";
    }
    {
        Store::ModelContext& context = reopen();
        context.prefetchDigested(everyItemByTitle(), Platform::WorkAhead::Urgency::soon, titles);
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open_v2(storePath().toUtf8().constData(), &other, SQLITE_OPEN_READWRITE,
                                  nullptr),
                  SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(other, "UPDATE \"Item\" SET \"title\" = 'Mudada por fora'", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(other);
        EXPECT_EQ(context.prefetchedDigest<QStringList>(everyItemByTitle()), std::nullopt)
            << "another connection committed";
    }
    Store::StoreConfiguration inMemory;
    inMemory.inMemory = true;
    auto opened = Store::ModelContainer::open(currentTestSchema(), inMemory);
    ASSERT_TRUE(opened.ok());
    Store::ModelContext& memory = opened.value()->mainContext();
    memory.prefetchDigested(everyItemByTitle(), Platform::WorkAhead::Urgency::soon, titles);
    EXPECT_EQ(memory.prefetchedDigest<QStringList>(everyItemByTitle()), std::nullopt);
}

// A worker that cannot open its connection, and a store in memory (which reads nothing
// ahead), leave the fetch to read as it always does.
TEST_F(ModelContextPrefetchTest, AFetchWhoseReadAheadCouldNotRunReadsThePlainWay)
{
    const QStringList expected = plainFetch(everyItemByTitle());
    Store::ModelContext& context = reopen();
    // The open connection still reads the file; a new one finds nothing at its path.
    ASSERT_TRUE(QFile::remove(storePath()));
    context.prefetch(everyItemByTitle());
    EXPECT_EQ(described(context.fetch(everyItemByTitle())), expected);
    EXPECT_EQ(context.prefetchesTaken(), 0);

    Store::StoreConfiguration inMemory;
    inMemory.inMemory = true;
    auto opened = Store::ModelContainer::open(currentTestSchema(), inMemory);
    ASSERT_TRUE(opened.ok());
    Store::ModelContext& memory = opened.value()->mainContext();
    memory.insert(std::make_unique<Item>())->setTitle(QStringLiteral("Na memória"));
    ASSERT_TRUE(memory.save().ok());
    memory.prefetch(everyItemByTitle());
    EXPECT_EQ(titles(memory.fetch(everyItemByTitle())), QStringList{QStringLiteral("Na memória")});
    EXPECT_EQ(memory.prefetchesTaken(), 0);
}

// A worker that throws part way through its rows, alone or in either share, leaves nothing to
// take: the fetch reads the plain way and finds every row.
TEST_F(ModelContextPrefetchTest, AReadAheadWhoseWorkerThrowsIsNotTaken)
{
    static const Store::Schema schema({&Brittle::entity()}, QStringLiteral("1"));
    Store::StoreConfiguration file{m_folder.file(QStringLiteral("brittle.store"))};
    QStringList expected;
    {
        auto opened = Store::ModelContainer::open(schema, file);
        ASSERT_TRUE(opened.ok());
        Store::ModelContext& filling = opened.value()->mainContext();
        for (int i = 0; i < 40; ++i) {
            const QString title = QStringLiteral("Tarefa %1").arg(i, 2, 10, QLatin1Char('0'));
            filling.insert(std::make_unique<Brittle>())->setTitle(title);
            expected << title;
        }
        ASSERT_TRUE(filling.save().ok());
    }
    const FetchDescriptor<Brittle> byTitle{.sortBy = {{"title", true}}};
    for (const int workers : {1, 2})
        for (const qint64 row : {qint64(8), qint64(27)}) {
            SCOPED_TRACE(testing::Message() << "row " << row << ", " << workers << " workers");
            file.readAheadWorkers = workers;
            auto opened = Store::ModelContainer::open(schema, file);
            ASSERT_TRUE(opened.ok());
            Store::ModelContext& context = opened.value()->mainContext();
            Brittle::throwingRow = row;
            context.prefetch(byTitle);
            QStringList found;
            for (const Brittle* record : context.fetch(byTitle))
                found << record->title();
            EXPECT_EQ(Brittle::throwingRow, 0) << "the worker read the row";
            EXPECT_EQ(context.prefetchesTaken(), 0);
            EXPECT_EQ(found, expected);
        }
}

// The rows are read on as many workers as the store was told, none of them the context's thread.
TEST_F(ModelContextPrefetchTest, AReadAheadRunsOnAsManyWorkersAsTheStoreWasTold)
{
    static const Store::Schema schema({&Brittle::entity()}, QStringLiteral("1"));
    Store::StoreConfiguration file{m_folder.file(QStringLiteral("readers.store"))};
    {
        auto opened = Store::ModelContainer::open(schema, file);
        ASSERT_TRUE(opened.ok());
        for (int i = 0; i < 40; ++i)
            opened.value()->mainContext().insert(std::make_unique<Brittle>());
        ASSERT_TRUE(opened.value()->mainContext().save().ok());
    }
    const FetchDescriptor<Brittle> byRow{};
    for (const int workers : {1, 2}) {
        SCOPED_TRACE(testing::Message() << workers << " workers");
        file.readAheadWorkers = workers;
        auto opened = Store::ModelContainer::open(schema, file);
        ASSERT_TRUE(opened.ok());
        Store::ModelContext& context = opened.value()->mainContext();
        Brittle::readers.clear();
        Brittle::countReaders = true;
        context.prefetch(byRow);
        EXPECT_EQ(context.fetch(byRow).size(), 40);
        Brittle::countReaders = false;
        EXPECT_EQ(context.prefetchesTaken(), 1);
        EXPECT_EQ(Brittle::readers.size(), size_t(workers));
        EXPECT_EQ(Brittle::readers.count(std::this_thread::get_id()), 0u);
    }
}

// Closing the store before anything took the read, or saving while it was under way, waits
// for the workers (one or two a read): every worker begun is joined and the file reads whole
// afterwards.
TEST_F(ModelContextPrefetchTest, ClosingOrSavingBeforeTheReadIsTakenWaitsForTheWorkers)
{
    const QStringList expected = plainFetch(everyItemByTitle());
    m_container.reset();
    const int workersBefore = Platform::WorkAhead::unjoined();
    for (const int workers : {1, 2})
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(testing::Message() << "round " << round << ", " << workers << " workers");
            m_readAheadWorkers = workers;
            context().prefetch(everyItemByTitle());
            context().prefetch(FetchDescriptor<Item>{.sortBy = {{"count", true}}});
            // Each read's worker, and the second it may start, unless that one is done or not yet
            // begun.
            const int begun = Platform::WorkAhead::unjoined() - workersBefore;
            EXPECT_GE(begun, 2);
            EXPECT_LE(begun, 2 * workers);
            m_container.reset();
            EXPECT_EQ(Platform::WorkAhead::unjoined(), workersBefore);
        }
    context().prefetch(everyItemByTitle());
    context().fetch<Folder>().first()->setName(QStringLiteral("Renomeada"));
    saveOrFail();
    EXPECT_EQ(Platform::WorkAhead::unjoined(), workersBefore);
    EXPECT_EQ(described(context().fetch(everyItemByTitle())), expected);
    EXPECT_EQ(context().prefetchesTaken(), 0);
}

// Unless told, a store shares a read between two workers only where more than two processors
// are free to its opener: on two, a second worker would take the interface thread's.
TEST_F(ModelContextPrefetchTest, TwoWorkersShareAReadOnlyWhereMoreThanTwoProcessorsAreFree)
{
    const auto workersWith = [this](int processors) {
        int workers = 0;
        const bool ran = TestSupport::runPinned(processors, [&] {
            if (auto container = open())
                workers = container->configuration().readAheadWorkers;
        });
        return ran ? workers : -1;
    };
    EXPECT_EQ(workersWith(1), 1);
    if (Platform::WorkAhead::processorsToRunOn() < 3)
        GTEST_SKIP() << "fewer than three processors to run on";
    EXPECT_EQ(workersWith(2), 1);
    EXPECT_EQ(workersWith(3), 2);
}

// Whoever asks to hear of a read hears once, on the context's thread and on a later turn of its
// events: when the read can be taken, when a save dropped it under way, when it failed, and when
// none was begun (a store in memory). A store closed first tells no one.
TEST_F(ModelContextPrefetchTest, TheOneWhoAskedHearsOnceTheReadIsOver)
{
    using Platform::WorkAhead;
    int told = 0;
    const auto tell = [&told] {
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        ++told;
    };
    const auto heardOnce = [&told] {
        const bool heard = TestSupport::waitFor([&told] { return told > 0; });
        TestSupport::deliverPostedEvents();
        return heard && std::exchange(told, 0) == 1;
    };
    const QStringList expected = plainFetch(everyItemByTitle());

    Store::ModelContext& context = reopen();
    context.prefetch(everyItemByTitle(), WorkAhead::Urgency::later, tell);
    EXPECT_EQ(told, 0);
    EXPECT_TRUE(heardOnce()) << "read";
    EXPECT_EQ(described(context.fetch(everyItemByTitle())), expected);
    EXPECT_EQ(context.prefetchesTaken(), 1);

    context.prefetch(everyItemByTitle(), WorkAhead::Urgency::later, tell);
    context.fetch<Folder>().first()->setName(QStringLiteral("Renomeada"));
    ASSERT_TRUE(context.save().ok());
    EXPECT_TRUE(heardOnce()) << "dropped by a save";
    EXPECT_EQ(described(context.fetch(everyItemByTitle())), expected);
    EXPECT_EQ(context.prefetchesTaken(), 1);

    ASSERT_TRUE(QFile::remove(storePath()));
    context.prefetch(everyItemByTitle(), WorkAhead::Urgency::soon, tell);
    EXPECT_TRUE(heardOnce()) << "failed";

    Store::ModelContext& closed = reopen();
    closed.prefetch(everyItemByTitle(), WorkAhead::Urgency::soon, tell);
    m_container.reset();
    TestSupport::deliverPostedEvents();
    EXPECT_EQ(told, 0) << "closed first";

    Store::StoreConfiguration inMemory;
    inMemory.inMemory = true;
    auto opened = Store::ModelContainer::open(currentTestSchema(), inMemory);
    ASSERT_TRUE(opened.ok());
    opened.value()->mainContext().prefetch(everyItemByTitle(), WorkAhead::Urgency::soon, tell);
    EXPECT_EQ(told, 0);
    EXPECT_TRUE(heardOnce()) << "none begun";
}
