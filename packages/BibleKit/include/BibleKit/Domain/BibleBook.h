// One book of the canon: its USFM code, Portuguese names, testament, order and chapter count.
#pragma once

#include "BibleKit/Json/JsonFields.h"

#include <QString>

namespace BibleKit {

struct BibleBook {
    QString id;
    // Without diacritics ("Exodo", "Joao").
    QString name;
    // Not unique: "Jo" is both JOB and JHN.
    QString shortName;
    // "OT" or "NT".
    QString testament;
    qint64 canonOrder = 0;
    qint64 chapterCount = 0;

    bool operator==(const BibleBook&) const = default;

    static constexpr auto jsonFields()
    {
        return std::make_tuple(JsonField{"id", &BibleBook::id}, JsonField{"name", &BibleBook::name},
                               JsonField{"shortName", &BibleBook::shortName},
                               JsonField{"testament", &BibleBook::testament},
                               JsonField{"canonOrder", &BibleBook::canonOrder},
                               JsonField{"chapterCount", &BibleBook::chapterCount});
    }
};

} // namespace BibleKit
