// One verse position: book code, chapter, verse and an optional subverse. Corpus rows, notes and
// highlights key references by their stable identifier, labels use the compact label.
#pragma once

#include "BibleKit/Json/JsonFields.h"

#include <QString>

#include <optional>

namespace BibleKit {

struct BibleReference {
    QString bookID;
    qint64 chapter = 0;
    qint64 verse = 0;
    std::optional<QString> subverse;

    BibleReference() = default;
    // Upper-cases the book code (locale-independently); the rest is stored unchanged.
    BibleReference(const QString& bookID, qint64 chapter, qint64 verse,
                   std::optional<QString> subverse = std::nullopt);

    // "GEN.1.1", or "GEN.1.1.a" with a subverse (an empty one still takes its place).
    QString stableID() const;
    QString id() const { return stableID(); }
    // "GEN 1:1", "GEN 1:1a"; for display, never parsed back.
    QString compactLabel() const;

    // A typed or imported reference ("Gn 1:1", "1 Co 13:4", "João 3:16"); no reference when
    // the text has fewer than three pieces or its last two are not whole decimal integers.
    // The book text folds through the canon's aliases but is not checked against the canon.
    static std::optional<BibleReference> parse(const QString& text);

    bool operator==(const BibleReference&) const = default;

    static constexpr auto jsonFields()
    {
        return std::make_tuple(JsonField{"bookID", &BibleReference::bookID},
                               JsonField{"chapter", &BibleReference::chapter},
                               JsonField{"verse", &BibleReference::verse},
                               JsonField{"subverse", &BibleReference::subverse});
    }
};

} // namespace BibleKit
