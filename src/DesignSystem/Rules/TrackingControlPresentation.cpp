/*
 * Reduces the optional settings record to one tracking state, then words and colours it. make is
 * where the record is read; actionText and look work from the fields it filled in, so a
 * default-constructed value behaves like a missing record.
 */
#include "DesignSystem/Rules/TrackingControlPresentation.h"

#include "DesignSystem/Tokens/SemanticColor.h"

namespace DesignSystem {

TrackingControlPresentation
TrackingControlPresentation::make(const std::optional<TrackingSettings>& settings)
{
    if (!settings)
        return {};
    TrackingState state = TrackingState::paused;
    if (settings->privateModeEnabled)
        state = TrackingState::privateMode;
    else if (settings->trackingEnabled)
        state = TrackingState::active;
    // The raw flag is kept beside the state because private mode hides it: with both flags on, the
    // state is privateMode while actionText still offers to pause.
    return {state, settings->trackingEnabled, true};
}

QString TrackingControlPresentation::actionText() const
{
    // This test comes first because without a record isTrackingEnabled is false, which would
    // otherwise read as an offer to resume.
    if (!hasSettings)
        return QStringLiteral("Rastreamento indisponível");
    return isTrackingEnabled ? QStringLiteral("Pausar gravação")
                             : QStringLiteral("Retomar gravação");
}

TrackingStateLook TrackingControlPresentation::look() const
{
    switch (state) {
    case TrackingState::unavailable:
        // Leaves the switch for the shared return at the end, which also covers values outside the
        // enumerators.
        break;
    case TrackingState::active:
        // TrackingStateLook holds its colour by reference, so the object bound here has to outlive
        // every look made from it.
        return {QStringLiteral("Ativo"),       QStringLiteral("record.circle"),
                QStringLiteral("circle.fill"), 7,
                SemanticColor::success(),      QStringLiteral("Rastreamento ativado")};
    case TrackingState::paused:
        return {QStringLiteral("Pausado"),     QStringLiteral("pause.circle"),
                QStringLiteral("circle.fill"), 7,
                SemanticColor::warning(),      QStringLiteral("Rastreamento pausado")};
    case TrackingState::privateMode:
        return {QStringLiteral("Privado"),     QStringLiteral("lock"),
                QStringLiteral("circle.fill"), 7,
                SemanticColor::danger(),       QStringLiteral("Modo privado ativado")};
    }
    return {QStringLiteral("Preparando"), QStringLiteral("hourglass"),
            QStringLiteral("hourglass"),  8,
            SemanticColor::danger(),      QStringLiteral("Rastreamento indisponível")};
}

} // namespace DesignSystem
