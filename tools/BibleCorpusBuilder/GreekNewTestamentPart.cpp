/*
 * Declares the Greek New Testament's single dataset and pairs it with a reader that hands the
 * dataset's folder and id to UGNTImporter.
 */
#include "MainCorpusParts.h"

#include "BibleKit/Importing/UGNTImporter.h"

#include <QDir>

namespace BibleCorpusBuilder {

using namespace BibleKit;

MainCorpusPart greekNewTestamentPart()
{
    return {{{QStringLiteral("unfoldingword.ugnt"), QStringLiteral("0.27"),
              QStringLiteral("unfoldingword-ugnt/SHA256SUMS"),
              QStringLiteral("https://www.unfoldingword.org/ugnt"),
              QStringLiteral("Words, lemmas, morphology and footnotes taken from the USFM files")}},
            [](const QString& datasets, const QList<BibleDatasetManifest>& manifests,
               BibleCorpusWriter& writer) {
                // The artefact is only the checksum list, so the importer gets the folder around
                // it; with one dataset declared, the first manifest is the right one.
                return UGNTImporter().importDirectory(
                    QDir(datasets).filePath(QStringLiteral("unfoldingword-ugnt")),
                    manifests.first().id(), writer);
            }};
}

} // namespace BibleCorpusBuilder
