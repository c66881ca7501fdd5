// The running counts of one main corpus writer. A count rises only after its row's statement
// ran, and a row that replaces an earlier one counts again: these are writes, not rows.
#pragma once

#include "BibleKit/Json/JsonFields.h"

#include <QString>

#include <tuple>

namespace BibleKit {

struct BibleImportReport {
    qint64 translations = 0;
    qint64 translatedVerses = 0;
    qint64 originalVerses = 0;
    qint64 originalTokens = 0;
    qint64 lexiconEntries = 0;
    qint64 witnesses = 0;

    // Keys sorted, no white space: the text the import run stores.
    QString compactJson() const;

    bool operator==(const BibleImportReport&) const = default;

    static constexpr auto jsonFields()
    {
        using R = BibleImportReport;
        return std::make_tuple(JsonField{"translations", &R::translations},
                               JsonField{"translatedVerses", &R::translatedVerses},
                               JsonField{"originalVerses", &R::originalVerses},
                               JsonField{"originalTokens", &R::originalTokens},
                               JsonField{"lexiconEntries", &R::lexiconEntries},
                               JsonField{"witnesses", &R::witnesses});
    }
};

} // namespace BibleKit
