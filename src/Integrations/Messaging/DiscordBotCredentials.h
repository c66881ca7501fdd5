// A Discord bot as the user typed it: its application, its token and, optionally, the one
// server (guild) it is limited to.
#pragma once

#include <QString>
#include <optional>

struct DiscordBotCredentials {
    QString applicationID;
    QString botToken;
    std::optional<QString> guildID;

    bool operator==(const DiscordBotCredentials&) const = default;
};
