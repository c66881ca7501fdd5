// What a connection card shows, derived from its values alone: its state (connected, lost,
// not connected), the badge, the outline, the status line, and which buttons it offers,
// enabled or disabled with the reason. Isolation disables every button with its refusal.
#pragma once

#include "Integrations/ConnectedApps/ConnectedAppCard.h"

#include <QList>

struct ConnectedAppCardButton {
    enum class Role { connect, disconnect, secondary };
    Role role = Role::connect;
    QString title;
    QString systemImage;
    bool isDestructive = false;
    bool isEnabled = true;
    QString disabledReason; // empty while enabled
    bool operator==(const ConnectedAppCardButton&) const = default;
};

struct ConnectedAppCardLook {
    enum class State { connected, lostConnection, notConnected };
    enum class Outline { warning, ink, quiet };

    static inline const QString connectedBadge = QStringLiteral("Conectado");
    static inline const QString lostBadge = QStringLiteral("Conexão perdida");
    static inline const QString connectedAtLabel = QStringLiteral("Conectado em");
    static inline const QString unrecordedDate = QStringLiteral("não registrado");
    static inline const QString issuePrefix = QStringLiteral("Problema de conexão: ");
    static inline const QString incompleteReason =
        QStringLiteral("Complete a configuração necessária para conectar");
    static inline const QString secondaryUnavailableReason =
        QStringLiteral("Esta ação exige uma conexão disponível");

    State state = State::notConnected;
    Outline outline = Outline::quiet;
    std::optional<QString> badge;
    // The line under the header: the issue of a lost connection, or the connection date.
    std::optional<QString> statusText;
    QString statusAccessibleName;
    QList<ConnectedAppCardButton> buttons;

    bool operator==(const ConnectedAppCardLook&) const = default;
    static ConnectedAppCardLook of(const ConnectedAppCard& card, bool isIsolated);
    // The date as the card writes it, or "não registrado".
    static QString connectedAtText(const std::optional<QDateTime>& connectedAt);
};
