#include "MainCorpusBuild.h"

#include "BibleKit/Importing/BibleCorpusManifest.h"
#include "BibleKit/Importing/SHA256Checksum.h"
#include "BibleKit/Importing/UGNTImporter.h"
#include "BibleKit/Importing/USFMTranslationImporter.h"
#include "BibleKit/Licensing/LicenseRegistry.h"
#include "BibleKit/Storage/BibleCorpusInstaller.h"
#include "BibleKit/Storage/BibleCorpusWriter.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace BibleCorpusBuilder {

using namespace BibleKit;

namespace {

const QString corpusVersion = QStringLiteral("2026-09-30");

// Fixed, so that a rebuild of unchanged inputs gives the same rows.
QDateTime buildInstant()
{
    return QDateTime::fromSecsSinceEpoch(1790726400, Qt::UTC);
}

struct Dataset {
    QString datasetID;
    QString version;
    // The folder whose SHA256SUMS list pins the dataset.
    QString folder;
    QString sourceURL;
    std::optional<QString> modifications;
};

BibleResult<BibleDatasetManifest> manifestOf(const QString& datasetsFolder, const Dataset& dataset)
{
    const std::optional<LicenseRecord> record =
        LicenseRegistry::reviewedFoundation().record(dataset.datasetID, dataset.version);
    if (!record)
        return ImportGuardError::blockedDataset(dataset.datasetID);
    BibleResult<QString> digest = SHA256Checksum::digest(
        QDir(datasetsFolder).filePath(dataset.folder + QStringLiteral("/SHA256SUMS")));
    if (!digest)
        return digest.error();
    return BibleDatasetManifest(record->datasetID, record->sourceID, record->displayName,
                                record->sourceVersion, QUrl(dataset.sourceURL), record->licenseID,
                                record->licenseURL, buildInstant(), digest.value(),
                                record->attribution, dataset.modifications);
}

BibleResult<void> writeOwnerOnly(const QString& path, const QByteArray& data)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return BibleError::file(path, file.errorString());
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(data);
    if (!file.commit())
        return BibleError::file(path, file.errorString());
    return {};
}

} // namespace

BibleResult<BibleImportReport> buildMainCorpus(const QString& datasetsFolder,
                                               const QString& outputFolder)
{
    const QList<Dataset> datasets = {
        {QStringLiteral("ebible.porbr2018.text"), QStringLiteral("2025.1.0"),
         QStringLiteral("biblia-livre-usfm"),
         QStringLiteral("https://github.com/blivre/BibliaLivre"),
         QStringLiteral("USFM markup removed; verses numbered in canon order")},
        {QStringLiteral("ebible.engwebp.text"), QStringLiteral("2025-03-09"),
         QStringLiteral("ebible-eng-web-usfm"), QStringLiteral("https://ebible.org/eng-web/"),
         QStringLiteral("USFM markup removed; deuterocanonical books, front matter and glossary "
                        "left out")},
        {QStringLiteral("unfoldingword.ugnt"), QStringLiteral("0.27"),
         QStringLiteral("unfoldingword-ugnt"), QStringLiteral("https://www.unfoldingword.org/ugnt"),
         QStringLiteral("Words, lemmas, morphology and footnotes taken from the USFM files")}};
    QList<BibleDatasetManifest> manifests;
    for (const Dataset& dataset : datasets) {
        BibleResult<BibleDatasetManifest> manifest = manifestOf(datasetsFolder, dataset);
        if (!manifest)
            return manifest.error();
        manifests.append(manifest.value());
    }
    const QDir output(outputFolder);
    const QString finalPath = output.filePath(QStringLiteral("velmo-bible.sqlite"));
    const QString stagingPath = finalPath + QStringLiteral(".building");
    QFile::remove(stagingPath);
    BibleResult<std::unique_ptr<BibleCorpusWriter>> writer =
        BibleCorpusWriter::open(stagingPath, LicenseRegistry::reviewedFoundation());
    if (!writer)
        return writer.error();
    const QDir data(datasetsFolder);
    const CanonicalTranslation livre{QStringLiteral("porbr2018"), QStringLiteral("Bíblia Livre"),
                                     QStringLiteral("BLIVRE"), QStringLiteral("pt"),
                                     manifests.at(0).id()};
    const CanonicalTranslation web{QStringLiteral("engwebp"), QStringLiteral("World English Bible"),
                                   QStringLiteral("WEB"), QStringLiteral("en"),
                                   manifests.at(1).id()};
    BibleResult<BibleImportReport> report = writer.value()->build(
        corpusVersion, manifests, buildInstant(), [&](BibleCorpusWriter& w) -> BibleResult<void> {
            const USFMTranslationImporter translations;
            if (BibleResult<void> read = translations.importDirectory(
                    data.filePath(QStringLiteral("biblia-livre-usfm/derived-2025.1.0/usfm")), livre,
                    w);
                !read)
                return read;
            if (BibleResult<void> read = translations.importDirectory(
                    data.filePath(QStringLiteral("ebible-eng-web-usfm")), web, w);
                !read)
                return read;
            return UGNTImporter().importDirectory(
                data.filePath(QStringLiteral("unfoldingword-ugnt")), manifests.at(2).id(), w);
        });
    if (!report)
        return report.error();
    if (BibleResult<void> valid = writer.value()->validate(); !valid)
        return valid.error();
    if (BibleResult<void> compacted = writer.value()->optimize(); !compacted)
        return compacted.error();
    writer.value().reset();
    BibleResult<QString> digest = SHA256Checksum::digest(stagingPath);
    if (!digest)
        return digest.error();
    const BibleCorpusManifest manifest(corpusVersion, 1, buildInstant(), digest.value(), manifests);
    // The program's own validator must accept what is shipped.
    if (BibleResult<void> accepted = BibleCorpusInstaller::validateDatabase(
            stagingPath, manifest, LicenseRegistry::reviewedFoundation(), true);
        !accepted)
        return accepted.error();
    QFile::setPermissions(stagingPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile::remove(finalPath);
    if (!QFile::rename(stagingPath, finalPath))
        return BibleError::file(finalPath, QStringLiteral("não foi possível substituir o arquivo"));
    if (BibleResult<void> written = writeOwnerOnly(
            output.filePath(QStringLiteral("corpus-manifest.json")), manifest.encoded(true));
        !written)
        return written.error();
    return report;
}

} // namespace BibleCorpusBuilder
