// The counts of one academic pack build: entries and passage links written, and entries per
// dataset version; the pack's manifest declares them as the counts its validator expects.
#pragma once

#include "BibleKit/Json/JsonFields.h"

#include <QMap>
#include <QString>

#include <tuple>

namespace BibleKit {

struct BibleAcademicImportReport {
    qint64 importedEntries = 0;
    qint64 importedReferenceLinks = 0;
    // Keyed by dataset version id.
    QMap<QString, qint64> entriesByDataset;

    // Keys sorted, no white space.
    QString compactJson() const;

    bool operator==(const BibleAcademicImportReport&) const = default;

    static constexpr auto jsonFields()
    {
        using R = BibleAcademicImportReport;
        return std::make_tuple(JsonField{"importedEntries", &R::importedEntries},
                               JsonField{"importedReferenceLinks", &R::importedReferenceLinks},
                               JsonField{"entriesByDataset", &R::entriesByDataset});
    }
};

} // namespace BibleKit
