/*
 * Builds a corpus database from a list of parts and declares it in a manifest. buildCorpus
 * collects the manifests of all parts first, so a dataset that fails its checks stops the build
 * before a database is created. writeCorpus then runs the readers in one build on a staging file,
 * which is validated, compacted, digested and accepted by the installer before it takes the final
 * name. buildMainCorpus applies this to the fixed list of parts and records the result in
 * ShippedData.
 */
#include "MainCorpusBuild.h"

#include "BibleKit/Importing/SHA256Checksum.h"
#include "BibleKit/Licensing/LicenseRegistry.h"
#include "BibleKit/Storage/BibleCorpusInstaller.h"

#include <QDir>
#include <QFile>

namespace BibleCorpusBuilder {

using namespace BibleKit;

namespace {

const QString corpusVersion = QStringLiteral("2026-09-30");

// Every part in the order the corpus reads them: the Greek New Testament before the Greek
// lexicon that attaches to its lemmas.
QList<MainCorpusPart> mainCorpusParts()
{
    return {portugueseTranslationPart(), portugueseCorrectionPart(), englishTranslationPart(),
            greekNewTestamentPart(),     hebrewBiblePart(),          greekLexiconPart()};
}

BibleResult<BibleImportReport> writeCorpus(BibleCorpusWriter& writer, const QString& datasetsFolder,
                                           const QList<MainCorpusPart>& parts,
                                           const QList<QList<BibleDatasetManifest>>& manifests)
{
    // The writer gets one flat list of the datasets, while each reader gets only its own. The
    // lists are matched by index: manifests.at(i) must belong to parts.at(i), the order in which
    // buildCorpus fills them.
    QList<BibleDatasetManifest> all;
    for (const QList<BibleDatasetManifest>& own : manifests)
        all += own;
    return writer.build(corpusVersion, all, buildInstant(), [&](BibleCorpusWriter& w) {
        for (qsizetype i = 0; i < parts.size(); ++i) {
            // The first part to fail ends the build; later parts are not read.
            if (BibleResult<void> read = parts.at(i).read(datasetsFolder, manifests.at(i), w);
                !read)
                return read;
        }
        return BibleResult<void>();
    });
}

} // namespace

BibleResult<BuiltCorpus> buildCorpus(const QString& datasetsFolder, const QString& databasePath,
                                     const QList<MainCorpusPart>& parts)
{
    QList<QList<BibleDatasetManifest>> manifests;
    QList<BibleDatasetManifest> all;
    for (const MainCorpusPart& part : parts) {
        BibleResult<QList<BibleDatasetManifest>> own = manifestsOf(datasetsFolder, part.datasets);
        if (!own)
            return own.error();
        manifests.append(own.value());
        all += own.value();
    }
    const QString stagingPath = databasePath + QStringLiteral(".building");
    QFile::remove(stagingPath);
    // The writer lives only inside this lambda, so the database is closed before the digest, the
    // validator and the rename touch the file.
    BibleResult<BibleImportReport> report = [&]() -> BibleResult<BibleImportReport> {
        BibleResult<std::unique_ptr<BibleCorpusWriter>> writer =
            BibleCorpusWriter::open(stagingPath, LicenseRegistry::reviewedFoundation());
        if (!writer)
            return writer.error();
        BibleResult<BibleImportReport> written =
            writeCorpus(*writer.value(), datasetsFolder, parts, manifests);
        if (!written)
            return written;
        if (BibleResult<void> valid = writer.value()->validate(); !valid)
            return valid.error();
        // Has to come before the digest, which must describe the file's final bytes.
        if (BibleResult<void> compacted = writer.value()->optimize(); !compacted)
            return compacted.error();
        return written;
    }();
    // Removes the staging file and passes the error through, so each failure below can clean up
    // and return in one statement.
    const auto discard = [&](const BibleError& error) {
        QFile::remove(stagingPath);
        return error;
    };
    if (!report)
        return discard(report.error());
    BibleResult<QString> digest = SHA256Checksum::digest(stagingPath);
    if (!digest)
        return discard(digest.error());
    const BibleCorpusManifest manifest(corpusVersion, 1, buildInstant(), digest.value(), all);
    // The program's own validator must accept what is shipped.
    if (BibleResult<void> accepted = BibleCorpusInstaller::validateDatabase(
            stagingPath, manifest, LicenseRegistry::reviewedFoundation(), true);
        !accepted)
        return discard(accepted.error());
    // A rename leaves the bytes alone, so the digest in the manifest holds for the published file.
    if (BibleResult<void> published = publish(stagingPath, databasePath); !published)
        return discard(published.error());
    return BuiltCorpus{manifest, report.value()};
}

BibleResult<QString> buildMainCorpus(const BuildFolders& folders, ShippedData& shipped)
{
    const QDir output(folders.output);
    BibleResult<BuiltCorpus> built = buildCorpus(
        folders.datasets, output.filePath(QStringLiteral("velmo-bible.sqlite")), mainCorpusParts());
    if (!built)
        return built.error();
    // Written after the database is in place, so a failed build does not replace the manifest of
    // the previous one.
    if (BibleResult<void> written =
            writeOwnerOnly(output.filePath(QStringLiteral("corpus-manifest.json")),
                           built.value().manifest.encoded(true));
        !written)
        return written.error();
    shipped.addDatasets(built.value().manifest.datasets);
    // The same digest as in the manifest just written; pinnedHeader puts it into the program's
    // header.
    shipped.mainCorpusChecksumSHA256 = built.value().manifest.databaseChecksumSHA256;
    return built.value().report.compactJson();
}

} // namespace BibleCorpusBuilder
