// One write to the calendar of a connected Google or Microsoft account: the connection's
// snapshot is taken before the wait for a valid token, the write runs with that token, and a
// connection that changed before the write or before its answer was read refuses with the
// caller's text. A cancelled request stays a cancellation,
// which a caller may take as inconclusive; every other failure carries its Portuguese text.
// The local-account checks are the client's and the caller's. Continuations run on the main
// thread, in `auth`'s context.
#pragma once

#include "Integrations/Connections/ConnectedAppLifecycle.h"
#include "Integrations/OAuth/ServiceFailure.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Timeline/Creation/TimelineMeetingCalendarWriter.h"

#include <QFuture>

namespace ConnectedCalendarWrite {

using Answer = std::optional<TimelineMeetingWriteError>;

struct Texts {
    // The connection changed while the token was being obtained: nothing was sent.
    QString changedBeforeWrite;
    // The connection changed while the write was in flight: the event may exist.
    QString changedBeforeConfirmation;
};

template <class E> TimelineMeetingWriteError errorOf(const ServiceFailure<E>& failure)
{
    if (failure.isCancellation())
        return {TimelineMeetingWriteError::Kind::cancelled, {}};
    return {TimelineMeetingWriteError::Kind::other, failure.description()};
}

inline TimelineMeetingWriteError changedConnection(const QString& text)
{
    return {TimelineMeetingWriteError::Kind::other, text};
}

// `write(accessToken, localSnapshot, connectionSnapshot)` sends the request and answers with a
// future of a result without a value whose failure is `Auth`'s.
template <class Auth, class Write>
QFuture<Answer> run(Auth& auth, const QString& account, const Texts& texts, Write write)
{
    using Token = typename Auth::Token;
    const LocalAccountLifecycle::Snapshot local = LocalAccountLifecycle::snapshot();
    const ConnectedAppConnectionKey key =
        ConnectedAppConnectionKey::of(Token::provider, account, ConnectedAppFeature::calendar);
    const ConnectedAppLifecycle::Snapshot connection = auth.lifecycle().snapshot(key);
    return auth.validAccessToken(account, ConnectedAppFeature::calendar, local, connection)
        .then(&auth,
              [&auth, local, connection, texts,
               write](const Platform::Result<QString, typename Auth::Failure>& token) {
                  if (!token)
                      return QtFuture::makeReadyFuture<Answer>(errorOf(token.error()));
                  if (!connection.isCurrent())
                      return QtFuture::makeReadyFuture<Answer>(
                          changedConnection(texts.changedBeforeWrite));
                  return write(token.value(), local, connection)
                      .then(&auth,
                            [connection,
                             texts](const Platform::Result<void, typename Auth::Failure>& written)
                                -> Answer {
                                if (!written)
                                    return errorOf(written.error());
                                if (!connection.isCurrent())
                                    return changedConnection(texts.changedBeforeConfirmation);
                                return std::nullopt;
                            });
              })
        .unwrap();
}

} // namespace ConnectedCalendarWrite
