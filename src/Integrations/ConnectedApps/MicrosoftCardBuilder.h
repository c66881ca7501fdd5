// Microsoft on the "Apps conectados" page: a card per connected account in E-mail (Outlook)
// and in the agenda (Microsoft Calendar); the menus say when the client ID is still to be set.
#pragma once

#include "Integrations/ConnectedApps/ConnectedAppCardBuilder.h"

class ConnectedAppsPageModel;
namespace Platform {
class UserDefaults;
}

class MicrosoftCardBuilder final : public ConnectedAppCardBuilder {
public:
    MicrosoftCardBuilder(ConnectedAppsPageModel& model, Platform::UserDefaults& defaults)
        : m_model(model), m_defaults(defaults)
    {
    }

    // The builder contract, declared as each provider's builder declares it.
    QList<ConnectedAppCard> cards(ConnectedAppsSection section) const override;
    QList<ConnectedAppMenuEntry> menu(ConnectedAppsSection section) const override;
    std::optional<QFuture<bool>> disconnect(const DisconnectRequest& request) override;
    std::optional<QString> accountLabel(ConnectedAppProvider provider) const override;
    QList<ConnectedAppsHealthValidator::Check> healthChecks() override;

private:
    ConnectedAppsPageModel& m_model;
    Platform::UserDefaults& m_defaults;
};
