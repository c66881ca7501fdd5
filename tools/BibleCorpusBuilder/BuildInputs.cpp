/*
 * Turns declared datasets into manifests and puts finished files in place for the stages. A
 * dataset passes the licence registry, the check of its folder and the digest of its artefact in
 * that order, and the first failure ends the run for the whole list. On the output side, compress
 * hands its archive to writeOwnerOnly, while publish moves a staging file that a stage has already
 * completed.
 */
#include "BuildInputs.h"

#include "ShippedData.h"
#include "SourceLists.h"

#include "BibleKit/Importing/SHA256Checksum.h"
#include "BibleKit/Licensing/LicenseRegistry.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <zstd.h>

namespace BibleCorpusBuilder {

using namespace BibleKit;

namespace {

// A good ratio for a file read whole, in a few seconds for the largest pack.
constexpr int compressionLevel = 12;

} // namespace

QDateTime buildInstant()
{
    return QDateTime::fromSecsSinceEpoch(1790726400, Qt::UTC);
}

// Compares by id and keeps the first manifest seen, so stages can pass lists that overlap. The
// search covers entries appended in this same call, so a repeat within one list is dropped too.
void ShippedData::addDatasets(const QList<BibleDatasetManifest>& manifests)
{
    for (const BibleDatasetManifest& manifest : manifests) {
        const bool known = std::any_of(datasets.cbegin(), datasets.cend(),
                                       [&](const auto& d) { return d.id() == manifest.id(); });
        if (!known)
            datasets.append(manifest);
    }
}

const Dataset& hebrewLexiconDataset()
{
    static const Dataset dataset{
        QStringLiteral("stepbible.tbesh-open-fields"),
        QStringLiteral("b86d26cdb1f51729e73b5b4eb7f7ccadc5dfba39"),
        QStringLiteral("stepbible-tbesh/TBESH - Translators Brief lexicon of Extended Strongs for "
                       "Hebrew - STEPBible.org CC BY.txt"),
        QStringLiteral("https://github.com/STEPBible/STEPBible-Data"),
        QStringLiteral("Gloss, Hebrew form, transliteration and morphology class summarised in "
                       "Portuguese; the Hebrew forms also give the Hebrew Bible's lemmas their "
                       "dictionary form; the Meaning column left out")};
    return dataset;
}

BibleResult<BibleDatasetManifest> manifestOf(const QString& datasetsFolder, const Dataset& dataset)
{
    // The id and version together are the lookup key: changing a version in a Dataset needs a
    // registry record for that version, or the build stops here.
    const std::optional<LicenseRecord> record =
        LicenseRegistry::reviewedFoundation().record(dataset.datasetID, dataset.version);
    if (!record)
        return ImportGuardError::blockedDataset(dataset.datasetID);
    if (BibleResult<void> listed = verifySourceFolder(datasetsFolder, dataset.artefact); !listed)
        return listed.error();
    // For a folder dataset this is the digest of its SHA256SUMS list. It still pins every listed
    // file, since the check above has matched each one to the list.
    BibleResult<QString> digest =
        SHA256Checksum::digest(QDir(datasetsFolder).filePath(dataset.artefact));
    if (!digest)
        return digest.error();
    return BibleDatasetManifest(record->datasetID, record->sourceID, record->displayName,
                                record->sourceVersion, QUrl(dataset.sourceURL), record->licenseID,
                                record->licenseURL, buildInstant(), digest.value(),
                                record->attribution, dataset.modifications);
}

BibleResult<QList<BibleDatasetManifest>> manifestsOf(const QString& datasetsFolder,
                                                     const QList<Dataset>& datasets)
{
    QList<BibleDatasetManifest> manifests;
    for (const Dataset& dataset : datasets) {
        BibleResult<BibleDatasetManifest> manifest = manifestOf(datasetsFolder, dataset);
        if (!manifest)
            return manifest.error();
        manifests.append(manifest.value());
    }
    return manifests;
}

BibleResult<void> writeOwnerOnly(const QString& path, const QByteArray& data)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return BibleError::file(path, file.errorString());
    // Set before the write, so the data goes into a file that is already restricted.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(data);
    // A failed write also surfaces here: commit then returns false and leaves the old file at the
    // path untouched.
    if (!file.commit())
        return BibleError::file(path, file.errorString());
    return {};
}

BibleResult<void> publish(const QString& stagingPath, const QString& destination)
{
    QFile::setPermissions(stagingPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // QFile::rename does not overwrite, so the old file has to go first. A destination that does
    // not exist yet is no error; one that could not be removed makes the rename fail.
    QFile::remove(destination);
    if (!QFile::rename(stagingPath, destination))
        return BibleError::file(destination,
                                QStringLiteral("não foi possível substituir o arquivo"));
    return {};
}

BibleResult<void> compress(const QString& source, const QString& destination)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return BibleError::file(source, input.errorString());
    const QByteArray data = input.readAll();
    // Sized for the worst case, so the compression cannot run out of room: 1,048,576 bytes of
    // input reserve 1,052,672. The unused tail is cut off below.
    QByteArray archive(qsizetype(ZSTD_compressBound(size_t(data.size()))), '\0');
    const size_t written = ZSTD_compress(archive.data(), size_t(archive.size()), data.constData(),
                                         size_t(data.size()), compressionLevel);
    if (ZSTD_isError(written))
        return BibleError::file(destination, QString::fromUtf8(ZSTD_getErrorName(written)));
    archive.truncate(qsizetype(written));
    return writeOwnerOnly(destination, archive);
}

} // namespace BibleCorpusBuilder
