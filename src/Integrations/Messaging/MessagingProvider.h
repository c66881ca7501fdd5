// The messaging services a connection can be made with. The raw value is also the provider's
// JSON form and its identity.
#pragma once

#include "Integrations/ConnectedApps/ConnectedAppProvider.h"

#include <QString>
#include <array>
#include <optional>

enum class MessagingProvider { whatsappBusiness, discord };

inline constexpr std::array<MessagingProvider, 2> allMessagingProviders{
    MessagingProvider::whatsappBusiness, MessagingProvider::discord};

QString rawValue(MessagingProvider provider);
// None for any text but a raw value (compared exactly).
std::optional<MessagingProvider> messagingProviderFromRaw(const QString& raw);
// "WhatsApp Business" or "Discord".
QString displayName(MessagingProvider provider);
// The card provider of the "Apps conectados" page.
ConnectedAppProvider connectedAppProvider(MessagingProvider provider);
