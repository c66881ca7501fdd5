// The rules that build a task field's menu from its entries and map a chosen menu item back to
// its entry. Item 0 of the menu is its hidden title; the entries sit at items 1 to n.
#pragma once

#include "DesignSystem/Rules/TaskMenuEntry.h"

class QMenu;
class QWidget;

namespace DesignSystem {

struct AppTaskMenuSelection {
    AppTaskMenuSelection() = delete;
    // A new menu; `scheme` resolves the entries' colours.
    static QMenu* makeMenu(const QString& title, const QList<AppTaskMenuEntry>& entries,
                           const QString& selectedID, ColorScheme scheme, QWidget* parent);
    static std::optional<AppTaskMenuEntry>
    entry(int nativeIndex, const QList<AppTaskMenuEntry>& entries, bool isEnabled);
    // The chosen entry's title, or "Não definido" when none matches or its title is empty.
    static QString accessibilityValue(const QString& selectedID,
                                      const QList<AppTaskMenuEntry>& entries);
};

} // namespace DesignSystem
