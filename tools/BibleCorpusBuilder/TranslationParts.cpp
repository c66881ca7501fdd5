#include "MainCorpusParts.h"

#include "BibleKit/Importing/USFMTranslationImporter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace BibleCorpusBuilder {

using namespace BibleKit;

namespace {

// The derived books of the Bíblia Livre, each corrected one in place of its derived file.
BibleResult<void> correctedBooks(const QDir& datasets, const QString& folder)
{
    const QDir derived(
        datasets.filePath(QStringLiteral("biblia-livre-usfm/derived-2025.1.0/usfm")));
    const QDir corrections(datasets.filePath(QStringLiteral("biblia-livre-corrections")));
    if (folder.isEmpty())
        return BibleError::file(derived.path(), QStringLiteral("sem pasta temporária"));
    for (const QString& name : derived.entryList({QStringLiteral("*.usfm")}, QDir::Files)) {
        const QString corrected = corrections.filePath(name);
        const QString source = QFileInfo::exists(corrected) ? corrected : derived.filePath(name);
        if (!QFile::copy(source, QDir(folder).filePath(name)))
            return BibleError::file(source, QStringLiteral("não foi possível copiar"));
    }
    return {};
}

} // namespace

MainCorpusPart portugueseTranslationPart()
{
    return {{{QStringLiteral("ebible.porbr2018.text"), QStringLiteral("2025.1.0"),
              QStringLiteral("biblia-livre-usfm/SHA256SUMS"),
              QStringLiteral("https://github.com/blivre/BibliaLivre"),
              QStringLiteral("USFM markup removed; verses numbered in canon order; the verse "
                             "marker of Mark 5:19 that the derived file lost restored from "
                             "biblia-livre-corrections/mar.usfm")}},
            [](const QString& datasets, const QList<BibleDatasetManifest>& manifests,
               BibleCorpusWriter& writer) -> BibleResult<void> {
                const CanonicalTranslation livre{
                    QStringLiteral("porbr2018"), QStringLiteral("Bíblia Livre"),
                    QStringLiteral("BLIVRE"), QStringLiteral("pt"), manifests.first().id()};
                const QTemporaryDir books;
                if (BibleResult<void> copied = correctedBooks(QDir(datasets), books.path());
                    !copied)
                    return copied;
                return USFMTranslationImporter().importDirectory(
                    books.path(), livre, writer, USFMTranslationImporter::Completeness::wholeCanon);
            }};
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
                return USFMTranslationImporter().importDirectory(
                    QDir(datasets).filePath(QStringLiteral("ebible-eng-web-usfm")), web, writer,
                    USFMTranslationImporter::Completeness::wholeCanon);
            }};
}

} // namespace BibleCorpusBuilder
