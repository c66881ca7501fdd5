/*
 * Sends a one-click POST to an address that was checked beforehand. The request is built first,
 * then its host is taken as an address literal or looked up, and both routes meet in
 * sendChecked(), which vets the addresses and pins the connection to the first. Transport failures
 * and HTTP statuses are folded into one result type.
 */
#include "Inbox/UnsubscribeExecutor.h"

#include "Inbox/UnsubscribeRequestFactory.h"
#include "Integrations/Google/SettledFuture.h"
#include "Platform/Core/Result.h"
#include "Platform/Http/HttpRequest.h"
#include "Platform/Http/HttpTransport.h"
#include "Platform/Http/PublicAddress.h"

namespace UnsubscribeExecutor {

namespace {

using Answer = Platform::Result<void, UnsubscribeError>;

Outcome settled(UnsubscribeError error)
{
    return settledFuture(Answer(Platform::failure(error)));
}

// A transport error is passed on as it is; an answer counts by its status alone. Redirects are off
// in the request, so a 302 arrives here and becomes rejected(302).
Answer answerOf(const Platform::HttpResult& sent)
{
    if (!sent)
        return Platform::failure(UnsubscribeError(sent.error()));
    const int status = sent->statusCode;
    if (status >= 200 && status <= 299)
        return {};
    return Platform::failure(UnsubscribeError(UnsubscribeExecutionError::rejected(status)));
}

// `request` sent to `address` instead of its host, which stays its "Host" header and TLS
// server name.
Platform::HttpRequest pinnedTo(Platform::HttpRequest request, const Platform::IpAddress& address)
{
    const QUrl named = request.url;
    const QString host = Platform::PublicAddress::canonicalHost(named.host());
    if (Platform::PublicAddress::literal(host))
        return request; // the address is the host already
    // The header needs the ASCII form of an international name: "bücher.example" becomes
    // "xn--bcher-kva.example".
    QByteArray hostHeader = QUrl::toAce(host);
    // QUrl reports -1 when the address names no port; an explicit 8443 is added to the header as
    // ":8443".
    if (named.port() != -1)
        hostHeader += ':' + QByteArray::number(named.port());
    // Connecting by number avoids a second lookup, which could give an address that was not
    // checked. The header and server name then keep the sender's name for the web server and the
    // TLS handshake.
    request.url.setHost(address.toString());
    request.headers.push_back({"Host", hostHeader});
    request.serverName = host;
    return request;
}

Outcome sendChecked(Platform::HttpRequest request, const QList<Platform::IpAddress>& addresses,
                    Platform::HttpTransport& transport)
{
    // An empty list must be refused first: all_of() is true for it, and first() needs an element.
    if (addresses.isEmpty())
        return settled(Platform::HttpError::networkFailure(
            QStringLiteral("o endereço do remetente não foi encontrado")));
    // One private answer among public ones is enough to refuse: which one a connection picks
    // is not ours to choose.
    if (!std::all_of(addresses.begin(), addresses.end(), Platform::PublicAddress::isPublic))
        return settled(
            UnsubscribeExecutionError::of(UnsubscribeExecutionError::Kind::invalidMethod));
    return transport.send(pinnedTo(std::move(request), addresses.first()))
        .then(QtFuture::Launch::Sync, answerOf);
}

} // namespace

Outcome performOneClick(const UnsubscribeMethod& method, const UnsubscribeNetwork& network)
{
    if (network.flags.isIsolated())
        return settled(InboxResourceIsolationError{});
    const auto request = method.kind == UnsubscribeMethod::Kind::oneClickPost
                             ? UnsubscribeRequestFactory::oneClickRequest(method.url)
                             : std::nullopt;
    // A missing transport, a method of another kind and an address the factory refuses all end as
    // invalidMethod, before any lookup.
    if (!request || !network.transport)
        return settled(
            UnsubscribeExecutionError::of(UnsubscribeExecutionError::Kind::invalidMethod));
    // The pointer is copied because the lookup may finish after the caller's `network` is gone.
    // The transport itself must live until the request has been sent.
    Platform::HttpTransport* const transport = network.transport;
    const QString host = Platform::PublicAddress::canonicalHost(request->url.host());
    // A literal needs no lookup but still passes the same public-address check.
    if (const auto literal = Platform::PublicAddress::literal(host))
        return sendChecked(*request, {*literal}, *transport);
    // The continuation returns a future of its own, so unwrap() flattens the two into one Outcome.
    return network.lookup(host)
        .then(QtFuture::Launch::Sync,
              [request = *request, transport](const QList<Platform::IpAddress>& addresses) {
                  return sendChecked(request, addresses, *transport);
              })
        .unwrap();
}

} // namespace UnsubscribeExecutor
