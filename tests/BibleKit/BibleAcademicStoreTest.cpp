/*
 * Runs the academic store's passage, lexical and gloss lookups and its source list against a small
 * database with four datasets, one of them inactive. The setup writes the rows and opens the
 * store, and most results are then judged by the IDs returned and their order. The static
 * functions that turn a Strong's number or a lemma's source code into the numbers to search for
 * are tested directly too, and the lookups meet the same rules through stored numbers such as
 * G30560 and H1254A.
 */
#include "BibleKit/Storage/BibleAcademicStore.h"
#include "BibleKit/Storage/BibleAcademicSQLiteSchema.h"

#include "BibleCorpusFixture.h"

namespace BibleKit {
namespace {

class BibleAcademicStoreTest : public testing::Test {
protected:
    // A failed assertion here makes GoogleTest skip the test body, so no test runs with a null
    // store.
    void SetUp() override
    {
        // Dataset rows go before the entries that refer to them. The false passed for "old" makes
        // it the inactive dataset.
        QStringList rows = datasetRows(QStringLiteral("ubs.greek"), QStringLiteral("1"));
        // The rows are chosen to collide. u1 stores its number with an additional zero, G30560,
        // while n1 has G3056. s1 and s2 share a lemma and differ by the letter after H1254. u2's
        // lemma begins with a capital. n1 belongs to ubs.greek but has a kind of its own. o1 spans
        // GEN 1:1 to 3:1, covering the Genesis verses asked for below, so it would show up
        // wherever inactive datasets were not filtered out.
        rows << datasetRows(QStringLiteral("stepbible.tbesh-open-fields"), QStringLiteral("1"))
             << datasetRows(QStringLiteral("aquifer"), QStringLiteral("1"))
             << datasetRows(QStringLiteral("old"), QStringLiteral("1"), false)
             << QStringLiteral(
                    "INSERT INTO academic_entries VALUES "
                    "('a1', 'aquifer-study-note', 'Criacao', 'nota', 'pt', NULL, NULL, "
                    "'aquifer@1'), "
                    "('m1', 'macula-syntax', 'Sintaxe', 'sujeito', 'hbo', NULL, NULL, "
                    "'aquifer@1'), "
                    "('o1', 'aquifer-study-note', 'Oculto', 'x', 'pt', NULL, NULL, 'old@1'), "
                    "('u1', 'ubs-lexicon', 'λόγος', 'palavra', 'grc', 'λόγος', 'G30560', "
                    "'ubs.greek@1'), "
                    "('u2', 'ubs-lexicon', 'ἀγάπη', 'amor', 'grc', 'Ἀγάπη', 'G0026', "
                    "'ubs.greek@1'), "
                    "('s1', 'stepbible-tbesh', 'bara', 'criar', 'hbo', 'ברא', 'H1254A', "
                    "'stepbible.tbesh-open-fields@1'), "
                    "('s2', 'stepbible-tbesh', 'bara', 'engordar', 'hbo', 'ברא', 'H1254B', "
                    "'stepbible.tbesh-open-fields@1'), "
                    "('n1', 'other', 'outro', 'x', 'grc', 'café', 'G3056', 'ubs.greek@1');")
             << QStringLiteral("INSERT INTO academic_entry_references VALUES "
                               "('a1', 0, 'GEN', 1, 1, 'GEN', 2, 3), "
                               "('a1', 1, 'JHN', 1, 1, 'JHN', 1, 1), "
                               "('m1', 0, 'GEN', 1, 31, 'GEN', 1, 31), "
                               "('o1', 0, 'GEN', 1, 1, 'GEN', 3, 1);");
        const QString path = folder.filePath(QStringLiteral("a.sqlite"));
        writeDatabase(path, BibleAcademicSQLiteSchema::migrations(),
                      BibleAcademicSQLiteSchema::currentVersion, rows);
        BibleResult<std::unique_ptr<BibleAcademicStore>> opened =
            BibleAcademicStore::open(path, true);
        ASSERT_TRUE(opened) << opened.error().description().toStdString();
        store = std::move(opened).value();
    }

    // The default source and dataset are plain test names, so a lemma counts as an OSHB one only
    // where a test passes that source, dataset and code.
    Lemma lemma(const QString& language, const QString& form, std::optional<QString> strong,
                const QString& sourceID = QStringLiteral("test.source"),
                const QString& datasetID = QStringLiteral("test"),
                std::optional<QString> sourceCode = std::nullopt)
    {
        SourceProvenance provenance = sampleProvenance(datasetID);
        provenance.sourceID = sourceID;
        return Lemma{QStringLiteral("l"),  language,          form,
                     std::nullopt,         std::move(strong), provenance,
                     std::move(sourceCode)};
    }

    // Keeps the order of the entries, so comparing the result checks ranking as well as
    // membership.
    QStringList ids(const QList<BibleAcademicEntry>& entries)
    {
        QStringList found;
        for (const BibleAcademicEntry& entry : entries)
            found.append(entry.id);
        return found;
    }

    // Members are destroyed in reverse order, so the store is gone before the folder holding its
    // database is removed. Keep the folder declared first.
    QTemporaryDir folder;
    std::unique_ptr<BibleAcademicStore> store;
};

TEST_F(BibleAcademicStoreTest, PassageLookupFindsTheVersesInsideASpan)
{
    // a1 runs from 1:1 to 2:3. Verse 31 is greater than the end verse 3, so the chapter has to be
    // compared before the verse.
    EXPECT_EQ(ids(store->entries(BibleReference(QStringLiteral("GEN"), 1, 31), 50).value()),
              (QStringList{QStringLiteral("a1"), QStringLiteral("m1")}));
    EXPECT_EQ(ids(store->entries(BibleReference(QStringLiteral("GEN"), 2, 1), 50).value()),
              QStringList{QStringLiteral("a1")});
    // One verse past the end of a1.
    EXPECT_TRUE(store->entries(BibleReference(QStringLiteral("GEN"), 2, 4), 50).value().isEmpty());
    // The part letter of a verse does not narrow the match: 2:1b finds what 2:1 finds.
    EXPECT_EQ(
        ids(store->entries(BibleReference(QStringLiteral("GEN"), 2, 1, QStringLiteral("b")), 50)
                .value()),
        QStringList{QStringLiteral("a1")});
    // Two entries match, but a limit below one is raised to one.
    EXPECT_EQ(store->entries(BibleReference(QStringLiteral("GEN"), 1, 31), -5).value().size(), 1);

    // Found through its second reference, the note still comes with both, in their stored order,
    // so the Genesis span is first.
    const BibleAcademicEntry note =
        store->entries(BibleReference(QStringLiteral("JHN"), 1, 1), 5).value().first();
    ASSERT_EQ(note.references.size(), 2);
    EXPECT_EQ(note.references.at(0).end, BibleReference(QStringLiteral("GEN"), 2, 3));
    EXPECT_EQ(note.provenance.datasetID, QStringLiteral("aquifer"));
}

TEST_F(BibleAcademicStoreTest, StrongCandidates)
{
    // The input is trimmed and put in capitals. A Greek number of four digits also yields the form
    // with a zero appended, since entries may be stored either way.
    EXPECT_EQ(BibleAcademicStore::strongCandidates(QStringLiteral("  g0026 ")),
              (QStringList{QStringLiteral("G0026"), QStringLiteral("G00260")}));
    // The five-digit form leads back to the same pair, in the same order.
    EXPECT_EQ(BibleAcademicStore::strongCandidates(QStringLiteral("G00260")),
              (QStringList{QStringLiteral("G0026"), QStringLiteral("G00260")}));
    // A number with a letter gets no second form, and neither does the Hebrew one below.
    EXPECT_EQ(BibleAcademicStore::strongCandidates(QStringLiteral("G0026A")),
              QStringList{QStringLiteral("G0026A")});
    EXPECT_EQ(BibleAcademicStore::strongCandidates(QStringLiteral("H1234")),
              QStringList{QStringLiteral("H1234")});
    EXPECT_TRUE(BibleAcademicStore::strongCandidates(QStringLiteral("   ")).isEmpty());
    EXPECT_TRUE(BibleAcademicStore::strongCandidates(std::nullopt).isEmpty());
}

TEST_F(BibleAcademicStoreTest, LexicalLookupRanksUBSThenTBESH)
{
    // Without a lemma or a number the answer is empty, not the whole lexicon; blank text counts as
    // absent.
    EXPECT_TRUE(store->lexicalEntries(std::nullopt, std::nullopt, 10).value().isEmpty());
    EXPECT_TRUE(store->lexicalEntries(QStringLiteral("   "), std::nullopt, 10).value().isEmpty());
    // Lemma and number are alternatives: u2 matches by its trimmed lemma and s1 by its number, and
    // the UBS entry ranks first.
    EXPECT_EQ(
        ids(store->lexicalEntries(QStringLiteral(" Ἀγάπη "), QStringLiteral("H1254A"), 10).value()),
        (QStringList{QStringLiteral("u2"), QStringLiteral("s1")}));
    // SQLite folds the case of ASCII letters only.
    EXPECT_EQ(
        ids(store->lexicalEntries(QStringLiteral("CAFé"), QStringLiteral("H1254A"), 10).value()),
        (QStringList{QStringLiteral("s1"), QStringLiteral("n1")}));
    // The stored lemma begins with a capital outside ASCII, so the lower-case spelling misses it.
    EXPECT_TRUE(store->lexicalEntries(QStringLiteral("ἀγάπη"), std::nullopt, 10).value().isEmpty());
    // G3056 also reaches G30560. Both entries are from ubs.greek, but n1 is not of the UBS lexicon
    // kind and comes second; above it ranks after s1 for the same reason.
    EXPECT_EQ(ids(store->lexicalEntries(std::nullopt, QStringLiteral("g3056"), 10).value()),
              (QStringList{QStringLiteral("u1"), QStringLiteral("n1")}));
    EXPECT_EQ(store->lexicalEntries(std::nullopt, QStringLiteral("G3056"), 0).value().size(), 1);
}

TEST_F(BibleAcademicStoreTest, GlossLookupByStrongNumberOrExactText)
{
    const QString tbesh = QStringLiteral("stepbible.tbesh-open-fields");
    const QString oshbSource = QStringLiteral("openscriptures.oshb");
    const QString oshbDataset = QStringLiteral("oshb.lemma-morphology");
    // The code's last part, "1254 a", becomes H1254A. The plain H1254 could not tell s1 from s2.
    EXPECT_EQ(ids(store
                      ->glossEntries(lemma(QStringLiteral("hbo"), QStringLiteral("בָּרָא"),
                                           QStringLiteral("H1254"), oshbSource, oshbDataset,
                                           QStringLiteral("c/1254 a")),
                                     tbesh)
                      .value()),
              QStringList{QStringLiteral("s1")});
    // There is no letter to choose a homonym by, so the answer is empty instead of both entries.
    EXPECT_TRUE(store
                    ->glossEntries(lemma(QStringLiteral("hbo"), QStringLiteral("בָּרָא"),
                                         QStringLiteral("H1254"), oshbSource, oshbDataset,
                                         QStringLiteral("x/1254")),
                                   tbesh)
                    .value()
                    .isEmpty());
    // With two spaces before the letter the code is not accepted, and the lookup does not fall
    // back to the bare number.
    EXPECT_TRUE(store
                    ->glossEntries(lemma(QStringLiteral("hbo"), QStringLiteral("בָּרָא"),
                                         QStringLiteral("H1254"), oshbSource, oshbDataset,
                                         QStringLiteral("1254  a")),
                                   tbesh)
                    .value()
                    .isEmpty());

    const QString ubs = QStringLiteral("ubs.greek");
    // u1 has this very lemma, but a lemma that carries a Strong's number is not matched by text,
    // even when the number is a Hebrew one.
    EXPECT_TRUE(
        store
            ->glossEntries(
                lemma(QStringLiteral("grc"), QStringLiteral("λόγος"), QStringLiteral("H0430")), ubs)
            .value()
            .isEmpty());
    EXPECT_TRUE(
        store
            ->glossEntries(
                lemma(QStringLiteral("grc"), QStringLiteral("λόγος"), QStringLiteral("G12")), ubs)
            .value()
            .isEmpty());
    // The form matches nothing in the pack, so both entries are found by number.
    const QList<BibleAcademicEntry> logos =
        store
            ->glossEntries(
                lemma(QStringLiteral("grc"), QStringLiteral("x"), QStringLiteral("G3056")), ubs)
            .value();
    // In the order the pack holds them, which is their lexicon's.
    EXPECT_EQ(ids(logos), (QStringList{QStringLiteral("u1"), QStringLiteral("n1")}));
    EXPECT_TRUE(logos.at(0).references.isEmpty());

    // A plain e with a combining accent has to find the stored single character, so the form must
    // be composed before it is compared.
    const QString decomposed = QStringLiteral("cafe\u0301");
    EXPECT_EQ(ids(store->glossEntries(lemma(QStringLiteral("grc"), decomposed, std::nullopt), ubs)
                      .value()),
              QStringList{QStringLiteral("n1")});
    // Without a number the text must match exactly; capitals are not folded.
    EXPECT_TRUE(
        store->glossEntries(lemma(QStringLiteral("grc"), QStringLiteral("CAFÉ"), std::nullopt), ubs)
            .value()
            .isEmpty());
}

TEST_F(BibleAcademicStoreTest, InactiveDatasetsStayListedAsSources)
{
    // This verse lies inside o1's span alone, as a1 ends at 2:3.
    EXPECT_TRUE(store->entries(BibleReference(QStringLiteral("GEN"), 2, 20), 50).value().isEmpty());
    const QList<BibleSourceInfo> sources = store->sources().value();
    ASSERT_EQ(sources.size(), 4);
    EXPECT_EQ(std::count_if(sources.begin(), sources.end(),
                            [](const BibleSourceInfo& source) { return !source.isActive; }),
              1);
}

TEST(BibleAcademicStoreTbeshTest, TurnsAnOSHBLemmaIntoTheDisambiguatedNumber)
{
    // The lemma's form is Hebrew; its source's code names the homonym.
    Lemma hebrew{
        QStringLiteral("l"), QStringLiteral("hbo"), QStringLiteral("ב + וְ + בָּרָא"), std::nullopt,
        std::nullopt,        sampleProvenance(),    QStringLiteral(" b/c/1254 a ")};
    // The outer spaces and the prefixes b and c are dropped, and the letter is put in capitals and
    // joined to the number.
    EXPECT_EQ(BibleAcademicStore::tbeshStrongForOSHB(hebrew, QStringLiteral("H1254")),
              QStringLiteral("H1254A"));
    // 430 is padded to four digits before it is compared with the number passed in.
    hebrew.sourceCode = QStringLiteral("430");
    EXPECT_EQ(BibleAcademicStore::tbeshStrongForOSHB(hebrew, QStringLiteral("H0430")),
              QStringLiteral("H0430"));
    // The number passed in is not padded, so H430 does not agree with H0430.
    EXPECT_FALSE(BibleAcademicStore::tbeshStrongForOSHB(hebrew, QStringLiteral("H430")));
    // A homonym is marked by one letter; two make the code invalid.
    hebrew.sourceCode = QStringLiteral("430 ab");
    EXPECT_FALSE(BibleAcademicStore::tbeshStrongForOSHB(hebrew, QStringLiteral("H0430")));
    hebrew.sourceCode.reset();
    EXPECT_FALSE(BibleAcademicStore::tbeshStrongForOSHB(hebrew, QStringLiteral("H0430")));
    hebrew.languageCode = QStringLiteral("grc");
    // Restored after the reset above, so that the language is the one thing wrong.
    hebrew.sourceCode = QStringLiteral("430");
    EXPECT_FALSE(BibleAcademicStore::tbeshStrongForOSHB(hebrew, QStringLiteral("H0430")));
}

} // namespace
} // namespace BibleKit
