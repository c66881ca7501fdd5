/*
 * Checks the table of 66 Protestant books and the name lookup that goes with it. One test runs
 * Portuguese and English names through canonicalBookID and book, another walks protestant66 and
 * sends each book's own names back through that lookup, and the last decodes a book's JSON with
 * one key missing at a time. The tests share no state, so their order does not matter.
 */
#include "BibleKit/Domain/BibleCanon.h"
#include "BibleKit/Domain/BibleTextFolding.h"

#include "BibleTestValues.h"

#include <gtest/gtest.h>

#include <QSet>

namespace BibleKit {
namespace {

TEST(BibleCanonTest, FoldsNamesAndAliasesIntoBookCodes)
{
    // All inputs of a row must give the same code. isBook separates a book's code from text that
    // is merely normalised: "Cânticos" comes back as "CANTICOS", which book does not find. The
    // last two rows mark the limit of trimming: the spaces of " Ge " and the dot of "gn." go, but
    // a line break or tab stays and the lookup fails.
    struct Case {
        QStringList inputs;
        QString code;
        bool isBook;
    };
    const Case cases[] = {
        {{QStringLiteral("Gênesis"), QStringLiteral("genesis"), QStringLiteral("Gn"),
          QStringLiteral("gn."), QStringLiteral(" Ge ")},
         QStringLiteral("GEN"),
         true},
        {{QStringLiteral("Êxodo"), QStringLiteral("Exod"), QStringLiteral("ex")},
         QStringLiteral("EXO"),
         true},
        {{QStringLiteral("1 Cor."), QStringLiteral("1cor"), QStringLiteral("1 Co")},
         QStringLiteral("1CO"),
         true},
        {{QStringLiteral("João"), QStringLiteral("Joao"), QStringLiteral("Jo"),
          QStringLiteral("John"), QStringLiteral("jhn")},
         QStringLiteral("JHN"),
         true},
        {{QStringLiteral("Apocalipse"), QStringLiteral("rev"), QStringLiteral("Ap")},
         QStringLiteral("REV"),
         true},
        {{QStringLiteral("Salmos"), QStringLiteral("Ps"), QStringLiteral("Psalms"),
          QStringLiteral("Sl")},
         QStringLiteral("PSA"),
         true},
        // Job and John apart: "Jó" is Job's as written, "Jo" John's.
        {{QStringLiteral("Job"), QStringLiteral("JOB"), QStringLiteral("Jó"), QStringLiteral("JÓ")},
         QStringLiteral("JOB"),
         true},
        {{QStringLiteral("1Sm"), QStringLiteral("1 Samuel")}, QStringLiteral("1SA"), true},
        {{QStringLiteral("Cantares"), QStringLiteral("Ct")}, QStringLiteral("SNG"), true},
        {{QStringLiteral("Lamentações"), QStringLiteral("Lamentacoes"), QStringLiteral("Lm")},
         QStringLiteral("LAM"),
         true},
        {{QStringLiteral("1 Coríntios"), QStringLiteral("1 Corintios")},
         QStringLiteral("1CO"),
         true},
        {{QStringLiteral("Isaías"), QStringLiteral("Isaias")}, QStringLiteral("ISA"), true},
        {{QStringLiteral("Jonas"), QStringLiteral("Jn")}, QStringLiteral("JON"), true},
        {{QStringLiteral("Cânticos")}, QStringLiteral("CANTICOS"), false},
        {{QStringLiteral("Gn\n")}, QStringLiteral("GN\n"), false},
        {{QStringLiteral("Gn\t")}, QStringLiteral("GN\t"), false},
    };
    for (const Case& c : cases) {
        for (const QString& input : c.inputs) {
            SCOPED_TRACE(input.toStdString());
            EXPECT_EQ(BibleCanon::canonicalBookID(input), c.code);
            const std::optional<BibleBook> book = BibleCanon::book(input);
            EXPECT_EQ(book.has_value(), c.isBook);
            if (book) {
                EXPECT_EQ(book->id, c.code);
            }
        }
    }
    const BibleBook revelation = *BibleCanon::book(QStringLiteral("rev"));
    EXPECT_EQ(revelation.canonOrder, 66);
    EXPECT_EQ(revelation.chapterCount, 22);
    EXPECT_EQ(revelation.testament, QStringLiteral("NT"));
}

TEST(BibleCanonTest, HoldsTheSixtySixBooksInOrder)
{
    const QList<BibleBook>& books = BibleCanon::protestant66();
    ASSERT_EQ(books.size(), 66);
    QSet<QString> ids;
    qint64 chapters = 0;
    qsizetype oldTestament = 0;
    // canonOrder counts from 1 and i from 0: i = 38 is book 39, the last of the Old Testament, and
    // i = 39 is book 40, the first of the New.
    for (qsizetype i = 0; i < books.size(); ++i) {
        EXPECT_EQ(books[i].canonOrder, i + 1);
        EXPECT_EQ(books[i].testament, i < 39 ? QStringLiteral("OT") : QStringLiteral("NT"));
        ids.insert(books[i].id);
        chapters += books[i].chapterCount;
        oldTestament += books[i].testament == u"OT";
    }
    EXPECT_EQ(ids.size(), 66);
    EXPECT_EQ(oldTestament, 39);
    EXPECT_EQ(chapters, 1189);
    // Hebrew Bibles divide Joel into 4 chapters and Malachi into 3. Both divisions add up to 7, so
    // the total of 1189 cannot tell them apart and the two books are checked by themselves.
    EXPECT_EQ(BibleCanon::book(QStringLiteral("JOL"))->chapterCount, 3);
    EXPECT_EQ(BibleCanon::book(QStringLiteral("MAL"))->chapterCount, 4);
    // Every name and abbreviation leads back to its own book, with or without its accents,
    // and no two books share an abbreviation.
    QSet<QString> abbreviations;
    for (const BibleBook& book : books) {
        SCOPED_TRACE(book.name.toStdString());
        EXPECT_EQ(BibleCanon::canonicalBookID(book.name), book.id);
        EXPECT_EQ(BibleCanon::canonicalBookID(book.shortName), book.id);
        // Job is left out because "Jó" without its accent is "Jo", which the table in the first
        // test gives to John.
        if (book.id != u"JOB")
            EXPECT_EQ(BibleCanon::canonicalBookID(BibleTextFolding::folded(book.name)), book.id);
        abbreviations.insert(book.shortName);
    }
    EXPECT_EQ(abbreviations.size(), 66);
    EXPECT_GT(BibleCanon::aliasCount(), 134);
}

TEST(BibleCanonTest, BookDecodingNeedsEverySixKeys)
{
    const QJsonObject genesis = toJson(BibleCanon::protestant66().first());
    EXPECT_EQ(fromJson<BibleBook>(genesis).value(), BibleCanon::protestant66().first());
    // The keys come from the encoded book itself, so a field added to the JSON is covered without
    // touching this test. Each round removes one key from a fresh copy, and the error's subject
    // must be that very key.
    for (const QString& key : genesis.keys()) {
        SCOPED_TRACE(key.toStdString());
        QJsonObject missing = genesis;
        missing.remove(key);
        const BibleResult<BibleBook> failed = fromJson<BibleBook>(missing);
        ASSERT_FALSE(failed);
        EXPECT_EQ(failed.error().subject(), key);
    }
}

} // namespace
} // namespace BibleKit
