// One chapter of one translation, its verses in reading order: the unit the reader loads.
#pragma once

#include "BibleKit/Domain/BibleBook.h"
#include "BibleKit/Domain/BibleTranslation.h"
#include "BibleKit/Domain/BibleVerse.h"

#include <QList>

namespace BibleKit {

struct BibleChapter {
    BibleBook book;
    qint64 chapter = 0;
    BibleTranslation translation;
    // The store never makes a chapter without verses.
    QList<BibleVerse> verses;

    bool operator==(const BibleChapter&) const = default;

    static constexpr auto jsonFields()
    {
        return std::make_tuple(JsonField{"book", &BibleChapter::book},
                               JsonField{"chapter", &BibleChapter::chapter},
                               JsonField{"translation", &BibleChapter::translation},
                               JsonField{"verses", &BibleChapter::verses});
    }
};

} // namespace BibleKit
