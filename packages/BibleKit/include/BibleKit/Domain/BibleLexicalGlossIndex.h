// The verified table of short glosses of the academic pack's UBS lexicon entries, read from
// "lexical-glosses.json". It trusts nothing it reads: the file must match its pinned digest, its
// strict shape, the academic pack manifest it was built for and the licence registry, or the
// index is not made. A look-up answers only for an entry whose dataset version, digest, licence
// and language agree with the file.
#pragma once

#include "BibleKit/BibleResult.h"
#include "BibleKit/Domain/BibleAcademicEntry.h"
#include "BibleKit/Importing/BibleAcademicPackManifest.h"
#include "BibleKit/Licensing/LicenseRegistry.h"

#include <QHash>
#include <QStringList>

namespace BibleKit {

class BibleLexicalGlossIndex {
public:
    struct Dataset {
        QString datasetID;
        QString sourceVersion;
        QString sourceChecksumSHA256;
        QString licenseID;
        QString languageCode;
        QHash<QString, QStringList> glossesByEntryID;

        bool operator==(const Dataset&) const = default;
    };

    static BibleResult<BibleLexicalGlossIndex>
    make(const QByteArray& data, const QString& expectedChecksumSHA256,
         const BibleAcademicPackManifest& academicManifest, const LicenseRegistry& registry);

    const QHash<QString, Dataset>& datasets() const { return m_datasets; }
    const QString& academicDatabaseChecksumSHA256() const { return m_academicDatabaseChecksum; }

    // The display text of the entry's glosses; absent when the index does not vouch for it.
    std::optional<QString> gloss(const BibleAcademicEntry& entry) const;

    // Joined with ", ", literal "\n" and "\r" made spaces, white space collapsed; absent when
    // empty or holding markup ("<", "{", "}") or a control character.
    static std::optional<QString> displayText(const QStringList& glosses);
    // A copy whose modifications record that the gloss came from this index.
    static SourceProvenance provenanceForStructuredGloss(const SourceProvenance& provenance);

    bool operator==(const BibleLexicalGlossIndex&) const = default;

private:
    BibleLexicalGlossIndex(QHash<QString, Dataset> datasets, QString academicDatabaseChecksum);

    QHash<QString, Dataset> m_datasets;
    QString m_academicDatabaseChecksum;
};

} // namespace BibleKit
