/*
 * Collects glosses by dataset and entry in memory, then writes them out as one compact JSON index.
 * Calls to add() come first; encoded() reads what has gathered so far without clearing it. The
 * index carries the checksum of the academic database it is given, which ties the two together.
 */
#include "BibleKit/Importing/BibleLexicalGlossIndexWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace BibleKit {

void BibleLexicalGlossIndexWriter::add(const SourceProvenance& provenance,
                                       const QString& languageCode, const QString& entryID,
                                       const QStringList& glosses)
{
    // Returning before the lookup keeps a dataset with no glosses at all out of the index.
    if (glosses.isEmpty())
        return;
    // Only the dataset ID is compared, so the provenance and language of the first call stand for
    // later ones.
    auto dataset = std::find_if(m_datasets.begin(), m_datasets.end(), [&](const Dataset& d) {
        return d.provenance.datasetID == provenance.datasetID;
    });
    if (dataset == m_datasets.end()) {
        m_datasets.append({provenance, languageCode, {}});
        // append() may move the storage, so the iterator is taken afresh.
        dataset = m_datasets.end() - 1;
    }
    // A repeated entry ID replaces its earlier glosses.
    dataset->glossesByEntryID.insert(entryID, glosses);
}

QByteArray
BibleLexicalGlossIndexWriter::encoded(const QString& academicDatabaseChecksumSHA256) const
{
    QJsonArray datasets;
    for (const Dataset& dataset : m_datasets) {
        QJsonObject glosses;
        for (auto it = dataset.glossesByEntryID.cbegin(); it != dataset.glossesByEntryID.cend();
             ++it)
            glosses.insert(it.key(), QJsonArray::fromStringList(it.value()));
        datasets.append(QJsonObject{
            {QStringLiteral("datasetID"), dataset.provenance.datasetID},
            {QStringLiteral("sourceVersion"), dataset.provenance.sourceVersion},
            {QStringLiteral("sourceChecksumSHA256"), dataset.provenance.checksum},
            {QStringLiteral("licenseID"), dataset.provenance.licenseID},
            {QStringLiteral("languageCode"), dataset.languageCode},
            {QStringLiteral("glossesByEntryID"), glosses},
        });
    }
    const QJsonObject root{
        {QStringLiteral("schemaVersion"), 1},
        {QStringLiteral("academicDatabaseChecksumSHA256"), academicDatabaseChecksumSHA256},
        {QStringLiteral("datasets"), datasets},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

} // namespace BibleKit
