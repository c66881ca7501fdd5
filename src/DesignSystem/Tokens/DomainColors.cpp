/*
 * Chooses colours from the state of what is drawn: selection, routine ID, marker tone or time
 * left. Card fills and most marker fills go through blended(), which mixes a colour into a
 * background in advance, so the result is opaque and does not depend on what lies beneath. Some
 * functions return adaptive colours to be resolved later, while the routine card ones take the
 * scheme and return a final QColor.
 */
#include "DesignSystem/Tokens/DomainColors.h"

#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <cmath>

namespace DesignSystem {

unsigned int TaskCardSurfaceColor::blended(unsigned int color, unsigned int background,
                                           double amount)
{
    unsigned int result = 0;
    for (int shift : {16, 8, 0}) {
        const double top = (color >> shift) & 0xFF;
        const double bottom = (background >> shift) & 0xFF;
        // Red of 0x5697F8 over 0xF5F5F7 at 0.27: 0.27 × 86 + 0.73 × 245 = 202.07, stored as 202
        // (0xCA).
        const auto channel =
            static_cast<unsigned int>(std::round(amount * top + (1 - amount) * bottom));
        result |= (channel & 0xFF) << shift;
    }
    return result;
}

AdaptiveColor TaskCardSurfaceColor::wash(unsigned int light, unsigned int dark, bool isSelected)
{
    // An amount of 1.0 cancels the background and leaves the pure colour. Unselected, the dark
    // appearance takes a larger share of the colour than the light one, 0.35 against 0.27.
    return AdaptiveColor::adaptive(blended(light, 0xF5F5F7, isSelected ? 1.0 : 0.27),
                                   blended(dark, 0x2A2A2E, isSelected ? 1.0 : 0.35));
}

const AdaptiveColor& TaskCardSurfaceColor::selectedForeground()
{
    static const AdaptiveColor token = BrandColor::bone();
    return token;
}

const AdaptiveColor& TaskCardSurfaceColor::selectionShadow()
{
    // Black in light but white in dark, where a black shadow would hardly show against the
    // surface.
    static const AdaptiveColor token{QColor::fromRgbF(0, 0, 0, 0.32f),
                                     QColor::fromRgbF(1, 1, 1, 0.28f)};
    return token;
}

const AdaptiveColor& TaskCardSurfaceColor::overlapShadow()
{
    static const AdaptiveColor token{QColor::fromRgbF(0, 0, 0, 0.28f),
                                     QColor::fromRgbF(1, 1, 1, 0.22f)};
    return token;
}

static bool isSpiritual(const std::optional<QString>& routineID)
{
    // The comparison is case-sensitive, and an empty optional equals neither string, so a routine
    // without an ID counts as an ordinary one.
    return routineID == QStringLiteral("pray") || routineID == QStringLiteral("bible");
}

QColor RoutineCardSurfaceColor::fill(const std::optional<QString>& routineID, bool isSelected,
                                     ColorScheme scheme)
{
    const unsigned int base = isSpiritual(routineID) ? 0xE5BA3D : 0xC49A65;
    const unsigned int background = scheme == ColorScheme::dark ? 0x222222 : 0xF5F5F7;
    return hexColor(TaskCardSurfaceColor::blended(base, background, isSelected ? 1.0 : 0.42));
}

QColor RoutineCardSurfaceColor::foreground(bool isSelected, ColorScheme scheme)
{
    // A selected card is filled with its full base colour in either scheme, so the dark text
    // serves it in both; the pale text is for an unselected card in dark, whose fill is blended
    // towards 0x222222.
    if (isSelected || scheme == ColorScheme::light)
        return hexColor(0x35250E);
    return hexColor(0xFFE7A8);
}

QColor RoutineCardSurfaceColor::badgeTint(const std::optional<QString>& routineID,
                                          ColorScheme scheme)
{
    if (scheme == ColorScheme::dark)
        return hexColor(isSpiritual(routineID) ? 0xE8C583 : 0xC49A65);
    return hexColor(isSpiritual(routineID) ? 0x8D671F : 0x79552E);
}

const AdaptiveColor& TaskFieldColor::background()
{
    static const AdaptiveColor token = AdaptiveColor::adaptive(0xECECEC, 0x303030);
    return token;
}

AccentGradient timelineMarkerFill(TimelineMarkerTone tone)
{
    switch (tone) {
    case TimelineMarkerTone::task:
        // The stops swap their values between the appearances, with the same numbers as
        // BrandAccent::gradient(), here washed onto the card background.
        return {TaskCardSurfaceColor::wash(0x5697F8, 0x3478F6, false),
                TaskCardSurfaceColor::wash(0x3478F6, 0x5697F8, false)};
    case TimelineMarkerTone::meeting: {
        const AdaptiveColor wash = TaskCardSurfaceColor::wash(0x18766F, 0x62D7CC, false);
        return {wash, wash};
    }
    // Both routine tones share one gold, unlike routine cards, which tell the spiritual ones
    // apart.
    case TimelineMarkerTone::routine:
    case TimelineMarkerTone::spiritualRoutine: {
        const AdaptiveColor gold = AdaptiveColor::adaptive(0xDDB95F, 0x684C22);
        return {gold, gold};
    }
    }
    // Only a value outside the enum gets here; it draws nothing, since default colours are
    // transparent.
    return {AdaptiveColor(), AdaptiveColor()};
}

AdaptiveColor timelineMarkerForeground(TimelineMarkerTone tone)
{
    switch (tone) {
    case TimelineMarkerTone::task:
        return SystemColor::primaryLabel();
    case TimelineMarkerTone::meeting:
        return AdaptiveColor::adaptive(0x123E3A, 0xD5F5F0);
    case TimelineMarkerTone::routine:
    case TimelineMarkerTone::spiritualRoutine:
        return AdaptiveColor::adaptive(0x4A3411, 0xFFE7A8);
    }
    return SystemColor::primaryLabel();
}

QColor timelineMarkerForeground(TimelineMarkerTone tone, ColorScheme scheme)
{
    return timelineMarkerForeground(tone).resolve(scheme);
}

const AdaptiveColor& TimelineIndicatorColor::currentTime()
{
    static const AdaptiveColor token = AdaptiveColor::adaptive(0xD85F45, 0xE98269);
    return token;
}

const AdaptiveColor& TimelineChromeColor::edgeAndGuide()
{
    static const AdaptiveColor token = SystemColor::secondaryLabel();
    return token;
}

const AdaptiveColor& DeadlineTint::overdue()
{
    static const AdaptiveColor token = SemanticColor::dangerStrong();
    return token;
}

const AdaptiveColor& DeadlineTint::critical()
{
    static const AdaptiveColor token = SemanticColor::danger();
    return token;
}

std::optional<AdaptiveColor> DeadlineTint::color(const QDateTime& deadline, const QDateTime& now)
{
    // Kept as a fraction so the limits are exact: 30 seconds past the deadline is -0.5 and already
    // overdue, and 14.5 minutes left is a warning, no longer critical. An invalid date on either
    // side makes msecsTo() return 0, which reads as critical.
    const double minutesLeft = now.msecsTo(deadline) / 1000.0 / 60.0;
    if (minutesLeft < 0)
        return overdue();
    // The tests run from least time to most, each relying on the ones before it having returned.
    if (minutesLeft <= 14)
        return critical();
    if (minutesLeft <= 59)
        return SemanticColor::warning();
    return std::nullopt;
}

} // namespace DesignSystem
