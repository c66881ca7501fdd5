/*
 * Gives the corpus writer stored lemmas and Greek lexicon records, and checks which record each
 * lemma receives, what text is stored and what remains after a failure. Lemmas are inserted inside
 * the build callback ahead of insertGreekLexicon, which matches records against the lemmas already
 * in the database. Strong numbers are tried first, then a key of the headword that ignores case
 * and accents, and a fixed preference settles ties. Results are read back from the database once
 * the build has ended.
 */
#include "BibleKit/Importing/USFMUtilities.h"

#include "BibleWriterFixture.h"

namespace BibleKit {
namespace {

// A lemma row to insert. A null strong stands for a lemma without a number, and the language
// defaults to Greek because a single case needs another one.
struct StoredLemma {
    const char* id;
    const char* strong;
    const char* form;
    const char* language = "grc";
};

// Fills in what matching does not depend on in these tests. The strong argument goes into two
// fields; the disambiguated text, such as "G0025G =", is separate because it decides preference
// between records of one number.
CanonicalGreekLexiconRecord lexiconRecord(const char* id, const char* strong,
                                          const char* disambiguated, const char* headword,
                                          const char* gloss = "gloss",
                                          const char* definition = "definition")
{
    return {
        QString::fromUtf8(id),        QString::fromUtf8(strong),   QString::fromUtf8(disambiguated),
        QString::fromUtf8(strong),    QString::fromUtf8(headword), QStringLiteral("translit"),
        QStringLiteral("G:N"),        QString::fromUtf8(gloss),    QString::fromUtf8(definition),
        QStringLiteral("test.text@1")};
}

class BibleGreekLexiconAttachmentTest : public BibleWriterTest {
protected:
    // The result and, for each entry written, "lemma id|record id".
    std::pair<BibleLexiconImportResult, QStringList>
    attach(const QList<StoredLemma>& lemmas, const QList<CanonicalGreekLexiconRecord>& records)
    {
        // Removes the previous case's database; otherwise its lemmas and entries would still be
        // there when the next case reuses the same ids.
        QFile::remove(path());
        writer = openWriter();
        BibleLexiconImportResult result;
        BibleResult<BibleImportReport> report = build(*writer, [&](BibleCorpusWriter& w) {
            for (const StoredLemma& lemma : lemmas) {
                // The placeholders are id, language, form and Strong number, in that order. The
                // statement is prepared anew for each lemma, so no binding carries over from the
                // one before.
                BibleResult<SQLiteStatement> insert = SQLiteStatement::prepare(
                    w.database(), QStringLiteral("INSERT INTO lemmas VALUES (?, 'test.text@1', ?, "
                                                 "?, NULL, ?);"));
                EXPECT_TRUE(insert);
                EXPECT_TRUE(insert.value().bindTexts({QString::fromUtf8(lemma.id),
                                                      QString::fromUtf8(lemma.language),
                                                      QString::fromUtf8(lemma.form)}));
                // A parameter that is never bound is NULL in SQLite, which is how a lemma without
                // a number is stored.
                if (lemma.strong) {
                    EXPECT_TRUE(insert.value().bindText(QString::fromUtf8(lemma.strong), 4));
                }
                EXPECT_TRUE(insert.value().step());
            }
            BibleResult<BibleLexiconImportResult> attached = w.insertGreekLexicon(records);
            // Returning the error makes the build itself fail, so the check after it reports the
            // cause.
            if (!attached)
                return BibleResult<void>(attached.error());
            result = attached.value();
            return BibleResult<void>();
        });
        EXPECT_TRUE(report) << describe(report.error());
        if (report) {
            // The build report and the lexicon result count the written entries separately and
            // must agree.
            EXPECT_EQ(report.value().lexiconEntries, result.insertedEntries);
        }
        // An entry id is the record id, a dot and a 20-character component made from the lemma id.
        // Cutting the last 21 characters gives the record id back, so "a" plus its suffix reads as
        // "L1|a". Sorting by rowid keeps the order of writing.
        return {result,
                rows(*writer,
                     QStringLiteral("SELECT lemma_id, substr(lexicon_entry_id, 1, "
                                    "length(lexicon_entry_id) - 21) FROM lexicon_entries ORDER "
                                    "BY rowid"),
                     2)};
    }

    std::unique_ptr<BibleCorpusWriter> writer;
};

TEST_F(BibleGreekLexiconAttachmentTest, EachLemmaGetsTheRecordItsNumberAndHeadwordPointTo)
{
    // The lemma's G00250 counts as the records' G0025. The second lemma has the same form without
    // a number, which forces the search by headword.
    const StoredLemma agape{"L1", "G00250", "ἀγάπη"};
    const StoredLemma unnumbered{"L1", nullptr, "ἀγάπη"};
    const struct {
        const char* name;
        QList<StoredLemma> lemmas;
        QList<CanonicalGreekLexiconRecord> records;
        // Records given, entries written, Greek lemmas left without a record. The last case gives
        // {1, 2, 1}: one record serves L1 and L2, while L3 matches by neither number nor headword.
        // A Hebrew lemma is not counted as unmatched, hence {1, 0, 0}.
        BibleLexiconImportResult result;
        QStringList entries;
    } cases[] = {
        {"no records", {agape}, {}, {0, 0, 1}, {}},
        {"no Greek lemma",
         {{"H1", "H0025", "אהב", "hbo"}},
         {lexiconRecord("a", "G0025", "G0025 =", "ἀγάπη")},
         {1, 0, 0},
         {}},
        {"the one record of its number, another headword",
         {agape},
         {lexiconRecord("a", "G0025", "G0025 =", "λόγος")},
         {1, 1, 0},
         {QStringLiteral("L1|a")}},
        {"two of its number without its key, none in the key index: the preferred",
         {agape},
         {lexiconRecord("b", "G0025", "G0025G =", "λόγος"),
          lexiconRecord("c", "G0025", "G0025 =", "ῥῆμα")},
         {2, 1, 0},
         {QStringLiteral("L1|c")}},
        {"two of its number without its key, another number with it",
         {agape},
         {lexiconRecord("b", "G0025", "G0025G =", "λόγος"),
          lexiconRecord("c", "G0025", "G0025 =", "ῥῆμα"),
          lexiconRecord("d", "G9999", "G9999 =", "ἀγάπη")},
         {3, 1, 0},
         {QStringLiteral("L1|d")}},
        {"of its number, the one with its key",
         {agape},
         {lexiconRecord("b", "G0025", "G0025 =", "λόγος"),
          lexiconRecord("z", "G0025", "G0025H =", "ἀγάπη, ἀγαπάω")},
         {2, 1, 0},
         {QStringLiteral("L1|z")}},
        {"no number, two of its key, neither its form",
         {unnumbered},
         {lexiconRecord("x", "G0001", "G0001 =", "Ἀγάπη"),
          lexiconRecord("y", "G0002", "G0002 =", "αγαπη")},
         {2, 0, 1},
         {}},
        {"no number, two of its key, one its form",
         {unnumbered},
         {lexiconRecord("x", "G0001", "G0001 =", "Ἀγάπη"),
          lexiconRecord("y", "G0002", "G0002 =", " ἀγάπη\n")},
         {2, 1, 0},
         {QStringLiteral("L1|y")}},
        {"no number, the one record of its key",
         {unnumbered},
         {lexiconRecord("x", "G0001", "G0001 =", "Ἀγάπη")},
         {1, 1, 0},
         {QStringLiteral("L1|x")}},
        {"the plain disambiguation before the lettered one, whatever the ids",
         {{"L1", "G00010", "ἄλφα"}},
         {lexiconRecord("a", "G0001", "G0001G =", "ἄλφα"),
          lexiconRecord("z", "G0001", " G0001 = letter", "ἄλφα")},
         {2, 1, 0},
         {QStringLiteral("L1|z")}},
        {"the first lettered one before the others",
         {{"L1", "G00010", "ἄλφα"}},
         {lexiconRecord("a", "G0001", "G0001H =", "ἄλφα"),
          lexiconRecord("z", "G0001", "G0001G =", "ἄλφα")},
         {2, 1, 0},
         {QStringLiteral("L1|z")}},
        {"of equal rank, the smaller id",
         {{"L1", "G00010", "ἄλφα"}},
         {lexiconRecord("m", "G0001", "G0001H =", "ἄλφα"),
          lexiconRecord("k", "G0001", "G0001I =", "ἄλφα")},
         {2, 1, 0},
         {QStringLiteral("L1|k")}},
        {"one record for two lemmas, written under each",
         {agape, {"L2", "G00250", "ἀγαπη"}, {"L3", "G00260", "ἀγαπάω"}},
         {lexiconRecord("a", "G0025", "G0025 =", "ἀγάπη")},
         {1, 2, 1},
         {QStringLiteral("L1|a"), QStringLiteral("L2|a")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [result, entries] = attach(c.lemmas, c.records);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(entries, c.entries);
    }
}

TEST_F(BibleGreekLexiconAttachmentTest, TheEntryHoldsTheGlossAndTheDefinition)
{
    // The label belongs to the gloss and the blank line appears only between two parts, so a
    // missing half leaves neither behind. With both empty the entry is still written, and its
    // definition reads back empty.
    const struct {
        const char* gloss;
        const char* definition;
        QString text;
    } cases[] = {
        {"love", "affection, good will",
         QStringLiteral("Sentido breve (fonte): love\n\naffection, good will")},
        {"", "affection", QStringLiteral("affection")},
        {"love", "", QStringLiteral("Sentido breve (fonte): love")},
        {"", "", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gloss);
        // The headword starts with a space on purpose: the row below expects it stored exactly as
        // given.
        attach({{"L1", "G00250", "ἀγάπη"}},
               {lexiconRecord("a", "G0025", "G0025 =", " ἀγάπη", c.gloss, c.definition)});
        EXPECT_EQ(rows(*writer,
                       QStringLiteral("SELECT lexicon_entry_id, headword, definition FROM "
                                      "lexicon_entries"),
                       3),
                  QStringList{QStringLiteral("a.") +
                              USFMUtilities::stableComponent(QStringLiteral("L1")) +
                              QStringLiteral("| ἀγάπη|") + c.text});
    }
}

TEST_F(BibleGreekLexiconAttachmentTest, AnEntryWithoutItsDatasetRollsTheBuildBack)
{
    // Uses its own writer because attach expects the build to succeed.
    auto written = openWriter();
    ASSERT_TRUE(written);
    CanonicalGreekLexiconRecord stray = lexiconRecord("a", "G0025", "G0025 =", "ἀγάπη");
    // No dataset of this name exists in the build, so the entry refers to something the database
    // does not have.
    stray.datasetVersionID = QStringLiteral("other@1");
    BibleResult<BibleImportReport> report = build(*written, [&](BibleCorpusWriter& w) {
        // The lemma has to match the record; without it no entry would be written and nothing
        // would fail.
        if (BibleResult<void> lemma = w.database().execute(QStringLiteral(
                "INSERT INTO lemmas VALUES ('L1', 'test.text@1', 'grc', 'ἀγάπη', NULL, 'G00250');"));
            !lemma)
            return lemma;
        BibleResult<BibleLexiconImportResult> attached = w.insertGreekLexicon({stray});
        // Passes the failure on to build, which then undoes the whole callback, including the
        // lemma that had been inserted successfully.
        return attached ? BibleResult<void>() : BibleResult<void>(attached.error());
    });
    ASSERT_FALSE(report);
    ASSERT_TRUE(report.error().storeError()) << describe(report.error());
    // The failure arises when the insert is executed, not when it is prepared.
    EXPECT_EQ(report.error().storeError()->operation, QStringLiteral("step"));
    // The report must not keep counts from the undone work, just as the lemma table must be empty
    // again.
    EXPECT_EQ(written->report().lexiconEntries, 0);
    EXPECT_EQ(rows(*written, QStringLiteral("SELECT count(*) FROM lemmas")),
              QStringList{QStringLiteral("0")});
}

} // namespace
} // namespace BibleKit
