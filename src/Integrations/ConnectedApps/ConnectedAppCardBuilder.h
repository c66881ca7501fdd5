// What one provider puts on the "Apps conectados" page: its cards and menu entries in each
// section, built from the page model's state with their actions bound to the model. The page
// lists the builders in its order; a provider that joins the page adds a builder.
#pragma once

#include "Integrations/ConnectedApps/ConnectedAppCard.h"
#include "Integrations/ConnectedApps/ConnectedAppMenuEntry.h"
#include "Integrations/ConnectedApps/ConnectedAppsSection.h"
#include "Integrations/ConnectedApps/DisconnectRequest.h"

#include <QFuture>
#include <QList>
#include <optional>

class ConnectedAppCardBuilder {
public:
    virtual ~ConnectedAppCardBuilder() = default;

    // None for a section the provider is not in, or while it has nothing connected there.
    virtual QList<ConnectedAppCard> cards(ConnectedAppsSection section) const = 0;
    virtual QList<ConnectedAppMenuEntry> menu(ConnectedAppsSection section) const = 0;
    // Runs a confirmed removal this provider answers for: true when the connection is gone;
    // none for a request of another provider.
    virtual std::optional<QFuture<bool>> disconnect(const DisconnectRequest&)
    {
        return std::nullopt;
    }
};
