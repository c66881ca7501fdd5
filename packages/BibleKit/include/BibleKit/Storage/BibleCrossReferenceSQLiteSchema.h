// The schema of the cross-reference pack: verse-to-verse relationships with community votes,
// with no books table and no key into the main corpus.
#pragma once

#include "BibleKit/Storage/BibleSQLiteMigration.h"

#include <QList>
#include <QSet>
#include <QStringList>

namespace BibleKit::BibleCrossReferenceSQLiteSchema {

inline constexpr qint64 currentVersion = 1;

const QStringList& createStatements();
const QList<BibleSQLiteMigration>& migrations();
const QSet<QString>& allowedNonInternalSchemaObjects();

} // namespace BibleKit::BibleCrossReferenceSQLiteSchema
