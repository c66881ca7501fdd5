/*
 * Builds the cross-reference pack in a staging database and ships only its compressed form.
 * writePack imports the snapshot, closes the database, takes its digest and has the installer's
 * validator accept it against the manifest. buildCrossReferencePack then compresses that same
 * file, writes the manifest and records both sizes and both digests in the shared ShippedData. The
 * staging file must outlive all of these steps and is removed on every way out.
 */
#include "CrossReferenceBuild.h"

#include "BuildInputs.h"

#include "BibleKit/Importing/BibleEvidencePackManifest.h"
#include "BibleKit/Importing/OpenBibleCrossReferenceImporter.h"
#include "BibleKit/Importing/SHA256Checksum.h"
#include "BibleKit/Storage/BibleCrossReferenceSQLiteSchema.h"
#include "BibleKit/Storage/BibleEvidencePackInstaller.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QScopeGuard>

namespace BibleCorpusBuilder {

using namespace BibleKit;

namespace {

const QString packVersion = QStringLiteral("2026-09-30");
// Serves both as the registry key of the dataset and as the version given to the importer, so the
// two cannot drift apart. It stands above openBible because constants in one file are initialised
// in order of definition, and openBible copies it.
const QString snapshotVersion = QStringLiteral("2026-02-23");
const QString databaseName = QStringLiteral("velmo-bible-cross-references.sqlite");

const Dataset openBible{QStringLiteral("openbible.cross-references"), snapshotVersion,
                        QStringLiteral("openbible-cross-references/cross_references.txt"),
                        QStringLiteral("https://www.openbible.info/labs/cross-references/"),
                        QStringLiteral("Tab-separated snapshot read into SQLite; references "
                                       "normalised to book codes")};

struct BuiltPack {
    BibleEvidencePackManifest manifest;
    BibleCrossReferenceImportReport report;
};

BibleResult<BuiltPack> writePack(const QString& datasetsFolder, const QString& path)
{
    BibleResult<BibleDatasetManifest> dataset = manifestOf(datasetsFolder, openBible);
    if (!dataset)
        return dataset.error();
    BibleResult<std::unique_ptr<BibleCrossReferenceCorpusWriter>> writer =
        BibleCrossReferenceCorpusWriter::open(path, LicenseRegistry::reviewedFoundation());
    if (!writer)
        return writer.error();
    // Filled from inside the callback, because build itself returns only a number; the manifest's
    // relationship counts are taken from it further down.
    BibleCrossReferenceImportReport report;
    BibleResult<qint64> built =
        writer.value()->build(packVersion, {dataset.value()}, buildInstant(),
                              [&](BibleCrossReferenceCorpusWriter& w) -> BibleResult<void> {
                                  BibleResult<BibleCrossReferenceImportReport> read =
                                      OpenBibleCrossReferenceImporter::importFile(
                                          QDir(datasetsFolder).filePath(openBible.artefact),
                                          dataset.value().id(), snapshotVersion, w);
                                  if (!read)
                                      return read.error();
                                  report = read.value();
                                  return {};
                              });
    if (!built)
        return built.error();
    // Releases the writer, so it must not be used after this call. The digest is taken last
    // because compacting can change the file's bytes.
    BibleResult<QString> digest = finishedDigest(writer.value(), path);
    if (!digest)
        return digest.error();
    const BibleEvidencePackManifest manifest(
        QStringLiteral("velmo-bible-cross-references"), packVersion,
        BibleCrossReferenceSQLiteSchema::currentVersion, buildInstant(), digest.value(),
        {dataset.value()}, report.parsedRelationships, report.rangeRelationships,
        report.negativeVoteRelationships);
    // Checks the closed file against the very manifest that will ship, so a mismatch between the
    // two stops the build before anything is compressed.
    if (BibleResult<void> accepted = BibleEvidencePackInstaller::validateDatabase(
            path, manifest, LicenseRegistry::reviewedFoundation(), true);
        !accepted)
        return accepted.error();
    return BuiltPack{manifest, report};
}

} // namespace

BibleResult<QString> buildCrossReferencePack(const BuildFolders& folders, ShippedData& shipped)
{
    const QDir output(folders.output);
    const QString stagingPath = output.filePath(databaseName + QStringLiteral(".building"));
    // An interrupted run may have left a staging file; the writer has to start from a new
    // database.
    QFile::remove(stagingPath);
    // Runs on success as well as on each early return, so the uncompressed database does not stay
    // in the output folder.
    const auto removeStaging = qScopeGuard([&] { QFile::remove(stagingPath); });
    BibleResult<BuiltPack> built = writePack(folders.datasets, stagingPath);
    if (!built)
        return built.error();
    const QString archivePath = output.filePath(databaseName + QStringLiteral(".zst"));
    if (BibleResult<void> compressed = compress(stagingPath, archivePath); !compressed)
        return compressed.error();
    // The archive has a digest of its own; the manifest holds that of the uncompressed database.
    BibleResult<QString> archiveDigest = SHA256Checksum::digest(archivePath);
    if (!archiveDigest)
        return archiveDigest.error();
    const BibleEvidencePackManifest& manifest = built.value().manifest;
    if (BibleResult<void> written =
            writeOwnerOnly(output.filePath(QStringLiteral("cross-reference-manifest.json")),
                           manifest.encoded(true));
        !written)
        return written.error();
    // Filled in only after the archive and the manifest are written, so a failed stage records
    // nothing. The database size is read from the staging file, which still exists until the guard
    // runs at return. The name is the final one, without the ".building" suffix.
    shipped.crossReferences =
        BibleCompressedResource{databaseName, QFileInfo(archivePath).size(), archiveDigest.value(),
                                QFileInfo(stagingPath).size(), manifest.databaseChecksumSHA256};
    shipped.addDatasets(manifest.datasets);
    return QString::fromUtf8(
        QJsonDocument(toJson(built.value().report)).toJson(QJsonDocument::Compact));
}

} // namespace BibleCorpusBuilder
