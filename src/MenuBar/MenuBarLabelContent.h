// What the status-bar label shows: today's tracked time as a clock, the tracking state as a
// coloured dot with its words, and the mode (recording or private) as a symbol, plus the one
// sentence assistive technologies read for all of it.
#pragma once

#include "DesignSystem/Rules/TrackingControlPresentation.h"
#include "DesignSystem/Tokens/AdaptiveColor.h"

#include <QString>
#include <optional>

struct MenuBarLabelContent {
    static constexpr const char* accessibilityLabel = "Orv-Velmo";

    DesignSystem::TrackingState state = DesignSystem::TrackingState::unavailable;
    DesignSystem::AdaptiveColor dotColor;
    // "HH:MM:SS" of today's seconds, never below 00:00:00; the hours are not capped.
    QString title;
    QString modeSymbol;
    QString stateText;
    QString modeText;
    // "1h 2m hoje, Rastreamento ativado, modo rastrear".
    QString accessibilityValue;

    static MenuBarLabelContent make(qint64 todaysSeconds,
                                    const std::optional<DesignSystem::TrackingSettings>& settings);
    static QString clockText(qint64 seconds);

    bool operator==(const MenuBarLabelContent&) const = default;
};
