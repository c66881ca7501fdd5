// The text of one verse in one translation.
#pragma once

#include "BibleKit/Domain/BibleReference.h"
#include "BibleKit/Domain/SourceProvenance.h"

#include <QList>

namespace BibleKit {

// Where one printed line of a verse begins (an index into its text) and how far the translation
// indents it (poetry's \q1 is 1, \q2 is 2; prose 0).
struct BibleVerseLine {
    qint64 start = 0;
    qint64 indent = 0;

    bool operator==(const BibleVerseLine&) const = default;

    static constexpr auto jsonFields()
    {
        return std::make_tuple(JsonField{"start", &BibleVerseLine::start},
                               JsonField{"indent", &BibleVerseLine::indent});
    }

    // "0:1 43:2", as the corpus keeps them; nothing for a text without such a list.
    static QString encoded(const QList<BibleVerseLine>& lines);
    static QList<BibleVerseLine> decoded(const QString& text);
};

struct BibleVerse {
    // One per translation and reference.
    QString id;
    BibleReference reference;
    QString text;
    QString translationID;
    QString languageCode;
    SourceProvenance provenance;
    // Read with the verse's chapter: the title the translation prints above it (a psalm's), and
    // its printed lines when it is set as poetry.
    std::optional<QString> title;
    std::optional<QList<BibleVerseLine>> lines;

    bool operator==(const BibleVerse&) const = default;

    static constexpr auto jsonFields()
    {
        return std::make_tuple(
            JsonField{"id", &BibleVerse::id}, JsonField{"reference", &BibleVerse::reference},
            JsonField{"text", &BibleVerse::text},
            JsonField{"translationID", &BibleVerse::translationID},
            JsonField{"languageCode", &BibleVerse::languageCode},
            JsonField{"provenance", &BibleVerse::provenance},
            JsonField{"title", &BibleVerse::title}, JsonField{"lines", &BibleVerse::lines});
    }
};

} // namespace BibleKit
