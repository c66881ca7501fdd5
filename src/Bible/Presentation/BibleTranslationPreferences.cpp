/*
 * Reads a stored string of ids against the available catalogue and builds the string to store
 * next. Each public function goes through namedAvailable, which leaves out unknown ids and
 * duplicates; storing the result is the caller's part.
 */
#include "Bible/Presentation/BibleTranslationPreferences.h"

namespace BibleTranslationPreferences {

namespace {

// The available ids, in catalogue order, that the stored pieces name.
QStringList namedAvailable(const QString& raw, const QStringList& available)
{
    const QStringList pieces = raw.split(u',', Qt::SkipEmptyParts);
    QStringList named;
    // Walking the catalogue instead of the pieces fixes the order: "c,x,a" against a, b, c gives
    // a, c.
    for (const QString& id : available)
        if (pieces.contains(id) && !named.contains(id))
            named.append(id);
    return named;
}

} // namespace

QStringList enabledIDs(const QString& raw, const QStringList& available)
{
    const QStringList enabled = namedAvailable(raw, available);
    if (!enabled.isEmpty())
        return enabled;
    if (available.contains(defaultTranslationID))
        return {defaultTranslationID};
    if (!available.isEmpty())
        return {available.first()};
    return {};
}

QString toggled(const QString& id, const QString& raw, const QStringList& available)
{
    QStringList enabled = enabledIDs(raw, available);
    if (enabled.contains(id)) {
        // The last enabled id cannot be switched off; raw comes back untouched, even when that id
        // was only the fallback.
        if (enabled.size() == 1)
            return raw;
        enabled.removeAll(id);
    } else if (available.contains(id)) {
        enabled.append(id);
    }
    // An appended id moves to its catalogue place here: "c,a" becomes "a,c".
    return namedAvailable(enabled.join(u','), available).join(u',');
}

QString migratedRaw(const QString& legacyRaw, const QStringList& available)
{
    const QStringList kept = namedAvailable(legacyRaw, available);
    // A legacy list naming nothing available enables the whole catalogue.
    return (kept.isEmpty() ? available : kept).join(u',');
}

} // namespace BibleTranslationPreferences
