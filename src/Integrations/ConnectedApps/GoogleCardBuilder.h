// Google on the "Apps conectados" page: a card per connected account in E-mail (Gmail) and in
// the agenda (Calendar), each offering to become the account the feature uses, and the card of
// a sign-in waiting on the browser; the menus say "(configurar)" while no client id is set.
// A disconnect removes one account of one feature and forgets what was kept of it there; each
// stored account's sign-in is checked when the page is shown.
#pragma once

#include "Integrations/ConnectedApps/ConnectedAppCardBuilder.h"
#include "Integrations/Connections/ConnectedAppFeature.h"

class ConnectedAppsPageModel;
struct CalendarEventSummary;
template <class Event> class GoogleDataCache;
struct GoogleToken;
namespace Platform {
class UserDefaults;
}

class GoogleCardBuilder final : public ConnectedAppCardBuilder {
public:
    // `calendarEvents` none: no calendar keeps events of these accounts.
    GoogleCardBuilder(ConnectedAppsPageModel& model, Platform::UserDefaults& defaults,
                      GoogleDataCache<CalendarEventSummary>* calendarEvents)
        : m_model(model), m_defaults(defaults), m_calendarEvents(calendarEvents)
    {
    }

    // The builder contract, declared as each provider's builder declares it.
    QList<ConnectedAppCard> cards(ConnectedAppsSection section) const override;
    QList<ConnectedAppMenuEntry> menu(ConnectedAppsSection section) const override;
    std::optional<QFuture<bool>> disconnect(const DisconnectRequest& request) override;
    std::optional<QString> accountLabel(ConnectedAppProvider provider) const override;
    QList<ConnectedAppsHealthValidator::Check> healthChecks() override;

private:
    ConnectedAppCard card(const GoogleToken& token, ConnectedAppFeature feature) const;

    ConnectedAppsPageModel& m_model;
    Platform::UserDefaults& m_defaults;
    GoogleDataCache<CalendarEventSummary>* m_calendarEvents;
};
