#include "MainCorpusParts.h"

#include "BibleKit/Importing/USFMTranslationImporter.h"

#include <QDir>

namespace BibleCorpusBuilder {

using namespace BibleKit;

MainCorpusPart portugueseTranslationPart()
{
    return {
        {{QStringLiteral("ebible.porbr2018.text"), QStringLiteral("2025.1.0"),
          QStringLiteral("biblia-livre-usfm/SHA256SUMS"),
          QStringLiteral("https://github.com/blivre/BibliaLivre"),
          QStringLiteral("USFM markup removed; verses numbered in canon order")}},
        [](const QString& datasets, const QList<BibleDatasetManifest>& manifests,
           BibleCorpusWriter& writer) {
            const CanonicalTranslation livre{
                QStringLiteral("porbr2018"), QStringLiteral("Bíblia Livre"),
                QStringLiteral("BLIVRE"), QStringLiteral("pt"), manifests.first().id()};
            return USFMTranslationImporter().importDirectory(
                QDir(datasets).filePath(QStringLiteral("biblia-livre-usfm/derived-2025.1.0/usfm")),
                livre, writer);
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
                    QDir(datasets).filePath(QStringLiteral("ebible-eng-web-usfm")), web, writer);
            }};
}

} // namespace BibleCorpusBuilder
