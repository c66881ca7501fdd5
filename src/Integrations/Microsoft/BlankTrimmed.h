// Trimming that keeps line breaks: texts from Graph, mail headers and Markdown lines lose only
// blanks at their ends.
#pragma once

#include <QString>

// `text` without blanks (the tab and the Unicode space separators) at either end.
QString blankTrimmed(QStringView text);
// `text` without spaces and tabs at either end; other blanks, such as a no-break space, stay.
QString spaceAndTabTrimmed(QStringView text);
