// The schema of the main corpus database (and of each optional translation database): strict
// tables keyed by text, the verses' full-text index kept in step by triggers, and the closed set
// of objects a corpus may hold.
#pragma once

#include "BibleKit/Storage/BibleSQLiteMigration.h"

#include <QList>
#include <QSet>
#include <QStringList>

namespace BibleKit::BibleSQLiteSchema {

inline constexpr qint64 currentVersion = 1;

// The mapping kind of an original verse that is the title above the verse it maps onto (the
// WLC's psalm titles): its words are not the verse's own, so the verse's words leave them out.
inline constexpr char psalmTitleMappingKind[] = "psalm-title";

const QStringList& createStatements();
const QList<BibleSQLiteMigration>& migrations();
// "type:name" of every object whose name does not begin with "sqlite_".
const QSet<QString>& allowedNonInternalSchemaObjects();
// Tables of personal data a corpus must never hold (none is an allowed object either).
const QStringList& forbiddenPersonalTables();

// The two tables every corpus database declares identically.
QString licensesStatement();
QString datasetVersionsStatement();

} // namespace BibleKit::BibleSQLiteSchema
