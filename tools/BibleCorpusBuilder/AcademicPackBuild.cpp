/*
 * Builds the academic pack: one SQLite database imported from eight datasets, its manifest and a
 * lexical gloss index. The database is written and checked under a staging name, and published
 * only when every import and check has passed. The order is forced by checksums: the database's
 * digest goes into the manifest, and the manifest's checksum into the gloss index. Each step
 * returns a result, and the first error ends the build.
 */
#include "AcademicPackBuild.h"

#include "BuildInputs.h"

#include "BibleKit/Domain/BibleLexicalGlossIndex.h"
#include "BibleKit/Importing/AquiferStudyNotesImporter.h"
#include "BibleKit/Importing/BibleAcademicPackManifest.h"
#include "BibleKit/Importing/BibleLexicalGlossIndexWriter.h"
#include "BibleKit/Importing/MACULAImporter.h"
#include "BibleKit/Importing/SHA256Checksum.h"
#include "BibleKit/Importing/STEPBibleTBESHImporter.h"
#include "BibleKit/Importing/StrongsGreekDictionaryImporter.h"
#include "BibleKit/Importing/UBSLexiconImporter.h"
#include "BibleKit/Importing/UnfoldingWordNotesImporter.h"
#include "BibleKit/Storage/BibleAcademicCorpusWriter.h"
#include "BibleKit/Storage/BibleAcademicPackInstaller.h"
#include "BibleKit/Storage/BibleAcademicSQLiteSchema.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <functional>

namespace BibleCorpusBuilder {

using namespace BibleKit;

namespace {

const QString packID = QStringLiteral("velmo-bible-academic");
const QString databaseName = QStringLiteral("velmo-bible-academic.sqlite");
// Goes to the writer's build and into the manifest, so the database and its manifest are given the
// same version.
const QString packVersion = QStringLiteral("2026-09-30");

// The datasets in the order the pack reads them: the Hebrew lexicon, the UBS lexicons, the
// syntax trees, the translation notes and the study notes.
enum DatasetIndex {
    // The values are positions in `academicDatasets()` and in the manifests made from it:
    // `maculaHebrew` is 4 and picks the fifth entry. A dataset added, removed or moved here must
    // change the same way in that list, or an import reads one dataset's file under another's ID.
    tbesh,
    ubsGreek,
    ubsHebrew,
    maculaGreek,
    maculaHebrew,
    notes,
    studyNotes,
    strongsGreek
};

// Each entry's artefact is a path relative to the datasets folder. For the single-file datasets it
// is the file imported; for the notes, the study notes and the Strong's dictionary it is a
// checksum list, and `importAll` spells out the paths to read.
const QList<Dataset>& academicDatasets()
{
    static const QList<Dataset> datasets = {
        hebrewLexiconDataset(),
        {QStringLiteral("ubs.greek-dictionary"),
         QStringLiteral("1.1-6b52941c608be7f15c07aaaf658d007239dc886b"),
         QStringLiteral("ubs-dictionaries/excerpts/UBSGreekNTDic-v1.1-en.excerpt-first8.JSON"),
         QStringLiteral("https://github.com/ubsicap/ubs-open-license"),
         QStringLiteral("First 8 entries only; English senses with their definitions, glosses and "
                        "up to 24 passages each")},
        {QStringLiteral("ubs.hebrew-dictionary-pt"),
         QStringLiteral("0.9.4-a15a96cfaa4ca18a6c0339016645ba1e534db3c8"),
         QStringLiteral("ubs-dictionaries/excerpts/UBSHebrewDic-v0.9.4-pt.excerpt-first2.JSON"),
         QStringLiteral("https://github.com/ubsicap/ubs-open-license"),
         QStringLiteral("First 2 entries only; Portuguese senses with their definitions, glosses "
                        "and up to 24 passages each")},
        {QStringLiteral("macula.greek"), QStringLiteral("453876a98c049b08b54375918d04ead2a3d879e7"),
         QStringLiteral("macula-greek/derived/macula-greek-SBLGNT.1JN-2JN-3JN.tsv"),
         QStringLiteral("https://github.com/Clear-Bible/macula-greek"),
         QStringLiteral("1-3 John only; each verse's words summarised with Portuguese labels; the "
                        "semantic-domain columns left out")},
        {QStringLiteral("macula.hebrew"),
         QStringLiteral("0f11e13a65641c47a9c02a16c6a2d2617569a02f"),
         QStringLiteral("macula-hebrew/derived/macula-hebrew.PSA117.tsv"),
         QStringLiteral("https://github.com/Clear-Bible/macula-hebrew"),
         QStringLiteral("Psalm 117 only; each verse's words summarised with Portuguese labels, "
                        "their roles taken from the syntax tree; the SDBH and lexical-domain "
                        "columns left out")},
        {QStringLiteral("unfoldingword.en-tn"),
         QStringLiteral("v84-c70cb37c38f0282e4dfc91cf514220148a7be555"),
         QStringLiteral("unfoldingword-en-tn/SHA256SUMS"),
         QStringLiteral("https://www.unfoldingword.org/utn"),
         QStringLiteral("Markdown made plain text and led by Portuguese labels; introductions "
                        "left out; written line breaks read as spaces")},
        {QStringLiteral("aquifer.open-study-notes-pt"), QStringLiteral("v2025-10-24"),
         QStringLiteral("aquifer-open-study-notes-pt/SHA256SUMS"),
         QStringLiteral("https://github.com/BibleAquifer/AquiferOpenStudyNotes"),
         QStringLiteral("HTML made plain text; language tag \"por\" stored as \"pt\"")},
        {QStringLiteral("strongs.greek-dictionary"),
         QStringLiteral("1.4-0acd2f251c2d35ff8db2dece4e0593979d3ac223"),
         QStringLiteral("strongs-greek/SHA256SUMS"),
         QStringLiteral("https://github.com/openscriptures/strongs"),
         QStringLiteral("Senses read from the derivation and the definition together, their "
                        "origin apart, Greek forms, transliterations and King James renderings of "
                        "every entry, led by Portuguese labels; references shown as the Greek "
                        "word and its number; unpaired parentheses closed or dropped")},
    };
    return datasets;
}

// The syntax tree MACULA Hebrew's table was made from, which holds the words' roles. The
// registry pins the table only, so the tree is pinned here.
const QString psalm117Tree = QStringLiteral("macula-hebrew/WLC/lowfat/19-Psa-117-lowfat.xml");
// Must change together with the tree file: any other content stops the build before the database
// is opened.
const QString psalm117TreeSHA256 =
    QStringLiteral("27a06fae3af063503fb9b9178f24da104641c97decb1e01c45c7fdf711db9ee1");

// Checks the tree's digest before parsing it, so roles come only from the pinned content. A file
// that cannot be digested returns that error, one with another digest a checksum mismatch naming
// the relative path.
BibleResult<MACULAImporter::Roles> hebrewRoles(const QDir& data)
{
    const QString path = data.filePath(psalm117Tree);
    BibleResult<QString> digest = SHA256Checksum::digest(path);
    if (!digest)
        return digest.error();
    if (digest.value() != psalm117TreeSHA256)
        return ImportGuardError::checksumMismatch(psalm117Tree);
    return MACULAImporter::lowfatRoles(path);
}

// Runs inside the writer's build, adding every dataset to `w`. The two UBS lexicons also feed
// `glosses`, which the caller encodes once the database is finished. `manifests` must be in the
// order of `academicDatasets()`, since both are read with the same index.
BibleResult<void> importAll(const QDir& data, const QList<BibleDatasetManifest>& manifests,
                            const MACULAImporter::Roles& roles,
                            BibleLexicalGlossIndexWriter& glosses, BibleAcademicCorpusWriter& w)
{
    // Fits only the datasets whose artefact is the file to import, not those that name a checksum
    // list.
    const auto file = [&](DatasetIndex index) {
        return data.filePath(academicDatasets().at(index).artefact);
    };
    const auto id = [&](DatasetIndex index) { return manifests.at(index).id(); };
    const UBSLexiconImporter ubs;
    const MACULAImporter macula;
    // The steps capture the arguments and the two importers by reference, which holds because they
    // run before this function returns. Nothing is imported while the array is being filled.
    const std::function<BibleResult<void>()> steps[] = {
        [&] { return STEPBibleTBESHImporter().importFile(file(tbesh), id(tbesh), w); },
        [&] {
            return ubs.importFile(file(ubsGreek), QStringLiteral("en"), id(ubsGreek), w, &glosses);
        },
        [&] {
            return ubs.importFile(file(ubsHebrew), QStringLiteral("pt"), id(ubsHebrew), w,
                                  &glosses);
        },
        [&] {
            return macula.importFile(file(maculaGreek), MACULAImporter::Testament::greek,
                                     id(maculaGreek), w);
        },
        [&] {
            // Only the Hebrew import takes roles, because its table is read together with the
            // separate syntax tree; the Greek one above needs nothing but its own file.
            return macula.importFile(file(maculaHebrew), MACULAImporter::Testament::hebrew,
                                     id(maculaHebrew), w, roles);
        },
        [&] {
            // The importer takes the whole folder, while the dataset's artefact names just the
            // checksum list in it.
            return UnfoldingWordNotesImporter().importDirectory(
                data.filePath(QStringLiteral("unfoldingword-en-tn")), id(notes), w);
        },
        [&] {
            return AquiferStudyNotesImporter().importDirectory(
                data.filePath(QStringLiteral("aquifer-open-study-notes-pt/por/json")),
                id(studyNotes), w);
        },
        [&] {
            return StrongsGreekDictionaryImporter().importFile(
                data.filePath(QStringLiteral("strongs-greek/strongsgreek.xml")), id(strongsGreek),
                w);
        },
    };
    // In order; the first failure ends the build.
    for (const auto& step : steps) {
        if (BibleResult<void> done = step(); !done)
            return done;
    }
    // An empty result is success, reached only when all eight steps have passed.
    return {};
}

// What `writePack` hands back once its checks pass: the manifest and the encoded gloss index,
// still to be written to disk, and the import report, which becomes the build's answer.
struct BuiltPack {
    BibleAcademicPackManifest manifest;
    BibleAcademicImportReport report;
    QByteArray glosses;
};

// Writes the database at `path`, which the caller makes a staging path, and keeps the manifest and
// gloss index in memory. An error can leave a partial database there for the caller to remove.
BibleResult<BuiltPack> writePack(const QString& datasetsFolder, const QString& path)
{
    const QDir data(datasetsFolder);
    BibleResult<QList<BibleDatasetManifest>> manifests =
        manifestsOf(datasetsFolder, academicDatasets());
    if (!manifests)
        return manifests.error();
    // Manifests and roles are settled before the writer opens, so a bad input is reported before
    // any database work starts.
    BibleResult<MACULAImporter::Roles> roles = hebrewRoles(data);
    if (!roles)
        return roles.error();
    BibleResult<std::unique_ptr<BibleAcademicCorpusWriter>> writer =
        BibleAcademicCorpusWriter::open(path, LicenseRegistry::reviewedFoundation());
    if (!writer)
        return writer.error();
    // Declared outside the build's callback because it is filled there but encoded only after the
    // database's digest is known.
    BibleLexicalGlossIndexWriter glosses;
    BibleResult<BibleAcademicImportReport> report = writer.value()->build(
        packVersion, manifests.value(), buildInstant(), [&](BibleAcademicCorpusWriter& w) {
            return importAll(data, manifests.value(), roles.value(), glosses, w);
        });
    if (!report)
        return report.error();
    // Taken only after the build has succeeded, since the manifest must carry the digest of the
    // final content.
    BibleResult<QString> digest = finishedDigest(writer.value(), path);
    if (!digest)
        return digest.error();
    const BibleAcademicPackManifest manifest(
        packID, packVersion, BibleAcademicSQLiteSchema::currentVersion, buildInstant(),
        digest.value(), manifests.value(), report.value().importedEntries,
        report.value().importedReferenceLinks, report.value().entriesByDataset);
    // The program's own checks must accept what ships: the pack, and the gloss index with it.
    if (BibleResult<void> accepted = BibleAcademicPackInstaller::validateDatabase(
            path, manifest, LicenseRegistry::reviewedFoundation(), true);
        !accepted)
        return accepted.error();
    const QByteArray index = glosses.encoded(manifest.databaseChecksumSHA256);
    // The encoded index is read back with its own digest and the new manifest; only the acceptance
    // matters, and the object read is dropped.
    if (BibleResult<BibleLexicalGlossIndex> readable = BibleLexicalGlossIndex::make(
            index, SHA256Checksum::digest(index), manifest, LicenseRegistry::reviewedFoundation());
        !readable)
        return readable.error();
    return BuiltPack{manifest, report.value(), index};
}

} // namespace

// On success returns the import report as compact JSON. `shipped` is changed only after all three
// files are written, so a failed build leaves it as it was.
BibleResult<QString> buildAcademicPack(const BuildFolders& folders, ShippedData& shipped)
{
    const QDir output(folders.output);
    const QString databasePath = output.filePath(databaseName);
    const QString stagingPath = databasePath + QStringLiteral(".building");
    // Clears what an interrupted run may have left, so the writer does not start over an old
    // database. Removing a file that is not there does nothing.
    QFile::remove(stagingPath);
    // Covers every return below, so a failed import or check leaves no staging file in the output
    // folder.
    const auto removeStaging = qScopeGuard([&] { QFile::remove(stagingPath); });
    BibleResult<BuiltPack> built = writePack(folders.datasets, stagingPath);
    if (!built)
        return built.error();
    // Reached only with a pack that passed its checks, so a refused one never takes the place of
    // an earlier database.
    if (BibleResult<void> published = publish(stagingPath, databasePath); !published)
        return published.error();
    if (BibleResult<void> written =
            writeOwnerOnly(output.filePath(QStringLiteral("academic-manifest.json")),
                           built.value().manifest.encoded(true));
        !written)
        return written.error();
    if (BibleResult<void> written = writeOwnerOnly(
            output.filePath(QStringLiteral("lexical-glosses.json")), built.value().glosses);
        !written)
        return written.error();
    // The digest is of the very bytes written to the file above, so the recorded checksum matches
    // what ships.
    shipped.lexicalGlossIndexChecksumSHA256 = SHA256Checksum::digest(built.value().glosses);
    shipped.addDatasets(built.value().manifest.datasets);
    return built.value().report.compactJson();
}

} // namespace BibleCorpusBuilder
