/*
 * Builds the feed's calendar sources from stored tokens and sends a move to the matching
 * provider's client. Both public methods branch on the provider, and whatever is not Google takes
 * the Microsoft path. A move goes through one shared template that asks for an access token first
 * and calls the provider only if it got one, so failures of either stage reach the caller as the
 * same type. Continuations work on a copy of the services and do not touch the catalog.
 */
#include "Calendar/Feed/ConnectedCalendarSourceCatalog.h"

#include "Calendar/Feed/ExternalCalendarFeedAccountLogic.h"
#include "Calendar/Feed/GoogleCalendarFeedSource.h"
#include "Calendar/Feed/MicrosoftCalendarFeedSource.h"
#include "Calendar/Google/CalendarClient.h"
#include "Calendar/Microsoft/MicrosoftGraphClient.h"
#include "Integrations/Connections/ConnectedAppCredentials.h"
#include "Integrations/Google/GoogleAuth.h"
#include "Integrations/Google/GoogleToken.h"
#include "Integrations/Microsoft/MicrosoftAuth.h"
#include "Integrations/Microsoft/MicrosoftToken.h"

namespace {

// Serves the failure types of both auth services and both clients, which need only
// isCancellation() and description(). Cancellation is kept apart so that it carries no text to
// show.
template <class Failure> ExternalCalendarMoveFailure moveFailureOf(const Failure& failure)
{
    return failure.isCancellation() ? ExternalCalendarMoveFailure::cancelled()
                                    : ExternalCalendarMoveFailure::service(failure.description());
}

// The move `move(accessToken)` makes once `auth` handed out a valid token of the account.
template <class Auth, class Move>
QFuture<std::optional<ExternalCalendarMoveFailure>>
moveWithValidToken(Auth& auth, const QString& account, LocalAccountLifecycle::Snapshot local,
                   ConnectedAppLifecycle::Snapshot connection, Move move)
{
    using Answer = std::optional<ExternalCalendarMoveFailure>;
    // The continuation runs in the thread of auth, and Qt does not run it if auth is destroyed
    // first. It returns a future of its own, so unwrap() flattens the nested pair into the one the
    // caller waits on.
    return auth.validAccessToken(account, ConnectedAppFeature::calendar, local, connection)
        .then(&auth,
              [move](const Platform::Result<QString, typename Auth::Failure>& token) {
                  if (!token) {
                      // Both branches of the lambda have to return a future, so a token failure is
                      // wrapped in one that is already finished. The move is not called in that
                      // case.
                      QPromise<Answer> failed;
                      failed.start();
                      failed.addResult(Answer(moveFailureOf(token.error())));
                      failed.finish();
                      return failed.future();
                  }
                  // Turns the client's result around: success becomes an empty optional, and a
                  // failure becomes the value.
                  return move(token.value()).then([](const auto& moved) -> Answer {
                      if (moved.ok())
                          return std::nullopt;
                      return moveFailureOf(moved.error());
                  });
              })
        .unwrap();
}

} // namespace

QFuture<std::optional<ExternalCalendarMoveFailure>> ConnectedCalendarSourceCatalog::reschedule(
    ExternalCalendarProvider provider, const CalendarEventSummary& event,
    const TimelineInterval& interval, LocalAccountLifecycle::Snapshot local,
    ConnectedAppLifecycle::Snapshot connection)
{
    // The copy duplicates the URLs and endpoints, but its reference members still point at the
    // same credentials, auth services and transport, which therefore have to outlive the pending
    // call.
    const Services services = m_services;
    // ExternalCalendarFeed::reschedule refuses an event without an account before it calls this,
    // so the empty fallback only concerns a caller that comes here directly.
    const QString account = event.sourceAccountID.value_or(QString());
    if (provider == ExternalCalendarProvider::google)
        return moveWithValidToken(
            services.googleAuth, account, local, connection,
            [services, account, event, interval, local, connection](const QString& token) {
                // The client is a temporary that is gone at the end of this statement, while the
                // future it returned may still be pending. The Google call names the calendar as
                // well as the event; the Microsoft one below passes only the event's ID.
                return CalendarClient(token, account, services.transport, {},
                                      services.googleApiBase)
                    .rescheduleEvent(event.sourceID, event.sourceCalendarID, interval, local,
                                     connection);
            });
    return moveWithValidToken(
        services.microsoftAuth, account, local, connection,
        [services, account, event, interval, local, connection](const QString& token) {
            return MicrosoftGraphClient(token, account, services.transport,
                                        services.microsoftEndpoints)
                .rescheduleEvent(event.sourceID, interval.start, interval.end,
                                 {{}, local, connection});
        });
}

QFuture<QList<std::shared_ptr<ExternalCalendarSource>>>
ConnectedCalendarSourceCatalog::sources(ExternalCalendarProvider provider)
{
    using Sources = QList<std::shared_ptr<ExternalCalendarSource>>;
    const Services services = m_services;
    if (provider == ExternalCalendarProvider::google)
        return services.credentials.tokens<GoogleToken>(ConnectedAppFeature::calendar)
            .then([services](const QList<GoogleToken>& tokens) {
                Sources sources;
                // The stored tokens may name one account several times, so the sources are made
                // from the reduced list of accounts and not from the tokens themselves.
                for (const QString& account :
                     ExternalCalendarFeedAccountLogic::googleCalendarAccounts(tokens))
                    sources.append(std::make_shared<GoogleCalendarFeedSource>(
                        account, services.googleAuth, services.credentials, services.transport,
                        services.googleApiBase));
                return sources;
            });
    return services.credentials.tokens<MicrosoftToken>(ConnectedAppFeature::calendar)
        .then([services](const QList<MicrosoftToken>& tokens) {
            Sources sources;
            for (const MicrosoftToken& token : tokens)
                sources.append(std::make_shared<MicrosoftCalendarFeedSource>(
                    token.email, services.microsoftAuth, services.credentials, services.transport,
                    services.microsoftEndpoints));
            return sources;
        });
}
