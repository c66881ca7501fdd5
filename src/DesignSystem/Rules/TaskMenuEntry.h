// One choice of a task field's menu, as the screens' logic builds it; the menu control that
// shows it is in Fields/.
#pragma once

#include "DesignSystem/Tokens/AdaptiveColor.h"

#include <QString>
#include <optional>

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

} // namespace DesignSystem
