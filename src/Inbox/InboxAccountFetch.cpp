/*
 * Fetches the inbox of one account by chaining a token lookup, a client made from that token and
 * one listing of messageLimit entries. messages picks the provider's chain; both chains take the
 * same steps and differ in the client and in how a listing error is wrapped. A failing step ends
 * the chain with an InboxMailError, except a missing token, which refused turns into an empty
 * list. The chains hold the mail access by pointer, so it must live until the token has arrived.
 */
#include "Inbox/InboxAccountFetch.h"

#include "Integrations/Google/GmailClient.h"
#include "Integrations/Google/SettledFuture.h"
#include "Integrations/Microsoft/OutlookMailClient.h"
#include "Platform/Core/Result.h"

namespace InboxAccountFetch {

namespace {

using Result = Platform::Result<QList<InboxMessage>, InboxMailError>;

// Both tests are needed: the failure must come from the service itself, and its error must be
// noToken. Other failures, such as a service error of another kind, are still reported.
template <class E> bool tokenIsGone(const ServiceFailure<E>& failure)
{
    return failure.kind == ServiceFailure<E>::Kind::service &&
           failure.error.kind == E::Kind::noToken;
}

// Builds the messages in the provider's order, each with the account it was listed for, since the
// summaries are handed over without it.
template <class Summary> Result messagesOf(const QList<Summary>& summaries, const QString& account)
{
    QList<InboxMessage> messages;
    messages.reserve(summaries.size());
    for (const Summary& summary : summaries)
        messages.push_back(InboxMessage(summary, account));
    return messages;
}

// What a failed token lookup gives: nothing for an account that is gone, else the failure.
template <class E> QFuture<Result> refused(const ServiceFailure<E>& failure)
{
    // The empty list counts as a success, so a caller cannot tell an account that is gone from an
    // inbox with no messages.
    if (tokenIsGone(failure))
        return settledFuture(Result(QList<InboxMessage>{}));
    return settledFuture(Result(Platform::failure(InboxMailError(failure))));
}

Outcome gmail(const QString& account, InboxMailAccess& access)
{
    InboxMailAccess* const mail = &access;
    return access.gmailToken(account)
        .then(QtFuture::Launch::Sync,
              [mail, account](
                  const Platform::Result<MailAccessToken, ServiceFailure<GoogleError>>& token) {
                  // No client is made without a token; refused gives a finished future of the same
                  // type as the listing below, as the lambda's two returns require.
                  if (!token)
                      return refused(token.error());
                  const GmailClient client(token->accessToken, mail->transport(), {},
                                           mail->gmailApiBase());
                  return client.listInbox(messageLimit)
                      .then(QtFuture::Launch::Sync,
                            [account](const Platform::Result<QList<GmailMessageSummary>,
                                                             GoogleError>& listed) {
                                // Only the token step goes through refused, so an error of the
                                // listing is reported whatever its kind. It is wrapped first, to
                                // match the form a token failure already has.
                                if (!listed)
                                    return Result(Platform::failure(InboxMailError(
                                        ServiceFailure<GoogleError>::of(listed.error()))));
                                return messagesOf(listed.value(), account);
                            });
              })
        .unwrap();
}

Outcome outlook(const QString& account, InboxMailAccess& access)
{
    InboxMailAccess* const mail = &access;
    using Failure = ServiceFailure<MicrosoftError>;
    return access.outlookToken(account)
        .then(
            QtFuture::Launch::Sync,
            [mail, account](const Platform::Result<MailAccessToken, Failure>& token) {
                if (!token)
                    return refused(token.error());
                const OutlookMailClient client(token->accessToken, mail->transport(),
                                               mail->microsoftEndpoints());
                return client.listInbox(messageLimit)
                    .then(
                        QtFuture::Launch::Sync,
                        [account](
                            const Platform::Result<QList<OutlookMessageSummary>, Failure>& listed) {
                            // Graph's listing already fails with a ServiceFailure, so it needs no
                            // wrapping before the conversion.
                            if (!listed)
                                return Result(Platform::failure(InboxMailError(listed.error())));
                            return messagesOf(listed.value(), account);
                        });
            })
        .unwrap();
}

} // namespace

Outcome messages(InboxProvider provider, const QString& account, InboxMailAccess& access)
{
    // Every provider other than microsoft takes the Gmail chain, so a further provider would need
    // its own branch here.
    return provider == InboxProvider::microsoft ? outlook(account, access) : gmail(account, access);
}

} // namespace InboxAccountFetch
