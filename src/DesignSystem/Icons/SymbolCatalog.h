// The one table from the symbol names that controls and screens use to the bundled icons
// (Tabler Icons, MIT). A name without an entry is drawn with the neutral fallback glyph.
#pragma once

#include <QStringList>
#include <optional>

namespace DesignSystem {

struct SymbolCatalog {
    SymbolCatalog() = delete;
    // The resource path of the icon for `symbolName`, or none when the name has no entry.
    static std::optional<QString> iconFile(const QString& symbolName);
    static QStringList symbolNames();
    // A dashed square: drawn for a name without an entry, so nothing is ever blank.
    static QString fallbackIconFile();
};

} // namespace DesignSystem
