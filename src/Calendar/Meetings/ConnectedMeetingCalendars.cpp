/*
 * Keeps the results of one chained read, the desktop calendar's id and the Google and Microsoft
 * accounts, and answers destination queries from them without waiting. Notifications and the owner
 * both start that read through reload, where a counter lets just the newest store its result.
 * Writers are built on demand for a destination. Moves are routed by where the meeting came from,
 * and their failures are reduced to one error type.
 */
#include "Calendar/Meetings/ConnectedMeetingCalendars.h"

#include "Calendar/Meetings/GoogleMeetingCalendarWriter.h"
#include "Calendar/Meetings/MicrosoftMeetingCalendarWriter.h"
#include "Calendar/SystemCalendar/SystemCalendarClient.h"
#include "Calendar/SystemCalendar/SystemCalendarMeetingWriter.h"
#include "Platform/Core/NotificationCenter.h"

namespace {

// Lists each token's account whether or not it can write; the flag needs both the calendar feature
// and a proving grant. A calendar token with no recorded scopes is therefore listed with false.
template <class Token>
QList<TimelineMeetingConnectedAccount>
connectedAccounts(const QList<Token>& tokens,
                  bool (*provesWrite)(const std::optional<QStringList>&))
{
    QList<TimelineMeetingConnectedAccount> accounts;
    for (const Token& token : tokens)
        accounts.append({token.email, token.feature == ConnectedAppFeature::calendar &&
                                          provesWrite(token.grantedScopes)});
    return accounts;
}

} // namespace

// m_sources is built from m_services and m_feed from both. Members are initialised in declaration
// order, so the header must keep these three as they are. Services holds references, and what they
// refer to must outlive this object.
ConnectedMeetingCalendars::ConnectedMeetingCalendars(Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services)),
      m_sources({m_services.credentials, m_services.google, m_services.microsoft,
                 m_services.transport, m_services.googleCalendarBase,
                 m_services.microsoftEndpoints}),
      m_feed(m_sources, m_services.credentials.lifecycle(), m_services.flags)
{
    connect(&Platform::NotificationCenter::defaultCenter(), &Platform::NotificationCenter::posted,
            this, [this](const QString& name) {
                if (name == ConnectedAppLifecycle::didChangeNotification ||
                    name == LocalAccountLifecycle::didResetNotification)
                    reload();
            });
}

QFuture<void> ConnectedMeetingCalendars::reload()
{
    // Number of this read. If a notification starts read 2 while read 1 waits, m_reload is 2 when
    // read 1 completes, and read 1 leaves without storing.
    const quint64 reload = ++m_reload;
    ConnectedAppCredentials& credentials = m_services.credentials;
    // Asked before the token reads, so it need not wait for them; without a desktop calendar a
    // ready empty answer keeps the chain the same.
    QFuture<std::optional<QString>> systemCalendarID =
        m_services.systemCalendar ? m_services.systemCalendar->defaultWritableCalendarIdentifier()
                                  : QtFuture::makeReadyFuture(std::optional<QString>{});
    return credentials.tokens<GoogleToken>(ConnectedAppFeature::calendar)
        .then(this,
              [this, reload, systemCalendarID](const QList<GoogleToken>& google) {
                  return m_services.credentials
                      .tokens<MicrosoftToken>(ConnectedAppFeature::calendar)
                      .then(this,
                            [this, reload, systemCalendarID,
                             google](const QList<MicrosoftToken>& microsoft) mutable {
                                return systemCalendarID.then(
                                    this, [this, reload, google,
                                           microsoft](const std::optional<QString>& calendar) {
                                        if (reload != m_reload)
                                            return;
                                        // All three are replaced in one step after the last
                                        // answer, so destinations() never mixes two reads.
                                        m_systemCalendar = calendar;
                                        m_googleAccounts =
                                            connectedAccounts(google, provesGoogleCalendarWrite);
                                        m_microsoftAccounts = connectedAccounts(
                                            microsoft, provesMicrosoftCalendarWrite);
                                    });
                            })
                      .unwrap();
              })
        .unwrap();
}

QList<TimelineMeetingDestination> ConnectedMeetingCalendars::destinations() const
{
    // The kept lists stay as the last reload left them during a reset, so nothing is offered from
    // them meanwhile.
    if (LocalAccountLifecycle::isResetting())
        return {};
    return TimelineMeetingDestinationCatalog::connected(m_systemCalendar, m_googleAccounts,
                                                        m_microsoftAccounts);
}

std::unique_ptr<TimelineMeetingCalendarWriter>
ConnectedMeetingCalendars::writer(const TimelineMeetingDestination& destination)
{
    // Handled ahead of the account test because this destination needs no account. The result is
    // null without a desktop calendar, so callers must check it.
    if (destination.provider == TimelineMeetingDestinationProvider::systemCalendar)
        return m_services.systemCalendar
                   ? std::make_unique<SystemCalendarMeetingWriter>(*m_services.systemCalendar)
                   : nullptr;
    if (!destination.account)
        return nullptr;
    switch (destination.provider) {
    case TimelineMeetingDestinationProvider::google:
        return std::make_unique<GoogleMeetingCalendarWriter>(
            m_services.google, m_services.transport, *destination.account,
            m_services.googleCalendarBase);
    case TimelineMeetingDestinationProvider::microsoft:
        return std::make_unique<MicrosoftMeetingCalendarWriter>(
            m_services.microsoft, m_services.transport, *destination.account,
            m_services.microsoftEndpoints);
    case TimelineMeetingDestinationProvider::systemCalendar:
        break;
    }
    return nullptr;
}

QFuture<std::optional<TimelineMeetingWriteError>>
ConnectedMeetingCalendars::reschedule(const TimelineMarker& meeting,
                                      const TimelineInterval& interval)
{
    using Answer = std::optional<TimelineMeetingWriteError>;
    // A meeting that carries its calendar event goes through the feed, whatever its id looks like.
    if (const std::optional<CalendarEventSummary>& event = meeting.calendarEvent) {
        return m_feed.reschedule(*event, interval)
            .then(this, [](const std::optional<ExternalCalendarMoveFailure>& failure) -> Answer {
                if (!failure)
                    return std::nullopt;
                if (failure->kind == ExternalCalendarMoveFailure::Kind::cancelled)
                    return TimelineMeetingWriteError{TimelineMeetingWriteError::Kind::cancelled,
                                                     {}};
                return TimelineMeetingWriteError{TimelineMeetingWriteError::Kind::other,
                                                 failure->description()};
            });
    }
    // Without such an event, the id's prefix marks a desktop calendar entry. The client gets the
    // rest of the id with both the old and the new interval.
    if (meeting.id.startsWith(systemCalendarEventPrefix) && m_services.systemCalendar) {
        return m_services.systemCalendar
            ->rescheduleEvent(meeting.id.mid(systemCalendarEventPrefix.size()),
                              {meeting.date, meeting.endDate}, interval)
            .then(this, [](const SystemCalendarClient::WriteAnswer& error) -> Answer {
                if (!error)
                    return std::nullopt;
                return TimelineMeetingWriteError{TimelineMeetingWriteError::Kind::other,
                                                 error->description()};
            });
    }
    return QtFuture::makeReadyFuture<Answer>(
        TimelineMeetingWriteError{TimelineMeetingWriteError::Kind::other, unknownOriginMessage});
}

bool ConnectedMeetingCalendars::provesGoogleCalendarWrite(
    const std::optional<QStringList>& grantedScopes)
{
    if (!grantedScopes)
        return false;
    // Compares the whole path of the scope, so one ending in /auth/calendar.events.readonly does
    // not count.
    return std::ranges::any_of(*grantedScopes, [](const QString& scope) {
        return QUrl(scope).path() == QStringLiteral("/auth/calendar.events");
    });
}

bool ConnectedMeetingCalendars::provesMicrosoftCalendarWrite(
    const std::optional<QStringList>& grantedScopes)
{
    // The test for a value must come first, since an absent grant has no list to search.
    return grantedScopes && grantedScopes->contains(QStringLiteral("Calendars.ReadWrite"));
}
