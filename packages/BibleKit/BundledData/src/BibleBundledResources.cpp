/*
 * Resolves shipped data files in one folder and turns them into descriptors, a gloss index, the
 * notices text and a size total. File names go through requireResource, so an absent file becomes
 * an error carrying its name. The main, academic and cross-reference manifests must pass the
 * licence decision before a descriptor is returned, and pinned values supplied at construction are
 * compared with what the manifests claim. The folder and the pins are the only state and nothing
 * is cached, so each call looks at the disk again and stops at its first failure.
 */
#include "BibleKit/BundledData/BibleBundledResources.h"

#include "BibleKit/Importing/SHA256Checksum.h"
#include "BibleKit/Licensing/LicenseRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace BibleKit {

namespace {

// Used in two ways: a file with exactly this name blocks the pack, while the name with ".zst"
// added is the archive that is wanted.
const QString crossReferenceDatabase = QStringLiteral("velmo-bible-cross-references.sqlite");

// Puts the whole list to the registry as one question, so a single refusal blocks the pack, and
// the registry's reason travels on in the error.
BibleResult<void> requireDistributable(const QList<BibleDatasetManifest>& datasets)
{
    const BibleDistributionDecision decision =
        LicenseRegistry::reviewedFoundation().distributionDecision(
            BibleDistributionProfile::appStoreConservative, datasets, {});
    if (!decision.isAllowed)
        return BibleBundledDataError::distributionBlocked(decision.reason);
    return {};
}

BibleResult<QByteArray> readWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return BibleError::file(path, file.errorString());
    return file.readAll();
}

// Allocated bytes when the file system reports them, else the logical size.
BibleResult<qint64> diskBytes(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return BibleError::file(path, QString::fromLocal8Bit(std::strerror(errno)));
    // st_blocks counts units of 512 bytes whatever the file system's own block size, so a 10-byte
    // file holding 8 blocks counts as 4096. The cast comes before the multiplication to keep it in
    // 64 bits. Zero blocks falls through to the logical size.
    if (status.st_blocks > 0)
        return qint64(status.st_blocks) * 512;
    return qint64(status.st_size);
}

struct CatalogueEntry {
    const char* id;
    QString name;
    const char* abbreviation;
    const char* languageCode;
    // Points at a member of the pins rather than at a value, so the table says which pins belong
    // to an entry without holding digests or sizes itself.
    BibleBundledPinnedValues::Translation BibleBundledPinnedValues::*pins;
};

} // namespace

BibleBundledResources::BibleBundledResources(QString folder, BibleBundledPinnedValues pins)
    : m_folder(std::move(folder)), m_pins(std::move(pins))
{
}

std::optional<QString> BibleBundledResources::resource(const QString& fileName) const
{
    // QDir treats an empty path as the working directory, so without this test a file that
    // happened to lie there would be taken for a shipped one.
    if (m_folder.isEmpty())
        return std::nullopt;
    const QString path = QDir(m_folder).filePath(fileName);
    // A directory with the wanted name counts as absent; a link to a regular file is accepted.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    return path;
}

BibleResult<QString> BibleBundledResources::requireResource(const QString& fileName) const
{
    const std::optional<QString> path = resource(fileName);
    if (!path)
        return BibleBundledDataError::missingResource(fileName);
    return *path;
}

// A database and its manifest, the manifest's datasets allowed to ship.
template <class Descriptor, class Manifest>
BibleResult<Descriptor> BibleBundledResources::database(const QString& databaseName,
                                                        const QString& manifestName) const
{
    BibleResult<QString> database = requireResource(databaseName);
    if (!database)
        return database.error();
    BibleResult<QString> manifestPath = requireResource(manifestName);
    if (!manifestPath)
        return manifestPath.error();
    BibleResult<Manifest> manifest = Manifest::decode(manifestPath.value());
    if (!manifest)
        return manifest.error();
    // The decision needs the decoded dataset list, so it can only come here, and it comes before
    // any descriptor exists for a caller to use.
    if (BibleResult<void> allowed = requireDistributable(manifest.value().datasets); !allowed)
        return allowed.error();
    // The database has only been located, not read. A caller that relies on its bytes has to
    // compare them with the manifest's digest, as makeLexicalGlossIndex does.
    return Descriptor{database.value(), manifest.value()};
}

BibleResult<BibleSeedDescriptor> BibleBundledResources::descriptor() const
{
    BibleResult<BibleSeedDescriptor> main = database<BibleSeedDescriptor, BibleCorpusManifest>(
        QStringLiteral("velmo-bible.sqlite"), QStringLiteral("corpus-manifest.json"));
    // Compares the digest the manifest states with the pinned one; the database itself is not
    // hashed. Testing main first matters, because value() throws on a failed result, and an
    // earlier error then passes through unchanged.
    if (main &&
        main.value().manifest.databaseChecksumSHA256 != m_pins.mainCorpusDatabaseChecksumSHA256)
        return BibleBundledDataError::distributionBlocked(mainCorpusChangedReason);
    return main;
}

BibleResult<BibleAcademicPackDescriptor> BibleBundledResources::academicDescriptor() const
{
    return database<BibleAcademicPackDescriptor, BibleAcademicPackManifest>(
        QStringLiteral("velmo-bible-academic.sqlite"), QStringLiteral("academic-manifest.json"));
}

BibleResult<QString> BibleBundledResources::crossReferenceCompressedArchivePath() const
{
    // Looked for before the archive, so a leftover uncompressed database blocks the pack even when
    // the archive is present too.
    if (resource(crossReferenceDatabase))
        return BibleBundledDataError::distributionBlocked(
            QStringLiteral("Recurso bruto obsoleto no bundle; reconstrua a distribuição."));
    return requireResource(crossReferenceDatabase + QStringLiteral(".zst"));
}

BibleResult<BibleEvidencePackDescriptor>
BibleBundledResources::crossReferenceDescriptor(const QString& directory,
                                                const BibleValidationProofs* proofs) const
{
    // The cheap refusals come first: files present, manifest readable, licences allowed, digest as
    // pinned. A pack refused by one of them does not reach the installer.
    BibleResult<QString> archive = crossReferenceCompressedArchivePath();
    if (!archive)
        return archive.error();
    BibleResult<QString> manifestPath =
        requireResource(QStringLiteral("cross-reference-manifest.json"));
    if (!manifestPath)
        return manifestPath.error();
    BibleResult<BibleEvidencePackManifest> manifest =
        BibleEvidencePackManifest::decode(manifestPath.value());
    if (!manifest)
        return manifest.error();
    if (BibleResult<void> allowed = requireDistributable(manifest.value().datasets); !allowed)
        return allowed.error();
    // Compared as written: a digest in capitals is another digest.
    if (manifest.value().databaseChecksumSHA256 !=
        m_pins.crossReferenceCompressedResource.databaseChecksumSHA256)
        return BibleBundledDataError::distributionBlocked(
            QStringLiteral("Checksum das referências cruzadas divergente."));
    // From here on the restored database's path stands for the pack; the archive's path does not
    // leave this method.
    BibleResult<QString> restored = BibleCompressedResourceInstaller::restore(
        archive.value(), m_pins.crossReferenceCompressedResource, directory, {}, proofs);
    if (!restored)
        return restored.error();
    return BibleEvidencePackDescriptor{restored.value(), manifest.value()};
}

BibleResult<QList<BibleOptionalTranslationPack>>
BibleBundledResources::optionalTranslationPacks() const
{
    // The order here is the order of the returned list. A new entry also needs its own member in
    // the pinned values and its own manifest in the folder.
    const CatalogueEntry entries[] = {
        {"porbr2018", QStringLiteral("Bíblia Livre"), "BLIVRE", "pt-BR",
         &BibleBundledPinnedValues::porbr2018},
        {"engwebp", QStringLiteral("World English Bible"), "WEB", "en-US",
         &BibleBundledPinnedValues::engwebp},
    };
    QList<BibleOptionalTranslationPack> packs;
    for (const CatalogueEntry& entry : entries) {
        // The id builds both file names: "engwebp" leads to "corpus-manifest-engwebp.json" and to
        // an archive ending in "velmo-bible-engwebp.sqlite.zst".
        const QString id = QString::fromLatin1(entry.id);
        const QString manifestName =
            QStringLiteral("corpus-manifest-") + id + QStringLiteral(".json");
        // One missing or unreadable manifest fails the whole call; no partial list is returned.
        BibleResult<QString> manifestPath = requireResource(manifestName);
        if (!manifestPath)
            return manifestPath.error();
        QUrl archiveURL;
        archiveURL.setPath(QStringLiteral("/bible/2026-09-30/velmo-bible-") + id +
                           QStringLiteral(".sqlite.zst"));
        BibleResult<BibleCorpusManifest> manifest =
            BibleCorpusManifest::decode(manifestPath.value());
        if (!manifest)
            return manifest.error();
        // For the "engwebp" entry this reads m_pins.engwebp. It is a reference into the object, so
        // nothing is copied until the append.
        const BibleBundledPinnedValues::Translation& pinned = m_pins.*entry.pins;
        // Filled by position, so the order must follow the pack's fields. Archive digest and both
        // sizes come from the pins, not from the manifest.
        packs.append({id, entry.name, QString::fromLatin1(entry.abbreviation),
                      QString::fromLatin1(entry.languageCode), archiveURL,
                      pinned.archiveChecksumSHA256, pinned.archiveBytes, pinned.databaseBytes,
                      manifest.value()});
    }
    return packs;
}

BibleResult<BibleLexicalGlossIndex>
BibleBundledResources::makeLexicalGlossIndex(const BibleValidationProofs* proofs) const
{
    BibleResult<QString> glosses = requireResource(QStringLiteral("lexical-glosses.json"));
    if (!glosses)
        return glosses.error();
    BibleResult<BibleAcademicPackDescriptor> academic = academicDescriptor();
    if (!academic)
        return academic.error();
    const QString& databasePath = academic.value().databasePath;
    const QString& databaseDigest = academic.value().manifest.databaseChecksumSHA256;
    // Hashing the database is skipped only when proofs are given and report this path and digest
    // as proven. Without proofs the file is hashed on every call.
    if (!proofs || !proofs->begin(databasePath, databaseDigest).proven) {
        if (BibleResult<void> verified = SHA256Checksum::verify(
                databasePath, databaseDigest, QStringLiteral("lexical-glosses academic database"));
            !verified)
            return verified.error();
    }
    // Read after the database has matched its digest, so a mismatch there is reported before the
    // glosses are opened.
    BibleResult<QByteArray> data = readWhole(glosses.value());
    if (!data)
        return data.error();
    // The bytes go in undecoded because the pinned digest is that of the file as it lies on disk.
    return BibleLexicalGlossIndex::make(data.value(), m_pins.lexicalGlossIndexChecksumSHA256,
                                        academic.value().manifest,
                                        LicenseRegistry::reviewedFoundation());
}

BibleResult<QString> BibleBundledResources::thirdPartyNotices() const
{
    BibleResult<QString> path = requireResource(QStringLiteral("THIRD_PARTY_NOTICES.md"));
    if (!path)
        return path.error();
    BibleResult<QByteArray> data = readWhole(path.value());
    if (!data)
        return data.error();
    // Invalid UTF-8 does not fail here; QString puts replacement characters in its place.
    return QString::fromUtf8(data.value());
}

BibleResult<qint64> BibleBundledResources::bundledDatabaseSizeBytes() const
{
    // Going through the descriptors means a missing file, a refused licence or a changed main
    // digest fails the size query as well.
    BibleResult<BibleSeedDescriptor> main = descriptor();
    if (!main)
        return main.error();
    BibleResult<BibleAcademicPackDescriptor> academic = academicDescriptor();
    if (!academic)
        return academic.error();
    // Cross-references count twice, as archive and as restored database, and from the pins, so the
    // figure is the same before and after restoring. With 10 and 40 here and 100 and 50 measured
    // below, the total is 200.
    qint64 total = m_pins.crossReferenceCompressedResource.archiveBytes +
                   m_pins.crossReferenceCompressedResource.databaseBytes;
    for (const QString& path : {main.value().databasePath, academic.value().databasePath}) {
        BibleResult<qint64> bytes = diskBytes(path);
        if (!bytes)
            return bytes.error();
        total += bytes.value();
    }
    return total;
}

} // namespace BibleKit
