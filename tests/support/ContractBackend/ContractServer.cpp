/*
 * Turns one recorded request into one reply: the bearer is resolved to a member, the body is
 * checked, an earlier answer is looked up, and then accounts, forum, directory and the OAuth
 * broker are asked in turn. The first part to return a reply ends the search, and 404 is left when
 * none does. The forum and the directory work on the members held by the accounts.
 */
#include "ContractServer.h"

namespace ContractBackend {

using TestSupport::ScriptedReply;

ContractServer::ContractServer(const Platform::Clock& clock, quint16 port)
    : m_accounts(clock), m_forum(m_accounts, clock), m_directory(m_accounts, m_forum, clock),
      m_http(port)
{
    m_accounts.setBaseUrl(m_http.baseUrl());
    m_http.respondWith(
        [this](const TestSupport::RecordedRequest& request) { return handle(request); });
}

ScriptedReply ContractServer::handle(const TestSupport::RecordedRequest& request)
{
    Call call = Call::read(request);
    call.caller = m_accounts.bearerMember(call.bearer);
    if (!call.bearer.isEmpty() && !call.caller)
        return errorReply(401, QStringLiteral("session_expired"));
    if (!request.body.isEmpty() && !call.bodyIsJson && !call.bodyIsForm)
        return errorReply(400, QStringLiteral("invalid_json"));
    // A repeated key from the same caller to the same route gets the first answer again.
    QString idempotency;
    if (call.idempotencyKey) {
        idempotency = call.bearer + u'|' + QString::fromLatin1(request.method) + u'|' +
                      QString::fromLatin1(request.path) + u'|' + *call.idempotencyKey;
        const auto earlier = m_idempotent.constFind(idempotency);
        if (earlier != m_idempotent.constEnd())
            return *earlier;
    }
    std::optional<ScriptedReply> reply = m_accounts.handle(call);
    // The forum's content is cleared only once the account deletion has answered 200, so a refused
    // deletion leaves it standing.
    if (reply && reply->status == 200 && call.caller && call.is("DELETE", {"v1", "me"}))
        m_forum.deleteContentOf(call.caller->id);
    if (!reply)
        reply = m_forum.handle(call);
    if (!reply)
        reply = m_directory.handle(call);
    if (!reply)
        reply = m_externalOAuth.handle(call);
    if (!reply)
        reply = errorReply(404, QStringLiteral("not_found"));
    // Only 2xx answers are kept, so a refused request can be sent again with the same key and is
    // handled afresh.
    if (!idempotency.isEmpty() && reply->status >= 200 && reply->status < 300)
        m_idempotent.insert(idempotency, *reply);
    return *reply;
}

} // namespace ContractBackend
