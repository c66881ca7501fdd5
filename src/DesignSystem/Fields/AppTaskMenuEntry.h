// One choice of a task field's menu, and the rules that build the menu from the entries and map
// a chosen menu item back to its entry. Item 0 of the menu is its hidden title; the entries sit
// at items 1 to n.
#pragma once

#include "DesignSystem/Tokens/AdaptiveColor.h"

#include <QString>
#include <optional>

class QMenu;
class QWidget;

namespace DesignSystem {

struct AppTaskMenuEntry {
    QString id;
    QString title;
    std::optional<QString> accessibilityLabel;
    // When present, the entry is disabled, for this reason.
    std::optional<QString> disabledReason;
    std::optional<AdaptiveColor> color;
    std::optional<QString> systemImage;
    std::optional<AdaptiveColor> imageColor;

    bool operator==(const AppTaskMenuEntry&) const = default;
};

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
