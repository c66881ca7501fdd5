// Builds the main corpus database at build time: the canon, one row per dataset version with its
// licence, one import run, and whatever the importers write from inside `build`'s body, all in
// one immediate transaction that a failure rolls back in full. It reads no clock: the build
// instant it is given is the run's start and end and every dataset's installation time.
#pragma once

#include "BibleKit/BibleResult.h"
#include "BibleKit/Domain/BibleReference.h"
#include "BibleKit/Importing/BibleDatasetManifest.h"
#include "BibleKit/Importing/BibleImportReport.h"
#include "BibleKit/Importing/BibleLexiconImportResult.h"
#include "BibleKit/Importing/CanonicalGreekLexiconRecord.h"
#include "BibleKit/Importing/CanonicalOriginalWord.h"
#include "BibleKit/Importing/CanonicalTranslation.h"
#include "BibleKit/Importing/CanonicalTranslationVerse.h"
#include "BibleKit/Importing/CanonicalWitness.h"
#include "BibleKit/Licensing/LicenseRegistry.h"
#include "BibleKit/Storage/SQLiteDatabase.h"

#include <QDateTime>
#include <QList>

#include <functional>
#include <memory>
#include <optional>

namespace BibleKit {

class PreparedStatements;

class BibleCorpusWriter final {
public:
    using Body = std::function<BibleResult<void>(BibleCorpusWriter&)>;

    // Opens (creating) the file and brings it to the main corpus schema; a newer schema is
    // refused.
    static BibleResult<std::unique_ptr<BibleCorpusWriter>> open(const QString& path,
                                                                LicenseRegistry registry);
    ~BibleCorpusWriter();

    // Every manifest passes the import guard for bundling before anything is written; the
    // result is the report as it stood just before the commit.
    BibleResult<BibleImportReport> build(const QString& corpusVersion,
                                         const QList<BibleDatasetManifest>& manifests,
                                         const QDateTime& generatedAt, const Body& body);
    // Integrity, then schema version 1.
    BibleResult<void> validate();
    // Merges the search index, compacts, and leaves the file in rollback-journal mode.
    BibleResult<void> optimize();

    const BibleImportReport& report() const { return m_report; }
    const QDateTime& importTimestamp() const { return m_importTimestamp; }
    SQLiteDatabase& database() { return *m_database; }

    BibleResult<void> insertTranslation(const CanonicalTranslation& translation);
    BibleResult<void> insertTranslationVerse(const CanonicalTranslationVerse& verse);
    // sourceReference is the verse's place in the source's own versification, when it differs.
    BibleResult<void> insertOriginalVerse(const QString& id, const BibleReference& reference,
                                          const std::optional<BibleReference>& sourceReference,
                                          const QString& datasetVersionID,
                                          const QString& languageCode, const QString& versification,
                                          const QString& mappingKind);
    BibleResult<void> insertOriginalWord(const CanonicalOriginalWord& word);
    BibleResult<void> insertWitness(const CanonicalWitness& witness);
    // One lexicon's records attached to the Greek lemmas already stored, at most one entry per
    // lemma: chosen by Strong number, then by the headword's lexical key.
    BibleResult<BibleLexiconImportResult>
    insertGreekLexicon(const QList<CanonicalGreekLexiconRecord>& records);
    // A book outside the canon is refused; a stored reference stays as it is.
    BibleResult<void> insertReference(const BibleReference& reference);

    // Canon order × 1,000,000 + chapter × 1,000 + verse; an unknown book counts as order 0.
    static qint64 sourceSequence(const BibleReference& reference);

private:
    BibleCorpusWriter(std::unique_ptr<SQLiteDatabase> database, LicenseRegistry registry);
    BibleResult<void> buildSteps(const QString& runID, const QString& corpusVersion,
                                 const QList<BibleDatasetManifest>& manifests, const Body& body);
    BibleResult<void> insertCanon();
    BibleResult<void> insertDataset(const BibleDatasetManifest& manifest);

    std::unique_ptr<SQLiteDatabase> m_database;
    // The per-row statements; finalised before the database closes.
    std::unique_ptr<PreparedStatements> m_statements;
    LicenseRegistry m_registry;
    QDateTime m_importTimestamp;
    BibleImportReport m_report;
};

} // namespace BibleKit
