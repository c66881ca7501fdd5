#include "Platform/Store/SqlStatement.h"
#include "StoreFixture.h"

#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <sqlite3.h>

using Store::FetchDescriptor;
using Store::SqlStatement;

namespace {

class SqlStatementTest : public ::testing::Test {
protected:
    SqlStatementTest()
    {
        sqlite3_open(":memory:", &m_db);
        run("CREATE TABLE t (n INTEGER PRIMARY KEY, v TEXT)");
    }
    ~SqlStatementTest() override { sqlite3_close(m_db); }

    void run(const char* sql)
    {
        ASSERT_EQ(sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    }

    void insert(const std::optional<QString>& value)
    {
        SqlStatement s(m_db, QStringLiteral("INSERT INTO t (v) VALUES (?)"));
        if (value)
            s.bindText(1, *value);
        else
            s.bindNull(1);
        ASSERT_TRUE(s.run()) << s.errorMessage().toStdString();
    }

    sqlite3* m_db = nullptr;
};

} // namespace

// Every kind of text reads back as it was written, whether it is shared between rows or not:
// none, the empty text, repeated short texts, texts beyond the shared length, non-ASCII and
// more distinct values than a column shares, and values after it stopped looking.
TEST_F(SqlStatementTest, TextsReadBackAsWrittenWhetherSharedOrNot)
{
    const QString longText = QString(80, u'x') + QStringLiteral("fim");
    QList<std::optional<QString>> written{std::nullopt,
                                          QString(),
                                          QStringLiteral("Editor"),
                                          QStringLiteral("Editor"),
                                          QStringLiteral("Relatório ✓ 😀"),
                                          QStringLiteral("Relatório ✓ 😀"),
                                          longText,
                                          longText,
                                          std::nullopt,
                                          QStringLiteral("Editor")};
    for (int i = 0; i < 300; ++i)
        written << QStringLiteral("valor %1").arg(i);
    written << QStringLiteral("valor 5") << QStringLiteral("valor 299");
    // A column that keeps missing once it shares no more is read without looking, and still
    // reads each value as it was written.
    for (int i = 0; i < 100; ++i)
        written << QStringLiteral("outro %1").arg(i);
    written << QStringLiteral("Editor") << QStringLiteral("valor 7") << QString()
            << QStringLiteral("Editor");
    for (const auto& value : written)
        insert(value);

    SqlStatement select(m_db, QStringLiteral("SELECT v FROM t ORDER BY n"));
    for (int pass = 0; pass < 2; ++pass) {
        QList<QString> read;
        while (select.next())
            read << select.text(0);
        ASSERT_FALSE(select.failed());
        ASSERT_EQ(read.size(), written.size());
        for (qsizetype i = 0; i < read.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(read[i].isNull(), !written[i].has_value());
            if (written[i]) {
                EXPECT_EQ(read[i], *written[i]);
            }
        }
        // A repeated short text is one string; a long one is a copy per row.
        EXPECT_EQ(read[2].constData(), read[3].constData());
        EXPECT_EQ(read[2].constData(), read[9].constData());
        EXPECT_EQ(read[4].constData(), read[5].constData());
        EXPECT_NE(read[6].constData(), read[7].constData());
        select.reset();
    }
}

// One statement of several rows run many times, as a save's inserts are, with a mix drawn at
// random for each parameter: literals, strings shared by many rows (more than the statement
// keeps), strings of one row alone, strings changed after they were bound, empty and
// non-ASCII texts, long ones, integers and none, and now and then a reset that clears every
// binding. Every row reads back as it was bound in its own run.
TEST_F(SqlStatementTest, ARepeatedStatementWritesWhatEachRunBound)
{
    run("CREATE TABLE u (run INTEGER, place INTEGER, v)");
    constexpr int rowsPerRun = 8;
    QStringList marks;
    for (int row = 0; row < rowsPerRun; ++row)
        marks << QStringLiteral("(?, ?, ?)");
    SqlStatement s(m_db,
                   QStringLiteral("INSERT INTO u (run, place, v) VALUES ") + marks.join(u','));
    ASSERT_TRUE(s.isValid()) << s.errorMessage().toStdString();

    const QList<QString> literals{QStringLiteral("trigger"), QStringLiteral("action"),
                                  QStringLiteral("Execução concluída"), QStringLiteral("Editor")};
    QList<QString> shared;
    for (int i = 0; i < 150; ++i)
        shared << QStringLiteral("compartilhado %1 ✓").arg(i);
    const QString longText = QString(300, u'y');
    std::mt19937 random(7);
    QList<QVariant> expected;
    for (int runNumber = 0; runNumber < 600; ++runNumber) {
        for (int row = 0; row < rowsPerRun; ++row) {
            const int first = row * 3 + 1;
            s.bindInteger(first, runNumber);
            s.bindInteger(first + 1, row);
            QVariant value;
            switch (random() % 9) {
            case 0:
                value = literals[random() % literals.size()];
                break;
            case 1:
            case 2:
                value = shared[random() % (row % 2 ? 4 : shared.size())];
                break;
            case 3:
                value = QStringLiteral("só desta linha %1").arg(runNumber * rowsPerRun + row);
                break;
            case 4: {
                // A shared string changed where it is kept after a run bound it.
                QString& changed = shared[random() % 4];
                changed[0] = QChar(u'a' + int(random() % 26));
                value = changed;
                break;
            }
            case 5:
                value = random() % 2 ? QString() : QStringLiteral("");
                break;
            case 6:
                value = longText;
                break;
            case 7:
                value = qint64(random() % 1000);
                break;
            default:
                value = QVariant();
            }
            if (value.typeId() == QMetaType::QString)
                s.bindText(first + 2, value.toString());
            else if (value.isNull())
                s.bindNull(first + 2);
            else
                s.bindInteger(first + 2, value.toLongLong());
            expected << value;
        }
        ASSERT_TRUE(s.run()) << s.errorMessage().toStdString();
        if (runNumber % 17 == 16)
            s.reset();
        else
            s.resetForRebinding();
    }

    SqlStatement select(m_db, QStringLiteral("SELECT v FROM u ORDER BY run, place"));
    qsizetype at = 0;
    while (select.next()) {
        ASSERT_LT(at, expected.size());
        SCOPED_TRACE(at);
        const QVariant& value = expected[at++];
        if (value.typeId() == QMetaType::QString) {
            EXPECT_FALSE(select.isNull(0));
            EXPECT_EQ(select.text(0), value.toString());
        } else if (value.isNull()) {
            EXPECT_TRUE(select.isNull(0));
        } else {
            EXPECT_EQ(select.integer(0), value.toLongLong());
        }
    }
    EXPECT_EQ(at, expected.size());
}

class SharedRecordTextsTest : public StoreFixture {};

// Records read together share their equal short texts, and changing one leaves the others as
// they were, in memory and in the file.
TEST_F(SharedRecordTextsTest, ChangingASharedTextChangesThatRecordAlone)
{
    for (int i = 0; i < 3; ++i) {
        auto item = std::make_unique<Item>();
        item->setTitle(QStringLiteral("Mesmo título"));
        context().insert(std::move(item));
    }
    saveOrFail();

    Store::ModelContext& reopened = reopen();
    QList<Item*> items = reopened.fetch(FetchDescriptor<Item>{});
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->title().constData(), items[1]->title().constData());
    items[1]->setTitle(QStringLiteral("Outro"));
    saveOrFail();
    EXPECT_EQ(items[0]->title(), QStringLiteral("Mesmo título"));
    EXPECT_EQ(items[2]->title(), QStringLiteral("Mesmo título"));

    QStringList titles;
    for (const Item* item : reopen().fetch(FetchDescriptor<Item>{}))
        titles << item->title();
    titles.sort();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Mesmo título"), QStringLiteral("Mesmo título"),
                                   QStringLiteral("Outro")}));
}
