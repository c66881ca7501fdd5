// User-perceived characters (extended grapheme clusters) of a text: what the study budgets count
// and where the transliteration reads a letter with all its marks.
#pragma once

#include <QList>
#include <QString>

namespace BibleKit::GraphemeText {

QList<QString> characters(const QString& text);
qsizetype count(const QString& text);
// The first `length` characters.
QString prefix(const QString& text, qsizetype length);

} // namespace BibleKit::GraphemeText
