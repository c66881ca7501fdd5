/*
 * Defines the cross-reference database: its table and index statements, the migration that applies
 * them as version 1, and the names a pack may contain. Each list is a static local, built on the
 * first call and handed out by reference. A new table or index must be added to the allowed names
 * as well as to the statements, or the installer's allowlist will not cover it.
 */
#include "BibleKit/Storage/BibleCrossReferenceSQLiteSchema.h"

#include "BibleKit/Storage/BibleSQLiteSchema.h"

namespace BibleKit::BibleCrossReferenceSQLiteSchema {

const QStringList& createStatements()
{
    // In SQLite a CHECK that yields NULL passes, so target_end_chapter > 0 accepts a missing end;
    // the last CHECK then makes the three end columns all null or all set. votes has no lower
    // bound because negative totals are valid. The source index ends in votes DESC, so the rows of
    // one verse can be read highest vote first.
    static const QStringList statements = {
        BibleSQLiteSchema::licensesStatement(),
        BibleSQLiteSchema::datasetVersionsStatement(),
        QStringLiteral(R"(CREATE TABLE IF NOT EXISTS cross_references (
    cross_reference_id TEXT PRIMARY KEY,
    source_book_id TEXT NOT NULL,
    source_chapter INTEGER NOT NULL CHECK (source_chapter > 0),
    source_verse INTEGER NOT NULL CHECK (source_verse > 0),
    target_start_book_id TEXT NOT NULL,
    target_start_chapter INTEGER NOT NULL CHECK (target_start_chapter > 0),
    target_start_verse INTEGER NOT NULL CHECK (target_start_verse > 0),
    target_end_book_id TEXT,
    target_end_chapter INTEGER CHECK (target_end_chapter > 0),
    target_end_verse INTEGER CHECK (target_end_verse > 0),
    votes INTEGER NOT NULL,
    dataset_version_id TEXT NOT NULL REFERENCES dataset_versions(dataset_version_id),
    CHECK ((target_end_book_id IS NULL AND target_end_chapter IS NULL AND target_end_verse IS NULL)
        OR (target_end_book_id IS NOT NULL AND target_end_chapter IS NOT NULL
            AND target_end_verse IS NOT NULL))
) STRICT;)"),
        QStringLiteral(R"(CREATE TABLE IF NOT EXISTS import_runs (
    import_run_id TEXT PRIMARY KEY,
    pack_version TEXT NOT NULL,
    started_at REAL NOT NULL,
    completed_at REAL,
    status TEXT NOT NULL,
    imported_relationships INTEGER NOT NULL DEFAULT 0
) STRICT;)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS idx_cross_references_source ON "
                       "cross_references(source_book_id, source_chapter, source_verse, votes "
                       "DESC);"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS idx_cross_references_target ON "
                       "cross_references(target_start_book_id, target_start_chapter, "
                       "target_start_verse);"),
    };
    return statements;
}

const QList<BibleSQLiteMigration>& migrations()
{
    static const QList<BibleSQLiteMigration> list = {{1, createStatements()}};
    return list;
}

const QSet<QString>& allowedNonInternalSchemaObjects()
{
    // Each name is the object type, a colon and the object's name. The automatic indexes behind
    // the TEXT primary keys are internal to SQLite and are not listed.
    static const QSet<QString> objects = {
        QStringLiteral("index:idx_cross_references_source"),
        QStringLiteral("index:idx_cross_references_target"),
        QStringLiteral("table:cross_references"),
        QStringLiteral("table:dataset_versions"),
        QStringLiteral("table:import_runs"),
        QStringLiteral("table:licenses"),
    };
    return objects;
}

} // namespace BibleKit::BibleCrossReferenceSQLiteSchema
