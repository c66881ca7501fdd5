// The English names and abbreviations of the 66 books, by the canon's book id, and the book
// picker's label: English while an English translation is read, Portuguese otherwise.
#pragma once

#include "BibleKit/Domain/BibleBook.h"
#include "BibleKit/Domain/BibleTranslation.h"

#include <QHash>
#include <QString>

#include <optional>

struct BibleEnglishBookLabel {
    QString name;
    QString abbreviation;

    bool operator==(const BibleEnglishBookLabel&) const = default;
};

namespace BibleEnglishBookLabels {

// Built once on first use.
const QHash<QString, BibleEnglishBookLabel>& all();
// "Genesis (Gen)" for an English translation (its language code begins with "en" in any
// case) and a book in the table; else the Portuguese "Gênesis (Gn)".
QString bookPickerLabel(const BibleKit::BibleBook& book,
                        const std::optional<BibleKit::BibleTranslation>& selectedTranslation);

} // namespace BibleEnglishBookLabels
