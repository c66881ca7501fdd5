// One connection as the "Apps conectados" page shows it: the texts, the connection facts and
// up to three actions the page hands over, rebuilt from the page's state on every change.
// The card keeps nothing and does nothing itself; `ConnectedAppCardLook` decides how it looks.
#pragma once

#include "Integrations/ConnectedApps/ConnectedAppProvider.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

struct ConnectedAppCard {
    ConnectedAppProvider provider = ConnectedAppProvider::google;
    QString title;
    QString detail;
    std::optional<QDateTime> connectedAt;
    bool isConnected = false;
    // A lost connection, or why connecting is not possible.
    std::optional<QString> connectionIssue;
    QString connectTitle = QStringLiteral("Conectar");
    QString connectSystemImage = QStringLiteral("arrow.up.right.square");
    std::function<void()> connectAction;
    std::function<void()> disconnectAction;
    bool isConnectEnabled = true;
    std::optional<QString> secondaryActionTitle;
    QString secondaryActionSystemImage = QStringLiteral("checkmark.circle");
    std::function<void()> secondaryAction;
    bool isSecondaryActionEnabled = true;
};
