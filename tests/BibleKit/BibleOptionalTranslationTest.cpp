/*
 * Tests the installing, opening and removing of one optional translation pack, from its catalogue
 * entry to a readable store. The fixture builds a one-verse database, compresses it and describes
 * both in a pack whose sizes and checksums agree. The tests then alter the pack, the served answer
 * or the file already in place, and compare the error or the resulting file. Most of them go
 * through install() with a callback that stands in for the network. The last one sends a request
 * to a local HTTP server and hands the received file to the installer.
 */
#include "BibleKit/Importing/SHA256Checksum.h"
#include "BibleKit/Storage/BibleOptionalTranslationPack.h"
#include "BibleKit/Storage/BibleSQLiteSchema.h"
#include "BibleKit/Storage/SQLiteDatabase.h"
#include "Platform/Core/Result.h"

#include "BibleCorpusFixture.h"
#include "LocalHttpServer.h"
#include "Platform/Http/NetworkHttpTransport.h"
#include "TestWait.h"

#include <QDir>
#include <QTemporaryFile>

#include <zstd.h>

namespace BibleKit {
namespace {

// The installer is given this server beside the pack, and SetUp's archive URL agrees with it in
// scheme and host; changing either in the pack gets the entry refused.
const QUrl downloadServer(QStringLiteral("https://downloads.example.org"));

QByteArray zstdOf(const QByteArray& data)
{
    // zstd needs room for its worst case before it knows the result, so the buffer starts at the
    // bound and is then cut to the length ZSTD_compress returns. Without the cut, the
    // uninitialized tail would become part of the archive, its size and its checksum.
    QByteArray out(qsizetype(ZSTD_compressBound(size_t(data.size()))), Qt::Uninitialized);
    out.resize(qsizetype(
        ZSTD_compress(out.data(), size_t(out.size()), data.constData(), size_t(data.size()), 3)));
    return out;
}

// GoogleTest makes a new fixture object for each test, so a test may change pack freely and the
// download count starts again at 0.
class BibleOptionalTranslationTest : public testing::Test {
protected:
    void SetUp() override
    {
        const QString datasetID = QStringLiteral("ebible.porbr2018.text");
        registry = LicenseRegistry({installableRecord(datasetID, QStringLiteral("2025.1.0"))});
        // The manifest is derived from the record just registered, so the pack and the registry
        // describe the same dataset and version.
        const QList<BibleDatasetManifest> datasets{
            manifestOf(*registry.record(datasetID, QStringLiteral("2025.1.0")))};
        const QString built = folder.filePath(QStringLiteral("built.sqlite"));
        QStringList rows = provenanceRows(datasets, registry);
        // Later rows name keys from earlier ones: the verse refers to GEN.1.1 and porbr2018, so
        // the book, the reference and the translation go in before it.
        rows << QStringLiteral("INSERT INTO books VALUES ('GEN', 'Genesis', 'Gn', 'OT', 1, 50);")
             << QStringLiteral("INSERT INTO bible_references VALUES ('GEN.1.1', 'GEN', 1, 1, "
                               "NULL, 'GEN 1:1');")
             << QStringLiteral("INSERT INTO translations VALUES ('porbr2018', "
                               "'ebible.porbr2018.text@2025.1.0', 'pt', 'Biblia Livre', "
                               "'BLIVRE');")
             << QStringLiteral("INSERT INTO translation_verses VALUES ('p.GEN.1.1', 'GEN.1.1', "
                               "'porbr2018', 'ebible.porbr2018.text@2025.1.0', 'pt', "
                               "'No princípio', 1);");
        writeDatabase(built, BibleSQLiteSchema::migrations(), BibleSQLiteSchema::currentVersion,
                      rows);
        QFile file(built);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The archive, both sizes and both checksums come from these exact bytes. A change to the
        // rows above therefore needs no constant updated here.
        database = file.readAll();
        archive = zstdOf(database);
        // The pack carries two digests: one of the compressed archive, and one inside the manifest
        // of the database it unpacks to. A test can keep the first right and make the second fail.
        pack = {QStringLiteral("porbr2018"),
                QStringLiteral("Bíblia Livre"),
                QStringLiteral("BLIVRE"),
                QStringLiteral("pt-BR"),
                QUrl(QStringLiteral(
                    "https://downloads.example.org/bible/velmo-bible-porbr2018.sqlite.zst")),
                SHA256Checksum::digest(archive),
                archive.size(),
                database.size(),
                BibleCorpusManifest(QStringLiteral("2026.1"), 1, utcSeconds(1700000000),
                                    SHA256Checksum::digest(database), datasets)};
        // This is only a path; the directory is not created here, so tests that put a file in it
        // by hand call mkpath first.
        translations = folder.filePath(QStringLiteral("Bible/Translations"));
    }

    // Builds the download callback. The count rises when the installer calls it, not when
    // serving() is called, so an unchanged count shows that no download was asked for. Calls write
    // to separate files (download-1, download-2), and an empty finalURL reports the requested URL,
    // as if there had been no redirect.
    BibleDownload serving(const QByteArray& body, int status = 200, const QUrl& finalURL = {})
    {
        return [this, body, status, finalURL](const QUrl& url) -> BibleResult<BibleDownloadedFile> {
            ++downloads;
            const QString path = folder.filePath(QStringLiteral("download-%1").arg(downloads));
            writeTestFile(path, body);
            return BibleDownloadedFile{path, status, finalURL.isEmpty() ? url : finalURL};
        };
    }

    // Reads pack at the time of the call, so a test changes the pack first and installs
    // afterwards.
    BibleResult<void> install(const BibleDownload& download)
    {
        return BibleOptionalTranslationInstaller::install(
            pack, translations, downloadServer, download, registry,
            [](const QString&) -> BibleResult<std::optional<qint64>> {
                // Reports 2^40 bytes free, far more than the pack needs, so lack of space is not
                // what refuses an install. The cast comes before the shift because 40 is too far
                // for a 32-bit int.
                return std::optional<qint64>(qint64(1) << 40);
            });
    }

    template <class T> void expectPackError(const BibleResult<T>& result, const QString& message)
    {
        expectStoreError(result, QStringLiteral("optional pack"), message);
    }

    // The installed name is the last part of the archive URL without its .zst ending.
    QString installedPath() const
    {
        return QDir(translations).filePath(QStringLiteral("velmo-bible-porbr2018.sqlite"));
    }

    QTemporaryDir folder;
    LicenseRegistry registry{{}};
    QByteArray database;
    QByteArray archive;
    BibleOptionalTranslationPack pack;
    QString translations;
    int downloads = 0;
};

TEST_F(BibleOptionalTranslationTest, InstallsOnceAndOpensTheStore)
{
    BibleResult<void> installed = install(serving(archive));
    ASSERT_TRUE(installed) << describe(installed.error());
    EXPECT_EQ(downloads, 1);
    EXPECT_EQ(SHA256Checksum::digest(installedPath()).value(),
              pack.manifest.databaseChecksumSHA256);

    // The verified copy already in place satisfies a second install, which succeeds while the
    // count stays at 1.
    ASSERT_TRUE(install(serving(archive)));
    EXPECT_EQ(downloads, 1);

    BibleResult<std::unique_ptr<BibleStore>> store =
        BibleOptionalTranslationInstaller::installedStore(pack, translations, registry);
    ASSERT_TRUE(store) << describe(store.error());
    ASSERT_TRUE(store.value());
    EXPECT_EQ(store.value()->translations().value().first().id, QStringLiteral("porbr2018"));

    ASSERT_TRUE(BibleOptionalTranslationInstaller::remove(pack, translations));
    EXPECT_FALSE(QFileInfo::exists(installedPath()));
    // A pack that is not installed is a successful result holding a null pointer, not an error.
    // That is why the store's pointer is asserted separately from its result above.
    EXPECT_FALSE(
        BibleOptionalTranslationInstaller::installedStore(pack, translations, registry).value());
}

TEST_F(BibleOptionalTranslationTest, TheCatalogueEntryIsCheckedBeforeAnyDownload)
{
    // The pack is restored from this copy between cases, so each refusal has a single altered
    // field behind it.
    const BibleOptionalTranslationPack good = pack;
    pack.archiveURL.setScheme(QStringLiteral("http"));
    expectPackError(install(serving(archive)), QStringLiteral("Catálogo de download inválido."));
    pack = good;
    pack.archiveURL.setHost(QStringLiteral("elsewhere.example.org"));
    expectPackError(install(serving(archive)), QStringLiteral("Catálogo de download inválido."));
    pack = good;
    // One more than 28 × 1024 × 1024 bytes; an entry declaring a database of this size is refused
    // before its archive is fetched.
    pack.databaseBytes = 29360129;
    expectPackError(install(serving(archive)), QStringLiteral("Catálogo de download inválido."));
    pack = good;
    pack.id = QStringLiteral("kjv");
    expectPackError(install(serving(archive)), QStringLiteral("Catálogo de download inválido."));
    expectPackError(BibleOptionalTranslationInstaller::remove(pack, translations),
                    QStringLiteral("Tradução desconhecida."));
    EXPECT_EQ(downloads, 0);
}

TEST_F(BibleOptionalTranslationTest, TheResponseAndTheArchiveAreChecked)
{
    expectPackError(install(serving(archive, 404)),
                    QStringLiteral("O servidor não entregou o pacote esperado."));
    // The bytes and the status are right here; the answer is refused because its final URL is on
    // another host.
    expectPackError(
        install(serving(archive, 200, QUrl(QStringLiteral("https://cdn.example.org/x")))),
        QStringLiteral("O servidor não entregou o pacote esperado."));
    expectPackError(install(serving(archive + "x")),
                    QStringLiteral("Checksum do download inválido."));
    QByteArray flipped = archive;
    // Flipping one bit keeps the length equal to archiveBytes, so this case rests on the digest,
    // unlike the appended byte before it.
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 1);
    expectPackError(install(serving(flipped)), QStringLiteral("Checksum do download inválido."));

    // The pack is made to match this archive's size and digest, so it passes the download checks.
    // It unpacks to one byte less than databaseBytes, which is found during decompression.
    const QByteArray shorter = zstdOf(database.left(database.size() - 1));
    pack.archiveBytes = shorter.size();
    pack.archiveChecksumSHA256 = SHA256Checksum::digest(shorter);
    expectPackError(install(serving(shorter)), QStringLiteral("Descompressão incompleta."));
    EXPECT_FALSE(QFileInfo::exists(installedPath()));
}

TEST_F(BibleOptionalTranslationTest, AFailedUpdateKeepsTheInstalledCopy)
{
    ASSERT_TRUE(install(serving(archive)));
    ::chmod(QFile::encodeName(installedPath()).constData(), 0600);
    // The damaged copy no longer verifies, so the next install has to download instead of
    // accepting the file in place.
    writeTestFile(installedPath(), "damaged");
    // Unpacks to exactly databaseBytes, but to the letter z throughout. With the archive's size
    // and digest matched below, the refusal is left to the checks on the unpacked database.
    const QByteArray other = zstdOf(QByteArray(database.size(), 'z'));
    pack.archiveBytes = other.size();
    pack.archiveChecksumSHA256 = SHA256Checksum::digest(other);
    BibleResult<void> refused = install(serving(other));
    ASSERT_FALSE(refused);
    QFile file(installedPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("damaged"));
    // Hidden files are listed too, since Qt would otherwise leave out a staging file whose name
    // begins with a dot.
    EXPECT_TRUE(QDir(translations)
                    .entryList(QDir::Files | QDir::Hidden)
                    .filter(QStringLiteral(".staging."))
                    .isEmpty());
}

// A translation an earlier build installed, before the corpus had its verse layouts and its
// lemmas' source codes, is never opened, where its chapters could not be read: it does not
// verify, whether the catalogue names this build's pack or that earlier one, and the next
// install replaces it.
TEST_F(BibleOptionalTranslationTest, AnEarlierBuildsTranslationIsNotOpenedAndIsReplaced)
{
    QDir().mkpath(translations);
    ASSERT_TRUE(QFile::copy(folder.filePath(QStringLiteral("built.sqlite")), installedPath()));
    {
        // The inner block closes this connection before the file is digested and later replaced.
        BibleResult<std::unique_ptr<SQLiteDatabase>> earlier =
            SQLiteDatabase::open(installedPath(), false);
        ASSERT_TRUE(earlier) << describe(earlier.error());
        // With a rollback journal the changes are written to the main file itself, which is what
        // the digest below reads.
        ASSERT_TRUE(earlier.value()->execute(
            QStringLiteral("PRAGMA journal_mode = DELETE; DROP TABLE verse_layouts; DROP TABLE "
                           "lemma_source_codes; VACUUM;")));
    }
    // This copy of the pack carries the altered file's own digest, so a checksum match alone must
    // not be enough to open it.
    BibleOptionalTranslationPack catalogued = pack;
    catalogued.manifest.databaseChecksumSHA256 = SHA256Checksum::digest(installedPath()).value();
    for (const BibleOptionalTranslationPack& named : {pack, catalogued}) {
        BibleResult<std::unique_ptr<BibleStore>> store =
            BibleOptionalTranslationInstaller::installedStore(named, translations, registry);
        EXPECT_FALSE(store) << "an earlier build's pack is opened";
    }
    // Pins the reason for the refusal: with the digest matching, it is the schema check that names
    // the two dropped tables.
    expectStoreError(
        BibleOptionalTranslationInstaller::installedStore(catalogued, translations, registry),
        QStringLiteral("schema allowlist"),
        QStringLiteral("Objetos inesperados: []; ausentes: [\"table:lemma_source_codes\", "
                       "\"table:verse_layouts\"]."));

    ASSERT_TRUE(install(serving(archive)));
    EXPECT_EQ(downloads, 1);
    BibleResult<std::unique_ptr<BibleStore>> store =
        BibleOptionalTranslationInstaller::installedStore(pack, translations, registry);
    ASSERT_TRUE(store) << describe(store.error());
    ASSERT_TRUE(store.value());
    BibleResult<std::optional<BibleChapter>> chapter =
        store.value()->chapter(QStringLiteral("GEN"), 1, QStringLiteral("porbr2018"));
    ASSERT_TRUE(chapter) << describe(chapter.error());
    ASSERT_TRUE(chapter.value());
    EXPECT_EQ(chapter.value()->verses.first().text, QStringLiteral("No princípio"));
}

TEST_F(BibleOptionalTranslationTest, ALinkInPlaceIsNeitherReplacedNorRemoved)
{
    QDir().mkpath(translations);
    // The link's target exists, so the link is refused for being a link and not for being broken.
    writeTestFile(folder.filePath(QStringLiteral("other.sqlite")), "other");
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("other.sqlite")), installedPath()));
    expectPackError(BibleOptionalTranslationInstaller::remove(pack, translations),
                    QStringLiteral("Arquivo de tradução inválido."));
    expectPackError(install(serving(archive)), QStringLiteral("Destino de tradução inválido."));
    EXPECT_TRUE(QFileInfo(installedPath()).isSymLink());
}

TEST_F(BibleOptionalTranslationTest, DownloadsOverTheProgramsHttpClient)
{
    TestSupport::LocalHttpServer server;
    const QByteArray path = "/bible/2026-09-30/velmo-bible-porbr2018.sqlite.zst";
    server.replyTo(path, 200, archive);
    // Resolving an absolute path against the base URL keeps the local server's scheme, host and
    // port.
    pack.archiveURL = server.baseUrl().resolved(QUrl(QString::fromLatin1(path)));
    const QUrl localServer = server.baseUrl();
    const auto capacity = [](const QString&) -> BibleResult<std::optional<qint64>> {
        return std::optional<qint64>(qint64(1) << 40);
    };

    BibleResult<bool> needed = BibleOptionalTranslationInstaller::needsDownload(
        pack, translations, localServer, registry, capacity);
    ASSERT_TRUE(needed) << describe(needed.error());
    ASSERT_TRUE(needed.value());

    Platform::NetworkHttpTransport transport;
    QTemporaryFile body;
    // The temporary file has to be open before the transport can write to it, and it gets its name
    // on opening.
    ASSERT_TRUE(body.open());
    Platform::HttpRequest request;
    request.url = pack.archiveURL;
    request.bodySink = &body;
    request.bodyLimit = pack.archiveBytes;
    QFuture<Platform::HttpResult> sent = transport.send(request);
    ASSERT_TRUE(TestSupport::waitUntilFinished(sent));
    const Platform::HttpResult answer = sent.result();
    ASSERT_TRUE(answer.ok()) << answer.error().description().toStdString();
    // The installer opens the body by name, so bytes still in this object's buffer would be
    // missing from what it reads. The object must also outlive the install, as its destructor
    // deletes the file.
    body.flush();

    BibleResult<void> installed = BibleOptionalTranslationInstaller::installDownloaded(
        pack, translations, localServer, {body.fileName(), answer->statusCode, request.url},
        registry);
    ASSERT_TRUE(installed) << describe(installed.error());
    EXPECT_EQ(SHA256Checksum::digest(installedPath()).value(),
              pack.manifest.databaseChecksumSHA256);
    EXPECT_FALSE(BibleOptionalTranslationInstaller::needsDownload(pack, translations, localServer,
                                                                  registry, capacity)
                     .value());

    // Plain http is for this computer only.
    pack.archiveURL.setHost(QStringLiteral("downloads.example.org"));
    const QUrl remoteServer(QStringLiteral("http://downloads.example.org"));
    expectPackError(BibleOptionalTranslationInstaller::needsDownload(
                        pack, translations, remoteServer, registry, capacity),
                    QStringLiteral("Catálogo de download inválido."));
}

} // namespace
} // namespace BibleKit
