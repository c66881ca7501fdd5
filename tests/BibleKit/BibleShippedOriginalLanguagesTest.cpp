// The main corpus the build wrote from the real datasets: its Hebrew Bible and Greek lexicon,
// read back from the shipped file, which the program's validator accepts with its manifest (as
// on the program's later starts: what an earlier check of the run proved is not read again).
#include "BibleKit/Importing/BibleCorpusManifest.h"
#include "BibleKit/Storage/BibleCorpusInstaller.h"
#include "BibleKit/Storage/BibleStore.h"
#include "BibleKit/Storage/SQLiteStatement.h"

#include "BibleCorpusFixture.h"
#include "ShippedBibleChecks.h"

#include <QDir>

#include <algorithm>

namespace BibleKit {
namespace {

QString shippedFile(const QString& name)
{
    return QDir(QStringLiteral(ORV_BIBLE_SHIPPED_DIR)).absoluteFilePath(name);
}

TEST(BibleShippedOriginalLanguagesTest, TheHebrewBibleAndTheGreekLexiconOfTheShippedCorpus)
{
    const QString corpus = shippedFile(QStringLiteral("velmo-bible.sqlite"));
    if (!QFile::exists(corpus))
        GTEST_SKIP() << "the build wrote no Bible corpus (no datasets beside this checkout)";
    BibleResult<BibleCorpusManifest> manifest =
        BibleCorpusManifest::decode(shippedFile(QStringLiteral("corpus-manifest.json")));
    ASSERT_TRUE(manifest) << describe(manifest.error());
    {
        const TestSupport::ShippedBibleCheckTurn turn;
        EXPECT_TRUE(BibleCorpusInstaller::validateDatabase(
            corpus, manifest.value(), LicenseRegistry::reviewedFoundation(), true,
            &TestSupport::shippedBibleProofs()));
    }
    BibleResult<std::unique_ptr<SQLiteDatabase>> database = SQLiteDatabase::open(corpus, true);
    ASSERT_TRUE(database) << describe(database.error());
    const QStringList counts = queryRows(
        *database.value(),
        QStringLiteral(
            "SELECT (SELECT count(*) FROM original_verses WHERE language_code = 'hbo'), "
            "(SELECT count(*) FROM original_verses), (SELECT count(*) FROM original_tokens "
            "WHERE language_code = 'hbo'), (SELECT count(*) FROM original_tokens), (SELECT "
            "count(*) FROM original_verses WHERE mapping_kind = 'verse-map-full'), (SELECT "
            "count(*) FROM original_verses WHERE mapping_kind = 'verse-map-partial-unmapped'), "
            "(SELECT count(*) FROM original_verses WHERE mapping_kind = 'psalm-title'), "
            "(SELECT count(*) FROM textual_witnesses WHERE dataset_version_id = "
            "'oshb.lemma-morphology@2.2'), (SELECT count(*) FROM lexicon_entries)"),
        9);
    // 23,213 WLC verses beside UGNT's 7,958; 1,967 of them moved by the verse map and 3 of
    // UGNT's to the translations' numbering, 6 split by it; 67 the titles of 63 psalms (four of
    // them two verses long), which the map folds into their verse 1; 2,472 notes; one lexicon
    // entry for each Greek lemma numbered G0001 to G0014, all the shared excerpt holds (G0011
    // under both of the forms the UGNT gives it).
    EXPECT_EQ(counts, QStringList{QStringLiteral("23213|31171|305507|443459|1970|6|67|2472|15")});
    EXPECT_EQ(queryRows(*database.value(),
                        QStringLiteral("SELECT group_concat(w, ' ') FROM (SELECT t.surface || '=' "
                                       "|| l.normalized_form || '=' || c.source_code || '=' || "
                                       "l.strong_number AS w FROM original_tokens t JOIN lemmas l "
                                       "USING (lemma_id) JOIN lemma_source_codes c USING "
                                       "(lemma_id) WHERE t.original_verse_id = "
                                       "'oshb.2.2.GEN.1.1' ORDER BY t.position)"),
                        1),
              QStringList{QStringLiteral(
                  "בְּ/רֵאשִׁ֖ית=ב + רֵאשִׁית=b/7225=H7225 "
                  "בָּרָ֣א=בָּרָא=1254 a=H1254 אֱלֹהִ֑ים=אֱלֹהִים=430=H0430 "
                  "אֵ֥ת=אֵת=853=H0853 הַ/שָּׁמַ֖יִם=ה + "
                  "שָׁמַיִם=d/8064=H8064 וְ/אֵ֥ת=וְ + אֵת=c/853=H0853 הָ/אָֽרֶץ=ה + אֶ֫רֶץ=d/776=H0776")});
    // A psalm's title is not its verse 1, which begins with the psalm's own words, as the
    // translations number it.
    BibleResult<std::unique_ptr<BibleStore>> store = BibleStore::open(corpus, false);
    ASSERT_TRUE(store) << describe(store.error());
    const struct {
        qint64 psalm;
        const char* firstWordID;
    } psalms[] = {{3, "oshb.1992v"}, {51, "oshb.19cj2"}}; // יְהוָה, חָנֵּנִי
    for (const auto& [psalm, firstWordID] : psalms) {
        SCOPED_TRACE(psalm);
        BibleResult<QList<OriginalToken>> words =
            store.value()->originalTokens(BibleReference(QStringLiteral("PSA"), psalm, 1));
        ASSERT_TRUE(words) << describe(words.error());
        ASSERT_FALSE(words.value().isEmpty());
        EXPECT_EQ(words.value().first().id, QString::fromLatin1(firstWordID));
    }
    // A title's words are the word's occurrences as any verse's: Absalom's name has 111 in the
    // Hebrew Bible's books, with or without a prefix joined to it (lemma "53", "l/53", …), the
    // one of Psalm 3's title among them; each occurrence listed is a word its verse or the
    // title above it shows.
    BibleResult<std::optional<BibleWordStudy>> absalom =
        store.value()->wordStudy(QStringLiteral("oshb.11dNE"), 20000); // 1 Kings 1:6
    ASSERT_TRUE(absalom) << describe(absalom.error());
    ASSERT_TRUE(absalom.value());
    EXPECT_EQ(absalom.value()->occurrenceCount, 111);
    EXPECT_EQ(absalom.value()->occurrences.size(), 111);
    bool inTitle = false;
    for (const Occurrence& occurrence : absalom.value()->occurrences) {
        SCOPED_TRACE(occurrence.tokenID.toStdString());
        BibleResult<QList<OriginalToken>> verse =
            store.value()->originalTokens(occurrence.reference);
        BibleResult<QList<OriginalToken>> title = store.value()->originalTitleTokens(
            occurrence.reference.bookID, occurrence.reference.chapter);
        ASSERT_TRUE(verse && title);
        const auto shows = [&](const QList<OriginalToken>& words) {
            return std::ranges::any_of(
                words, [&](const OriginalToken& word) { return word.id == occurrence.tokenID; });
        };
        inTitle =
            inTitle || (occurrence.tokenID == QStringLiteral("oshb.19FiN") && shows(title.value()));
        EXPECT_TRUE(shows(verse.value()) || shows(title.value())) << "a word shown";
    }
    EXPECT_TRUE(inTitle) << "the word of Psalm 3's title";
    // No Hebrew lemma is left a code of its source, and every one keeps its code beside it.
    EXPECT_EQ(
        queryRows(*database.value(),
                  QStringLiteral("SELECT count(*), count(c.source_code), sum(l.normalized_form "
                                 "GLOB '*[0-9A-Za-z/]*') FROM lemmas l LEFT JOIN "
                                 "lemma_source_codes c USING (lemma_id) WHERE "
                                 "l.language_code = 'hbo'"),
                  3),
        QStringList{QStringLiteral("21026|21026|0")});
    EXPECT_EQ(queryRows(*database.value(),
                        QStringLiteral("SELECT DISTINCT e.headword, substr(e.definition, 1, 30) "
                                       "FROM lexicon_entries e JOIN lemmas l USING (lemma_id) "
                                       "WHERE l.strong_number = 'G00110'"),
                        2),
              QStringList{QStringLiteral("Ἀβραάμ|Sentido breve (fonte): Abraham")});
}

} // namespace
} // namespace BibleKit
