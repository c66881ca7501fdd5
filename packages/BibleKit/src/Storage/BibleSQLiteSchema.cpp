/*
 * Builds the SQL text and the name lists that describe a corpus database; nothing is run against
 * SQLite here. The statement list is put together from two single-table functions and a run of
 * inline literals, and the migration list wraps it as version 1. Two further sets name schema
 * objects: those the statements bring into being, and table names kept apart as personal. The
 * lists are built once on first call and handed out by const reference, so callers share one copy.
 * A table, index or trigger added to the statements also needs its name in the allowed set for the
 * two to agree.
 */
#include "BibleKit/Storage/BibleSQLiteSchema.h"

namespace BibleKit::BibleSQLiteSchema {

// Kept as its own function and placed first by createStatements, because dataset_versions points
// at this table. The key is license_record_id, not license_id: one license_id may appear with two
// different URLs as two records, while the same pair of id and URL is refused the second time.
QString licensesStatement()
{
    // STRICT makes SQLite reject a value that cannot be converted to the declared column type,
    // where an ordinary table would store it as it came.
    return QStringLiteral(R"(CREATE TABLE IF NOT EXISTS licenses (
    license_record_id TEXT PRIMARY KEY,
    license_id TEXT NOT NULL,
    license_url TEXT NOT NULL,
    canonical_name TEXT NOT NULL,
    UNIQUE (license_id, license_url)
) STRICT;)");
}

// Each row is one imported state of a dataset. The UNIQUE constraint covers dataset, source
// version and checksum together, so a source that changes its content under the same version
// number still gets a row of its own, while a second row for identical content is refused.
QString datasetVersionsStatement()
{
    // is_active starts at 0, so a new version stays out of the reads that filter on is_active = 1
    // until something sets it. The CHECK admits just 0 and 1, which keeps those equality tests
    // complete. The constraint does not limit how many versions of one dataset are active at once.
    // The modifications column is the one that may be null. The license reference, like the other
    // REFERENCES clauses, is enforced only on connections where foreign_keys is switched on.
    return QStringLiteral(R"(CREATE TABLE IF NOT EXISTS dataset_versions (
    dataset_version_id TEXT PRIMARY KEY,
    dataset_id TEXT NOT NULL,
    source_id TEXT NOT NULL,
    display_name TEXT NOT NULL,
    source_version TEXT NOT NULL,
    source_url TEXT NOT NULL,
    license_record_id TEXT NOT NULL REFERENCES licenses(license_record_id),
    retrieved_at REAL NOT NULL,
    checksum_sha256 TEXT NOT NULL,
    attribution TEXT NOT NULL,
    policy TEXT NOT NULL,
    modifications TEXT,
    installed_at REAL NOT NULL,
    is_active INTEGER NOT NULL DEFAULT 0 CHECK (is_active IN (0, 1)),
    UNIQUE (dataset_id, source_version, checksum_sha256)
) STRICT;)");
}

// Returns the statements in the order they have to run: tables first, then the search table, its
// triggers and the indexes, since SQLite refuses a trigger or an index on a table that does not
// exist yet. IF NOT EXISTS makes a second run harmless but also means it changes nothing: an
// edited column in one of these texts does not reach a database that already has the table.
const QStringList& createStatements()
{
    // The triggers keep verse_search in step with translation_verses by giving both rows the same
    // rowid, which is what the search query joins on. An update deletes under old.rowid and
    // inserts under new.rowid, so the old words go even if the rowid changes. The ids are
    // UNINDEXED, so a search term matches verse text alone, and the tokenizer ignores accents.
    // UNIQUE (translation_id, reference_id) guarantees one text per verse and translation; UNIQUE
    // (original_verse_id, position) means word positions restart in each original verse.
    static const QStringList statements = {
        licensesStatement(),
        datasetVersionsStatement(),
        QStringLiteral(R"(CREATE TABLE IF NOT EXISTS books (
    book_id TEXT PRIMARY KEY,
    canonical_name TEXT NOT NULL,
    short_name TEXT NOT NULL,
    testament TEXT NOT NULL,
    canon_order INTEGER NOT NULL UNIQUE,
    chapter_count INTEGER NOT NULL CHECK (chapter_count > 0)
) STRICT;)"),
        QStringLiteral(R"(CREATE TABLE IF NOT EXISTS bible_references (
    reference_id TEXT PRIMARY KEY,
    book_id TEXT NOT NULL REFERENCES books(book_id),
    chapter INTEGER NOT NULL CHECK (chapter > 0),
    verse INTEGER NOT NULL CHECK (verse > 0),
    subverse TEXT,
    normalized_label TEXT NOT NULL,
    UNIQUE (book_id, chapter, verse, subverse)
) STRICT;)"),
        QStringLiteral(R"(CREATE TABLE IF NOT EXISTS translations (
    translation_id TEXT PRIMARY KEY,
    dataset_version_id TEXT NOT NULL REFERENCES dataset_versions(dataset_version_id),
    language_code TEXT NOT NULL,
    name TEXT NOT NULL,
    abbreviation TEXT NOT NULL
) STRICT;)"),
        QStringLiteral(R"(CREATE TABLE IF NOT EXISTS translation_verses (
    translation_verse_id TEXT PRIMARY KEY,
    reference_id TEXT NOT NULL REFERENCES bible_references(reference_id),
    translation_id TEXT NOT NULL REFERENCES translations(translation_id),
    dataset_version_id TEXT NOT NULL REFERENCES dataset_versions(dataset_version_id),
    language_code TEXT NOT NULL,
    text TEXT NOT NULL,
    sequence INTEGER NOT NULL,
    UNIQUE (translation_id, reference_id)
) STRICT;)"),
        // The title a translation prints above a verse (a psalm's) and where the verse's lines
        // of poetry begin ("0:1 43:2": an index into its text, and the line's indent).
        QStringLiteral(R"(CREATE TABLE IF NOT EXISTS verse_layouts (
    translation_verse_id TEXT PRIMARY KEY
        REFERENCES translation_verses(translation_verse_id),
    title TEXT,
    line_starts TEXT
) STRICT;)"),
        QStringLiteral(R"(CREATE TABLE IF NOT EXISTS original_verses (
    original_verse_id TEXT PRIMARY KEY,
    reference_id TEXT NOT NULL REFERENCES bible_references(reference_id),
    source_reference TEXT NOT NULL,
    source_sequence INTEGER NOT NULL,
    dataset_version_id TEXT NOT NULL REFERENCES dataset_versions(dataset_version_id),
    language_code TEXT NOT NULL,
    versification TEXT NOT NULL,
    mapping_kind TEXT NOT NULL
) STRICT;)"),
        QStringLiteral(R"(CREATE TABLE IF NOT EXISTS lemmas (
    lemma_id TEXT PRIMARY KEY,
    dataset_version_id TEXT NOT NULL REFERENCES dataset_versions(dataset_version_id),
    language_code TEXT NOT NULL,
    normalized_form TEXT NOT NULL,
    transliteration TEXT,
    strong_number TEXT
) STRICT;)"),
        // A lemma's code as its source writes it, where the form shown is another (OSHB's
        // "b/7225" for ב + רֵאשִׁית).
        QStringLiteral(R"(CREATE TABLE IF NOT EXISTS lemma_source_codes (
    lemma_id TEXT PRIMARY KEY REFERENCES lemmas(lemma_id),
    source_code TEXT NOT NULL
) STRICT;)"),
        QStringLiteral(R"(CREATE TABLE IF NOT EXISTS morphology (
    morphology_id TEXT PRIMARY KEY,
    dataset_version_id TEXT NOT NULL REFERENCES dataset_versions(dataset_version_id),
    system TEXT NOT NULL,
    code TEXT NOT NULL,
    description TEXT
) STRICT;)"),
        QStringLiteral(R"(CREATE TABLE IF NOT EXISTS original_tokens (
    token_id TEXT PRIMARY KEY,
    original_verse_id TEXT NOT NULL REFERENCES original_verses(original_verse_id),
    dataset_version_id TEXT NOT NULL REFERENCES dataset_versions(dataset_version_id),
    position INTEGER NOT NULL CHECK (position > 0),
    surface TEXT NOT NULL,
    normalized TEXT NOT NULL,
    language_code TEXT NOT NULL,
    transliteration TEXT,
    lemma_id TEXT REFERENCES lemmas(lemma_id),
    morphology_id TEXT REFERENCES morphology(morphology_id),
    UNIQUE (original_verse_id, position)
) STRICT;)"),
        QStringLiteral(R"(CREATE TABLE IF NOT EXISTS lexicon_entries (
    lexicon_entry_id TEXT PRIMARY KEY,
    lemma_id TEXT NOT NULL REFERENCES lemmas(lemma_id),
    dataset_version_id TEXT NOT NULL REFERENCES dataset_versions(dataset_version_id),
    headword TEXT NOT NULL,
    definition TEXT NOT NULL
) STRICT;)"),
        QStringLiteral(R"(CREATE TABLE IF NOT EXISTS occurrences (
    occurrence_id TEXT PRIMARY KEY,
    lemma_id TEXT NOT NULL REFERENCES lemmas(lemma_id),
    token_id TEXT NOT NULL REFERENCES original_tokens(token_id),
    reference_id TEXT NOT NULL REFERENCES bible_references(reference_id),
    dataset_version_id TEXT NOT NULL REFERENCES dataset_versions(dataset_version_id)
) STRICT;)"),
        QStringLiteral(R"(CREATE TABLE IF NOT EXISTS textual_witnesses (
    witness_id TEXT PRIMARY KEY,
    reference_id TEXT NOT NULL REFERENCES bible_references(reference_id),
    token_id TEXT REFERENCES original_tokens(token_id),
    dataset_version_id TEXT NOT NULL REFERENCES dataset_versions(dataset_version_id),
    witness_type TEXT NOT NULL,
    label TEXT NOT NULL,
    reading TEXT,
    note TEXT
) STRICT;)"),
        QStringLiteral(R"(CREATE TABLE IF NOT EXISTS translation_alignments (
    alignment_id TEXT PRIMARY KEY,
    source_token_id TEXT NOT NULL REFERENCES original_tokens(token_id),
    translation_verse_id TEXT NOT NULL REFERENCES translation_verses(translation_verse_id),
    dataset_version_id TEXT NOT NULL REFERENCES dataset_versions(dataset_version_id),
    span_start INTEGER NOT NULL,
    span_length INTEGER NOT NULL,
    confidence REAL
) STRICT;)"),
        QStringLiteral(R"(CREATE TABLE IF NOT EXISTS import_runs (
    import_run_id TEXT PRIMARY KEY,
    corpus_version TEXT NOT NULL,
    started_at REAL NOT NULL,
    completed_at REAL,
    status TEXT NOT NULL,
    report TEXT
) STRICT;)"),
        QStringLiteral(R"(CREATE VIRTUAL TABLE IF NOT EXISTS verse_search USING fts5(
    text,
    reference_id UNINDEXED,
    translation_id UNINDEXED,
    tokenize = 'unicode61 remove_diacritics 2'
);)"),
        QStringLiteral(R"(CREATE TRIGGER IF NOT EXISTS translation_verses_search_insert
AFTER INSERT ON translation_verses BEGIN
    INSERT INTO verse_search(rowid, text, reference_id, translation_id)
    VALUES (new.rowid, new.text, new.reference_id, new.translation_id);
END;)"),
        QStringLiteral(R"(CREATE TRIGGER IF NOT EXISTS translation_verses_search_delete
AFTER DELETE ON translation_verses BEGIN
    DELETE FROM verse_search WHERE rowid = old.rowid;
END;)"),
        QStringLiteral(R"(CREATE TRIGGER IF NOT EXISTS translation_verses_search_update
AFTER UPDATE ON translation_verses BEGIN
    DELETE FROM verse_search WHERE rowid = old.rowid;
    INSERT INTO verse_search(rowid, text, reference_id, translation_id)
    VALUES (new.rowid, new.text, new.reference_id, new.translation_id);
END;)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS idx_references_location ON "
                       "bible_references(book_id, chapter, verse);"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS idx_translation_reference ON "
                       "translation_verses(translation_id, reference_id);"),
        QStringLiteral(
            "CREATE INDEX IF NOT EXISTS idx_original_reference ON original_verses(reference_id);"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS idx_original_source_sequence ON "
                       "original_verses(source_sequence);"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS idx_tokens_lemma ON original_tokens(lemma_id);"),
        QStringLiteral(
            "CREATE INDEX IF NOT EXISTS idx_occurrences_lemma ON occurrences(lemma_id);"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS idx_witnesses_reference ON "
                       "textual_witnesses(reference_id);"),
    };
    return statements;
}

// Pairs a version number with the statements that lead to it. There is one step, so an empty
// database reaches version 1 by running the whole creation list.
const QList<BibleSQLiteMigration>& migrations()
{
    // Calling createStatements here builds that list first if nobody has asked for it yet, so the
    // order in which callers touch these functions does not matter.
    static const QList<BibleSQLiteMigration> list = {{1, createStatements()}};
    return list;
}

// Entries have the form type:name, as in "index:idx_tokens_lemma", so a table and an index of the
// same name would remain distinct. SQLite's own objects, such as the sqlite_autoindex entries it
// makes for UNIQUE and text primary keys, are not listed.
const QSet<QString>& allowedNonInternalSchemaObjects()
{
    // The five verse_search_ tables (config, content, data, docsize, idx) appear in no CREATE
    // statement: FTS5 makes them itself when verse_search is created. They have to be listed
    // beside it, or a database built from these very statements would hold names outside the set.
    // Dropping or renaming the virtual table changes all six entries.
    static const QSet<QString> objects = {
        QStringLiteral("index:idx_occurrences_lemma"),
        QStringLiteral("index:idx_original_reference"),
        QStringLiteral("index:idx_original_source_sequence"),
        QStringLiteral("index:idx_references_location"),
        QStringLiteral("index:idx_tokens_lemma"),
        QStringLiteral("index:idx_translation_reference"),
        QStringLiteral("index:idx_witnesses_reference"),
        QStringLiteral("table:bible_references"),
        QStringLiteral("table:books"),
        QStringLiteral("table:dataset_versions"),
        QStringLiteral("table:import_runs"),
        QStringLiteral("table:lemma_source_codes"),
        QStringLiteral("table:lemmas"),
        QStringLiteral("table:lexicon_entries"),
        QStringLiteral("table:licenses"),
        QStringLiteral("table:morphology"),
        QStringLiteral("table:occurrences"),
        QStringLiteral("table:original_tokens"),
        QStringLiteral("table:original_verses"),
        QStringLiteral("table:textual_witnesses"),
        QStringLiteral("table:translation_alignments"),
        QStringLiteral("table:translation_verses"),
        QStringLiteral("table:translations"),
        QStringLiteral("table:verse_layouts"),
        QStringLiteral("table:verse_search"),
        QStringLiteral("table:verse_search_config"),
        QStringLiteral("table:verse_search_content"),
        QStringLiteral("table:verse_search_data"),
        QStringLiteral("table:verse_search_docsize"),
        QStringLiteral("table:verse_search_idx"),
        QStringLiteral("trigger:translation_verses_search_delete"),
        QStringLiteral("trigger:translation_verses_search_insert"),
        QStringLiteral("trigger:translation_verses_search_update"),
    };
    return objects;
}

// These are bare table names without the "table:" prefix of the allowed set, so the two lists
// cannot be compared entry by entry as they stand. None of the names occurs among the tables
// created above.
const QStringList& forbiddenPersonalTables()
{
    static const QStringList tables = {
        QStringLiteral("user_notes"),    QStringLiteral("highlights"),
        QStringLiteral("reading_plans"), QStringLiteral("personal_history"),
        QStringLiteral("cloudkit"),      QStringLiteral("swiftdata")};
    return tables;
}

} // namespace BibleKit::BibleSQLiteSchema
