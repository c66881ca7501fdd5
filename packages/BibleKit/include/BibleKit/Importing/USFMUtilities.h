// Stateless text functions of the USFM importers: splitting a marker line, pulling footnotes out
// of verse text, stripping markup, the search form of a word, and short content-hash identifier
// components.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <utility>

namespace BibleKit::USFMUtilities {

// The first 20 lower-case hexadecimal digits of the SHA-256 of the text's UTF-8 bytes.
QString stableComponent(const QString& text);
// "\v 1 No princípio" gives ("v", "1 No princípio"); only the one white-space character after
// the marker is taken off the payload. Nothing for a line that is not a marker line.
std::optional<std::pair<QString, QString>> markerAndPayload(QStringView line);
// Composed, lower-cased, punctuation and white space taken off both ends.
QString normalizedWord(const QString& word);
// The texts between each start and the next end, in order; blocks do not nest.
QStringList blockContents(const QString& text, const QString& start, const QString& end);
// The cleaned, non-empty "\f … \f*" footnotes of the text.
QStringList footnotes(const QString& text);
// Plain text: footnotes and cross references removed, attributed words unwrapped, markers
// replaced by spaces, single spaces.
QString cleanText(const QString& text);

} // namespace BibleKit::USFMUtilities
