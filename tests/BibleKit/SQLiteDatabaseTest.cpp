/*
 * Exercises opening, migrating and querying SQLite files through the database and statement
 * wrappers, with a new file in a temporary folder for each test. The migration tests compare the
 * objects found in sqlite_master with the allowed set each schema publishes, and check that a
 * refused or failed migration leaves neither objects nor a changed version behind. The others
 * cover the search index after a replaced verse, the operation named in an error, and a connection
 * opened read-only.
 */
#include "BibleKit/Storage/BibleAcademicSQLiteSchema.h"
#include "BibleKit/Storage/BibleCrossReferenceSQLiteSchema.h"
#include "BibleKit/Storage/BibleSQLiteSchema.h"
#include "BibleKit/Storage/SQLiteStatement.h"

#include "BibleCorpusFixture.h"

namespace BibleKit {
namespace {

// Gives each object as type:name, the form of the allowed sets. SQLite's own objects, such as
// automatic indexes, are named sqlite_ and left out; with them no comparison could match. A set is
// used because the order of sqlite_master does not matter.
QSet<QString> storedObjects(const SQLiteDatabase& database)
{
    BibleResult<SQLiteStatement> statement = SQLiteStatement::prepare(
        database, QStringLiteral("SELECT type, name FROM sqlite_master WHERE name NOT LIKE "
                                 "'sqlite_%';"));
    QSet<QString> objects;
    while (statement.value().step().value())
        objects.insert(statement.value().columnText(0) + u':' + statement.value().columnText(1));
    return objects;
}

// Reads the first column of the first row, so the query must return a row; SELECT COUNT(*) does so
// even when nothing matches.
qint64 rowCount(const SQLiteDatabase& database, const QString& sql)
{
    BibleResult<SQLiteStatement> statement = SQLiteStatement::prepare(database, sql);
    EXPECT_TRUE(statement);
    EXPECT_TRUE(statement.value().step().value());
    return statement.value().columnInt(0);
}

TEST(SQLiteDatabaseTest, MigratingAFreshFileMakesExactlyTheAllowedObjects)
{
    QTemporaryDir folder;
    BibleResult<std::unique_ptr<SQLiteDatabase>> database =
        SQLiteDatabase::open(folder.filePath(QStringLiteral("corpus.sqlite")), false);
    ASSERT_TRUE(database);
    ASSERT_TRUE(database.value()->migrate());
    EXPECT_EQ(storedObjects(*database.value()),
              BibleSQLiteSchema::allowedNonInternalSchemaObjects());
    // Comparing the two sets alone would still pass if an object were added to or lost from both.
    // The fixed count makes such a change show up here, and it has to be updated along with the
    // schema.
    EXPECT_EQ(BibleSQLiteSchema::allowedNonInternalSchemaObjects().size(), 33);
    EXPECT_EQ(database.value()->userVersion().value(), 1);

    // Migrating a file that is already current must succeed and add nothing.
    ASSERT_TRUE(database.value()->migrate());
    EXPECT_EQ(storedObjects(*database.value()).size(), 33);
    EXPECT_TRUE(database.value()->integrityCheck());
}

TEST(SQLiteDatabaseTest, EachPackSchemaMakesItsAllowedObjects)
{
    QTemporaryDir folder;
    BibleResult<std::unique_ptr<SQLiteDatabase>> crossReferences =
        SQLiteDatabase::open(folder.filePath(QStringLiteral("x.sqlite")), false);
    // The packs pass their own migrations and version; migrate() without arguments applies those
    // of the main corpus.
    ASSERT_TRUE(crossReferences.value()->migrate(BibleCrossReferenceSQLiteSchema::migrations(),
                                                 BibleCrossReferenceSQLiteSchema::currentVersion));
    EXPECT_EQ(storedObjects(*crossReferences.value()),
              BibleCrossReferenceSQLiteSchema::allowedNonInternalSchemaObjects());

    BibleResult<std::unique_ptr<SQLiteDatabase>> academic =
        SQLiteDatabase::open(folder.filePath(QStringLiteral("a.sqlite")), false);
    ASSERT_TRUE(academic.value()->migrate(BibleAcademicSQLiteSchema::migrations(),
                                          BibleAcademicSQLiteSchema::currentVersion));
    EXPECT_EQ(storedObjects(*academic.value()),
              BibleAcademicSQLiteSchema::allowedNonInternalSchemaObjects());
    EXPECT_EQ(academic.value()->userVersion().value(), 1);
}

TEST(SQLiteDatabaseTest, ANewerFileIsRefusedAndLeftUnchanged)
{
    QTemporaryDir folder;
    BibleResult<std::unique_ptr<SQLiteDatabase>> database =
        SQLiteDatabase::open(folder.filePath(QStringLiteral("corpus.sqlite")), false);
    // One above the version 1 that migrate() brings a file to, as a file written by a newer
    // program would have.
    ASSERT_TRUE(database.value()->setUserVersion(2));
    BibleResult<void> migrated = database.value()->migrate();
    ASSERT_FALSE(migrated);
    // The refusal is a guard error and not a store error: no SQL statement has failed. The file
    // being still empty shows that the version is checked before any object is created.
    EXPECT_EQ(migrated.error().kind(), BibleError::Kind::importGuard);
    EXPECT_EQ(database.value()->userVersion().value(), 2);
    EXPECT_TRUE(storedObjects(*database.value()).isEmpty());
}

TEST(SQLiteDatabaseTest, AFailingMigrationIsRolledBack)
{
    QTemporaryDir folder;
    BibleResult<std::unique_ptr<SQLiteDatabase>> database =
        SQLiteDatabase::open(folder.filePath(QStringLiteral("corpus.sqlite")), false);
    // The first statement succeeds and the second fails because the table exists by then. Without
    // a transaction around the whole migration, the table kept would remain.
    const QList<BibleSQLiteMigration> broken = {
        {1,
         {QStringLiteral("CREATE TABLE kept (id TEXT) STRICT;"),
          QStringLiteral("CREATE TABLE kept (id TEXT) STRICT;")}}};
    BibleResult<void> migrated = database.value()->migrate(broken, 1);
    ASSERT_FALSE(migrated);
    EXPECT_EQ(migrated.error().kind(), BibleError::Kind::store);
    EXPECT_EQ(database.value()->userVersion().value(), 0);
    EXPECT_TRUE(storedObjects(*database.value()).isEmpty());
}

TEST(SQLiteDatabaseTest, ReplacingAVerseKeepsOneSearchRow)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("corpus.sqlite"));
    // Dataset, book, reference and translation go in before the verse, which names all of them.
    QStringList rows = datasetRows(QStringLiteral("t"), QStringLiteral("1"));
    rows << QStringLiteral("INSERT INTO books VALUES ('GEN', 'Genesis', 'Gn', 'OT', 1, 50);")
         << QStringLiteral("INSERT INTO bible_references VALUES ('GEN.1.1', 'GEN', 1, 1, NULL, "
                           "'GEN 1:1');")
         << QStringLiteral("INSERT INTO translations VALUES ('t', 't@1', 'pt', 'T', 'T');");
    // Both verses have the id v, so the second insert replaces the first. The search row of the
    // old text must go with it, or a search would still find a verse that no longer exists.
    for (const QString& text : {QStringLiteral("primeiro"), QStringLiteral("segundo")}) {
        rows << QStringLiteral("INSERT OR REPLACE INTO translation_verses VALUES ('v', 'GEN.1.1', "
                               "'t', 't@1', 'pt', '%1', 1);")
                    .arg(text);
    }
    writeDatabase(path, BibleSQLiteSchema::migrations(), BibleSQLiteSchema::currentVersion, rows);
    BibleResult<std::unique_ptr<SQLiteDatabase>> database = SQLiteDatabase::open(path, true);
    ASSERT_TRUE(database);
    EXPECT_EQ(rowCount(*database.value(), QStringLiteral("SELECT COUNT(*) FROM verse_search;")), 1);
    // The row count alone would not show which text the index holds; the old word must no longer
    // match.
    EXPECT_EQ(rowCount(*database.value(), QStringLiteral("SELECT COUNT(*) FROM verse_search WHERE "
                                                         "verse_search MATCH 'primeiro';")),
              0);
}

TEST(SQLiteDatabaseTest, FailuresNameTheirOperation)
{
    QTemporaryDir folder;
    // Opening read-only does not create a missing file, so the open itself fails; the writable
    // opens in the other tests do create it.
    BibleResult<std::unique_ptr<SQLiteDatabase>> missing =
        SQLiteDatabase::open(folder.filePath(QStringLiteral("absent.sqlite")), true);
    ASSERT_FALSE(missing);
    ASSERT_TRUE(missing.error().storeError());
    EXPECT_EQ(missing.error().storeError()->operation, QStringLiteral("open"));

    BibleResult<std::unique_ptr<SQLiteDatabase>> database =
        SQLiteDatabase::open(folder.filePath(QStringLiteral("corpus.sqlite")), false);
    // The statement is compiled against the schema, so the unknown table is reported on prepare,
    // before any step.
    BibleResult<SQLiteStatement> statement =
        SQLiteStatement::prepare(*database.value(), QStringLiteral("SELECT * FROM nowhere;"));
    ASSERT_FALSE(statement);
    EXPECT_EQ(statement.error().storeError()->operation, QStringLiteral("prepare"));
    EXPECT_TRUE(statement.error().description().startsWith(QStringLiteral("prepare: ")));
}

TEST(SQLiteDatabaseTest, AReadOnlyConnectionCannotWrite)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("corpus.sqlite"));
    writeDatabase(path, BibleSQLiteSchema::migrations(), BibleSQLiteSchema::currentVersion, {});
    BibleResult<std::unique_ptr<SQLiteDatabase>> database = SQLiteDatabase::open(path, true);
    ASSERT_TRUE(database);
    // The same row goes in without trouble in the replacement test above, so the failure here
    // comes from the connection and not from the data.
    EXPECT_FALSE(database.value()->execute(
        QStringLiteral("INSERT INTO books VALUES ('GEN', 'Genesis', 'Gn', 'OT', 1, 50);")));
}

} // namespace
} // namespace BibleKit
