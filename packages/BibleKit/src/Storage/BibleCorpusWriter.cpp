/*
 * Fills a SQLite corpus database with books, datasets, verses, words and witnesses. build() admits
 * the manifests, opens a transaction and lets buildSteps() write the run record, the books and the
 * datasets before the caller's body adds content through the insert methods. Those methods share
 * the statements in m_statements and raise the counters in m_report, which is stored with the run
 * and returned. validate() and optimize() are separate calls on the same connection.
 */
#include "BibleKit/Storage/BibleCorpusWriter.h"

#include "BibleKit/Domain/BibleCanon.h"
#include "BibleKit/Importing/ImportGuard.h"
#include "BibleKit/Storage/SQLiteStatement.h"
#include "BibleKit/Study/BiblicalTransliteration.h"
#include "PreparedStatements.h"
#include "WriterStatements.h"

#include <QTimeZone>

namespace BibleKit {

namespace {

using WriterStatements::bind;
using WriterStatements::run;
using WriterStatements::seconds;

// A form of several words joined by " + " (a Hebrew prefix and its word) is read word by word.
QString lemmaTransliteration(const QString& form, const QString& languageCode)
{
    // A form "x + y" gives the parts x and y, each transliterated alone; a form without the
    // separator is a single part.
    QStringList parts;
    for (const QString& part : form.split(QStringLiteral(" + ")))
        parts << BiblicalTransliteration::approximate(part, languageCode);
    return parts.join(QStringLiteral(" + "));
}

} // namespace

// m_statements refers to *m_database, so the database must be initialised first and outlive it;
// members follow their declaration order, not this list.
BibleCorpusWriter::BibleCorpusWriter(std::unique_ptr<SQLiteDatabase> database,
                                     LicenseRegistry registry)
    : m_database(std::move(database)),
      m_statements(std::make_unique<PreparedStatements>(*m_database)),
      m_registry(std::move(registry)), m_importTimestamp(QDateTime::fromSecsSinceEpoch(0, Qt::UTC))
{
}

// Defined here because deleting m_statements needs the complete PreparedStatements type.
BibleCorpusWriter::~BibleCorpusWriter() = default;

BibleResult<std::unique_ptr<BibleCorpusWriter>> BibleCorpusWriter::open(const QString& path,
                                                                        LicenseRegistry registry)
{
    BibleResult<std::unique_ptr<SQLiteDatabase>> database = WriterStatements::openForWriting(
        path, BibleSQLiteSchema::migrations(), BibleSQLiteSchema::currentVersion);
    // A failed open must return before the constructor, which dereferences the pointer.
    if (!database)
        return database.error();
    return std::unique_ptr<BibleCorpusWriter>(
        new BibleCorpusWriter(std::move(database.value()), std::move(registry)));
}

BibleResult<BibleImportReport>
BibleCorpusWriter::build(const QString& corpusVersion, const QList<BibleDatasetManifest>& manifests,
                         const QDateTime& generatedAt, const Body& body)
{
    // Comes before the transaction, so a refused manifest leaves no rows behind.
    if (BibleResult<void> admitted = WriterStatements::admit(m_registry, manifests); !admitted)
        return admitted.error();
    const QString runID = QStringLiteral("bundle.") + corpusVersion;
    // buildSteps() stores this as both start and end of the run, so the recorded times depend on
    // generatedAt and not on the clock.
    m_importTimestamp = generatedAt;
    // IMMEDIATE takes SQLite's write lock now, so a competing writer shows up here and not halfway
    // through the inserts.
    if (BibleResult<void> begun =
            m_database->execute(QStringLiteral("BEGIN IMMEDIATE TRANSACTION;"));
        !begun)
        return begun.error();
    // A failed step is not returned at once: the transaction is still open, and finishPackRun()
    // takes the result, good or bad. The statements are cleared before that so that none stays
    // active on the connection.
    BibleResult<void> built = buildSteps(runID, corpusVersion, manifests, body);
    m_statements->clear();
    if (BibleResult<void> finished = WriterStatements::finishPackRun(*m_database, built); !finished)
        return finished.error();
    return m_report;
}

// The run begins as 'running' and becomes 'completed' only in the last step, after body has
// succeeded; databaseIsCurrent() looks at completed runs alone.
BibleResult<void> BibleCorpusWriter::buildSteps(const QString& runID, const QString& corpusVersion,
                                                const QList<BibleDatasetManifest>& manifests,
                                                const Body& body)
{
    if (BibleResult<void> inserted =
            run(*m_database,
                "INSERT INTO import_runs (import_run_id, corpus_version, started_at, status) "
                "VALUES (?, ?, ?, 'running');",
                {runID, corpusVersion, seconds(m_importTimestamp)});
        !inserted)
        return inserted;
    if (BibleResult<void> canon = insertCanon(); !canon)
        return canon;
    // Datasets go in before body, whose rows carry their version ids.
    for (const BibleDatasetManifest& manifest : manifests) {
        if (BibleResult<void> dataset = insertDataset(manifest); !dataset)
            return dataset;
    }
    if (BibleResult<void> filled = body(*this); !filled)
        return filled;
    // Has to follow body, because the report holds the counts raised while body runs.
    return run(*m_database,
               "UPDATE import_runs SET completed_at = ?, status = 'completed', report = ? "
               "WHERE import_run_id = ?;",
               {seconds(m_importTimestamp), m_report.compactJson(), runID});
}

BibleResult<void> BibleCorpusWriter::insertCanon()
{
    BibleResult<SQLiteStatement> statement = SQLiteStatement::prepare(
        *m_database, QStringLiteral("INSERT OR REPLACE INTO books\n(book_id, canonical_name, "
                                    "short_name, testament, canon_order, chapter_count)\nVALUES "
                                    "(?, ?, ?, ?, ?, ?);"));
    if (!statement)
        return statement.error();
    for (const BibleBook& book : BibleCanon::protestant66()) {
        // One statement serves all the books, and SQLite refuses to bind to a statement that has
        // been stepped but not reset.
        statement.value().reset();
        if (BibleResult<void> bound =
                bind(statement.value(), {book.id, book.name, book.shortName, book.testament,
                                         book.canonOrder, book.chapterCount});
            !bound)
            return bound;
        if (BibleResult<bool> stepped = statement.value().step(); !stepped)
            return stepped.error();
    }
    return {};
}

BibleResult<void> BibleCorpusWriter::insertDataset(const BibleDatasetManifest& manifest)
{
    return WriterStatements::insertDataset(*m_database, m_registry, manifest, m_importTimestamp,
                                           WriterStatements::DatasetRow::replacing);
}

// OR IGNORE keeps the first row when several translations share a verse. A book outside the canon
// is an error, not a skipped row.
BibleResult<void> BibleCorpusWriter::insertReference(const BibleReference& reference)
{
    if (!BibleCanon::book(reference.bookID))
        return BibleStoreError{QStringLiteral("reference"),
                               QStringLiteral("Unknown canonical book ") + reference.bookID};
    return m_statements->run(
        "INSERT OR IGNORE INTO bible_references\n(reference_id, book_id, chapter, verse, "
        "subverse, normalized_label)\nVALUES (?, ?, ?, ?, ?, ?);",
        {reference.stableID(), reference.bookID, reference.chapter, reference.verse,
         reference.subverse, reference.compactLabel()});
}

BibleResult<void> BibleCorpusWriter::validate()
{
    if (BibleResult<void> intact = m_database->integrityCheck(); !intact)
        return intact;
    BibleResult<qint64> version = m_database->userVersion();
    if (!version)
        return version.error();
    // This literal is separate from the currentVersion that open() passes on, so a schema change
    // has to consider both.
    if (version.value() != 1)
        return ImportGuardError::unsupportedSchema(version.value());
    return {};
}

BibleResult<void> BibleCorpusWriter::optimize()
{
    m_statements->clear();
    return m_database->finishForShipping(true);
}

// Packs the place into one sortable number: canonOrder 43, chapter 3, verse 16 gives 43003016. The
// order holds while chapter and verse stay below 1000. The subverse is left out, so parts of one
// verse share a number, and an unknown book counts as 0.
qint64 BibleCorpusWriter::sourceSequence(const BibleReference& reference)
{
    const std::optional<BibleBook> book = BibleCanon::book(reference.bookID);
    return (book ? book->canonOrder : 0) * 1000000 + reference.chapter * 1000 + reference.verse;
}

BibleResult<void> BibleCorpusWriter::insertTranslation(const CanonicalTranslation& translation)
{
    if (BibleResult<void> written = m_statements->run(
            "INSERT OR REPLACE INTO translations\n(translation_id, dataset_version_id, "
            "language_code, name, abbreviation)\nVALUES (?, ?, ?, ?, ?);",
            {translation.id, translation.datasetVersionID, translation.languageCode,
             translation.name, translation.abbreviation});
        !written)
        return written;
    // Counts successful calls, so the same id written twice adds two.
    ++m_report.translations;
    return {};
}

// The layout is deleted even when the new verse has none, since otherwise an earlier title would
// stay attached to the new text.
BibleResult<void> BibleCorpusWriter::insertTranslationVerse(const CanonicalTranslationVerse& verse)
{
    if (BibleResult<void> reference = insertReference(verse.reference); !reference)
        return reference;
    // A verse written again replaces its row, so its old layout goes first.
    if (BibleResult<void> cleared = m_statements->run(
            "DELETE FROM verse_layouts WHERE translation_verse_id = ?;", {verse.id});
        !cleared)
        return cleared;
    if (BibleResult<void> written = m_statements->run(
            "INSERT OR REPLACE INTO translation_verses\n(translation_verse_id, reference_id, "
            "translation_id, dataset_version_id, language_code, text, sequence)\nVALUES (?, "
            "?, ?, ?, ?, ?, ?);",
            {verse.id, verse.reference.stableID(), verse.translationID, verse.datasetVersionID,
             verse.languageCode, verse.text, verse.sequence});
        !written)
        return written;
    // This plain INSERT relies on the delete above. A verse with a title but no lines gets NULL in
    // line_starts, not an encoded empty list.
    if (verse.title || !verse.lines.isEmpty()) {
        if (BibleResult<void> laidOut = m_statements->run(
                "INSERT INTO verse_layouts\n(translation_verse_id, title, line_starts)\nVALUES "
                "(?, ?, ?);",
                {verse.id, verse.title,
                 verse.lines.isEmpty()
                     ? std::nullopt
                     : std::optional<QString>(BibleVerseLine::encoded(verse.lines))});
            !laidOut)
            return laidOut;
    }
    ++m_report.translatedVerses;
    return {};
}

BibleResult<void>
BibleCorpusWriter::insertOriginalVerse(const QString& id, const BibleReference& reference,
                                       const std::optional<BibleReference>& sourceReference,
                                       const QString& datasetVersionID, const QString& languageCode,
                                       const QString& versification, const QString& mappingKind)
{
    if (BibleResult<void> stored = insertReference(reference); !stored)
        return stored;
    // Without a source reference the verse is its own source. The sequence comes from the source,
    // so sorting by it follows the source's numbering even where the two differ.
    const BibleReference& source = sourceReference ? *sourceReference : reference;
    if (BibleResult<void> written = m_statements->run(
            "INSERT OR REPLACE INTO original_verses\n(original_verse_id, reference_id, "
            "source_reference, source_sequence,\n dataset_version_id, language_code, "
            "versification, mapping_kind)\nVALUES (?, ?, ?, ?, ?, ?, ?, ?);",
            {id, reference.stableID(), source.stableID(), sourceSequence(source), datasetVersionID,
             languageCode, versification, mappingKind});
        !written)
        return written;
    ++m_report.originalVerses;
    return {};
}

// Lemma and morphology go in before the token and occurrence that carry their ids. The reference
// and original verse are not written here, so insertOriginalVerse() should have stored them. The
// token takes the text's dataset version, while the lemma, morphology and occurrence take the
// annotation's.
BibleResult<void> BibleCorpusWriter::insertOriginalWord(const CanonicalOriginalWord& word)
{
    // With OR IGNORE the first word of a lemma sets its form and Strong number, and later words
    // leave them alone. A word with an id but no form adds no lemma row, though its token and
    // occurrence still name that id.
    if (word.lemmaID && word.lemmaForm) {
        if (BibleResult<void> lemma = m_statements->run(
                "INSERT OR IGNORE INTO lemmas\n(lemma_id, dataset_version_id, language_code, "
                "normalized_form, transliteration, strong_number)\nVALUES (?, ?, ?, ?, ?, ?);",
                {word.lemmaID, word.annotationDatasetVersionID, word.languageCode, word.lemmaForm,
                 lemmaTransliteration(*word.lemmaForm, word.languageCode), word.strongNumber});
            !lemma)
            return lemma;
        if (word.lemmaCode) {
            if (BibleResult<void> code = m_statements->run(
                    "INSERT OR IGNORE INTO lemma_source_codes\n(lemma_id, source_code)\nVALUES "
                    "(?, ?);",
                    {word.lemmaID, word.lemmaCode});
                !code)
                return code;
        }
    }
    if (word.morphologyID && word.morphologySystem && word.morphologyCode) {
        if (BibleResult<void> morphology = m_statements->run(
                "INSERT OR IGNORE INTO morphology\n(morphology_id, dataset_version_id, "
                "system, code, description)\nVALUES (?, ?, ?, ?, NULL);",
                {word.morphologyID, word.annotationDatasetVersionID, word.morphologySystem,
                 word.morphologyCode});
            !morphology)
            return morphology;
    }
    // A transliteration supplied with the word wins; the approximation from the surface form only
    // fills the gap.
    const std::optional<QString> transliteration =
        word.transliteration
            ? word.transliteration
            : BiblicalTransliteration::approximate(word.surface, word.languageCode);
    if (BibleResult<void> token = m_statements->run(
            "INSERT OR REPLACE INTO original_tokens\n(token_id, original_verse_id, "
            "dataset_version_id, position, surface, normalized,\n language_code, "
            "transliteration, lemma_id, morphology_id)\nVALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
            {word.id, word.originalVerseID, word.textDatasetVersionID, word.position, word.surface,
             word.normalized, word.languageCode, transliteration, word.lemmaID, word.morphologyID});
        !token)
        return token;
    // The id is derived from the word, "w1" giving "occurrence.w1", so a word written again reuses
    // its occurrence id and does not gain a second one.
    if (word.lemmaID) {
        if (BibleResult<void> occurrence = m_statements->run(
                "INSERT OR REPLACE INTO occurrences\n(occurrence_id, lemma_id, token_id, "
                "reference_id, dataset_version_id)\nVALUES (?, ?, ?, ?, ?);",
                {QStringLiteral("occurrence.") + word.id, word.lemmaID, word.id,
                 word.reference.stableID(), word.annotationDatasetVersionID});
            !occurrence)
            return occurrence;
    }
    ++m_report.originalTokens;
    return {};
}

// Stores its own reference first, so a witness can be written for a verse that no translation or
// original text has brought in.
BibleResult<void> BibleCorpusWriter::insertWitness(const CanonicalWitness& witness)
{
    if (BibleResult<void> reference = insertReference(witness.reference); !reference)
        return reference;
    if (BibleResult<void> written = m_statements->run(
            "INSERT OR REPLACE INTO textual_witnesses\n(witness_id, reference_id, token_id, "
            "dataset_version_id, witness_type, label, reading, note)\nVALUES (?, ?, ?, ?, ?, "
            "?, ?, ?);",
            {witness.id, witness.reference.stableID(), witness.tokenID, witness.datasetVersionID,
             witness.witnessType, witness.label, witness.reading, witness.note});
        !written)
        return written;
    ++m_report.witnesses;
    return {};
}

} // namespace BibleKit
