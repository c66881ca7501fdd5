/*
 * Entries are turned into a native menu, and a native index back into an entry. The hidden title
 * item takes index 0, so the entry at position i sits at index i + 1, and both directions rely on
 * that.
 */
#include "DesignSystem/Fields/AppTaskMenuEntry.h"

#include "DesignSystem/Fields/MenuItemColorStyle.h"
#include "DesignSystem/Icons/SymbolCatalog.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Tokens/ColorScheme.h"

#include <QMenu>

namespace DesignSystem {

QMenu* AppTaskMenuSelection::makeMenu(const QString& title, const QList<AppTaskMenuEntry>& entries,
                                      const QString& selectedID, ColorScheme scheme,
                                      QWidget* parent)
{
    auto* menu = new QMenu(title, parent);
    auto* itemStyle = new MenuItemColorStyle;
    // QMenu does not take ownership of a style, so the menu is made its parent and deletes it.
    itemStyle->setParent(menu);
    menu->setStyle(itemStyle);
    QAction* titleItem = menu->addAction(title);
    titleItem->setVisible(false);
    titleItem->setEnabled(false);
    for (const AppTaskMenuEntry& entry : entries) {
        QAction* item = menu->addAction(entry.title.isEmpty() ? QStringLiteral(" ") : entry.title);
        item->setEnabled(!entry.disabledReason);
        item->setData(entry.accessibilityLabel.value_or(entry.title));
        if (entry.disabledReason) {
            item->setToolTip(*entry.disabledReason);
            item->setStatusTip(*entry.disabledReason);
        }
        item->setCheckable(true);
        item->setChecked(entry.id == selectedID);
        // Colours are resolved once, for the given scheme, so a menu built before a scheme change
        // keeps the old ones.
        if (entry.color)
            MenuItemColorStyle::setTitleColor(item, entry.color->resolve(scheme));
        // A name without an icon leaves the item without an image.
        if (entry.systemImage && SymbolCatalog::iconFile(*entry.systemImage)) {
            const QColor color = entry.imageColor ? entry.imageColor->resolve(scheme)
                                                  : menu->palette().color(QPalette::Text);
            item->setIcon(symbolIcon(*entry.systemImage, color, 2));
        }
    }
    // QMenu hides its items' tooltips by default, so without this the disabled reasons would not
    // appear on hover.
    menu->setToolTipsVisible(true);
    return menu;
}

std::optional<AppTaskMenuEntry>
AppTaskMenuSelection::entry(int nativeIndex, const QList<AppTaskMenuEntry>& entries, bool isEnabled)
{
    // With three entries, 1 to 3 are accepted and 3 gives entries[2]; 0, the title, and 4 give
    // nothing. An entry with a disabled reason is refused below as well.
    if (nativeIndex <= 0 || nativeIndex > entries.size() || !isEnabled)
        return std::nullopt;
    const AppTaskMenuEntry& found = entries[nativeIndex - 1];
    if (found.disabledReason)
        return std::nullopt;
    return found;
}

QString AppTaskMenuSelection::accessibilityValue(const QString& selectedID,
                                                 const QList<AppTaskMenuEntry>& entries)
{
    for (const AppTaskMenuEntry& entry : entries) {
        if (entry.id == selectedID)
            return entry.title.isEmpty() ? QStringLiteral("Não definido") : entry.title;
    }
    // An id that matches no entry reads the same as a chosen entry with an empty title.
    return QStringLiteral("Não definido");
}

} // namespace DesignSystem
