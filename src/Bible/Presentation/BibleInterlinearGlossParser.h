// The word-by-word English glosses of a verse's MACULA syntax record, matched to the verse's
// original words for the interlinear line: the record's segments (" | " between words, "; "
// between fields, "lema " and "glosa " fields), and a left-to-right alignment on letters alone
// that lets one word span several segments and skips at most three.
#pragma once

#include "BibleKit/Domain/OriginalToken.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace BibleInterlinearGlossParser {

struct Segment {
    QString surface;
    std::optional<QString> lemma;
    std::optional<QString> gloss;

    bool operator==(const Segment&) const = default;
};

QList<Segment> segments(const QString& maculaContent);
// Case and diacritics folded, then only the letters that are not combining marks.
QString skeleton(const QString& text);
// Token id to its gloss text; words without a match have no entry.
QHash<QString, QString> contextualGlosses(const QList<BibleKit::OriginalToken>& tokens,
                                          const QString& maculaContent);

} // namespace BibleInterlinearGlossParser
