// Trimming by a rule of the caller's: mail headers, addresses and names each lose other
// characters at their ends.
#pragma once

#include <QString>
#include <QStringView>

namespace Platform {

// `text` without the characters `isTrimmed` accepts at either end.
template <typename Trimmed> QString edgeTrimmed(QStringView text, Trimmed isTrimmed)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isTrimmed(text[first]))
        ++first;
    while (last > first && isTrimmed(text[last - 1]))
        --last;
    return text.sliced(first, last - first).toString();
}

} // namespace Platform
