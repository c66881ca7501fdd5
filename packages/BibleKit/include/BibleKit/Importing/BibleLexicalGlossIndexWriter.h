// Gathers the short glosses of the UBS lexicon entries while they are imported and writes them
// as "lexical-glosses.json": per dataset its version, digest, licence and language, and the
// glosses filed under each entry's id, for the finished academic database's digest.
#pragma once

#include "BibleKit/Domain/SourceProvenance.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QStringList>

namespace BibleKit {

class BibleLexicalGlossIndexWriter {
public:
    // An entry without glosses is not filed.
    void add(const SourceProvenance& provenance, const QString& languageCode,
             const QString& entryID, const QStringList& glosses);

    bool isEmpty() const { return m_datasets.isEmpty(); }
    // The document, datasets in the order they were first added.
    QByteArray encoded(const QString& academicDatabaseChecksumSHA256) const;

private:
    struct Dataset {
        SourceProvenance provenance;
        QString languageCode;
        QMap<QString, QStringList> glossesByEntryID;
    };
    QList<Dataset> m_datasets;
};

} // namespace BibleKit
