/*
 * Turns each operation on a message into a pair of provider calls and runs the one that fits the
 * message's provider. The public functions fill a ProviderWork; run then settles the account,
 * waits for a token, builds a client and calls the matching half. Errors of the token step and of
 * either provider end up as InboxMailError, so callers handle one result type. Archive, trash and
 * spam share relabelOrMove, because Gmail changes labels where Outlook moves the message to a
 * folder.
 */
#include "Inbox/EmailTriage.h"

#include "Integrations/Google/GmailClient.h"
#include "Integrations/Google/SettledFuture.h"
#include "Integrations/Microsoft/OutlookMailClient.h"
#include "Platform/Core/Result.h"

namespace EmailTriage {

namespace {

using GmailFailure = ServiceFailure<GoogleError>;
using GraphFailure = ServiceFailure<MicrosoftError>;

// One provider call of an operation: the Gmail one and the Graph one, run with a client made
// from a fresh token of the message's account.
template <class T> struct ProviderWork {
    // The halves fail in different types: Gmail's with a bare GoogleError, Graph's with a complete
    // ServiceFailure. That is why run finishes them with fromGmail and lifted respectively.
    std::function<QFuture<Platform::Result<T, GoogleError>>(const GmailClient&)> gmail;
    std::function<QFuture<Platform::Result<T, GraphFailure>>(const OutlookMailClient&)> graph;
};

template <class T, class E>
Platform::Result<T, InboxMailError> lifted(const Platform::Result<T, E>& result)
{
    if (!result)
        return Platform::failure(InboxMailError(result.error()));
    // A void result has no value to carry over, so its success is an empty result; the
    // compile-time test keeps the other branch from being instantiated.
    if constexpr (std::is_void_v<T>)
        return {};
    else
        return result.value();
}

template <class T>
Platform::Result<T, InboxMailError> fromGmail(const Platform::Result<T, GoogleError>& result)
{
    // The bare error is wrapped as a GmailFailure first, so a failed request reaches the caller in
    // the same form as a failed token lookup.
    if (!result)
        return Platform::failure(InboxMailError(GmailFailure::of(result.error())));
    if constexpr (std::is_void_v<T>)
        return {};
    else
        return result.value();
}

// The message and the context are read only before this returns; the continuations hold a copy of
// the work and a pointer to the mail access. The caller may drop the message at once, but the
// InboxMailAccess must outlive the token lookup.
template <class T>
Outcome<T> run(const InboxMessage& message, const Context& context, ProviderWork<T> work)
{
    if (context.flags.isIsolated())
        return settledFuture(Platform::Result<T, InboxMailError>(
            Platform::failure(InboxMailError(InboxResourceIsolationError{}))));
    InboxMailAccess* const access = &context.access;
    if (message.provider == InboxProvider::microsoft) {
        // A message without an account address passes no account here, while the Gmail path below
        // falls back to the chosen Google account.
        const auto account = message.accountEmail.isEmpty()
                                 ? std::nullopt
                                 : std::optional<QString>(message.accountEmail);
        return access->outlookToken(account)
            .then(QtFuture::Launch::Sync,
                  [access, work](const Platform::Result<MailAccessToken, GraphFailure>& token) {
                      // The failure is put in a finished future because both returns of this
                      // lambda must have one type, which unwrap then flattens.
                      if (!token)
                          return settledFuture(Platform::Result<T, InboxMailError>(
                              Platform::failure(InboxMailError(token.error()))));
                      const OutlookMailClient client(token->accessToken, access->transport(),
                                                     access->microsoftEndpoints());
                      return work.graph(client).then(QtFuture::Launch::Sync,
                                                     lifted<T, GraphFailure>);
                  })
            .unwrap();
    }
    const auto account = message.accountEmail.isEmpty()
                             ? access->chosenGoogleAccount()
                             : std::optional<QString>(message.accountEmail);
    return access->gmailToken(account)
        .then(QtFuture::Launch::Sync,
              [access, work](const Platform::Result<MailAccessToken, GmailFailure>& token) {
                  if (!token)
                      return settledFuture(Platform::Result<T, InboxMailError>(
                          Platform::failure(InboxMailError(token.error()))));
                  // The client ends with this lambda, possibly before the reply is there, so the
                  // future its call gives must not depend on it.
                  const GmailClient client(token->accessToken, access->transport(), {},
                                           access->gmailApiBase());
                  return work.gmail(client).then(QtFuture::Launch::Sync, fromGmail<T>);
              })
        .unwrap();
}

Outcome<void> relabelOrMove(const InboxMessage& message, const Context& context,
                            const QStringList& add, const QStringList& remove,
                            const QString& folder)
{
    const QString id = message.providerMessageID;
    // The lambdas run after this function has returned; capturing by value copies the lists and
    // the folder behind the references, not the references themselves.
    return run<void>(message, context,
                     {[=](const GmailClient& gmail) { return gmail.modify(id, add, remove); },
                      [=](const OutlookMailClient& graph) { return graph.move(id, folder); }});
}

} // namespace

Outcome<void> archive(const InboxMessage& message, const Context& context)
{
    // On Gmail, archiving is just the loss of the INBOX label, so nothing is added.
    return relabelOrMove(message, context, {}, {"INBOX"}, QStringLiteral("archive"));
}

Outcome<void> trash(const InboxMessage& message, const Context& context)
{
    return relabelOrMove(message, context, {"TRASH"}, {"INBOX"}, QStringLiteral("deleteditems"));
}

Outcome<void> reportSpam(const InboxMessage& message, const Context& context)
{
    return relabelOrMove(message, context, {"SPAM"}, {"INBOX"}, QStringLiteral("junkemail"));
}

Outcome<void> setRead(const InboxMessage& message, bool read, const Context& context)
{
    const QString id = message.providerMessageID;
    const QStringList unread{QStringLiteral("UNREAD")};
    return run<void>(message, context,
                     {[=](const GmailClient& gmail) {
                          // Gmail holds the read state as the UNREAD label, so the sense is
                          // reversed: read true removes the label, read false adds it.
                          return read ? gmail.modify(id, {}, unread) : gmail.modify(id, unread, {});
                      },
                      [=](const OutlookMailClient& graph) { return graph.setRead(id, read); }});
}

Outcome<QString> body(const InboxMessage& message, const Context& context)
{
    const QString id = message.providerMessageID;
    return run<QString>(message, context,
                        {[=](const GmailClient& gmail) { return gmail.messageBody(id); },
                         [=](const OutlookMailClient& graph) { return graph.messageBody(id); }});
}

} // namespace EmailTriage
