// The translations enabled for reading and comparison, kept as ids joined by "," in catalogue
// order ("bible.selectedTranslationIDs.v2"): never empty while a translation is available,
// with a one-time migration from the older list ("bible.enabledTranslationIDs").
#pragma once

#include <QStringList>

namespace BibleTranslationPreferences {

inline const QString defaultTranslationID = QStringLiteral("porbrbsl");

QStringList enabledIDs(const QString& raw, const QStringList& available);
QString toggled(const QString& id, const QString& raw, const QStringList& available);
QString migratedRaw(const QString& legacyRaw, const QStringList& available);

} // namespace BibleTranslationPreferences
