/*
 * Translates messaging providers to and from their raw text and to their connected-app
 * counterparts.
 */
#include "Integrations/Messaging/MessagingProvider.h"

QString rawValue(MessagingProvider provider)
{
    // Whatever is not WhatsApp becomes Discord, so a third provider needs its own case here and in
    // connectedAppProvider.
    return provider == MessagingProvider::whatsappBusiness ? QStringLiteral("whatsappBusiness")
                                                           : QStringLiteral("discord");
}

std::optional<MessagingProvider> messagingProviderFromRaw(const QString& raw)
{
    // Searching through rawValue keeps both directions in step.
    for (const MessagingProvider provider : allMessagingProviders)
        if (raw == rawValue(provider))
            return provider;
    return std::nullopt;
}

QString displayName(MessagingProvider provider)
{
    // Calls the overload for ConnectedAppProvider, not itself.
    return displayName(connectedAppProvider(provider));
}

ConnectedAppProvider connectedAppProvider(MessagingProvider provider)
{
    return provider == MessagingProvider::whatsappBusiness ? ConnectedAppProvider::whatsappBusiness
                                                           : ConnectedAppProvider::discord;
}
