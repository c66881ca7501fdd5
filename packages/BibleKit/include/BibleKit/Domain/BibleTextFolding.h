// The one folding that book names and search queries go through before they are compared.
#pragma once

#include <QString>

namespace BibleKit::BibleTextFolding {

// Lower case without diacritics, as Brazilian Portuguese folding gives it: decomposed, the
// combining marks dropped, lower-cased.
QString folded(const QString& text);

} // namespace BibleKit::BibleTextFolding
