// Lengths as the user sees them: the limits on what goes to the model and on what comes back
// count user-perceived characters (extended grapheme clusters), so «é» written as «e» plus a
// combining accent, or a flag emoji, counts once.
#pragma once

#include <QString>
#include <QStringView>

namespace Assistant {

qsizetype characterCount(QStringView text);

// The first `limit` user-perceived characters of `text`; a shorter text comes back whole.
QString leadingCharacters(const QString& text, qsizetype limit);

} // namespace Assistant
