// A read transaction on a connection of its own to a store file: what it reads stays as it was
// when it began while the main context saves, which it does not hold up.
#include "Platform/Store/ReadTransaction.h"
#include "Platform/Store/ReadOnlyConnection.h"
#include "Platform/Store/SqlStatement.h"
#include "StoreFixture.h"

namespace {

qint64 itemCount(Store::ReadOnlyConnection& reader)
{
    Store::SqlStatement count(reader.handle(), QStringLiteral(R"(SELECT count(*) FROM "Item")"));
    EXPECT_TRUE(count.next()) << count.errorMessage().toStdString();
    return count.integer(0);
}

} // namespace

class ReadTransactionTest : public StoreFixture {
protected:
    std::unique_ptr<Store::ReadOnlyConnection> reader()
    {
        auto opened = context().openReadOnlyConnection();
        EXPECT_TRUE(opened.ok()) << (opened.ok() ? "" : opened.error().message.toStdString());
        return opened.ok() ? std::move(opened).value() : nullptr;
    }

    void saveAnItem()
    {
        context().insert(std::make_unique<Item>())->setTitle(QStringLiteral("novo"));
        saveOrFail();
    }
};

TEST_F(ReadTransactionTest, ReadsWhatWasSavedBeforeItBeganUntilItEnds)
{
    saveAnItem();
    auto connection = reader();
    ASSERT_TRUE(connection);
    {
        const Store::ReadTransaction reading(connection->handle());
        ASSERT_FALSE(reading.failed()) << reading.errorMessage().toStdString();
        saveAnItem();
        EXPECT_EQ(itemCount(*connection), 1) << "the save came after it began";
        EXPECT_EQ(context().fetch<Item>().size(), 2) << "and was not held up";
    }
    EXPECT_EQ(itemCount(*connection), 2);
}
