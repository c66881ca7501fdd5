// What one provider puts on the "Apps conectados" page: its cards and menu entries in each
// section, built from the page model's state with their actions bound to the model. The page
// lists the builders in its order; a provider that joins the page adds a builder.
#pragma once

#include "Integrations/ConnectedApps/ConnectedAppCard.h"
#include "Integrations/ConnectedApps/ConnectedAppMenuEntry.h"
#include "Integrations/ConnectedApps/ConnectedAppsSection.h"

#include <QList>

class ConnectedAppCardBuilder {
public:
    virtual ~ConnectedAppCardBuilder() = default;

    // None for a section the provider is not in, or while it has nothing connected there.
    virtual QList<ConnectedAppCard> cards(ConnectedAppsSection section) const = 0;
    virtual QList<ConnectedAppMenuEntry> menu(ConnectedAppsSection section) const = 0;
};
