/*
 * Defines the academic pack's tables and indexes, the migration that creates them and the list of
 * objects a finished pack may contain. The writer applies the migrations, while the installer
 * compares a pack with the allowlist, so a table or index added to one list has to be added to the
 * other.
 */
#include "BibleKit/Storage/BibleAcademicSQLiteSchema.h"

#include "BibleKit/Storage/BibleSQLiteSchema.h"

namespace BibleKit::BibleAcademicSQLiteSchema {

const QStringList& createStatements()
{
    // Tables precede the indexes, because CREATE INDEX fails when its table does not exist.
    // Chapter and verse must be above zero, so a reference to a whole chapter cannot be stored as
    // verse 0. The NOCASE lemma index fits the NOCASE comparison in lexicalEntries, and
    // idx_academic_strong is named outright in the store's gloss query, so renaming it breaks that
    // query.
    static const QStringList statements = {
        BibleSQLiteSchema::licensesStatement(),
        BibleSQLiteSchema::datasetVersionsStatement(),
        QStringLiteral(R"(CREATE TABLE IF NOT EXISTS academic_entries (
    academic_entry_id TEXT PRIMARY KEY,
    kind TEXT NOT NULL,
    title TEXT NOT NULL,
    content TEXT NOT NULL,
    language_code TEXT NOT NULL,
    lemma TEXT,
    strong_number TEXT,
    dataset_version_id TEXT NOT NULL REFERENCES dataset_versions(dataset_version_id)
) STRICT;)"),
        QStringLiteral(R"(CREATE TABLE IF NOT EXISTS academic_entry_references (
    academic_entry_id TEXT NOT NULL REFERENCES academic_entries(academic_entry_id) ON DELETE CASCADE,
    association_index INTEGER NOT NULL CHECK (association_index >= 0),
    start_book_id TEXT NOT NULL,
    start_chapter INTEGER NOT NULL CHECK (start_chapter > 0),
    start_verse INTEGER NOT NULL CHECK (start_verse > 0),
    end_book_id TEXT NOT NULL,
    end_chapter INTEGER NOT NULL CHECK (end_chapter > 0),
    end_verse INTEGER NOT NULL CHECK (end_verse > 0),
    PRIMARY KEY (academic_entry_id, association_index)
) STRICT;)"),
        QStringLiteral(R"(CREATE TABLE IF NOT EXISTS import_runs (
    import_run_id TEXT PRIMARY KEY,
    pack_version TEXT NOT NULL,
    started_at REAL NOT NULL,
    completed_at REAL,
    status TEXT NOT NULL,
    imported_entries INTEGER NOT NULL DEFAULT 0,
    imported_reference_links INTEGER NOT NULL DEFAULT 0
) STRICT;)"),
        QStringLiteral(
            "CREATE INDEX IF NOT EXISTS idx_academic_reference ON academic_entry_references(start_book_id, start_chapter, start_verse, end_chapter, end_verse);"),
        QStringLiteral(
            "CREATE INDEX IF NOT EXISTS idx_academic_strong ON academic_entries(strong_number);"),
        QStringLiteral(
            "CREATE INDEX IF NOT EXISTS idx_academic_lemma ON academic_entries(lemma COLLATE NOCASE);"),
        QStringLiteral(
            "CREATE INDEX IF NOT EXISTS idx_academic_dataset ON academic_entries(dataset_version_id, kind);"),
    };
    return statements;
}

const QList<BibleSQLiteMigration>& migrations()
{
    // The statements use IF NOT EXISTS, so editing a table definition here does not alter a table
    // that already exists in a file.
    static const QList<BibleSQLiteMigration> list = {{1, createStatements()}};
    return list;
}

const QSet<QString>& allowedNonInternalSchemaObjects()
{
    // Each name is the object type, a colon and the object name: five tables and four indexes,
    // matching createStatements. The indexes SQLite makes itself for primary keys are internal and
    // are not listed.
    static const QSet<QString> objects = {
        QStringLiteral("index:idx_academic_dataset"),
        QStringLiteral("index:idx_academic_lemma"),
        QStringLiteral("index:idx_academic_reference"),
        QStringLiteral("index:idx_academic_strong"),
        QStringLiteral("table:academic_entries"),
        QStringLiteral("table:academic_entry_references"),
        QStringLiteral("table:dataset_versions"),
        QStringLiteral("table:import_runs"),
        QStringLiteral("table:licenses"),
    };
    return objects;
}

} // namespace BibleKit::BibleAcademicSQLiteSchema
