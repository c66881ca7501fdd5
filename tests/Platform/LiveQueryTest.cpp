#include "Platform/Store/LiveQuery.h"
#include "StoreFixture.h"

#include <QSignalSpy>
#include <functional>

using Store::FetchDescriptor;
using Store::LiveQuery;
using Store::LiveQueryBase;

namespace {

FetchDescriptor<Item> byTitle()
{
    FetchDescriptor<Item> descriptor;
    descriptor.sortBy = {{QStringLiteral("title"), true}};
    return descriptor;
}

} // namespace

class LiveQueryTest : public StoreFixture {
protected:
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
    LiveQuery<Item> items(context(), byTitle());
    QSignalSpy changed(&items, &LiveQueryBase::changed);
    ASSERT_EQ(titles(items.results()), QStringList{"a"});

    struct Case {
        const char* name;
        std::function<void()> change;
        bool touchesItems;
        QStringList expected;
    };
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
        EXPECT_EQ(changed.count() - signalsBefore, c.touchesItems ? 1 : 0);
        EXPECT_EQ(items.isStale(), c.touchesItems);
        EXPECT_EQ(items.fetchesRun(), fetchesBefore) << "nothing is read before it is asked for";
        EXPECT_EQ(titles(items.results()), c.expected);
        EXPECT_EQ(items.fetchesRun() - fetchesBefore, c.touchesItems ? 1 : 0);
    }
}

TEST_F(LiveQueryTest, ARunOfSavesIsReadOnceAndSignalledOnce)
{
    LiveQuery<Item> items(context(), byTitle());
    QSignalSpy changed(&items, &LiveQueryBase::changed);
    ASSERT_TRUE(items.results().isEmpty());
    for (const char* title : {"x", "y", "z"}) {
        addItem(QString::fromLatin1(title));
        saveOrFail();
    }
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(titles(items.results()), (QStringList{"x", "y", "z"}));
    EXPECT_EQ(titles(items.results()), (QStringList{"x", "y", "z"}));
    EXPECT_EQ(items.fetchesRun(), 2);
}

TEST_F(LiveQueryTest, ARollbackIsReflected)
{
    Item* stored = addItem(QStringLiteral("a"));
    saveOrFail();
    struct Case {
        const char* name;
        std::function<void()> change;
        QStringList pending;
        bool touchesItems;
    };
    const QList<Case> cases{
        {"an insert", [&] { addItem(QStringLiteral("b")); }, {"a", "b"}, true},
        {"a removal", [&] { context().remove(stored); }, {}, true},
        {"an edit", [&] { stored->setTitle(QStringLiteral("z")); }, {"z"}, true},
        {"another model", [&] { addFolder(QStringLiteral("f")); }, {"a"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveQuery<Item> items(context(), byTitle());
        QSignalSpy changed(&items, &LiveQueryBase::changed);
        c.change();
        items.refresh(); // pending changes show at once when asked for
        EXPECT_EQ(titles(items.results()), c.pending);
        context().rollback();
        EXPECT_EQ(changed.count(), c.touchesItems ? 1 : 0);
        EXPECT_EQ(titles(items.results()), QStringList{"a"});
    }
}

TEST_F(LiveQueryTest, AFailedReadIsReportedAndTheNextReadRecovers)
{
    addItem(QStringLiteral("a"));
    saveOrFail();
    LiveQuery<Item> items(context(), byTitle());
    ASSERT_EQ(items.results().size(), 1);

    context().failNextFetch(QStringLiteral("disk gone"));
    addItem(QStringLiteral("b"));
    saveOrFail();
    EXPECT_TRUE(items.results().isEmpty());
    ASSERT_TRUE(items.error().has_value());
    EXPECT_EQ(items.error()->message, QStringLiteral("disk gone"));

    items.refresh();
    EXPECT_FALSE(items.error().has_value());
    EXPECT_EQ(titles(items.results()), (QStringList{"a", "b"}));

    FetchDescriptor<Item> misspelt;
    misspelt.sortBy = {{QStringLiteral("titel"), true}};
    items.setDescriptor(misspelt);
    EXPECT_TRUE(items.results().isEmpty());
    ASSERT_TRUE(items.error().has_value());
    EXPECT_TRUE(items.error()->message.contains(QStringLiteral("titel")));
}
