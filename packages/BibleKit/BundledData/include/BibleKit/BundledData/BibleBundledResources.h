// The data files one folder ships, read the way the program reads its own: each file looked up
// by name, its manifest decoded, the distribution of its datasets checked against the reviewed
// registry, and what the build pinned (sizes and digests) compared. Nothing here writes into the
// folder; the compressed cross-reference pack is restored into a folder the caller chooses.
#pragma once

#include "BibleKit/BibleResult.h"
#include "BibleKit/Domain/BibleLexicalGlossIndex.h"
#include "BibleKit/Storage/BibleAcademicPackInstaller.h"
#include "BibleKit/Storage/BibleCompressedResource.h"
#include "BibleKit/Storage/BibleCorpusInstaller.h"
#include "BibleKit/Storage/BibleEvidencePackInstaller.h"
#include "BibleKit/Storage/BibleOptionalTranslationPack.h"

#include <QList>
#include <QString>

#include <optional>

namespace BibleKit {

inline const QString mainCorpusChangedReason =
    QStringLiteral("Os textos bíblicos desta instalação não são os que acompanham esta versão do "
                   "app. Reinstale o Orv-Velmo.");

// What the build fixed about the files it shipped and published.
struct BibleBundledPinnedValues {
    struct Translation {
        qint64 archiveBytes = 0;
        QString archiveChecksumSHA256;
        qint64 databaseBytes = 0;
    };

    QString lexicalGlossIndexChecksumSHA256;
    BibleCompressedResource crossReferenceCompressedResource;
    Translation porbr2018;
    Translation engwebp;
    // The main corpus's: its manifest must name exactly this digest, which the start then
    // checks the database against, so a database rewritten with a manifest to match is refused.
    QString mainCorpusDatabaseChecksumSHA256;
};

class BibleBundledResources {
public:
    // An empty folder stands for a data folder that was not found: every file is missing.
    BibleBundledResources(QString folder, BibleBundledPinnedValues pins);

    const QString& folder() const { return m_folder; }
    const BibleBundledPinnedValues& pins() const { return m_pins; }

    // "velmo-bible.sqlite" and "corpus-manifest.json", the manifest naming the pinned digest;
    // the database's digest is the bootstrap's to check.
    BibleResult<BibleSeedDescriptor> descriptor() const;
    // "velmo-bible-academic.sqlite" and "academic-manifest.json".
    BibleResult<BibleAcademicPackDescriptor> academicDescriptor() const;
    // "velmo-bible-cross-references.sqlite.zst"; an uncompressed copy beside it is refused.
    BibleResult<QString> crossReferenceCompressedArchivePath() const;
    // The pack restored into the directory, with its manifest, whose database digest must be
    // exactly the pinned one; the proofs, when given, spare reading files they hold unchanged.
    BibleResult<BibleEvidencePackDescriptor>
    crossReferenceDescriptor(const QString& directory,
                             const BibleValidationProofs* proofs = nullptr) const;
    // "porbr2018" then "engwebp", or the first failure.
    BibleResult<QList<BibleOptionalTranslationPack>> optionalTranslationPacks() const;
    // "lexical-glosses.json" checked against its pinned digest, the academic pack and the
    // registry, after the academic database's own digest. A proof of the academic database's
    // check, when the proofs hold one for the file unchanged, spares reading it; this check
    // records none, since a proof stands for the pack's whole check.
    BibleResult<BibleLexicalGlossIndex>
    makeLexicalGlossIndex(const BibleValidationProofs* proofs = nullptr) const;
    // "THIRD_PARTY_NOTICES.md" as UTF-8.
    BibleResult<QString> thirdPartyNotices() const;
    // The main and academic databases as they take up the disk, plus the compressed pack and
    // the database it restores, counted from their pinned sizes.
    BibleResult<qint64> bundledDatabaseSizeBytes() const;

private:
    // The file's path when the folder holds it.
    std::optional<QString> resource(const QString& fileName) const;
    BibleResult<QString> requireResource(const QString& fileName) const;
    template <class Descriptor, class Manifest>
    BibleResult<Descriptor> database(const QString& databaseName,
                                     const QString& manifestName) const;

    QString m_folder;
    BibleBundledPinnedValues m_pins;
};

} // namespace BibleKit
