/*
 * Runs the store against a small corpus database built from SQL rows, and checks reading,
 * searching, original words, witnesses, word studies, memory mapping and the refusal of a foreign
 * schema. The fixture writes the database afresh for each of its tests and opens it with the check
 * at opening turned on. The expected values depend on details of the rows: their insertion order
 * differs from the expected result order in several tables, and an inactive dataset owns rows in
 * many of them so that a leak would show. A changed or added row can therefore alter counts in
 * several tests at once.
 */
#include "BibleKit/Storage/BibleStore.h"
#include "BibleKit/Storage/BibleSQLiteSchema.h"

#include "BibleCorpusFixture.h"

#include <QFile>
#include <QFileInfo>

namespace BibleKit {
namespace {

const BibleReference gen11(QStringLiteral("GEN"), 1, 1);
const BibleReference gen12(QStringLiteral("GEN"), 1, 2);
const BibleReference jhn11(QStringLiteral("JHN"), 1, 1);

QStringList corpusRows()
{
    QStringList rows = datasetRows(QStringLiteral("porbrbsl"), QStringLiteral("1"));
    rows << datasetRows(QStringLiteral("engwebp"), QStringLiteral("1"))
         << datasetRows(QStringLiteral("hidden"), QStringLiteral("1"), false)
         << datasetRows(QStringLiteral("oshb.wlc.text"), QStringLiteral("2.2"))
         << datasetRows(QStringLiteral("oshb.lemma-morphology"), QStringLiteral("2.2"))
         << datasetRows(QStringLiteral("morph.other"), QStringLiteral("1"))
         << datasetRows(QStringLiteral("sblgnt"), QStringLiteral("1"))
         << QStringLiteral("INSERT INTO books VALUES ('GEN', 'Genesis', 'Gn', 'OT', 1, 50), "
                           "('JHN', 'Joao', 'Jo', 'NT', 43, 21);");
    // The content rows below name verses by text such as GEN.1.1, so the stable ID written here
    // must have that same form. The first arg call fills %1 and %2 in a single pass, and the later
    // ones fill chapter, verse and label in order.
    for (const BibleReference& reference : {gen11, gen12, jhn11}) {
        rows << QStringLiteral("INSERT INTO bible_references VALUES ('%1', '%2', %3, %4, NULL, "
                               "'%5');")
                    .arg(reference.stableID(), reference.bookID)
                    .arg(reference.chapter)
                    .arg(reference.verse)
                    .arg(reference.compactLabel());
    }
    // In this data, tokens of GEN 1:1 are stored with the arc word at position 1 ahead of the hbo
    // words at 2 and 3, and witness w2 is inserted before w1. Both are deliberate inputs for the
    // ordering tests, so tidying the rows would empty those tests of meaning.
    rows << QStringLiteral(
                "INSERT INTO translations VALUES ('porbrbsl', 'porbrbsl@1', 'pt', 'Biblia Livre', "
                "'BLIVRE'), ('engwebp', 'engwebp@1', 'en', 'World English Bible', 'WEB'), "
                "('hidden', 'hidden@1', 'pt', 'Apagada', 'X');")
         << QStringLiteral(
                "INSERT INTO translation_verses VALUES "
                "('porbrbsl.GEN.1.1', 'GEN.1.1', 'porbrbsl', 'porbrbsl@1', 'pt', "
                "'No princípio criou Deus o céu e a terra.', 1), "
                "('porbrbsl.GEN.1.2', 'GEN.1.2', 'porbrbsl', 'porbrbsl@1', 'pt', "
                "'E a terra era sem forma e vazia.', 2), "
                "('porbrbsl.JHN.1.1', 'JHN.1.1', 'porbrbsl', 'porbrbsl@1', 'pt', "
                "'No princípio era o Verbo; o Coração da palavra.', 3), "
                "('engwebp.GEN.1.1', 'GEN.1.1', 'engwebp', 'engwebp@1', 'en', "
                "'In the beginning, God created the heavens and the earth.', 1), "
                "('hidden.GEN.1.1', 'GEN.1.1', 'hidden', 'hidden@1', 'pt', 'oculto', 1);")
         << QStringLiteral(
                "INSERT INTO original_verses VALUES "
                "('ov.GEN.1.1', 'GEN.1.1', 'Gen.1.1', 1, 'oshb.wlc.text@2.2', 'hbo', 'kjv', "
                "'direct'), "
                "('ov.GEN.1.2', 'GEN.1.2', 'Gen.1.2', 2, 'oshb.wlc.text@2.2', 'hbo', 'kjv', "
                "'direct'), "
                "('ov.JHN.1.1', 'JHN.1.1', 'John.1.1', 3, 'sblgnt@1', 'grc', 'kjv', 'direct');")
         << QStringLiteral("INSERT INTO lemmas VALUES "
                           "('lem.bara', 'oshb.lemma-morphology@2.2', 'hbo', 'c/1254 a', NULL, "
                           "'H1254'), "
                           "('lem.logos', 'morph.other@1', 'grc', 'λόγος', 'logos', 'G3056');")
         << QStringLiteral("INSERT INTO morphology VALUES "
                           "('mor.v', 'morph.other@1', 'oshm', 'HVqp3ms', 'verbo'), "
                           "('mor.n', 'morph.other@1', 'robinson', 'N-NSM', NULL);")
         << QStringLiteral(
                "INSERT INTO original_tokens VALUES "
                "('t.arc', 'ov.GEN.1.1', 'oshb.wlc.text@2.2', 1, 'ܐ', 'ܐ', 'arc', NULL, NULL, "
                "NULL), "
                "('t.bara', 'ov.GEN.1.1', 'oshb.wlc.text@2.2', 2, 'בָּרָא', 'ברא', 'hbo', 'bara', "
                "'lem.bara', 'mor.v'), "
                "('t.bereshit', 'ov.GEN.1.1', 'oshb.wlc.text@2.2', 3, 'בְּ/רֵאשִׁית', 'בראשית', "
                "'hbo', NULL, NULL, NULL), "
                "('t.bara2', 'ov.GEN.1.2', 'oshb.wlc.text@2.2', 1, 'בָּרָא', 'ברא', 'hbo', "
                "NULL, 'lem.bara', NULL), "
                "('t.logos', 'ov.JHN.1.1', 'sblgnt@1', 1, 'λόγος', 'λογος', 'grc', 'logos', "
                "'lem.logos', 'mor.n'), "
                "('t.en', 'ov.JHN.1.1', 'sblgnt@1', 2, 'ἐν', 'εν', 'grc', '', NULL, NULL);")
         << QStringLiteral("INSERT INTO occurrences VALUES "
                           "('o1', 'lem.bara', 't.bara', 'GEN.1.1', 'oshb.wlc.text@2.2'), "
                           "('o2', 'lem.bara', 't.bara2', 'GEN.1.2', 'oshb.wlc.text@2.2'), "
                           "('o3', 'lem.bara', 't.bara2', 'GEN.1.2', 'hidden@1');")
         << QStringLiteral("INSERT INTO lexicon_entries VALUES "
                           "('x1', 'lem.bara', 'morph.other@1', 'ברא', 'criar'), "
                           "('x2', 'lem.bara', 'hidden@1', 'ברא', 'oculto');")
         << QStringLiteral(
                "INSERT INTO textual_witnesses VALUES "
                "('w2', 'GEN.1.1', 't.bara', 'oshb.wlc.text@2.2', 'textual-variant', "
                "'Ketiv/Qere', 'ברא', NULL), "
                "('w1', 'GEN.1.1', NULL, 'porbrbsl@1', 'translation-footnote', "
                "'Nota editorial da traducao', NULL, 'nota'), "
                "('w3', 'GEN.1.1', NULL, 'hidden@1', 'editorial-note', 'OSHB', NULL, NULL);");
    return rows;
}

class BibleStoreTest : public testing::Test {
protected:
    // A failed ASSERT here ends the set-up, and GoogleTest then skips the test body, so no test
    // runs with a null store.
    void SetUp() override
    {
        const QString path = folder.filePath(QStringLiteral("corpus.sqlite"));
        writeDatabase(path, BibleSQLiteSchema::migrations(), BibleSQLiteSchema::currentVersion,
                      corpusRows());
        BibleResult<std::unique_ptr<BibleStore>> opened = BibleStore::open(path, true);
        ASSERT_TRUE(opened) << opened.error().description().toStdString();
        // The result holds a unique_ptr, which cannot be copied, so the result is moved from to
        // hand ownership to the fixture.
        store = std::move(opened).value();
    }

    QTemporaryDir folder;
    // Declared after the folder, so it is destroyed first and the store is gone before the
    // directory is deleted.
    std::unique_ptr<BibleStore> store;
};

TEST_F(BibleStoreTest, ListsActiveTranslationsByName)
{
    // Name order puts Biblia Livre before World English Bible, the reverse of their ID order. The
    // inactive one is called Apagada and would come first if it slipped through.
    const QList<BibleTranslation> translations = store->translations().value();
    ASSERT_EQ(translations.size(), 2);
    EXPECT_EQ(translations.at(0).id, QStringLiteral("porbrbsl"));
    EXPECT_EQ(translations.at(1).id, QStringLiteral("engwebp"));
    EXPECT_EQ(translations.at(0).provenance.datasetID, QStringLiteral("porbrbsl"));
    // The trailing 500 shows that the milliseconds of the stored time are kept rather than rounded
    // to whole seconds.
    EXPECT_EQ(translations.at(0).provenance.retrievedAt.toMSecsSinceEpoch(), 1700000000500);
    EXPECT_EQ(translations.at(0).provenance.licenseURL,
              QUrl(QStringLiteral("https://creativecommons.org/licenses/by/4.0/")));
}

TEST_F(BibleStoreTest, ReadsBooksChaptersAndVerses)
{
    // Both books are listed because this translation has verses in Genesis and John.
    const QList<BibleBook> books = store->books(QStringLiteral("porbrbsl")).value();
    ASSERT_EQ(books.size(), 2);
    EXPECT_EQ(books.at(0).id, QStringLiteral("GEN"));
    EXPECT_EQ(books.at(1).canonOrder, 43);

    // An accented book name is accepted in place of the ID GEN, while the name given back is the
    // one in the books row, without the accent.
    const std::optional<BibleChapter> chapter =
        store->chapter(QStringLiteral("Gênesis"), 1, QStringLiteral("porbrbsl")).value();
    ASSERT_TRUE(chapter);
    EXPECT_EQ(chapter->book.name, QStringLiteral("Genesis"));
    ASSERT_EQ(chapter->verses.size(), 2);
    EXPECT_EQ(chapter->verses.at(1).reference, gen12);
    EXPECT_EQ(chapter->translation.id, QStringLiteral("porbrbsl"));

    // An inactive translation and a chapter without verses both give an empty optional inside a
    // successful result, not an error.
    EXPECT_FALSE(store->chapter(QStringLiteral("GEN"), 1, QStringLiteral("hidden")).value());
    EXPECT_FALSE(store->chapter(QStringLiteral("GEN"), 9, QStringLiteral("porbrbsl")).value());

    const std::optional<BibleVerse> verse = store->verse(gen11, QStringLiteral("engwebp")).value();
    ASSERT_TRUE(verse);
    EXPECT_TRUE(verse->text.startsWith(QStringLiteral("In the beginning")));
    // This translation has a row for GEN 1:1 alone, so the next verse is absent even though the
    // reference itself exists.
    EXPECT_FALSE(store->verse(gen12, QStringLiteral("engwebp")).value());

    // Parallel verses come in translation ID order, unlike the list of translations, which goes by
    // name.
    const QList<BibleVerse> parallel = store->translations(gen11).value();
    ASSERT_EQ(parallel.size(), 2);
    EXPECT_EQ(parallel.at(0).translationID, QStringLiteral("engwebp"));
    EXPECT_EQ(parallel.at(1).translationID, QStringLiteral("porbrbsl"));
}

// Whether the process maps the file, as /proc/self/maps lists it.
bool isMapped(const QString& path)
{
    // Where this file cannot be opened the answer is false, so the tests that expect a mapping
    // fail instead of passing unnoticed.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    // The kernel lists resolved paths, so links in the temporary path must be resolved before the
    // comparison.
    const QByteArray name = QFileInfo(path).canonicalFilePath().toUtf8();
    // The file is read whole because files under /proc report a size of zero, which makes a loop
    // on atEnd stop at once. The space before the name ties the match to the start of the path
    // column, and matching at the line end keeps out sidecars such as corpus.sqlite-wal.
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (line.endsWith(' ' + name))
            return true;
    return false;
}

TEST_F(BibleStoreTest, AnUnmappedStoreLeavesTheResidentSetAndReadsOnThroughItsCache)
{
    const QString path = folder.filePath(QStringLiteral("corpus.sqlite"));
    // SQLite maps the file when it reads, so a query has to come before the first look at the map.
    ASSERT_EQ(store->books(QStringLiteral("porbrbsl")).value().size(), 2);
    EXPECT_TRUE(isMapped(path));

    // Turning the map off must release the mapping at once, without waiting for another query. The
    // reads that follow must return the same rows and must not bring it back.
    ASSERT_TRUE(store->setMemoryMapped(false));
    EXPECT_FALSE(isMapped(path));
    EXPECT_EQ(store->books(QStringLiteral("porbrbsl")).value().size(), 2);
    EXPECT_EQ(
        store->chapter(QStringLiteral("GEN"), 1, QStringLiteral("porbrbsl")).value()->verses.size(),
        2);
    EXPECT_FALSE(isMapped(path));

    ASSERT_TRUE(store->setMemoryMapped(true));
    // The mapping is expected only after this read, not straight after the switch. One book comes
    // back because the translation has a single verse, in Genesis.
    EXPECT_EQ(store->books(QStringLiteral("engwebp")).value().size(), 1);
    EXPECT_TRUE(isMapped(path));
}

TEST_F(BibleStoreTest, TheCheckAtOpeningLeavesNoPageMapped)
{
    const QString path = folder.filePath(QStringLiteral("corpus.sqlite"));
    // This has to run before any query: set-up has opened the store with its check, and the first
    // read would map the file again.
    EXPECT_FALSE(isMapped(path)) << "the check read every page through the map";
    ASSERT_EQ(store->books(QStringLiteral("porbrbsl")).value().size(), 2);
    EXPECT_TRUE(isMapped(path)) << "a later read maps the file";
}

TEST_F(BibleStoreTest, SearchIgnoresCaseAndAccentsAndTakesPrefixes)
{
    // Each word loses case, accents and punctuation, is put in double quotes and gets a star. In
    // SQLite full-text syntax the quotes keep a word from being read as an operator, the star
    // matches prefixes, and AND requires all the words.
    EXPECT_EQ(BibleStore::searchExpression(QStringLiteral("  Coração, do \"Verbo\" ")),
              QStringLiteral("\"coracao\"* AND \"do\"* AND \"verbo\"*"));
    // With nothing but separators no word remains, and the expression is empty.
    EXPECT_TRUE(BibleStore::searchExpression(QStringLiteral(" ,;- ")).isEmpty());

    QList<BibleSearchResult> found =
        store->search(QStringLiteral("coracao"), QStringLiteral("porbrbsl"), 10).value();
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.at(0).verse.reference, jhn11);
    EXPECT_EQ(found.at(0).bookName, QStringLiteral("Joao"));

    // Two verses contain a word starting with princ, yet one is returned: a limit of 0 is raised
    // to 1. The next search, with a limit of 500, finds both.
    found = store->search(QStringLiteral("princ"), QStringLiteral("porbrbsl"), 0).value();
    EXPECT_EQ(found.size(), 1);
    found = store->search(QStringLiteral("PRINCÍPIO"), QStringLiteral("porbrbsl"), 500).value();
    EXPECT_EQ(found.size(), 2);
    EXPECT_TRUE(
        store->search(QStringLiteral("oculto"), QStringLiteral("hidden"), 5).value().isEmpty());
    // Input without any word gives an empty list instead of a full-text syntax error.
    EXPECT_TRUE(
        store->search(QStringLiteral("!!"), QStringLiteral("porbrbsl"), 5).value().isEmpty());
}

TEST_F(BibleStoreTest, SourcesListEveryDatasetVersion)
{
    const QList<BibleSourceInfo> sources = store->sources().value();
    // Matches the seven datasetRows calls in corpusRows, the inactive one included, so a dataset
    // added there changes this number.
    ASSERT_EQ(sources.size(), 7);
    const auto hidden = std::find_if(sources.begin(), sources.end(), [](const BibleSourceInfo& s) {
        return s.datasetID == QStringLiteral("hidden");
    });
    ASSERT_NE(hidden, sources.end());
    EXPECT_FALSE(hidden->isActive);
    EXPECT_EQ(hidden->policy, LicensePolicy::bundledAllowed);
    EXPECT_EQ(hidden->id(), QStringLiteral("hidden@1"));
}

TEST_F(BibleStoreTest, OriginalWordsComeHebrewFirstWithTheirAnnotations)
{
    // The hbo words come before the arc word despite its lower position; among themselves they
    // keep positions 2 and 3.
    const QList<OriginalToken> tokens = store->originalTokens(gen11).value();
    ASSERT_EQ(tokens.size(), 3);
    EXPECT_EQ(tokens.at(0).id, QStringLiteral("t.bara"));
    EXPECT_EQ(tokens.at(1).id, QStringLiteral("t.bereshit"));
    EXPECT_EQ(tokens.at(2).id, QStringLiteral("t.arc"));

    const OriginalToken& bara = tokens.at(0);
    ASSERT_TRUE(bara.lemma);
    ASSERT_TRUE(bara.morphology);
    EXPECT_EQ(bara.lemma->provenance.datasetID, QStringLiteral("oshb.lemma-morphology"));
    // The row of mor.v names morph.other@1, but the word's analysis must report the same dataset
    // as its lemma.
    EXPECT_EQ(bara.morphology->provenance.datasetID, QStringLiteral("oshb.lemma-morphology"));
    EXPECT_EQ(bara.provenance.datasetID, QStringLiteral("oshb.wlc.text"));
    EXPECT_EQ(bara.lemma->strongNumber, QStringLiteral("H1254"));
    // The Hebrew text's own words read the generated transliteration over the stored one.
    EXPECT_EQ(bara.transliteration, QStringLiteral("bārāʾ"));

    // Null lemma and morphology columns leave the optionals empty, and the word itself is still
    // returned.
    EXPECT_FALSE(tokens.at(1).lemma);
    EXPECT_FALSE(tokens.at(1).morphology);
    // No reading is stored, so one is generated, and the slash that divides the Hebrew word
    // becomes a hyphen.
    EXPECT_EQ(tokens.at(1).transliteration, QStringLiteral("be-rēʾshīt"));
    // With neither a stored reading nor a generated one that differs, the written form stands in
    // for it.
    EXPECT_EQ(tokens.at(2).transliteration, QStringLiteral("ܐ"));

    const QList<OriginalToken> greek = store->originalTokens(jhn11).value();
    ASSERT_EQ(greek.size(), 2);
    EXPECT_EQ(greek.at(0).transliteration, QStringLiteral("logos"));
    EXPECT_EQ(greek.at(0).morphology->description, std::nullopt);
    // An empty stored reading gives way to the generated one.
    EXPECT_EQ(greek.at(1).transliteration, QStringLiteral("en"));

    // A reference without any row is an empty list, not an error.
    EXPECT_TRUE(
        store->originalTokens(BibleReference(QStringLiteral("REV"), 1, 1)).value().isEmpty());
}

TEST_F(BibleStoreTest, AChapterMapsEachVerseWithWords)
{
    // The book ID may be in lower case. The map holds verses 1 and 2, the ones in this chapter
    // that have words.
    const QHash<BibleReference, QList<OriginalToken>> chapter =
        store->originalTokens(QStringLiteral("gen"), 1).value();
    EXPECT_EQ(chapter.size(), 2);
    EXPECT_EQ(chapter.value(gen12).size(), 1);
    // The short form GN finds nothing here, although chapter() above accepts a book name: this
    // call does not resolve aliases.
    EXPECT_TRUE(store->originalTokens(QStringLiteral("GN"), 1).value().isEmpty());
}

TEST_F(BibleStoreTest, WitnessesOfActiveDatasetsByID)
{
    // Sorted by ID, so w1 precedes w2 although it was inserted later, and w3 is dropped with its
    // inactive dataset.
    const QList<TextualWitness> witnesses = store->witnesses(gen11).value();
    ASSERT_EQ(witnesses.size(), 2);
    EXPECT_EQ(witnesses.at(0).id, QStringLiteral("w1"));
    EXPECT_FALSE(witnesses.at(0).tokenID);
    EXPECT_EQ(witnesses.at(0).note, QStringLiteral("nota"));
    EXPECT_EQ(witnesses.at(1).tokenID, QStringLiteral("t.bara"));
    EXPECT_EQ(witnesses.at(1).reading, QStringLiteral("ברא"));
    EXPECT_TRUE(store->witnesses(jhn11).value().isEmpty());
}

TEST_F(BibleStoreTest, AWordStudyCountsEveryOccurrenceAndListsActiveOnes)
{
    // The limit of 0 is raised to 1. The total still counts o1, o2 and o3, including the one from
    // the inactive dataset, so it can exceed the number of occurrences that any limit would list.
    const std::optional<BibleWordStudy> study =
        store->wordStudy(QStringLiteral("t.bara"), 0).value();
    ASSERT_TRUE(study);
    EXPECT_EQ(study->token.id, QStringLiteral("t.bara"));
    EXPECT_EQ(study->occurrenceCount, 3);
    ASSERT_EQ(study->occurrences.size(), 1);
    EXPECT_EQ(study->occurrences.at(0).surface, QStringLiteral("בָּרָא"));

    // A very large limit lists two occurrences, since o3 belongs to the inactive dataset. The
    // lexicon entry x2 is left out for the same reason.
    const std::optional<BibleWordStudy> wide =
        store->wordStudy(QStringLiteral("t.bara"), 50000).value();
    ASSERT_EQ(wide->occurrences.size(), 2);
    EXPECT_EQ(wide->occurrences.at(1).reference, gen12);
    ASSERT_EQ(wide->lexiconEntries.size(), 1);
    EXPECT_EQ(wide->lexiconEntries.at(0).definition, QStringLiteral("criar"));

    // A word without a lemma and an unknown token ID both give no study, and neither is an error.
    EXPECT_FALSE(store->wordStudy(QStringLiteral("t.bereshit"), 10).value());
    EXPECT_FALSE(store->wordStudy(QStringLiteral("nowhere"), 10).value());
    EXPECT_TRUE(store->lexiconEntries(QStringLiteral("lem.logos")).value().isEmpty());
}

TEST(BibleStoreOpeningTest, RefusesAnotherSchemaVersion)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("corpus.sqlite"));
    // The tables are those of the current schema, but the extra statement leaves the version
    // number at 3, so the refusal rests on the number alone.
    writeDatabase(path, BibleSQLiteSchema::migrations(), BibleSQLiteSchema::currentVersion,
                  {QStringLiteral("PRAGMA user_version = 3;")});
    // Opened without the check, which shows that the version is tested either way.
    BibleResult<std::unique_ptr<BibleStore>> opened = BibleStore::open(path, false);
    ASSERT_FALSE(opened);
    // The guard error is optional, so its presence is asserted before it is dereferenced.
    ASSERT_TRUE(opened.error().importGuardError());
    EXPECT_EQ(*opened.error().importGuardError(), ImportGuardError::unsupportedSchema(3));
}

} // namespace
} // namespace BibleKit
