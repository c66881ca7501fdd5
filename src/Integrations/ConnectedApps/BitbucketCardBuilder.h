// Bitbucket on the "Apps conectados" page: the repositories card while an Access Token is
// stored, and the menu entry that pastes one.
#pragma once

#include "Integrations/ConnectedApps/ConnectedAppCardBuilder.h"

class ConnectedAppsPageModel;
namespace Platform {
class UserDefaults;
}

class BitbucketCardBuilder final : public ConnectedAppCardBuilder {
public:
    BitbucketCardBuilder(ConnectedAppsPageModel& model, Platform::UserDefaults& defaults)
        : m_model(model), m_defaults(defaults)
    {
    }

    QList<ConnectedAppCard> cards(ConnectedAppsSection section) const override;
    QList<ConnectedAppMenuEntry> menu(ConnectedAppsSection section) const override;
    std::optional<QFuture<bool>> disconnect(const DisconnectRequest& request) override;
    QList<ConnectedAppsHealthValidator::Check> healthChecks() override;

private:
    ConnectedAppsPageModel& m_model;
    Platform::UserDefaults& m_defaults;
};
