/*
 * Exercises the writer that fills a corpus database, and the JSON form of its reports. A test
 * opens a writer on an empty database and hands build a function that makes the inserts; build
 * adds the import run, the books and the provenance around it, and a failure anywhere undoes the
 * lot. The tests then compare stored rows, printed with bars between columns, with the counts in
 * the report. Validation and optimizing come after a finished build.
 */
#include "BibleWriterFixture.h"

#include "BibleKit/Importing/BibleLexiconImportResult.h"
#include "BibleKit/Importing/SHA256Checksum.h"

namespace BibleKit {
namespace {

const BibleReference genesis(QStringLiteral("GEN"), 1, 1);

// The ID is made from the reference and not from the sequence, so two calls for one reference give
// verses with the same ID. The replacement test relies on this.
CanonicalTranslationVerse verseOf(const BibleReference& reference, const QString& text,
                                  qint64 sequence)
{
    return {QStringLiteral("t1.") + reference.stableID(),
            reference,
            text,
            QStringLiteral("t1"),
            QStringLiteral("test.text@1"),
            QStringLiteral("pt"),
            sequence};
}

TEST(BibleImportReportTest, EncodesAllSixCountsWithSortedKeysAndDecodesStrictly)
{
    // Counts that are zero are still written, and the keys are in alphabetical order, so equal
    // reports give identical text.
    EXPECT_EQ(BibleImportReport().compactJson(),
              QStringLiteral("{\"lexiconEntries\":0,\"originalTokens\":0,\"originalVerses\":0,"
                             "\"translatedVerses\":0,\"translations\":0,\"witnesses\":0}"));
    // Here translatedVerses is absent, which is refused and not read as zero. An unknown key is
    // tolerated in the next case, while a number given as a string is refused.
    BibleResult<BibleImportReport> missing = fromJsonText<BibleImportReport>(
        R"({"lexiconEntries":0,"originalTokens":0,"originalVerses":0,"translations":1,"witnesses":0})");
    EXPECT_FALSE(missing);
    BibleResult<BibleLexiconImportResult> result = fromJsonText<BibleLexiconImportResult>(
        R"({"parsedRecords":3,"insertedEntries":2,"unmatchedLemmas":1,"extra":true})");
    ASSERT_TRUE(result);
    EXPECT_EQ(result.value(), (BibleLexiconImportResult{3, 2, 1}));
    EXPECT_FALSE(fromJsonText<BibleLexiconImportResult>(
        R"({"parsedRecords":"3","insertedEntries":2,"unmatchedLemmas":1})"));
}

TEST_F(BibleWriterTest, BuildRecordsTheRunTheCanonAndTheProvenanceAtTheBuildInstant)
{
    auto writer = openWriter();
    ASSERT_TRUE(writer);
    BibleResult<BibleImportReport> report = build(*writer, [](BibleCorpusWriter& w) {
        return w.insertTranslation(BibleWriterTest::translation());
    });
    ASSERT_TRUE(report) << describe(report.error());
    EXPECT_EQ(report.value().translations, 1);
    // Both times are the instant passed to build, not the clock's, so the same input gives the
    // same row. The report is stored as its compact JSON, with the one translation the body
    // inserted.
    EXPECT_EQ(rows(*writer,
                   QStringLiteral("SELECT import_run_id, status, started_at, completed_at, "
                                  "report FROM import_runs"),
                   5),
              QStringList{QStringLiteral("bundle.v1|completed|1790000000.0|1790000000.0|"
                                         "{\"lexiconEntries\":0,\"originalTokens\":0,"
                                         "\"originalVerses\":0,\"translatedVerses\":0,"
                                         "\"translations\":1,\"witnesses\":0}")});
    // The body inserts no books, so the 66 come from build itself. The smallest ID is 1CH because
    // IDs compare as text and digits sort before letters.
    EXPECT_EQ(rows(*writer,
                   QStringLiteral("SELECT count(*), min(book_id), max(canon_order) FROM "
                                  "books"),
                   3),
              QStringList{QStringLiteral("66|1CH|66")});
    // Five columns give six printed parts, because license_record_id contains a bar of its own
    // between the licence's name and its address.
    EXPECT_EQ(rows(*writer,
                   QStringLiteral("SELECT dataset_version_id, license_record_id, policy, "
                                  "installed_at, is_active FROM dataset_versions"),
                   5),
              QStringList{QStringLiteral("test.text@1|CC-BY-4.0|https://creativecommons.org/"
                                         "licenses/by/4.0/|bundledAllowed|1790000000.0|1")});
    ASSERT_TRUE(writer->validate());
    ASSERT_TRUE(writer->optimize());
    // In this mode SQLite keeps no -wal or -shm file beside the database. That matters for a
    // finished corpus, because the installer's validation refuses such a sidecar.
    EXPECT_EQ(rows(*writer, QStringLiteral("PRAGMA journal_mode;")),
              QStringList{QStringLiteral("delete")});
}

TEST_F(BibleWriterTest, RefusedDatasetsEndTheBuildBeforeAnyTransactionAndLeaveTheFileAsItWas)
{
    for (const LicensePolicy policy :
         {LicensePolicy::remoteOnly, LicensePolicy::personalOnly, LicensePolicy::blocked}) {
        // The registry and the manifest are both made from this altered record, so they agree and
        // the policy is the sole reason to refuse.
        LicenseRecord refused = record;
        refused.policy = policy;
        auto writer = openWriter(LicenseRegistry({refused}));
        ASSERT_TRUE(writer);
        BibleResult<QString> before = SHA256Checksum::digest(path());
        ASSERT_TRUE(before);
        bool bodyRan = false;
        BibleResult<BibleImportReport> report =
            writer->build(QStringLiteral("v1"), {manifestOf(refused)}, utcSeconds(1790000000),
                          [&](BibleCorpusWriter&) {
                              bodyRan = true;
                              return BibleResult<void>();
                          });
        ASSERT_FALSE(report);
        EXPECT_EQ(report.error().description(), QStringLiteral("Dataset bloqueado: test.text."));
        EXPECT_FALSE(bodyRan);
        // The digest covers the main database file. The query after it also sees rows that might
        // still sit in a -wal file, so together they show that no run was recorded.
        EXPECT_EQ(SHA256Checksum::digest(path()).value(), before.value());
        EXPECT_TRUE(rows(*writer, QStringLiteral("SELECT * FROM import_runs")).isEmpty());
        // The writer has to go before its files are deleted. The two side files are removed as
        // well, so the next policy doesn't start with a new database next to a stale log.
        writer.reset();
        QFile::remove(path());
        QFile::remove(path() + QStringLiteral("-wal"));
        QFile::remove(path() + QStringLiteral("-shm"));
    }
}

TEST_F(BibleWriterTest, TheSameCorpusVersionTwiceFailsAndKeepsTheFirstBuild)
{
    auto writer = openWriter();
    ASSERT_TRUE(writer);
    const auto body = [](BibleCorpusWriter& w) {
        return w.insertTranslation(BibleWriterTest::translation());
    };
    ASSERT_TRUE(build(*writer, body));
    BibleResult<BibleImportReport> second = build(*writer, body);
    // The second build fails on an SQLite step: a repeated version is an error, not a replacement.
    // The counts of one below show that the first build's rows are untouched.
    ASSERT_FALSE(second);
    ASSERT_TRUE(second.error().storeError());
    EXPECT_EQ(second.error().storeError()->operation, QStringLiteral("step"));
    EXPECT_EQ(rows(*writer, QStringLiteral("SELECT count(*) FROM import_runs")),
              QStringList{QStringLiteral("1")});
    EXPECT_EQ(rows(*writer, QStringLiteral("SELECT count(*) FROM translations")),
              QStringList{QStringLiteral("1")});
}

TEST_F(BibleWriterTest, AFailingBodyRollsEverythingBackAndPassesItsOwnError)
{
    auto writer = openWriter();
    ASSERT_TRUE(writer);
    BibleResult<BibleImportReport> report = build(*writer, [](BibleCorpusWriter& w) {
        // This insert succeeds first, so there is something to undo when the body then returns its
        // error.
        if (BibleResult<void> written = w.insertTranslation(BibleWriterTest::translation());
            !written)
            return written;
        return BibleResult<void>(
            BibleError::file(QStringLiteral("x.usfm"), QStringLiteral("falhou")));
    });
    ASSERT_FALSE(report);
    // The body's error comes back with its own kind, not wrapped in a store error, so a caller can
    // still tell which input failed.
    EXPECT_EQ(report.error().kind(), BibleError::Kind::file);
    for (const char* table :
         {"import_runs", "books", "dataset_versions", "licenses", "translations"})
        EXPECT_EQ(
            rows(*writer, QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table))),
            QStringList{QStringLiteral("0")})
            << table;
    // The rollback covers the database but not the count in memory, which stays at 1. After a
    // failed build the writer's report therefore doesn't describe what is stored.
    EXPECT_EQ(writer->report().translations, 1);
}

TEST_F(BibleWriterTest, VersesRegisterTheirReferenceAndAReplacedVerseLeavesOneSearchRow)
{
    auto writer = openWriter();
    ASSERT_TRUE(writer);
    BibleResult<BibleImportReport> report = build(*writer, [](BibleCorpusWriter& w) {
        // The braces run all three inserts, in order, before the loop looks at the first result. A
        // failure doesn't stop the ones after it; the loop just returns the earliest one.
        for (const BibleResult<void>& written :
             {w.insertTranslation(BibleWriterTest::translation()),
              w.insertTranslationVerse(verseOf(genesis, QStringLiteral("No princípio"), 1)),
              w.insertTranslationVerse(verseOf(genesis, QStringLiteral("No começo"), 2))}) {
            if (!written)
                return written;
        }
        return BibleResult<void>();
    });
    ASSERT_TRUE(report) << describe(report.error());
    // Counts verses written, not verses left: two inserts for GEN 1:1 give 2, though the second
    // replaced the first.
    EXPECT_EQ(report.value().translatedVerses, 2);
    EXPECT_EQ(rows(*writer,
                   QStringLiteral("SELECT reference_id, book_id, normalized_label FROM "
                                  "bible_references"),
                   3),
              QStringList{QStringLiteral("GEN.1.1|GEN|GEN 1:1")});
    EXPECT_EQ(rows(*writer, QStringLiteral("SELECT text FROM verse_search")),
              QStringList{QStringLiteral("No começo")});
    // MATCH asks the full-text index itself, so words of the replaced text that were left in the
    // index would show up here even if the stored text were already new.
    EXPECT_TRUE(rows(*writer, QStringLiteral("SELECT rowid FROM verse_search WHERE verse_search "
                                             "MATCH 'principio'"))
                    .isEmpty());
}

TEST_F(BibleWriterTest, ReferencesOutsideTheCanonAreRefusedByNameOrByTheBooksKey)
{
    auto writer = openWriter();
    ASSERT_TRUE(writer);
    BibleResult<BibleImportReport> unknown = build(*writer, [](BibleCorpusWriter& w) {
        return w.insertReference(BibleReference(QStringLiteral("XYZ"), 1, 1));
    });
    expectStoreError(unknown, QStringLiteral("reference"),
                     QStringLiteral("Unknown canonical book XYZ"));
    // The alias gets past the check that names unknown books, then fails in SQLite because the
    // books table has no such key. The earlier build was rolled back, so its version is free again
    // and isn't what fails here.
    BibleResult<BibleImportReport> alias = build(*writer, [](BibleCorpusWriter& w) {
        return w.insertReference(BibleReference(QStringLiteral("Gn"), 1, 1));
    });
    ASSERT_FALSE(alias);
    EXPECT_EQ(alias.error().storeError()->operation, QStringLiteral("step"));
}

TEST_F(BibleWriterTest, OriginalWordsWriteLemmaMorphologyTokenAndOccurrenceFirstFormWins)
{
    auto writer = openWriter();
    ASSERT_TRUE(writer);
    const QString dataset = datasetVersionID();
    // Both words share the IDs lemma.1 and morph.1 and differ in token, position, surface and
    // lemma form, so the second meets a lemma that is already stored.
    const auto word = [&](const QString& id, qint64 position, const QString& lemmaForm,
                          const QString& language) {
        return CanonicalOriginalWord{id,
                                     genesis,
                                     QStringLiteral("ov.GEN.1.1"),
                                     position,
                                     QStringLiteral("surface") + id,
                                     QStringLiteral("n"),
                                     language,
                                     std::nullopt,
                                     QStringLiteral("lemma.1"),
                                     lemmaForm,
                                     QStringLiteral("H7225"),
                                     QStringLiteral("morph.1"),
                                     QStringLiteral("OSHM"),
                                     QStringLiteral("HR"),
                                     dataset,
                                     dataset};
    };
    BibleResult<BibleImportReport> report = build(*writer, [&](BibleCorpusWriter& w) {
        for (const BibleResult<void>& written :
             {w.insertOriginalVerse(QStringLiteral("ov.GEN.1.1"), genesis, std::nullopt, dataset,
                                    QStringLiteral("hbo"), QStringLiteral("WLC"),
                                    QStringLiteral("identity")),
              w.insertOriginalWord(
                  word(QStringLiteral("w1"), 1, QStringLiteral("first"), QStringLiteral("xx"))),
              w.insertOriginalWord(
                  word(QStringLiteral("w2"), 2, QStringLiteral("second"), QStringLiteral("xx"))),
              w.insertWitness({QStringLiteral("wit.1"), genesis, std::nullopt, dataset,
                               QStringLiteral("textual-note"), QStringLiteral("Nota"), std::nullopt,
                               std::nullopt})}) {
            if (!written)
                return written;
        }
        return BibleResult<void>();
    });
    ASSERT_TRUE(report) << describe(report.error());
    EXPECT_EQ(report.value().originalVerses, 1);
    EXPECT_EQ(report.value().originalTokens, 2);
    EXPECT_EQ(report.value().witnesses, 1);
    // The sequence packs book, chapter and verse into one number: 1 × 1000000 + 1 × 1000 + 1 =
    // 1001001.
    EXPECT_EQ(rows(*writer,
                   QStringLiteral("SELECT source_reference, source_sequence FROM "
                                  "original_verses"),
                   2),
              QStringList{QStringLiteral("GEN.1.1|1001001")});
    // One row remains for the shared lemma ID and it keeps the form from w1; the later form,
    // second, is dropped without an error.
    EXPECT_EQ(
        rows(*writer, QStringLiteral("SELECT normalized_form, transliteration FROM lemmas"), 2),
        QStringList{QStringLiteral("first|first")});
    EXPECT_EQ(rows(*writer,
                   QStringLiteral("SELECT token_id, transliteration FROM original_tokens "
                                  "ORDER BY position"),
                   2),
              (QStringList{QStringLiteral("w1|surfacew1"), QStringLiteral("w2|surfacew2")}));
    EXPECT_EQ(rows(*writer, QStringLiteral("SELECT occurrence_id FROM occurrences ORDER BY 1")),
              (QStringList{QStringLiteral("occurrence.w1"), QStringLiteral("occurrence.w2")}));
    EXPECT_EQ(
        rows(*writer, QStringLiteral("SELECT token_id, reading, note FROM textual_witnesses"), 3),
        QStringList{QStringLiteral("NULL|NULL|NULL")});
    // Matthew is book 40, so 5:1 gives 40 × 1000000 + 5 × 1000 + 1 = 40005001.
    EXPECT_EQ(BibleCorpusWriter::sourceSequence(BibleReference(QStringLiteral("MAT"), 5, 1)),
              40005001);
    // An unknown book counts as 0 and raises no error, leaving 2 × 1000 + 3 = 2003. Such a number
    // sorts before those of the known books.
    EXPECT_EQ(BibleCorpusWriter::sourceSequence(BibleReference(QStringLiteral("XYZ"), 2, 3)), 2003);
}

TEST_F(BibleWriterTest, ValidateRefusesASchemaVersionSetBack)
{
    auto writer = openWriter();
    ASSERT_TRUE(writer);
    // A body that inserts nothing still makes a successful build, so the version set back next is
    // the one thing for validate to object to.
    ASSERT_TRUE(build(*writer, [](BibleCorpusWriter&) { return BibleResult<void>(); }));
    ASSERT_TRUE(writer->database().setUserVersion(0));
    BibleResult<void> validated = writer->validate();
    ASSERT_FALSE(validated);
    EXPECT_EQ(validated.error().description(), QStringLiteral("Esquema bíblico não suportado: 0."));
}

} // namespace
} // namespace BibleKit
