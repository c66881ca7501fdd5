// A Hebrew Bible lemma as OSHB writes it: prefix letters, each followed by "/", then a Strong
// number with, after one space, a homonym letter, and "+" for one word of a name of several;
// or a last prefix letter alone ("b/7225", "c/d/776", "1254 a", "1007+", "c/l").
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace BibleKit {

struct OSHBLemmaCode {
    // The prefix letters in order: the prepositions, the conjunction, the article, the
    // interrogative and the relative.
    QStringList prefixes;
    // None for a code of prefix letters alone.
    std::optional<int> strongNumber;
    // Lower case, as the code writes it.
    std::optional<QChar> homonym;
    bool isNamePart = false;

    // None for any other text; the code is trimmed first.
    static std::optional<OSHBLemmaCode> parse(const QString& code);
    // The lexicon's entry for a prefix letter ("H9003" for "b").
    static QString prefixEntry(const QString& letter);
    // "H" and the Strong number in four digits ("H0776"); empty without a number.
    QString strongKey() const;
};

} // namespace BibleKit
