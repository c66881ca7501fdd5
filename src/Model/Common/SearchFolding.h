// The text forms that searches compare: letter case, accents and character widths folded
// away, so "Reuniões" and "REUNIOES" meet. ICU does the decomposition and the case folding,
// which for pt_BR are those of the root locale.
#pragma once

#include <QString>

namespace SearchFolding {

// Case, diacritics and width folded; nothing else changes.
QString folded(const QString& text);

// folded(), trimmed at both ends, each run of white space made one blank.
QString normalized(const QString& text);

} // namespace SearchFolding
