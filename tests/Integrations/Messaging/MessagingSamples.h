// What the messaging tests share: the providers' paths, and connections they store: one WhatsApp
// Business number and one Discord bot of a fixed owner, made at fixed instants.
#pragma once

#include "Integrations/Messaging/MessagingConnection.h"

#include <QTimeZone>

namespace MessagingSamples {

// The paths the local server answers as the Graph API and the Discord API.
inline const QByteArray phonePath = "/v23.0/106540352242922";
inline const QByteArray numbersPath = "/v23.0/102290129340398/phone_numbers";
inline const QByteArray mePath = "/api/v10/users/@me";
inline const QByteArray applicationPath = "/api/v10/oauth2/applications/@me";

inline const QString ownerKey = QStringLiteral("messaging.profile.activeOwnerID");
inline const QUuid owner{QStringLiteral("0F1E2D3C-4B5A-6C7D-8E9F-A0B1C2D3E4F5")};

inline MessagingConnection whatsApp(const QUuid& id = QUuid::createUuid())
{
    return {id,
            owner,
            MessagingProvider::whatsappBusiness,
            QStringLiteral("Atendimento"),
            QStringLiteral("106540352242922"),
            QDateTime(QDate(2001, 1, 1), QTime(0, 1), QTimeZone::utc()),
            WhatsAppBusinessCredentials{QStringLiteral("102290129340398"),
                                        QStringLiteral("106540352242922"),
                                        QStringLiteral("EAAG-segredo-whatsapp")},
            {}};
}

inline MessagingConnection discord(const std::optional<QString>& guild = std::nullopt)
{
    return {QUuid::createUuid(),
            owner,
            MessagingProvider::discord,
            QStringLiteral("Equipe"),
            QStringLiteral("1100223344556677"),
            QDateTime(QDate(2026, 5, 4), QTime(9, 0, 0, 250), QTimeZone::utc()),
            DiscordBotCredentials{QStringLiteral("998877665544332211"),
                                  QStringLiteral("MTA-segredo-discord"), guild},
            {}};
}

} // namespace MessagingSamples
