// The databases this build ships, read from the program's data folder as the program reads
// them: each passes its validator (read whole; the main corpus's pass proves it for the suites
// after), holds what the datasets hold, and answers John 3:16. They are there when the datasets
// were beside the checkout at build time; otherwise the suite skips.
#include "BibleKit/BundledData/BibleBundledCorpus.h"
#include "BibleKit/Engine/BibleEngine.h"
#include "BibleKit/Importing/SHA256Checksum.h"
#include "BibleKit/Licensing/LicenseRegistry.h"
#include "BibleKit/Storage/BibleCrossReferenceStore.h"
#include "BibleKit/Storage/BibleStore.h"
#include "BibleKit/Storage/SQLiteStatement.h"
#include "Platform/Core/Result.h"

#include "BibleCorpusFixture.h"
#include "LocalHttpServer.h"
#include "Platform/Http/NetworkHttpTransport.h"
#include "ShippedBibleChecks.h"
#include "TestWait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>

namespace BibleKit {
namespace {

// The validators, the engine start and the translation installer in this suite all receive this
// one registry, so they judge licences by the same rules.
const LicenseRegistry& reviewedRegistry()
{
    return LicenseRegistry::reviewedFoundation();
}

// Gathers what the tests share: the check that the data was built, a counter for plain SQL
// queries, and a temporary folder. GoogleTest makes a new fixture for each test, so nothing
// written to the folder passes from one test to another.
class BibleShippedDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The main corpus's manifest stands for the whole set of data. If it is there and another
        // database is not, the tests that need that database fail instead of skipping.
        if (!QFile::exists(QDir(BibleBundledCorpus::dataFolder())
                               .filePath(QStringLiteral("corpus-manifest.json"))))
            GTEST_SKIP() << "the corpus was not built (no Bible datasets beside the checkout)";
    }

    // The one integer each query answers, in order.
    static QList<qint64> counts(const QString& databasePath, const QStringList& queries)
    {
        auto database = SQLiteDatabase::open(databasePath, true);
        // EXPECT is used throughout this helper because the ASSERT macros return without a value,
        // which does not compile in a function that returns a list.
        EXPECT_TRUE(database) << describe(database.error());
        QList<qint64> result;
        for (const QString& query : queries) {
            auto statement = SQLiteStatement::prepare(*database.value(), query);
            EXPECT_TRUE(statement) << query.toStdString();
            // The left side keeps step from being called on a statement that was not prepared. A
            // query must also yield a row, since the column is read from it next.
            EXPECT_TRUE(statement && statement.value().step().value()) << query.toStdString();
            // A query that could not be prepared still takes its place in the list, as -1, which
            // no count can be. The later answers keep their positions, so the comparison shows
            // which query failed.
            result << (statement ? statement.value().columnInt(0) : -1);
        }
        return result;
    }

    // Receives the restored cross-reference pack and the installed translations, and is deleted
    // with the fixture at the end of each test.
    QTemporaryDir restored;
};

TEST_F(BibleShippedDataTest, TheMainCorpusPassesItsValidatorAndHoldsTheDatasets)
{
    BibleResult<BibleSeedDescriptor> main = BibleBundledCorpus::descriptor();
    ASSERT_TRUE(main) << describe(main.error());
    // Path and checksum both come from the descriptor, and the callback validates the same path
    // against the same manifest, so a pass stands for exactly this database.
    BibleResult<void> valid = TestSupport::checkInFullAndProve(
        main.value().databasePath, main.value().manifest.databaseChecksumSHA256, [&] {
            return BibleCorpusInstaller::validateDatabase(
                main.value().databasePath, main.value().manifest, reviewedRegistry(), true);
        });
    // Stops before counting in a database the validator has refused. The counts below answer the
    // queries by position: 31102 verses are the Bíblia Livre's and 31103 the WEB's. Both
    // translations share one table, so without the dataset condition each query would return at
    // least their sum, 62205.
    ASSERT_TRUE(valid) << describe(valid.error());
    // Counted per dataset: the Bíblia Livre 2025.1.0 and the WEB's 66 books as eBible numbers
    // them, and UGNT 0.27's verses, words and footnotes.
    EXPECT_EQ(counts(main.value().databasePath,
                     {QStringLiteral("SELECT COUNT(*) FROM books"),
                      QStringLiteral("SELECT COUNT(*) FROM translation_verses WHERE "
                                     "dataset_version_id = 'ebible.porbr2018.text@2025.1.0'"),
                      QStringLiteral("SELECT COUNT(*) FROM translation_verses WHERE "
                                     "dataset_version_id = 'ebible.engwebp.text@2025-03-09'"),
                      QStringLiteral("SELECT COUNT(*) FROM original_verses WHERE "
                                     "dataset_version_id = 'unfoldingword.ugnt@0.27'"),
                      QStringLiteral("SELECT COUNT(*) FROM original_tokens WHERE "
                                     "dataset_version_id = 'unfoldingword.ugnt@0.27'"),
                      QStringLiteral("SELECT COUNT(*) FROM textual_witnesses WHERE "
                                     "dataset_version_id = 'unfoldingword.ugnt@0.27'")}),
              // Every verse of both translations: the Bíblia Livre's Mark 5:19 restored, the WEB's
              // empty verses kept with their notes (and its Romans 14:24–26).
              QList<qint64>({66, 31102, 31103, 7958, 137952, 22}));
}

TEST_F(BibleShippedDataTest, JohnThreeSixteenReadsBackInPortugueseEnglishAndGreek)
{
    BibleResult<BibleSeedDescriptor> main = BibleBundledCorpus::descriptor();
    ASSERT_TRUE(main) << describe(main.error());
    auto store = BibleStore::open(main.value().databasePath, false);
    ASSERT_TRUE(store) << describe(store.error());
    const BibleReference john(QStringLiteral("JHN"), 3, 16);
    BibleResult<std::optional<BibleVerse>> portuguese =
        store.value()->verse(john, QStringLiteral("porbr2018"));
    // There are two layers to open: the result says whether the query worked, and the optional
    // inside it whether the verse exists. Both are needed before the text is read, and && keeps
    // the second from being opened when the first failed.
    ASSERT_TRUE(portuguese && portuguese.value());
    EXPECT_EQ(portuguese.value()->text,
              QStringLiteral("Porque Deus amou o mundo de tal maneira, que deu o seu Filho "
                             "unigênito, para que todo aquele que nele crê não pereça, mas tenha "
                             "a vida eterna."));
    BibleResult<std::optional<BibleVerse>> english =
        store.value()->verse(john, QStringLiteral("engwebp"));
    ASSERT_TRUE(english && english.value());
    EXPECT_TRUE(english.value()->text.startsWith(QStringLiteral("For God so loved the world")));
    BibleResult<QList<OriginalToken>> greek = store.value()->originalTokens(john);
    ASSERT_TRUE(greek) << describe(greek.error());
    // Joining the surfaces in the order the store gives them tests the words and their sequence
    // together: a missing, doubled or misplaced token changes the sentence. The tokens carry no
    // commas or full stops.
    QStringList words;
    for (const OriginalToken& token : greek.value())
        words << token.surface;
    EXPECT_EQ(words.join(u' '),
              QStringLiteral("οὕτως γὰρ ἠγάπησεν ὁ Θεὸς τὸν κόσμον ὥστε τὸν Υἱὸν τὸν μονογενῆ "
                             "ἔδωκεν ἵνα πᾶς ὁ πιστεύων εἰς αὐτὸν μὴ ἀπόληται ἀλλ’ ἔχῃ ζωὴν "
                             "αἰώνιον"));
    // Index 2 is the third word, ἠγάπησεν, whose dictionary form is ἀγαπάω. A token may lack a
    // lemma, so that is asserted before it is dereferenced.
    ASSERT_TRUE(greek.value().at(2).lemma);
    EXPECT_EQ(greek.value().at(2).lemma->normalizedForm, QStringLiteral("ἀγαπάω"));
    // Searching without the accent finds it.
    BibleResult<QList<BibleSearchResult>> found =
        store.value()->search(QStringLiteral("unigenito"), QStringLiteral("porbr2018"), 50);
    ASSERT_TRUE(found) << describe(found.error());
    // Other verses may hold the word too, so John 3:16 need only be among the results; its rank is
    // not fixed here.
    EXPECT_TRUE(std::any_of(found.value().cbegin(), found.value().cend(),
                            [&](const auto& result) { return result.verse.reference == john; }));
}

// The text as the translations print it: no English verse gets a space its source does not
// have before punctuation (the Bíblia Livre's own spaces after its supplied words stay); the
// Portuguese notes that stand after a quotation's reference are kept with their verses; every
// psalm title of both sources is kept (the WEB's heads Psalm 119's stanzas too), and the WEB's
// poetry has its lines, the Bíblia Livre, printed as prose, none.
TEST_F(BibleShippedDataTest, TheTranslationsReadAsPrintedWithTheirNotesTitlesAndPoetry)
{
    BibleResult<BibleSeedDescriptor> main = BibleBundledCorpus::descriptor();
    ASSERT_TRUE(main) << describe(main.error());
    const QString path = main.value().databasePath;
    // The answers follow the queries. No WEB verse has a stray space, and all four named notes
    // exist. The WEB's 138 titles are the 116 psalm titles, the number the Bíblia Livre has too,
    // plus 22 stanza heads in Psalm 119. The Bíblia Livre has no verse with line starts, and the
    // WEB's Psalms have 2460. Within GLOB's brackets the question mark is a plain character, not a
    // wildcard.
    EXPECT_EQ(
        counts(path, {QStringLiteral("SELECT count(*) FROM translation_verses WHERE translation_id "
                                     "= 'engwebp' AND (text GLOB '* [,.;:?!]*' OR text LIKE '%— "
                                     "Selah%')"),
                      QStringLiteral("SELECT count(*) FROM textual_witnesses WHERE witness_id IN "
                                     "('porbr2018.note.HEB.8.12.1', 'porbr2018.note.HEB.12.20.1', "
                                     "'porbr2018.note.HEB.13.6.1', 'porbr2018.note.ACT.28.29.1')"),
                      QStringLiteral("SELECT count(*) FROM verse_layouts WHERE title IS NOT NULL "
                                     "AND translation_verse_id LIKE 'engwebp.PSA.%'"),
                      QStringLiteral("SELECT count(*) FROM verse_layouts WHERE title IS NOT NULL "
                                     "AND translation_verse_id LIKE 'porbr2018.PSA.%.1'"),
                      QStringLiteral("SELECT count(*) FROM verse_layouts WHERE line_starts IS NOT "
                                     "NULL AND translation_verse_id LIKE 'porbr2018.%'"),
                      QStringLiteral("SELECT count(*) FROM verse_layouts WHERE line_starts IS NOT "
                                     "NULL AND translation_verse_id LIKE 'engwebp.PSA.%'")}),
        (QList<qint64>{0, 4, 138, 116, 0, 2460}));
    auto store = BibleStore::open(path, false);
    ASSERT_TRUE(store) << describe(store.error());
    // Opens the result and the optional without checking either, so it may be used only for verses
    // the corpus is known to hold. It returns a copy of the text, because the verse it reads from
    // is a temporary.
    const auto textOf = [&](const char* book, qint64 chapter, qint64 verse) {
        return store.value()
            ->verse(BibleReference(QString::fromLatin1(book), chapter, verse),
                    QStringLiteral("engwebp"))
            .value()
            ->text;
    };
    // Each of these verses has a spot where a wrong space would show: before a question mark,
    // before a closing quotation mark, before an opening one, and around the dashes that enclose
    // Selah.
    EXPECT_TRUE(textOf("LUK", 12, 6)
                    .startsWith(QStringLiteral("“Aren’t five sparrows sold for "
                                               "two assaria coins? Not one")));
    EXPECT_TRUE(textOf("JHN", 8, 58).endsWith(QStringLiteral("I AM.”")));
    EXPECT_TRUE(textOf("NUM", 21, 14).contains(QStringLiteral("Wars of Yahweh, “Vaheb")));
    EXPECT_TRUE(textOf("PSA", 68, 32).endsWith(QStringLiteral("to the Lord—Selah—")));
    // The first value opens the result, the second the optional chapter inside it.
    const BibleChapter psalm119 =
        store.value()
            ->chapter(QStringLiteral("PSA"), 119, QStringLiteral("engwebp"))
            .value()
            .value();
    // The list counts from 0 and each stanza has eight verses, so index 8 is verse 9, where the
    // second stanza begins. Verse 10, at index 9, must have no title: the head belongs to the
    // stanza's first verse and is not repeated on the others.
    EXPECT_EQ(psalm119.verses.at(8).title, QStringLiteral("BETH"));
    EXPECT_FALSE(psalm119.verses.at(9).title);
}

TEST_F(BibleShippedDataTest, TheCrossReferencePackRestoresValidatesAndAnswersJohnThreeSixteen)
{
    // The pack is shipped compressed, so a folder to restore it into must be given; the descriptor
    // then points to the restored database.
    BibleResult<BibleEvidencePackDescriptor> pack =
        BibleBundledCorpus::crossReferenceDescriptor(restored.path());
    ASSERT_TRUE(pack) << describe(pack.error());
    // The validator is called directly here, without the helper used for the main corpus, so this
    // test itself records no proof for later suites.
    BibleResult<void> valid = BibleEvidencePackInstaller::validateDatabase(
        pack.value().databasePath, pack.value().manifest, reviewedRegistry(), true);
    ASSERT_TRUE(valid) << describe(valid.error());
    // The whole OpenBible snapshot of 2026-02-23.
    EXPECT_EQ(pack.value().manifest.expectedRelationshipCount, 344799);
    EXPECT_EQ(pack.value().manifest.expectedRangeTargetCount, 88150);
    EXPECT_EQ(pack.value().manifest.expectedNegativeVoteCount, 1236);
    auto store = BibleCrossReferenceStore::open(pack.value().databasePath, false);
    ASSERT_TRUE(store) << describe(store.error());
    BibleResult<QList<BibleCrossReference>> links =
        store.value()->references(BibleReference(QStringLiteral("JHN"), 3, 16), 100);
    ASSERT_TRUE(links) << describe(links.error());
    // Fatal, because the loop below reads the first three links by index.
    ASSERT_EQ(links.value().size(), 23);
    // Label and votes are put in one string, so the comparison fixes the order as well: 950, 675,
    // 487, from the most votes down. The second link points to a range of verses, and its label
    // joins the two ends with an en dash.
    QStringList strongest;
    for (qsizetype i = 0; i < 3; ++i)
        strongest << links.value().at(i).targetLabel() + u' ' +
                         QString::number(links.value().at(i).votes);
    EXPECT_EQ(strongest,
              QStringList({QStringLiteral("ROM 5:8 950"), QString::fromUtf8("1JN 4:9–10 675"),
                           QStringLiteral("ROM 8:32 487")}));
    EXPECT_EQ(links.value().first().provenance.datasetID,
              QStringLiteral("openbible.cross-references"));
}

// The program's road: every shipped database and the gloss index, as the data folder gives them,
// start the engine, which validates each before it opens it (reading whole only what no earlier
// check of the run proved, as on the program's later starts).
TEST_F(BibleShippedDataTest, TheProgramsEngineStartsOverEveryShippedDatabase)
{
    // The turn is a named local so that it lasts until the test ends; an unnamed one would be over
    // on this same line.
    const TestSupport::ShippedBibleCheckTurn turn;
    // One set of proofs is handed to each step below that accepts it: restoring the pack, reading
    // the gloss index and starting the engine.
    const BibleValidationProofs& proofs = TestSupport::shippedBibleProofs();
    BibleResult<BibleSeedDescriptor> main = BibleBundledCorpus::descriptor();
    ASSERT_TRUE(main) << describe(main.error());
    // Restores into the folder shared by the shipped-data checks and not into this fixture's own,
    // which would be new and empty for this test.
    BibleResult<BibleEvidencePackDescriptor> crossReferences =
        BibleBundledCorpus::crossReferenceDescriptor(TestSupport::restoredShippedBiblePacks(),
                                                     &proofs);
    ASSERT_TRUE(crossReferences) << describe(crossReferences.error());
    BibleResult<BibleAcademicPackDescriptor> academic = BibleBundledCorpus::academicDescriptor();
    ASSERT_TRUE(academic) << describe(academic.error());
    BibleResult<BibleLexicalGlossIndex> glosses = BibleBundledCorpus::lexicalGlossIndex(&proofs);
    ASSERT_TRUE(glosses) << describe(glosses.error());
    // Every input has been asserted by now, so a failure here belongs to the engine's start and
    // not to the finding or decoding of a file.
    BibleResult<BibleEngine::Bootstrap> started = BibleEngine::bootstrapBundledReadOnly(
        main.value(), {}, crossReferences.value(), academic.value(), glosses.value(), {},
        reviewedRegistry(), &proofs);
    ASSERT_TRUE(started) << describe(started.error());
    // The cross-reference and academic packs go in as separate arguments beside the main corpus,
    // so the test asks the engine for each store instead of inferring them from a successful
    // start.
    EXPECT_TRUE(started.value().engine->crossReferenceStore());
    EXPECT_TRUE(started.value().engine->academicStore());
    // The two databases as they lie on the disk, and the compressed pack with what it restores
    // counted from their pins.
    const BibleCompressedResource& pinned = BibleBundledCorpus::crossReferenceCompressedResource();
    BibleResult<qint64> size = BibleBundledCorpus::bundledDatabaseSizeBytes();
    ASSERT_TRUE(size) << describe(size.error());
    const qint64 databases = QFileInfo(main.value().databasePath).size() +
                             QFileInfo(academic.value().databasePath).size();
    // Taking away the archive and its restored database should leave the two databases that lie on
    // the disk. The tolerance is 1 << 20, or 1048576 bytes, so the reported size may differ from
    // theirs by up to one mebibyte. The sizes are turned into doubles because EXPECT_NEAR compares
    // doubles.
    EXPECT_NEAR(double(size.value() - pinned.archiveBytes - pinned.databaseBytes),
                double(databases), 1 << 20);
}

// The catalogue's archives, served from this computer, install through the program's installer
// and open as the translation they name.
TEST_F(BibleShippedDataTest, EachDownloadableTranslationInstallsThroughTheProgramsInstaller)
{
    BibleResult<QList<BibleOptionalTranslationPack>> packs =
        BibleBundledCorpus::optionalTranslationPacks();
    ASSERT_TRUE(packs) << describe(packs.error());
    ASSERT_EQ(packs.value().size(), 2);
    // One server serves both packs. It is made before the loop, so it outlives each transport that
    // talks to it.
    TestSupport::LocalHttpServer server;
    // The pack is copied, not referenced, because its archive address is rewritten below.
    for (BibleOptionalTranslationPack pack : packs.value()) {
        SCOPED_TRACE(pack.id.toStdString());
        // The file's name is built from the pack's id, so a renamed archive, or an id without one,
        // fails at the open below.
        QFile archive(QDir(QStringLiteral(ORV_BIBLE_DOWNLOADS_DIR))
                          .filePath(QStringLiteral("velmo-bible-") + pack.id +
                                    QStringLiteral(".sqlite.zst")));
        ASSERT_TRUE(archive.open(QIODevice::ReadOnly));
        // Only the path of the catalogue's address is kept. The server is told to answer it with
        // status 200 and the archive's bytes, and resolving the path against the server's base
        // then replaces scheme, host and port. A test run therefore does not fetch the archive
        // from the network.
        const QByteArray path = pack.archiveURL.path().toUtf8();
        server.replyTo(path, 200, archive.readAll());
        pack.archiveURL = server.baseUrl().resolved(QUrl(QString::fromUtf8(path)));
        Platform::NetworkHttpTransport transport;
        // Declared outside the download callback because the installer receives only the file's
        // name. A QTemporaryFile removes its file when destroyed, so one made inside the callback
        // would be gone before it could be read.
        QTemporaryFile body;
        ASSERT_TRUE(body.open());
        // Stands in for the program's downloader. It captures the transport, the body file and the
        // pack by reference, which holds because they all live until this turn of the loop ends,
        // after the install.
        const BibleDownload download = [&](const QUrl& url) -> BibleResult<BibleDownloadedFile> {
            Platform::HttpRequest request;
            request.url = url;
            // The answer goes straight into the file, and the limit is the size the catalogue
            // gives for the archive, so both must belong to the same pack.
            request.bodySink = &body;
            request.bodyLimit = pack.archiveBytes;
            QFuture<Platform::HttpResult> sent = transport.send(request);
            // The wait comes before result(), which would itself block the calling thread until an
            // answer arrived.
            EXPECT_TRUE(TestSupport::waitUntilFinished(sent));
            const Platform::HttpResult answer = sent.result();
            EXPECT_TRUE(answer.ok());
            // Written bytes may still lie in the file's buffer. They must reach the disk before
            // another reader opens the file by name, or it could find a shortened archive.
            body.flush();
            // A failed request is reported with status 0, which is no HTTP status, so it cannot be
            // taken for a success.
            return BibleDownloadedFile{body.fileName(), answer.ok() ? answer->statusCode : 0, url};
        };
        // Both packs use the same folder, so the second is installed beside the first and must
        // still open as itself.
        const QString folder = restored.filePath(QStringLiteral("Translations"));
        // The installer gets the pack with its rewritten address together with the same server's
        // base, so the two agree. It fetches through the callback and does not know that the
        // server is local.
        BibleResult<void> installed = BibleOptionalTranslationInstaller::install(
            pack, folder, server.baseUrl(), download, reviewedRegistry(),
            [](const QString&) -> BibleResult<std::optional<qint64>> {
                // The same answer for any path: 1 << 40, or 1099511627776. The 1 is made a qint64
                // before the shift, because shifting a 32-bit int that far is undefined.
                return std::optional<qint64>(qint64(1) << 40);
            });
        ASSERT_TRUE(installed) << describe(installed.error());
        auto store =
            BibleOptionalTranslationInstaller::installedStore(pack, folder, reviewedRegistry());
        // The call can succeed and still hold no store, so both are tested. The message reads the
        // error only when the result failed, since a successful one has none to describe.
        ASSERT_TRUE(store && store.value()) << (store ? "" : describe(store.error()));
        BibleResult<QList<BibleTranslation>> translations = store.value()->translations();
        ASSERT_TRUE(translations);
        // One translation and no more: with the id checked below, this shows that the store opened
        // is this pack's own and not a mixture of what lies in the folder.
        ASSERT_EQ(translations.value().size(), 1);
        EXPECT_EQ(translations.value().first().id, pack.id);
    }
}

} // namespace
} // namespace BibleKit
