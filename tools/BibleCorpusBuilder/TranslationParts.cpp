/*
 * Defines the translation parts of a corpus: each pairs its dataset records with a function that
 * imports the text through a BibleCorpusWriter. The Portuguese function first checks the
 * corrections, merges them with the derived books in a temporary folder and imports from there.
 * The English one imports straight from its source folder. The correction part carries a record
 * and imports nothing.
 */
#include "MainCorpusParts.h"

#include "BibleKit/Importing/USFMTranslationImporter.h"
#include "BibleKit/Licensing/LicenseRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace BibleCorpusBuilder {

using namespace BibleKit;

namespace {

// The correction of the Bíblia Livre's derived books: a record of its own, pinned by its folder's
// list. A downloadable translation names one dataset, its text's, so the correction's record
// goes with the main corpus (portugueseCorrectionPart), and its files are checked here.
const Dataset& correctionDataset()
{
    // The check below and the part that ships the record share this one object, so the identifier
    // and version looked up in the registry are those that ship. Being local to the function, it
    // is built on first use.
    static const Dataset dataset{
        QStringLiteral("ebible.porbr2018.corrections"), QStringLiteral("2025.1.0-1"),
        QStringLiteral("biblia-livre-corrections/SHA256SUMS"),
        QStringLiteral("https://github.com/blivre/BibliaLivre"),
        QStringLiteral("The derived mar.usfm with the verse marker of Mark 5:19, which the "
                       "converter lost, put back where the translators' own "
                       "textos/usfm/tr/mar.txt numbers it")};
    return dataset;
}

// The corrections folder's files as its list names them, the list the one the registry approves.
BibleResult<void> verifyCorrections(const QString& datasets)
{
    BibleResult<BibleDatasetManifest> manifest = manifestOf(datasets, correctionDataset());
    if (!manifest)
        return manifest.error();
    const std::optional<LicenseRecord> record = LicenseRegistry::reviewedFoundation().record(
        correctionDataset().datasetID, correctionDataset().version);
    // A missing record and an unapproved checksum end in the same error, so a new version of the
    // corrections needs its registry entry before the build can pass.
    if (!record || !record->approvedChecksumsSHA256.contains(manifest.value().checksumSHA256))
        return ImportGuardError::checksumMismatch(correctionDataset().artefact);
    return {};
}

// The derived books of the Bíblia Livre, each corrected one in place of its derived file (the
// corrections folder holds only the files its list names).
BibleResult<void> correctedBooks(const QDir& datasets, const QString& folder)
{
    // The check comes before the first copy, so no corrected book reaches the importer from a
    // folder whose list is not approved.
    if (BibleResult<void> verified = verifyCorrections(datasets.path()); !verified)
        return verified;
    const QDir derived(
        datasets.filePath(QStringLiteral("biblia-livre-usfm/derived-2025.1.0/usfm")));
    const QDir corrections(datasets.filePath(QStringLiteral("biblia-livre-corrections")));
    // QTemporaryDir gives an empty path when it could not create its folder. An empty path would
    // make QDir mean the working directory, and the books would be copied there.
    if (folder.isEmpty())
        return BibleError::file(derived.path(), QStringLiteral("sem pasta temporária"));
    // The derived folder decides which books exist. A correction takes effect by having the same
    // file name as a derived book: mar.usfm in the corrections folder stands in for the derived
    // mar.usfm, and the other books are copied as derived.
    for (const QString& name : derived.entryList({QStringLiteral("*.usfm")}, QDir::Files)) {
        const QString corrected = corrections.filePath(name);
        const QString source = QFileInfo::exists(corrected) ? corrected : derived.filePath(name);
        // QFile::copy does not overwrite, so the target folder has to start without these files;
        // the fresh temporary folder meets that.
        if (!QFile::copy(source, QDir(folder).filePath(name)))
            return BibleError::file(source, QStringLiteral("não foi possível copiar"));
    }
    return {};
}

} // namespace

MainCorpusPart portugueseTranslationPart()
{
    // The change text is part of the dataset's record. Keep it in step with what correctedBooks
    // and the importer do to the text.
    return {{{QStringLiteral("ebible.porbr2018.text"), QStringLiteral("2025.1.0"),
              QStringLiteral("biblia-livre-usfm/SHA256SUMS"),
              QStringLiteral("https://github.com/blivre/BibliaLivre"),
              QStringLiteral("USFM markup removed; verses numbered in canon order; the space "
                             "that a broken line left before closing punctuation removed; the "
                             "derived Mark replaced by biblia-livre-corrections/mar.usfm, which "
                             "restores the verse marker of Mark 5:19 (record "
                             "ebible.porbr2018.corrections)")}},
            [](const QString& datasets, const QList<BibleDatasetManifest>& manifests,
               BibleCorpusWriter& writer) -> BibleResult<void> {
                // The part declares a single dataset, so the first manifest is the one whose
                // identifier the translation carries.
                const CanonicalTranslation livre{
                    QStringLiteral("porbr2018"), QStringLiteral("Bíblia Livre"),
                    QStringLiteral("BLIVRE"), QStringLiteral("pt"), manifests.first().id()};
                // Deleted with its contents when the function returns, so the import has to finish
                // inside this scope.
                const QTemporaryDir books;
                if (BibleResult<void> copied = correctedBooks(QDir(datasets), books.path());
                    !copied)
                    return copied;
                return USFMTranslationImporter().importDirectory(
                    books.path(), livre, writer, USFMTranslationImporter::Completeness::wholeCanon);
            }};
}

MainCorpusPart portugueseCorrectionPart()
{
    // The function succeeds without writing, so adding this part contributes the dataset record
    // and no verses.
    return {{correctionDataset()},
            [](const QString&, const QList<BibleDatasetManifest>&,
               BibleCorpusWriter&) -> BibleResult<void> { return {}; }};
}

MainCorpusPart englishTranslationPart()
{
    return {{{QStringLiteral("ebible.engwebp.text"), QStringLiteral("2025-03-09"),
              QStringLiteral("ebible-eng-web-usfm/SHA256SUMS"),
              QStringLiteral("https://ebible.org/eng-web/"),
              QStringLiteral("USFM markup removed; deuterocanonical books, front matter and "
                             "glossary left out")}},
            [](const QString& datasets, const QList<BibleDatasetManifest>& manifests,
               BibleCorpusWriter& writer) {
                const CanonicalTranslation web{
                    QStringLiteral("engwebp"), QStringLiteral("World English Bible"),
                    QStringLiteral("WEB"), QStringLiteral("en"), manifests.first().id()};
                // No corrections apply here, so the source folder is read in place without a
                // temporary copy.
                return USFMTranslationImporter().importDirectory(
                    QDir(datasets).filePath(QStringLiteral("ebible-eng-web-usfm")), web, writer,
                    USFMTranslationImporter::Completeness::wholeCanon);
            }};
}

} // namespace BibleCorpusBuilder
