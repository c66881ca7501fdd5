// The credentials of one messaging connection: a WhatsApp Business number or a Discord bot.
#pragma once

#include "Integrations/Messaging/DiscordBotCredentials.h"
#include "Integrations/Messaging/WhatsAppBusinessCredentials.h"

#include <variant>

using MessagingCredentials = std::variant<WhatsAppBusinessCredentials, DiscordBotCredentials>;
