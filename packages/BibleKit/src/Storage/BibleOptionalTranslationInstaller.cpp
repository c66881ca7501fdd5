/*
 * Manages optional translations, each kept as one database file in a given folder. install asks
 * needsDownload whether to fetch, calls the caller's download function and passes the file to
 * installDownloaded. That function checks origin, size and digest, unpacks into a staging file,
 * validates it and only then renames it to its final name. Nothing is remembered between calls:
 * what is installed is read from the folder every time.
 */
#include "BibleKit/Storage/BibleOptionalTranslationPack.h"

#include "BibleKit/Importing/ImportGuard.h"
#include "BibleKit/Importing/SHA256Checksum.h"
#include "BibleKit/Storage/BibleCorpusInstaller.h"
#include "BibleKit/Storage/BibleStoragePreflight.h"
#include "CorpusFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zstd.h>

#include <cerrno>
#include <unistd.h>

namespace BibleKit::BibleOptionalTranslationInstaller {
namespace {

// 29360128 is 28 * 1024 * 1024, a cap of 28 MiB on the unpacked database. The headroom is 512 MiB,
// required on top of the pack's own sizes.
constexpr qint64 maximumTranslationBytes = 29360128;
constexpr qint64 translationHeadroomBytes = 536870912;

BibleStoreError packError(const char* message)
{
    return {QStringLiteral("optional pack"), QString::fromUtf8(message)};
}

// The id becomes part of a file name, so this fixed list also limits databasePath to two possible
// names.
bool isKnownTranslation(const QString& id)
{
    return id == QLatin1String("porbr2018") || id == QLatin1String("engwebp");
}

bool isLoopback(const QString& host)
{
    return host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost") ||
           host == QLatin1String("::1");
}

// On the download server: its scheme, host and port, over https (plain http only to this
// computer, where the tests serve the packs).
bool isFromDownloadServer(const QUrl& url, const QUrl& downloadServer)
{
    const bool secure = url.scheme() == QLatin1String("https") ||
                        (url.scheme() == QLatin1String("http") && isLoopback(url.host()));
    // port() is -1 when the URL names no port, so a server written with an explicit 443 does not
    // match an https archive URL that omits it.
    return url.isValid() && secure && !url.host().isEmpty() &&
           url.scheme() == downloadServer.scheme() && url.host() == downloadServer.host() &&
           url.port() == downloadServer.port();
}

bool catalogueEntryIsValid(const BibleOptionalTranslationPack& pack, const QUrl& downloadServer)
{
    // The size cap matters because databaseBytes later sets the size of the buffer to unpack into.
    // For "porbr2018" the single dataset must be "ebible.porbr2018.text".
    return isKnownTranslation(pack.id) && isFromDownloadServer(pack.archiveURL, downloadServer) &&
           SHA256Checksum::isValid(pack.archiveChecksumSHA256) && pack.archiveBytes >= 1 &&
           pack.databaseBytes >= 1 && pack.databaseBytes <= maximumTranslationBytes &&
           pack.manifest.datasets.size() == 1 &&
           pack.manifest.datasets.first().datasetID ==
               QStringLiteral("ebible.") + pack.id + QStringLiteral(".text");
}

BibleResult<QByteArray> readWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return BibleError::file(path, file.errorString());
    return file.readAll();
}

// The one frame decoded into exactly `size` bytes; absent when it gives any other count.
std::optional<QByteArray> decompressed(const QByteArray& archive, qint64 size)
{
    // The buffer has exactly the declared size: longer content makes zstd report an error, and
    // shorter content is caught by comparing the count.
    QByteArray database(size, '\0');
    const size_t produced = ZSTD_decompress(database.data(), size_t(database.size()),
                                            archive.constData(), size_t(archive.size()));
    if (ZSTD_isError(produced) || qint64(produced) != size)
        return std::nullopt;
    return database;
}

} // namespace

BibleResult<QString> databasePath(const BibleOptionalTranslationPack& pack, const QString& folder)
{
    if (!isKnownTranslation(pack.id))
        return packError("Tradução desconhecida.");
    return QDir(folder).filePath(QStringLiteral("velmo-bible-") + pack.id +
                                 QStringLiteral(".sqlite"));
}

BibleResult<std::unique_ptr<BibleStore>> installedStore(const BibleOptionalTranslationPack& pack,
                                                        const QString& folder,
                                                        const LicenseRegistry& registry)
{
    BibleResult<QString> path = databasePath(pack, folder);
    if (!path)
        return path.error();
    // A file that is not there is a success with a null store, so callers must test the pointer as
    // well as the result. A file that fails validation is an error.
    if (!QFileInfo::exists(path.value()))
        return std::unique_ptr<BibleStore>();
    if (BibleResult<void> valid =
            BibleCorpusInstaller::validateDatabase(path.value(), pack.manifest, registry, true);
        !valid)
        return valid.error();
    return BibleStore::open(path.value(), false);
}

BibleResult<bool> needsDownload(const BibleOptionalTranslationPack& pack, const QString& folder,
                                const QUrl& downloadServer, const LicenseRegistry& registry,
                                const CapacityReader& capacity)
{
    if (!catalogueEntryIsValid(pack, downloadServer))
        return packError("Catálogo de download inválido.");
    // The licence check runs before the folder is created, so a refused pack leaves nothing on
    // disk.
    if (BibleResult<void> allowed =
            ImportGuard(registry).validate(pack.manifest, ContentOperation::remoteFetch);
        !allowed)
        return allowed.error();
    if (BibleResult<void> made = CorpusFiles::makePrivateDirectory(folder); !made)
        return made.error();
    BibleResult<std::unique_ptr<BibleStore>> installed = installedStore(pack, folder, registry);
    // A failed validation is not passed on: a damaged or outdated file is treated like a missing
    // one and leads to a new download.
    if (installed && installed.value())
        return false;
    // An empty capacity function falls back to the preflight's own reading.
    BibleResult<std::optional<qint64>> available =
        capacity ? capacity(folder) : BibleStoragePreflight::availableBytes(folder);
    if (!available)
        return available.error();
    // Unknown free space counts as 0 and is refused. An 8 MiB archive with a 20 MiB database needs
    // 8 + 20 + 512 = 540 MiB.
    if (available.value().value_or(0) <
        pack.archiveBytes + pack.databaseBytes + translationHeadroomBytes)
        return packError("Espaço insuficiente para baixar esta tradução.");
    return true;
}

BibleResult<void> installDownloaded(const BibleOptionalTranslationPack& pack, const QString& folder,
                                    const QUrl& downloadServer, const BibleDownloadedFile& file,
                                    const LicenseRegistry& registry)
{
    // Repeated here because this function can be called without needsDownload, and the steps below
    // rely on a known id and a bounded size.
    if (!catalogueEntryIsValid(pack, downloadServer))
        return packError("Catálogo de download inválido.");
    // The final URL is held to the same server as the catalogue's, so a download that was
    // redirected to another host is refused.
    if (file.statusCode != 200 || !isFromDownloadServer(file.finalURL, downloadServer))
        return packError("O servidor não entregou o pacote esperado.");
    // Comparing the size first spares the digest of a file that cannot match.
    const QFileInfo archiveInfo(file.path);
    if (!archiveInfo.exists() || archiveInfo.size() != pack.archiveBytes)
        return packError("Checksum do download inválido.");
    BibleResult<QString> digest = SHA256Checksum::digest(file.path);
    if (!digest)
        return digest.error();
    if (digest.value() != pack.archiveChecksumSHA256)
        return packError("Checksum do download inválido.");
    BibleResult<QByteArray> archive = readWhole(file.path);
    if (!archive)
        return archive.error();
    const std::optional<QByteArray> database = decompressed(archive.value(), pack.databaseBytes);
    if (!database)
        return packError("Descompressão incompleta.");

    // The result is taken without a test: databasePath fails only for an unknown id, which the
    // catalogue check has already ruled out.
    const QString destination = databasePath(pack, folder).value();
    // Staging lies in the destination's folder because a rename cannot cross file systems.
    const QString staging =
        CorpusFiles::stagingPath(folder, u'.' + pack.id + u'.', QStringLiteral(".staging.sqlite"));
    // Running these steps in a lambda gives every failure one exit, where the staging file is
    // discarded.
    const auto placed = [&]() -> BibleResult<void> {
        if (BibleResult<void> written = CorpusFiles::writeNewFile(
                staging,
                [&](int descriptor) {
                    return CorpusFiles::writeAll(descriptor, database->constData(),
                                                 database->size(), staging);
                });
            !written)
            return written;
        // The staged copy is validated before anything at the destination is touched, so a bad
        // pack leaves the installed translation in place.
        if (BibleResult<void> valid =
                BibleCorpusInstaller::validateDatabase(staging, pack.manifest, registry, true);
            !valid)
            return valid;
        // SQLite finds a write-ahead log by the database's name, so one left from the old file
        // would be taken as the new file's own. The sidecars therefore go before the rename.
        if (CorpusFiles::isPresent(destination)) {
            if (!CorpusFiles::isRegularFile(destination))
                return packError("Destino de tradução inválido.");
            if (BibleResult<void> removed = CorpusFiles::removeSidecars(destination, true);
                !removed)
                return removed;
        }
        return CorpusFiles::renameInto(staging, destination);
    }();
    if (!placed)
        CorpusFiles::discard(staging);
    return placed;
}

BibleResult<void> install(const BibleOptionalTranslationPack& pack, const QString& folder,
                          const QUrl& downloadServer, const BibleDownload& download,
                          const LicenseRegistry& registry, const CapacityReader& capacity)
{
    BibleResult<bool> needed = needsDownload(pack, folder, downloadServer, registry, capacity);
    if (!needed)
        return needed.error();
    // A valid installed copy ends the call with success, and download is never called.
    if (!needed.value())
        return {};
    BibleResult<BibleDownloadedFile> fetched = download(pack.archiveURL);
    if (!fetched)
        return fetched.error();
    return installDownloaded(pack, folder, downloadServer, fetched.value(), registry);
}

BibleResult<void> remove(const BibleOptionalTranslationPack& pack, const QString& folder)
{
    BibleResult<QString> path = databasePath(pack, folder);
    if (!path)
        return path.error();
    // Removing a translation that is not there succeeds, so the call can be repeated.
    if (!QFileInfo::exists(path.value()))
        return {};
    if (!CorpusFiles::isRegularFile(path.value()))
        return packError("Arquivo de tradução inválido.");
    // Sidecars go first. If the database went first and this step then failed, the next call would
    // find no database, report success and leave them behind.
    if (BibleResult<void> removed = CorpusFiles::removeSidecars(path.value(), true); !removed)
        return removed;
    if (::unlink(QFile::encodeName(path.value()).constData()) != 0)
        return CorpusFiles::systemError(path.value(), errno);
    return {};
}

} // namespace BibleKit::BibleOptionalTranslationInstaller
