/*
 * Imports folders of UGNT books in USFM and checks the verses, words, lemmas, morphology and
 * footnotes stored for them. The tests share one path: importFolder() runs the importer inside a
 * build, and the database is then queried through the same writer. One test uses the fixture
 * folder, while the others write a single small book into a temporary directory to pin down verse
 * mapping and unusual word markup.
 */
#include "BibleKit/Importing/UGNTImporter.h"
#include "BibleKit/Importing/USFMUtilities.h"

#include "BibleWriterFixture.h"

namespace BibleKit {
namespace {

// A numbered word's lemma: its Strong number and its own form, as the source gives it.
QString formLemma(const char* strong, const char* form)
{
    // The form is part of the id next to the number, so two forms under one Strong number get
    // separate lemmas. The form passes through stableComponent(), as in the importer's expected
    // ids, and is not put in raw.
    return QStringLiteral("ugnt.lemma.") + QString::fromLatin1(strong) + u'.' +
           USFMUtilities::stableComponent(QString::fromUtf8(form));
}

class UGNTImporterTest : public BibleWriterTest {
protected:
    BibleResult<BibleImportReport> importFolder(BibleCorpusWriter& writer, const QString& directory)
    {
        return build(writer, [&](BibleCorpusWriter& w) {
            return UGNTImporter().importDirectory(directory, datasetVersionID(), w);
        });
    }
    // The inner joins drop a token that has no lemma or morphology row, so comparing the full list
    // also proves that each word is linked to both. The rowid order is the order of insertion.
    static QStringList tokens(BibleCorpusWriter& writer)
    {
        return rows(writer,
                    QStringLiteral("SELECT t.token_id, t.surface, t.normalized, t.lemma_id, "
                                   "l.normalized_form, l.strong_number, m.code FROM "
                                   "original_tokens t JOIN lemmas l USING (lemma_id) JOIN "
                                   "morphology m USING (morphology_id) ORDER BY t.rowid"),
                    7);
    }
};

TEST_F(UGNTImporterTest, ReadsVersesWordsAndFootnotesInFileNameOrder)
{
    auto writer = openWriter();
    ASSERT_TRUE(writer);
    BibleResult<BibleImportReport> report =
        importFolder(*writer, QDir(QStringLiteral(ORV_BIBLE_FIXTURES_DIR "/ugnt")).absolutePath());
    ASSERT_TRUE(report) << describe(report.error());
    EXPECT_EQ(report.value().originalVerses, 2);
    EXPECT_EQ(report.value().originalTokens, 6);
    EXPECT_EQ(report.value().witnesses, 3);
    // ἠγάπησεν carries no Strong number in the source, so its lemma id is made from the form alone
    // and its strong_number stays NULL.
    const QString hashedLemma =
        QStringLiteral("ugnt.lemma.") + USFMUtilities::stableComponent(QStringLiteral("ἀγαπάω"));
    // Matthew's word comes before John's because the files are read by name. Normalizing lowers
    // the case but keeps the accents: Βίβλος becomes βίβλος, while γὰρ keeps its grave accent and
    // differs from its lemma γάρ.
    EXPECT_EQ(
        tokens(*writer),
        (QStringList{QStringLiteral("ugnt.1.MAT.1.1.1|Βίβλος|βίβλος|") +
                         formLemma("G09760", "βίβλος") +
                         QStringLiteral("|βίβλος|G09760|Gr,N,,,,,NFS,"),
                     QStringLiteral("ugnt.1.JHN.3.16.1|Οὕτως|οὕτως|") +
                         formLemma("G37790", "οὕτω") + QStringLiteral("|οὕτω|G37790|Gr,D,,,,,,,,"),
                     QStringLiteral("ugnt.1.JHN.3.16.2|γὰρ|γὰρ|") + formLemma("G10630", "γάρ") +
                         QStringLiteral("|γάρ|G10630|Gr,CC,,,,,,,,"),
                     QStringLiteral("ugnt.1.JHN.3.16.3|ἠγάπησεν|ἠγάπησεν|") + hashedLemma +
                         QStringLiteral("|ἀγαπάω|NULL|Gr,V,IAA3,,S,"),
                     QStringLiteral("ugnt.1.JHN.3.16.4|ὁ|ὁ|") + formLemma("G35880", "ὁ") +
                         QStringLiteral("|ὁ|G35880|Gr,EA,,,,NMS,"),
                     QStringLiteral("ugnt.1.JHN.3.16.5|θεὸς|θεὸς|") + formLemma("G23160", "θεός") +
                         QStringLiteral("|θεός|G23160|Gr,N,,,,,NMS,")}));
    // Footnotes are numbered within their verse, starting from 1, in the same way as words.
    EXPECT_EQ(rows(*writer,
                   QStringLiteral("SELECT witness_id, label, note FROM textual_witnesses "
                                  "ORDER BY witness_id"),
                   3),
              (QStringList{QStringLiteral("ugnt.1.note.JHN.3.16.1|Nota textual UGNT|nota um"),
                           QStringLiteral("ugnt.1.note.JHN.3.16.2|Nota textual UGNT|nota dois"),
                           QStringLiteral("ugnt.1.note.JHN.3.16.3|Nota textual UGNT|nota três")}));
    // The sequence packs book, chapter and verse into one number with three digits each for
    // chapter and verse: John is book 43 here, so 3:16 gives 43003016. ORDER BY 2 sorts by that
    // column.
    EXPECT_EQ(rows(*writer,
                   QStringLiteral("SELECT original_verse_id, source_sequence, versification, "
                                  "mapping_kind FROM original_verses ORDER BY 2"),
                   4),
              (QStringList{QStringLiteral("ugnt.1.MAT.1.1|40001001|ufw|direct"),
                           QStringLiteral("ugnt.1.JHN.3.16|43003016|ufw|direct")}));
}

// A verse the UGNT numbers otherwise than the translations stands under the translations' one
// that holds its words, its own number kept as its source.
TEST_F(UGNTImporterTest, AVerseNumberedOtherwiseStandsUnderTheTranslationsVerse)
{
    QTemporaryDir books;
    writeTestFile(QDir(books.path()).filePath(QStringLiteral("65-3JN.usfm")),
                  "\\id 3JN\n\\c 1\n\\v 14 \\w ἐλπίζω|lemma=\"ἐλπίζω\" strong=\"G16790\" "
                  "x-morph=\"Gr,V,IPA1,,S,\"\\w*\n\\v 15 \\w εἰρήνη|lemma=\"εἰρήνη\" "
                  "strong=\"G15150\" x-morph=\"Gr,N,,,,,NFS,\"\\w*\n");
    auto writer = openWriter();
    ASSERT_TRUE(writer);
    BibleResult<BibleImportReport> report = importFolder(*writer, books.path());
    ASSERT_TRUE(report) << describe(report.error());
    // Both verses end up under reference 3JN.1.14, so a reference may hold more than one original
    // verse. Verse 15 keeps its number in its id and source_reference, and its mapping kind tells
    // it from the direct one.
    EXPECT_EQ(rows(*writer,
                   QStringLiteral("SELECT original_verse_id, reference_id, source_reference, "
                                  "mapping_kind FROM original_verses ORDER BY source_sequence"),
                   4),
              (QStringList{QStringLiteral("ugnt.1.3JN.1.14|3JN.1.14|3JN.1.14|direct"),
                           QStringLiteral("ugnt.1.3JN.1.15|3JN.1.14|3JN.1.15|verse-map-full")}));
}

// Real lines of UGNT 0.27 that the word pattern alone would lose or misfile.
TEST_F(UGNTImporterTest, PublishedQuirksKeepTheirWords)
{
    // Each expected token lists surface, lemma id and Strong number. The opening bracket or
    // parenthesis must not reach the surface, and the bare 30040 must come out as G30040 in the
    // number and in the lemma id alike.
    const struct {
        const char* name;
        QByteArray line;
        QString token;
    } cases[] = {
        {"a bracketed verse's word opens with [",
         "[\\w Τοῦτο|lemma=\"οὗτος\" strong=\"G37780\" x-morph=\"Gr,RD,,,,NNS,\"\\w*",
         QStringLiteral("Τοῦτο|") + formLemma("G37780", "οὗτος") + QStringLiteral("|G37780")},
        {"a word opens with (",
         "(\\w τότε|lemma=\"τότε\" strong=\"G51190\" x-morph=\"Gr,D,,,,,,,,,\"\\w*",
         QStringLiteral("τότε|") + formLemma("G51190", "τότε") + QStringLiteral("|G51190")},
        {"a Strong number without its G",
         "\\w λέγει|lemma=\"λέγω\" strong=\"30040\" x-morph=\"Gr,V,IPA3,,S,\"\\w*",
         QStringLiteral("λέγει|") + formLemma("G30040", "λέγω") + QStringLiteral("|G30040")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir books;
        // The word stands on the line after the verse marker, so in the first two cases that line
        // begins with the punctuation and not with \w.
        writeTestFile(QDir(books.path()).filePath(QStringLiteral("41-MAT.usfm")),
                      "\\id MAT\n\\c 17\n\\v 21\n" + c.line + "\n");
        // The database of the case before is removed; its writer has already gone out of scope.
        QFile::remove(path());
        auto writer = openWriter();
        ASSERT_TRUE(writer);
        BibleResult<BibleImportReport> report = importFolder(*writer, books.path());
        ASSERT_TRUE(report) << describe(report.error());
        // A list of exactly one row also fails if the word is stored twice or not at all.
        EXPECT_EQ(rows(*writer,
                       QStringLiteral("SELECT t.surface, t.lemma_id, l.strong_number FROM "
                                      "original_tokens t JOIN lemmas l USING (lemma_id)"),
                       3),
                  QStringList{c.token});
    }
}

} // namespace
} // namespace BibleKit
