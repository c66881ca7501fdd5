// The tracking state that the status badge, the recording indicator and the menu-bar views
// show, with its words, symbols and colour, derived from the settings record.
#pragma once

#include "DesignSystem/Tokens/AdaptiveColor.h"

#include <QString>
#include <optional>

namespace DesignSystem {

// The two flags of the settings record that decide the state.
struct TrackingSettings {
    bool trackingEnabled = false;
    bool privateModeEnabled = false;
};

enum class TrackingState { unavailable, active, paused, privateMode };

struct TrackingStateLook {
    QString badgeText;
    QString badgeSymbol;
    QString indicatorSymbol;
    double indicatorSize;
    const AdaptiveColor& color;
    QString accessibilityLabel;
};

struct TrackingControlPresentation {
    TrackingState state = TrackingState::unavailable;
    bool isTrackingEnabled = false;
    bool hasSettings = false;

    // Private mode wins over tracking; no record is unavailable.
    static TrackingControlPresentation make(const std::optional<TrackingSettings>& settings);
    // "Rastreamento indisponível", "Pausar gravação" or "Retomar gravação".
    QString actionText() const;
    TrackingStateLook look() const;
};

} // namespace DesignSystem
