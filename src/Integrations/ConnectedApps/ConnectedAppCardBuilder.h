// What one provider puts on the "Apps conectados" page: its cards and menu entries in each
// section, built from the page model's state with their actions bound to the model, and what
// the page asks of the provider alone: the account its disconnect sheet names, the removal of a
// connection and the health checks of what is connected. The page lists the builders in its
// order and never names a provider; a provider that joins the page adds a builder.
#pragma once

#include "Integrations/ConnectedApps/ConnectedAppCard.h"
#include "Integrations/ConnectedApps/ConnectedAppMenuEntry.h"
#include "Integrations/ConnectedApps/ConnectedAppsHealthValidator.h"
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
    // How the disconnect sheet names the provider's account when the card names none; none for
    // another provider, or where the provider's own name says it.
    virtual std::optional<QString> accountLabel(ConnectedAppProvider) const { return std::nullopt; }
    // The checks of its stored connections, run each time the page is shown.
    virtual QList<ConnectedAppsHealthValidator::Check> healthChecks() { return {}; }
    // Whether its cards come from secrets in the keyring: a keyring that is locked or gone
    // hides them, since what it holds is unknown.
    virtual bool readsTheKeyring() const { return true; }
};
