// The schema of the academic pack: academic entries with their passage spans and the record of
// the one build that wrote the pack.
#pragma once

#include "BibleKit/Storage/BibleSQLiteMigration.h"

#include <QList>
#include <QSet>
#include <QStringList>

namespace BibleKit::BibleAcademicSQLiteSchema {

inline constexpr qint64 currentVersion = 1;

const QStringList& createStatements();
const QList<BibleSQLiteMigration>& migrations();
const QSet<QString>& allowedNonInternalSchemaObjects();

} // namespace BibleKit::BibleAcademicSQLiteSchema
