// Trimming that keeps line breaks: Graph's texts lose only blanks at their ends.
#pragma once

#include <QString>

// `text` without blanks (the tab and the Unicode space separators) at either end.
QString blankTrimmed(QStringView text);
