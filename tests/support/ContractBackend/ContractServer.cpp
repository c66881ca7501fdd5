#include "ContractServer.h"

#include <algorithm>

namespace ContractBackend {

namespace {

using TestSupport::ScriptedReply;
using Object = Platform::JsonValue::Object;
using Array = Platform::JsonValue::Array;

qint64 pageSizeOf(const Call& call)
{
    return std::clamp<qint64>(
        call.queryValue(QStringLiteral("pageSize")).value_or(QStringLiteral("25")).toLongLong(), 1,
        50);
}

} // namespace

ContractServer::ContractServer(const Platform::Clock& clock, quint16 port)
    : m_clock(clock), m_accounts(clock), m_forum(m_accounts, clock), m_http(port)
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
    if (!reply)
        reply = m_forum.handle(call);
    if (!reply)
        reply = directory(call);
    if (!reply)
        reply = m_externalOAuth.handle(call);
    if (!reply)
        reply = errorReply(404, QStringLiteral("not_found"));
    if (!idempotency.isEmpty() && reply->status >= 200 && reply->status < 300)
        m_idempotent.insert(idempotency, *reply);
    return *reply;
}

std::optional<ScriptedReply> ContractServer::directory(Call& call)
{
    if (call.segment(0) != u"v1" || call.segment(1) != u"admin" ||
        (call.segment(2) != u"users" && call.segment(2) != u"profiles"))
        return std::nullopt;
    if (!call.caller)
        return errorReply(401, QStringLiteral("unauthenticated"));
    if (call.caller->role != u"owner" || call.caller->accountStatus != u"active")
        return errorReply(403, QStringLiteral("not_owner"));
    if (call.is("GET", {"v1", "admin", "users"})) {
        const qint64 pageSize = pageSizeOf(call);
        const qint64 after =
            call.queryValue(QStringLiteral("cursor")).value_or(QStringLiteral("0")).toLongLong();
        Array users;
        std::optional<qint64> last;
        for (const auto& [sequence, id] : m_accounts.bySequence()) {
            if (sequence <= after)
                continue;
            if (qint64(users.size()) == pageSize) {
                break;
            }
            const Member& member = *m_accounts.member(id);
            users.push_back(
                Object{{QStringLiteral("profileId"), upperID(member.id)},
                       {QStringLiteral("sequenceNumber"), member.sequenceNumber},
                       {QStringLiteral("registeredAt"), seconds(member.joinedAt)},
                       {QStringLiteral("type"), member.type},
                       {QStringLiteral("accessVersion"), member.accessVersion},
                       {QStringLiteral("displayName"), member.displayName},
                       {QStringLiteral("accountStatus"), member.accountStatus},
                       {QStringLiteral("identity"),
                        Object{{QStringLiteral("method"), member.deviceSecret
                                                              ? QStringLiteral("provisional")
                                                              : QStringLiteral("apple")}}},
                       {QStringLiteral("usage"),
                        Object{{QStringLiteral("consent"), member.usageConsent},
                               {QStringLiteral("days"), qint64(member.usageDays.size())}}},
                       {QStringLiteral("forum"),
                        Object{{QStringLiteral("posts"), qint64(m_forum.postsBy(member.id).size())},
                               {QStringLiteral("comments"),
                                qint64(m_forum.commentsBy(member.id).size())}}},
                       {QStringLiteral("insights"),
                        Object{{QStringLiteral("consent"), member.insightConsent},
                               {QStringLiteral("count"), qint64(member.insights.size())}}}});
            last = sequence;
        }
        Object page{{QStringLiteral("users"), std::move(users)}};
        if (last && m_accounts.bySequence().upper_bound(*last) != m_accounts.bySequence().end())
            page.emplace_back(QStringLiteral("nextCursor"), QString::number(*last));
        return json(200, page);
    }
    const auto id = parsedID(call.segment(3));
    Member* member = id ? m_accounts.member(*id) : nullptr;
    if (!member)
        return errorReply(404, QStringLiteral("not_found"));
    if (call.is("GET", {"v1", "admin", "users", "*", "activity"})) {
        const QString kind = call.queryValue(QStringLiteral("kind")).value_or(QString());
        Array items;
        if (kind == u"posts")
            for (const Post* post : m_forum.postsBy(member->id))
                items.push_back(Object{{QStringLiteral("id"), upperID(post->id)},
                                       {QStringLiteral("createdAt"), seconds(post->createdAt)},
                                       {QStringLiteral("title"), post->title},
                                       {QStringLiteral("category"), post->category},
                                       {QStringLiteral("status"), post->status}});
        else if (kind == u"comments")
            for (const Comment* comment : m_forum.commentsBy(member->id))
                items.push_back(Object{{QStringLiteral("id"), upperID(comment->id)},
                                       {QStringLiteral("createdAt"), seconds(comment->createdAt)},
                                       {QStringLiteral("body"), comment->body},
                                       {QStringLiteral("postId"), upperID(comment->postID)},
                                       {QStringLiteral("status"), comment->status}});
        else if (kind == u"usage")
            for (auto day = member->usageDays.cbegin(); day != member->usageDays.cend(); ++day)
                items.push_back(Object{
                    {QStringLiteral("id"), upperID(QUuid::createUuidV5(member->id, day.key()))},
                    {QStringLiteral("createdAt"), seconds(m_clock.now())},
                    {QStringLiteral("day"), day.key()},
                    {QStringLiteral("trackedSeconds"), day.value()}});
        else if (kind == u"insights")
            for (auto insight = member->insights.cbegin(); insight != member->insights.cend();
                 ++insight) {
                Object item{{QStringLiteral("id"), upperID(insight.key())},
                            {QStringLiteral("createdAt"), seconds(m_clock.now())}};
                for (const QString& key :
                     {QStringLiteral("title"), QStringLiteral("suggestedImprovement"),
                      QStringLiteral("category")})
                    if (const Platform::JsonValue* value = insight.value().find(key))
                        item.emplace_back(key, *value);
                items.push_back(std::move(item));
            }
        else
            return errorReply(400, QStringLiteral("invalid_kind"));
        const qint64 pageSize = pageSizeOf(call);
        const qint64 offset =
            call.queryValue(QStringLiteral("cursor")).value_or(QStringLiteral("0")).toLongLong();
        Array page;
        for (qint64 index = offset; index < qint64(items.size()) && index < offset + pageSize;
             ++index)
            page.push_back(items[std::size_t(index)]);
        Object answer{{QStringLiteral("items"), std::move(page)}};
        if (offset + pageSize < qint64(items.size()))
            answer.emplace_back(QStringLiteral("nextCursor"), QString::number(offset + pageSize));
        if (kind == u"usage")
            answer.emplace_back(QStringLiteral("status"), member->usageConsent);
        return json(200, answer);
    }
    const Object access{{QStringLiteral("profileId"), upperID(member->id)},
                        {QStringLiteral("type"), member->type},
                        {QStringLiteral("accessVersion"), member->accessVersion}};
    if (call.is("GET", {"v1", "admin", "profiles", "*", "developer-access"}))
        return json(200, access);
    if (call.is("POST", {"v1", "admin", "profiles", "*", "developer-access"})) {
        if (!call.field(u"enabled").isBool() || !call.field(u"expectedAccessVersion").isNumber())
            return errorReply(400, QStringLiteral("invalid_request"));
        if (call.field(u"expectedAccessVersion").toInteger() != member->accessVersion)
            return errorReply(409, QStringLiteral("version_conflict"));
        if (member->type == u"owner")
            return errorReply(403, QStringLiteral("owner_access_fixed"));
        member->type =
            call.field(u"enabled").toBool() ? QStringLiteral("developer") : QStringLiteral("user");
        member->accessVersion += 1;
        member->updatedAt = m_clock.now();
        return json(200, Object{{QStringLiteral("profileId"), upperID(member->id)},
                                {QStringLiteral("type"), member->type},
                                {QStringLiteral("accessVersion"), member->accessVersion}});
    }
    return std::nullopt;
}

} // namespace ContractBackend
