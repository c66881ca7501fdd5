// The Hebrew Bible's verse map: which WLC verses sit elsewhere in the target (KJV)
// versification, and whether the whole verse moves ("full") or only part of it.
#pragma once

#include "BibleKit/BibleResult.h"
#include "BibleKit/Domain/BibleReference.h"

#include <QHash>
#include <QString>

namespace BibleKit {

struct OSHBVerseMapping {
    BibleReference target;
    // The map's type of the entry; "unknown" when it gives none.
    QString kind;

    bool operator==(const OSHBVerseMapping&) const = default;
};

namespace OSHBVerseMap {

// Keyed by the WLC verse id exactly as the map writes it, half-verse marks ("Ps.13.6!a")
// included; of two entries with one key the later wins. Entries without a WLC id or a readable
// target are skipped; a target's half-verse mark is dropped.
BibleResult<QHash<QString, OSHBVerseMapping>> load(const QString& path);

} // namespace OSHBVerseMap

} // namespace BibleKit
