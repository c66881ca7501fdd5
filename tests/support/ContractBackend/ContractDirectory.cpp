/*
 * Answers the owner's requests about members: a paged list, one member's activity by kind, and
 * reading or changing developer access. Directory::handle checks the caller, resolves the member
 * and then picks the reply. Members come from the accounts, posts and comments from the forum, and
 * both are read anew for each request. Bug posts, and comments under them, are left out of the
 * counts and the listings alike. Only changeAccess alters a member.
 */
#include "ContractDirectory.h"

#include "Platform/Core/Clock.h"

#include <algorithm>

namespace ContractBackend {

namespace {

using TestSupport::ScriptedReply;
using Object = Platform::JsonValue::Object;
using Array = Platform::JsonValue::Array;

// An absent pageSize gives 25; text that is no number converts to 0 and is raised to 1, and 500 is
// cut to 50. The lower bound of 1 lets every page move forward.
qint64 pageSizeOf(const Call& call)
{
    return std::clamp<qint64>(
        call.queryValue(QStringLiteral("pageSize")).value_or(QStringLiteral("25")).toLongLong(), 1,
        50);
}

// The number means different things to its two callers: users() takes it as the last sequence
// number sent, activity() as an offset into the items. Absent or non-numeric text starts from 0.
qint64 cursorOf(const Call& call)
{
    return call.queryValue(QStringLiteral("cursor")).value_or(QStringLiteral("0")).toLongLong();
}

// Times go out as the backend writes them for people: ISO 8601 in UTC.
QString isoText(const QDateTime& instant)
{
    return instant.toUTC().toString(Qt::ISODate);
}

QString insightStatus(const Member& member)
{
    return member.insightConsent ? QStringLiteral("active") : QStringLiteral("localOnly");
}

} // namespace

Directory::Directory(Accounts& accounts, Forum& forum, const Platform::Clock& clock)
    : m_accounts(accounts), m_forum(forum), m_clock(clock)
{
}

// No known member gives 401, an account that isn't active 403 account_unavailable, and a non-owner
// or a blocked owner 403 not_owner. The null check has to come first, as the later ones
// dereference caller.
std::optional<ScriptedReply> Directory::ownerRefusal(const Call& call) const
{
    if (!call.caller)
        return errorReply(401, QStringLiteral("unauthenticated"));
    if (call.caller->accountStatus != u"active")
        return errorReply(403, QStringLiteral("account_unavailable"));
    if (call.caller->type != u"owner" || call.caller->moderationStatus == u"blocked")
        return errorReply(403, QStringLiteral("not_owner"));
    return std::nullopt;
}

std::optional<ScriptedReply> Directory::handle(Call& call)
{
    if (call.segment(0) != u"v1" || call.segment(1) != u"admin" ||
        (call.segment(2) != u"users" && call.segment(2) != u"profiles"))
        return std::nullopt;
    // Refusing before the member lookup keeps callers who aren't the owner from learning through a
    // 404 which ids exist.
    if (auto refused = ownerRefusal(call))
        return refused;
    if (call.is("GET", {"v1", "admin", "users"}))
        return users(call);
    // From here on every route names a member, so an unknown id gives 404 even if the rest of the
    // path matches no route. With a known member, such a path yields none instead.
    const auto id = parsedID(call.segment(3));
    Member* member = id ? m_accounts.member(*id) : nullptr;
    if (!member)
        return errorReply(404, QStringLiteral("not_found"));
    if (call.is("GET", {"v1", "admin", "users", "*", "activity"}))
        return activity(call, *member);
    if (call.is("GET", {"v1", "admin", "profiles", "*", "developer-access"}))
        return json(200, Object{{QStringLiteral("profileId"), upperID(member->id)},
                                {QStringLiteral("type"), member->type},
                                {QStringLiteral("accessVersion"), member->accessVersion}});
    if (call.is("POST", {"v1", "admin", "profiles", "*", "developer-access"}))
        return changeAccess(call, *member);
    return std::nullopt;
}

std::vector<const Post*> Directory::publicPostsBy(const Member& member) const
{
    std::vector<const Post*> posts = m_forum.postsBy(member.id);
    std::erase_if(posts, [](const Post* post) { return post->category == u"bug"; });
    return posts;
}

std::vector<const Comment*> Directory::publicCommentsBy(const Member& member) const
{
    std::vector<const Comment*> comments = m_forum.commentsBy(member.id);
    // The category is read from the comment's post; a comment whose post can't be found is dropped
    // too.
    std::erase_if(comments, [this](const Comment* comment) {
        const Post* post = m_forum.post(comment->postID);
        return !post || post->category == u"bug";
    });
    return comments;
}

// The counts use the same filters as activity(), so they match the lists it pages through. A
// device secret marks the identity as provisional; email and isPrivateEmail are left out, not sent
// as null, when unset.
Platform::JsonValue Directory::row(const Member& member) const
{
    Object identity{{QStringLiteral("kind"),
                     member.deviceSecret ? QStringLiteral("provisional") : QStringLiteral("apple")},
                    {QStringLiteral("code"), member.identityCode}};
    if (member.email)
        identity.emplace_back(QStringLiteral("email"), *member.email);
    if (member.isPrivateEmail)
        identity.emplace_back(QStringLiteral("isPrivateEmail"), *member.isPrivateEmail);
    qint64 tracked = 0;
    for (const qint64 seconds : member.usageDays)
        tracked += seconds;
    return Object{{QStringLiteral("profileId"), upperID(member.id)},
                  {QStringLiteral("sequenceNumber"), member.sequenceNumber},
                  {QStringLiteral("registeredAt"), isoText(member.joinedAt)},
                  {QStringLiteral("type"), member.type},
                  {QStringLiteral("accessVersion"), member.accessVersion},
                  {QStringLiteral("displayName"), member.displayName},
                  {QStringLiteral("accountStatus"), member.accountStatus},
                  {QStringLiteral("identity"), std::move(identity)},
                  {QStringLiteral("usage"),
                   Object{{QStringLiteral("status"), m_accounts.usageStatus(member)},
                          {QStringLiteral("trackedSeconds"), tracked},
                          {QStringLiteral("days"), qint64(member.usageDays.size())}}},
                  {QStringLiteral("forum"),
                   Object{{QStringLiteral("posts"), qint64(publicPostsBy(member).size())},
                          {QStringLiteral("comments"), qint64(publicCommentsBy(member).size())}}},
                  {QStringLiteral("insights"),
                   Object{{QStringLiteral("status"), insightStatus(member)},
                          {QStringLiteral("count"), qint64(member.insights.size())}}}};
}

// Pages by sequence number in ascending order. With members 1 to 4 and a pageSize of 2, cursor 0
// gives 1 and 2 with nextCursor "2", and cursor 2 gives 3 and 4 without one.
ScriptedReply Directory::users(const Call& call) const
{
    const qint64 pageSize = pageSizeOf(call);
    const qint64 after = cursorOf(call);
    Array users;
    std::optional<qint64> last;
    for (const auto& [sequence, id] : m_accounts.bySequence()) {
        if (sequence <= after)
            continue;
        if (qint64(users.size()) == pageSize)
            break;
        users.push_back(row(*m_accounts.member(id)));
        last = sequence;
    }
    Object page{{QStringLiteral("users"), std::move(users)}};
    // A page that ends exactly at the newest member carries no cursor, so the client isn't sent
    // after an empty page.
    if (last && m_accounts.bySequence().upper_bound(*last) != m_accounts.bySequence().end())
        page.emplace_back(QStringLiteral("nextCursor"), QString::number(*last));
    return json(200, page);
}

// Builds the whole list for the kind, then cuts the page from it. An absent or unknown kind gives
// 400; status is sent for usage and insights only.
ScriptedReply Directory::activity(const Call& call, const Member& member) const
{
    const QString kind = call.queryValue(QStringLiteral("kind")).value_or(QString());
    Array items;
    std::optional<QString> status;
    if (kind == u"posts") {
        for (const Post* post : publicPostsBy(member))
            items.push_back(Object{{QStringLiteral("id"), upperID(post->id)},
                                   {QStringLiteral("createdAt"), isoText(post->createdAt)},
                                   {QStringLiteral("title"), post->title},
                                   {QStringLiteral("body"), post->body},
                                   {QStringLiteral("category"), post->category},
                                   {QStringLiteral("status"), post->status}});
    } else if (kind == u"comments") {
        for (const Comment* comment : publicCommentsBy(member))
            items.push_back(Object{{QStringLiteral("id"), upperID(comment->id)},
                                   {QStringLiteral("createdAt"), isoText(comment->createdAt)},
                                   {QStringLiteral("body"), comment->body},
                                   {QStringLiteral("postId"), upperID(comment->postID)},
                                   {QStringLiteral("status"), comment->status}});
    } else if (kind == u"usage") {
        // The id is derived from member and day: a version 5 UUID comes out the same on each
        // request. createdAt is the time of this reply, not of the usage.
        for (auto day = member.usageDays.cbegin(); day != member.usageDays.cend(); ++day)
            items.push_back(
                Object{{QStringLiteral("id"), upperID(QUuid::createUuidV5(member.id, day.key()))},
                       {QStringLiteral("createdAt"), isoText(m_clock.now())},
                       {QStringLiteral("day"), day.key()},
                       {QStringLiteral("trackedSeconds"), day.value()},
                       {QStringLiteral("source"), QStringLiteral("dailyUsage")}});
        status = m_accounts.usageStatus(member);
    } else if (kind == u"insights") {
        for (auto insight = member.insights.cbegin(); insight != member.insights.cend();
             ++insight) {
            Object item{{QStringLiteral("id"), upperID(insight.key())},
                        {QStringLiteral("createdAt"), isoText(m_clock.now())}};
            // Copies only those values that are strings; the rest are omitted from the item.
            for (const QString& key :
                 {QStringLiteral("title"), QStringLiteral("suggestedImprovement"),
                  QStringLiteral("category"), QStringLiteral("capturedAt")})
                if (const Platform::JsonValue* value = insight.value().find(key);
                    value && value->isString())
                    item.emplace_back(key, *value);
            items.push_back(std::move(item));
        }
        status = insightStatus(member);
    } else {
        return errorReply(400, QStringLiteral("invalid_kind"));
    }
    const qint64 pageSize = pageSizeOf(call);
    const qint64 offset = cursorOf(call);
    Array page;
    // With 30 items and a pageSize of 25, cursor 0 sends items 0 to 24 and nextCursor "25"; cursor
    // 25 sends the last 5 and no cursor, since 50 isn't below 30.
    for (qint64 index = offset; index < qint64(items.size()) && index < offset + pageSize; ++index)
        page.push_back(items[std::size_t(index)]);
    Object answer{{QStringLiteral("items"), std::move(page)}};
    if (offset + pageSize < qint64(items.size()))
        answer.emplace_back(QStringLiteral("nextCursor"), QString::number(offset + pageSize));
    if (status)
        answer.emplace_back(QStringLiteral("status"), *status);
    return json(200, answer);
}

// expectedAccessVersion guards against lost changes: at version 3, a request expecting 3 succeeds
// and makes it 4, and repeating it gives 409. A stale version is reported before the owner check.
ScriptedReply Directory::changeAccess(const Call& call, Member& member)
{
    if (!call.field(u"enabled").isBool() || !call.field(u"expectedAccessVersion").isNumber())
        return errorReply(400, QStringLiteral("invalid_request"));
    if (call.field(u"expectedAccessVersion").toInteger() != member.accessVersion)
        return errorReply(409, QStringLiteral("version_conflict"));
    // Without this the assignment below would turn an owner into a developer or user.
    if (member.type == u"owner")
        return errorReply(403, QStringLiteral("owner_access_fixed"));
    member.type =
        call.field(u"enabled").toBool() ? QStringLiteral("developer") : QStringLiteral("user");
    // Rises even when the type stays the same, so any accepted request outdates the version other
    // clients hold.
    member.accessVersion += 1;
    member.updatedAt = m_clock.now();
    return json(200, Object{{QStringLiteral("profileId"), upperID(member.id)},
                            {QStringLiteral("type"), member.type},
                            {QStringLiteral("accessVersion"), member.accessVersion}});
}

} // namespace ContractBackend
