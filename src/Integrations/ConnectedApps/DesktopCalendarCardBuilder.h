// The desktop calendar ("Calendário do sistema") on the "Apps conectados" page: one agenda card
// while the page shows the connection, saying whether the calendars can still be read.
#pragma once

#include "Integrations/ConnectedApps/ConnectedAppCardBuilder.h"

class ConnectedAppsPageModel;

class DesktopCalendarCardBuilder final : public ConnectedAppCardBuilder {
public:
    explicit DesktopCalendarCardBuilder(ConnectedAppsPageModel& model) : m_model(model) {}

    QList<ConnectedAppCard> cards(ConnectedAppsSection section) const override;
    QList<ConnectedAppMenuEntry> menu(ConnectedAppsSection section) const override;
    // Stops reading the system's calendar; its calendars and permission stay.
    std::optional<QFuture<bool>> disconnect(const DisconnectRequest& request) override;
    std::optional<QString> accountLabel(ConnectedAppProvider provider) const override;
    // The system's calendar keeps no secret of ours.
    bool readsTheKeyring() const override { return false; }

private:
    ConnectedAppsPageModel& m_model;
};
