/*
 * Maps each feature to its stored text and its Portuguese page title, and reads the stored text
 * back by an exact, case-sensitive comparison.
 */
#include "Integrations/Connections/ConnectedAppFeature.h"

QString rawValue(ConnectedAppFeature feature)
{
    // Any value but `email` falls to "calendar", so a third case would need its own branch.
    return feature == ConnectedAppFeature::email ? QStringLiteral("email")
                                                 : QStringLiteral("calendar");
}

std::optional<ConnectedAppFeature> connectedAppFeatureFromRaw(const QString& raw)
{
    if (raw == QLatin1String("email"))
        return ConnectedAppFeature::email;
    if (raw == QLatin1String("calendar"))
        return ConnectedAppFeature::calendar;
    return std::nullopt;
}

QString featureTitle(ConnectedAppFeature feature)
{
    return feature == ConnectedAppFeature::email ? QStringLiteral("E-mail")
                                                 : QStringLiteral("Reuniões e Eventos");
}
