#include "FuzzEntries.h"

#include "BibleKit/BundledData/BibleBundledCorpus.h"
#include "BibleKit/BundledData/BibleBundledResources.h"
#include "BibleKit/Importing/SHA256Checksum.h"
#include "BibleKit/Licensing/LicenseRegistry.h"
#include "BibleKit/Storage/BibleOptionalTranslationPack.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <zstd.h>

namespace {

// The shipped "engwebp" entry, read as the program reads its catalogue: from the data folder
// ORV_FUZZ_BIBLE_DATA names (a fuzz build builds no corpus of its own), else the build's own.
std::optional<BibleKit::BibleOptionalTranslationPack> shippedPack()
{
    const QString named = qEnvironmentVariable("ORV_FUZZ_BIBLE_DATA");
    const BibleKit::BibleBundledResources resources(
        named.isEmpty() ? BibleKit::BibleBundledCorpus::dataFolder() : named, {});
    const auto packs = resources.optionalTranslationPacks();
    if (!packs)
        return std::nullopt;
    for (const auto& pack : packs.value())
        if (pack.id == QLatin1String("engwebp"))
            return pack;
    return std::nullopt;
}

// The size the archive's one frame declares, when it declares one an installed pack may have.
qint64 declaredSize(const QByteArray& archive)
{
    const unsigned long long size = ZSTD_getFrameContentSize(archive.constData(), archive.size());
    if (size == ZSTD_CONTENTSIZE_ERROR || size == ZSTD_CONTENTSIZE_UNKNOWN || size == 0 ||
        size > 29'360'128)
        return 1;
    return qint64(size);
}

} // namespace

// The database's digest is pinned too, when the archive decompresses, so that the validator
// proper runs on what it holds.
bool Fuzz::bibleDownload(const QByteArray& input)
{
    static const std::optional<BibleKit::BibleOptionalTranslationPack> shipped = shippedPack();
    // Without the catalogue the target tests nothing: that is a fault of its build.
    if (!shipped)
        return false;
    if (input.isEmpty())
        return true;
    BibleKit::BibleOptionalTranslationPack pack = *shipped;
    const QUrl server(QStringLiteral("https://downloads.example.org"));
    QUrl archiveURL = server;
    archiveURL.setPath(pack.archiveURL.path());
    pack.archiveURL = archiveURL;
    pack.archiveBytes = input.size();
    pack.archiveChecksumSHA256 = BibleKit::SHA256Checksum::digest(input);
    pack.databaseBytes = declaredSize(input);
    QByteArray database(pack.databaseBytes, '\0');
    const size_t produced =
        ZSTD_decompress(database.data(), database.size(), input.constData(), input.size());
    if (!ZSTD_isError(produced))
        pack.manifest.databaseChecksumSHA256 =
            BibleKit::SHA256Checksum::digest(database.left(qsizetype(produced)));

    const QTemporaryDir scratch;
    const QString downloaded = QDir(scratch.path()).filePath(QStringLiteral("download"));
    QFile file(downloaded);
    if (!file.open(QIODevice::WriteOnly) || file.write(input) != input.size())
        return true;
    file.close();
    const QString folder = QDir(scratch.path()).filePath(QStringLiteral("Translations"));
    QDir().mkpath(folder);
    const auto installed = BibleKit::BibleOptionalTranslationInstaller::installDownloaded(
        pack, folder, server, {downloaded, 200, archiveURL},
        BibleKit::LicenseRegistry::reviewedFoundation());
    const QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                    QDir::NoDotAndDotDot | QDir::System);
    if (!installed)
        return left.isEmpty();
    const QFileInfo installedFile(
        QDir(folder).filePath(QStringLiteral("velmo-bible-engwebp.sqlite")));
    return left.size() == 1 && installedFile.size() == pack.databaseBytes;
}
