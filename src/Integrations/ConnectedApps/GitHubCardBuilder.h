// GitHub on the "Apps conectados" page: the repositories card while a token is stored, and the
// menu's two ways in (the device flow and a pasted token).
#pragma once

#include "Integrations/ConnectedApps/ConnectedAppCardBuilder.h"

class ConnectedAppsPageModel;
namespace Platform {
class UserDefaults;
}

class GitHubCardBuilder final : public ConnectedAppCardBuilder {
public:
    GitHubCardBuilder(ConnectedAppsPageModel& model, Platform::UserDefaults& defaults)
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
