// The desktop calendar and the calendars of the connected Google and Microsoft accounts
// as the timeline's meeting calendars. The destinations are the desktop calendar's default writable
// calendar and the accounts connected for the calendar feature, read from their stored tokens:
// writable when the stored grant includes the calendar write scope, to be reconnected
// otherwise. Both are read again whenever a connection or the local account changes, the
// newest read winning, and kept for the creation popover, which asks for them at once. Google and
// Microsoft writes go through the account services of this object, their moves through the external
// calendar feed over the same services. Main thread only.
#pragma once

#include "Calendar/Feed/ConnectedCalendarSourceCatalog.h"
#include "Calendar/Feed/ExternalCalendarFeed.h"
#include "Calendar/Google/CalendarClient.h"
#include "Integrations/Google/GoogleAuth.h"
#include "Integrations/Microsoft/MicrosoftAuth.h"
#include "Timeline/Creation/TimelineMeetingCalendars.h"

#include <QObject>

class SystemCalendarClient;

class ConnectedMeetingCalendars final : public QObject, public TimelineMeetingCalendars {
public:
    struct Services {
        ConnectedAppCredentials& credentials;
        Platform::HttpTransport& transport;
        GoogleAuth& google;
        MicrosoftAuth& microsoft;
        QUrl googleCalendarBase = CalendarClient::defaultApiBase();
        MicrosoftEndpoints microsoftEndpoints{};
        // None where the desktop has no calendar.
        SystemCalendarClient* systemCalendar = nullptr;
        ProcessFlags flags{};
    };

    // Reads nothing yet: the first read is the owner's first `reload()` (the window's, once its
    // first frame is painted, since it reads the stored tokens from the keychain).
    explicit ConnectedMeetingCalendars(Services services, QObject* parent = nullptr);

    // Reads the destinations again; done once they are kept (or a newer read began).
    QFuture<void> reload();
    // Every connected Google and Microsoft calendar, read through these account services.
    ExternalCalendarFeed& feed() { return m_feed; }

    QList<TimelineMeetingDestination> destinations() const override;
    std::unique_ptr<TimelineMeetingCalendarWriter>
    writer(const TimelineMeetingDestination& destination) override;
    QFuture<std::optional<TimelineMeetingWriteError>>
    reschedule(const TimelineMarker& meeting, const TimelineInterval& interval) override;

    // Whether a stored grant proves the calendar write permission.
    static bool provesGoogleCalendarWrite(const std::optional<QStringList>& grantedScopes);
    static bool provesMicrosoftCalendarWrite(const std::optional<QStringList>& grantedScopes);

private:
    Services m_services;
    ConnectedCalendarSourceCatalog m_sources;
    ExternalCalendarFeed m_feed;
    std::optional<QString> m_systemCalendar;
    QList<TimelineMeetingConnectedAccount> m_googleAccounts;
    QList<TimelineMeetingConnectedAccount> m_microsoftAccounts;
    quint64 m_reload = 0;
};
