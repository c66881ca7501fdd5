/*
 * Reads cross-references back from an SQLite file built with the real schema and hand-written
 * rows, and checks the order, limit and matching of the answers. SetUp writes the file and opens a
 * store on it before each test, and those tests only query the store. The last test uses no store:
 * it inserts straight into a migrated database to see what the schema itself refuses.
 */
#include "BibleKit/Storage/BibleCrossReferenceStore.h"
#include "BibleKit/Storage/BibleCrossReferenceSQLiteSchema.h"

#include "BibleCorpusFixture.h"

namespace BibleKit {
namespace {

class BibleCrossReferenceStoreTest : public testing::Test {
protected:
    void SetUp() override
    {
        QStringList rows = datasetRows(QStringLiteral("openbible"), QStringLiteral("1"));
        // x4 has the most votes, 40, but hangs on old@1, the dataset added with false, and the
        // tests expect it in no answer.
        rows << datasetRows(QStringLiteral("old"), QStringLiteral("1"), false)
             << QStringLiteral(
                    "INSERT INTO cross_references VALUES "
                    "('x1', 'GEN', 1, 1, 'JHN', 1, 1, 'JHN', 1, 3, 10, 'openbible@1'), "
                    "('x2', 'GEN', 1, 1, 'HEB', 11, 3, 'HEB', 11, 3, 10, 'openbible@1'), "
                    "('x3', 'GEN', 1, 1, 'ISA', 45, 18, NULL, NULL, NULL, -2, 'openbible@1'), "
                    "('x4', 'GEN', 1, 1, 'PSA', 33, 6, 'PSA', 33, 9, 40, 'old@1'), "
                    "('x5', 'GEN', 1, 1, 'COL', 1, 16, NULL, NULL, NULL, 3, 'openbible@1');");
        const QString path = folder.filePath(QStringLiteral("x.sqlite"));
        writeDatabase(path, BibleCrossReferenceSQLiteSchema::migrations(),
                      BibleCrossReferenceSQLiteSchema::currentVersion, rows);
        BibleResult<std::unique_ptr<BibleCrossReferenceStore>> opened =
            BibleCrossReferenceStore::open(path, true);
        ASSERT_TRUE(opened) << opened.error().description().toStdString();
        store = std::move(opened).value();
    }

    // Declared before the store, so the store is destroyed first and its directory is removed
    // afterwards.
    QTemporaryDir folder;
    std::unique_ptr<BibleCrossReferenceStore> store;
};

TEST_F(BibleCrossReferenceStoreTest, MostVotesFirstThenTargetBookAsText)
{
    const QList<BibleCrossReference> found =
        store->references(BibleReference(QStringLiteral("GEN"), 1, 1), 500).value();
    // x2 and x1 tie on 10 votes, and HEB sorts before JHN as text although John comes first in the
    // Bible.
    ASSERT_EQ(found.size(), 4);
    EXPECT_EQ(found.at(0).id, QStringLiteral("x2"));
    EXPECT_EQ(found.at(1).id, QStringLiteral("x1"));
    EXPECT_EQ(found.at(2).id, QStringLiteral("x5"));
    EXPECT_EQ(found.at(3).id, QStringLiteral("x3"));
    EXPECT_EQ(found.at(3).votes, -2);
    // x2 is stored with HEB 11:3 as both start and end, and such an end is read back as none.
    EXPECT_FALSE(found.at(0).targetEnd);
    EXPECT_EQ(found.at(1).targetEnd, BibleReference(QStringLiteral("JHN"), 1, 3));
    EXPECT_EQ(found.at(1).targetLabel(), QStringLiteral("JHN 1:1–3"));
    EXPECT_EQ(found.at(1).provenance.datasetID, QStringLiteral("openbible"));
}

TEST_F(BibleCrossReferenceStoreTest, LimitsAndMatching)
{
    // A limit of 0 still gives one row.
    EXPECT_EQ(store->references(BibleReference(QStringLiteral("GEN"), 1, 1), 0).value().size(), 1);
    // The subverse plays no part in the lookup: GEN 1:1a finds the same four links as GEN 1:1.
    EXPECT_EQ(store->references(BibleReference(QStringLiteral("GEN"), 1, 1, QStringLiteral("a")), 5)
                  .value()
                  .size(),
              4);
    BibleReference lowerCase;
    lowerCase.bookID = QStringLiteral("gen");
    lowerCase.chapter = 1;
    lowerCase.verse = 1;
    // Book IDs are matched by case: gen finds nothing where GEN finds four links.
    EXPECT_TRUE(store->references(lowerCase, 5).value().isEmpty());
    EXPECT_EQ(store->sources().value().size(), 2);
}

TEST(BibleCrossReferenceSchemaTest, AnEndWithoutItsBookIsRefused)
{
    QTemporaryDir folder;
    BibleResult<std::unique_ptr<SQLiteDatabase>> database =
        SQLiteDatabase::open(folder.filePath(QStringLiteral("x.sqlite")), false);
    ASSERT_TRUE(database.value()->migrate(BibleCrossReferenceSQLiteSchema::migrations(),
                                          BibleCrossReferenceSQLiteSchema::currentVersion));
    // The dataset must exist first, or the insert below could fail for want of it and prove
    // nothing about the end columns.
    for (const QString& row : datasetRows(QStringLiteral("openbible"), QStringLiteral("1")))
        ASSERT_TRUE(database.value()->execute(row));
    EXPECT_FALSE(database.value()->execute(QStringLiteral(
        "INSERT INTO cross_references VALUES ('x', 'GEN', 1, 1, 'JHN', 1, 1, NULL, 2, NULL, 1, "
        "'openbible@1');")));
}

} // namespace
} // namespace BibleKit
