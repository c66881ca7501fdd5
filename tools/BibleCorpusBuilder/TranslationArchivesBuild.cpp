/*
 * Builds a separate corpus database for each downloadable translation and compresses it into the
 * downloads folder. The archive's size and digest and the database's size go into the shared
 * ShippedData, which later stages read, and the corpus manifest goes into the output folder. The
 * uncompressed database is an intermediate that lasts for one pass of the loop.
 */
#include "TranslationArchivesBuild.h"

#include "MainCorpusBuild.h"

#include "BibleKit/Importing/SHA256Checksum.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

namespace BibleCorpusBuilder {

using namespace BibleKit;

BibleResult<QString> buildTranslationArchives(const BuildFolders& folders, ShippedData& shipped)
{
    const QList<std::pair<QString, MainCorpusPart>> translations = {
        {QStringLiteral("porbr2018"), portugueseTranslationPart()},
        {QStringLiteral("engwebp"), englishTranslationPart()},
    };
    QStringList summary;
    for (const auto& [id, part] : translations) {
        const QString stem = QStringLiteral("velmo-bible-") + id + QStringLiteral(".sqlite");
        const QString database = QDir(folders.downloads).filePath(stem);
        // Runs at the end of each pass and on every early return, so the uncompressed database
        // does not stay among the downloads.
        const auto removeDatabase = qScopeGuard([&] { QFile::remove(database); });
        BibleResult<BuiltCorpus> built = buildCorpus(folders.datasets, database, {part});
        if (!built)
            return built.error();
        const QString archive = database + QStringLiteral(".zst");
        if (BibleResult<void> compressed = compress(database, archive); !compressed)
            return compressed.error();
        // The digest is of the compressed archive, not of the database inside it.
        BibleResult<QString> digest = SHA256Checksum::digest(archive);
        if (!digest)
            return digest.error();
        if (BibleResult<void> written = writeOwnerOnly(
                QDir(folders.output)
                    .filePath(QStringLiteral("corpus-manifest-") + id + QStringLiteral(".json")),
                built.value().manifest.encoded(true));
            !written)
            return written.error();
        // Both sizes are read here because the guard deletes the database when the pass ends.
        const TranslationArchive pinned{id, QFileInfo(archive).size(), digest.value(),
                                        QFileInfo(database).size()};
        shipped.translations.append(pinned);
        shipped.addDatasets(built.value().manifest.datasets);
        summary << id + QStringLiteral(" ") + QString::number(pinned.databaseBytes) +
                       QStringLiteral(" B, ") + QString::number(pinned.archiveBytes) +
                       QStringLiteral(" B compressed");
    }
    return summary.join(QStringLiteral("; "));
}

} // namespace BibleCorpusBuilder
