/*
 * Answers the forum and moderation routes from posts, comments, reports and an audit trail held in
 * memory. Requests enter through handle, which passes them to the content or the moderation side;
 * a route that neither knows gives no reply. Each record sits in a map by id, and separate order
 * lists keep the sequence of creation, so an insert must update both. Writes go through the
 * accounts' refusal first, then the checks of the request itself. Versions on posts and comments
 * tie both sides together: an edit or a moderation command must name the version it saw, and a
 * successful one raises it.
 */
#include "ContractForum.h"

#include "Platform/Core/Clock.h"

#include <QRegularExpression>
#include <algorithm>

namespace ContractBackend {

namespace {

using TestSupport::ScriptedReply;
using Object = Platform::JsonValue::Object;
using Array = Platform::JsonValue::Array;

// The values accepted both for a new post and for an edit. The match is exact, so "Bug" is
// refused.
const QStringList categories{QStringLiteral("bug"), QStringLiteral("suggestion"),
                             QStringLiteral("praise"), QStringLiteral("other")};
const QStringList reasons{QStringLiteral("harassment"),
                          QStringLiteral("hateSpeech"),
                          QStringLiteral("threatOrViolence"),
                          QStringLiteral("inappropriateSexualContent"),
                          QStringLiteral("spam"),
                          QStringLiteral("scam"),
                          QStringLiteral("privateInformation"),
                          QStringLiteral("severeDisrespect"),
                          QStringLiteral("other")};

// The backend's own refusals of what a member wrote: lengths, markup and unsafe links.
std::optional<ScriptedReply> textRefusal(const QString& text, qsizetype minimum, qsizetype maximum)
{
    // The minimum counts the text without its outer spaces, the maximum the text as sent. With a
    // minimum of 5, "  abc  " is refused although it has 7 characters, because only 3 are left
    // after trimming.
    if (text.trimmed().size() < minimum || text.size() > maximum)
        return errorReply(422, QStringLiteral("invalid_length"));
    // Only a "<" directly followed by a letter, "/" or "!" counts as markup. "a < b" and "1<2"
    // pass, while "<b" and "</p" are refused.
    static const QRegularExpression markup(QStringLiteral("<[A-Za-z/!]"));
    if (markup.match(text).hasMatch())
        return errorReply(422, QStringLiteral("unsafe_markup"));
    return std::nullopt;
}

// A null link is accepted because the link is optional. Anything else must be a string holding a
// valid https URL without a user name or password in it.
std::optional<ScriptedReply> linkRefusal(const Platform::JsonValue& link)
{
    if (link.isNull())
        return std::nullopt;
    const QUrl url(link.toString(), QUrl::StrictMode);
    if (!link.isString() || !url.isValid() || url.scheme() != u"https" || !url.userInfo().isEmpty())
        return errorReply(422, QStringLiteral("unsafe_url"));
    return std::nullopt;
}

// Turns anything that is not a string into an absent value, which the JSON writers then leave out.
// An empty string counts as present and is kept.
std::optional<QString> optionalText(const Platform::JsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

// Sets the state asked for instead of flipping it, so repeating a request changes nothing and a
// member is counted once at most.
void toggle(QSet<QUuid>& members, const QUuid& member, bool active)
{
    if (active)
        members.insert(member);
    else
        members.remove(member);
}

} // namespace

Forum::Forum(Accounts& accounts, const Platform::Clock& clock)
    : m_accounts(accounts), m_clock(clock)
{
}

// Stores a post without checking its text, so a test can seed what createPost would refuse. The
// reference is to the stored post, not to the local copy; createPost relies on that to fill in the
// optional fields afterwards.
Post& Forum::seedPost(const Member& author, const QString& category, const QString& title,
                      const QString& body)
{
    Post post;
    post.id = QUuid::createUuid();
    post.author = author.id;
    post.category = category;
    post.title = title;
    post.body = body;
    post.createdAt = post.updatedAt = m_clock.now();
    m_postOrder.push_back(post.id);
    return m_posts.emplace(post.id, post).first->second;
}

// As with seedPost, nothing is checked here, neither the body nor whether the post takes comments.
// A seeded comment has no parent unless the caller sets one through the returned reference.
Comment& Forum::seedComment(const Member& author, const Post& post, const QString& body)
{
    Comment comment;
    comment.id = QUuid::createUuid();
    comment.postID = post.id;
    comment.author = author.id;
    comment.body = body;
    comment.createdAt = comment.updatedAt = m_clock.now();
    m_commentOrder.push_back(comment.id);
    return m_comments.emplace(comment.id, comment).first->second;
}

// The target is not looked up here. It must name a stored post or comment, because the code that
// reads a report dereferences its target without a check; report makes sure of this before it
// calls.
Report& Forum::seedReport(const Member& reporter, const QString& targetKind, const QUuid& targetID,
                          const QString& reason, const QString& details)
{
    Report made;
    made.id = QUuid::createUuid();
    made.reporter = reporter.id;
    made.targetKind = targetKind;
    made.targetID = targetID;
    made.reason = reason;
    made.details = details;
    made.createdAt = m_clock.now();
    m_reportOrder.push_back(made.id);
    return m_reports.emplace(made.id, made).first->second;
}

Post* Forum::post(const QUuid& id)
{
    const auto found = m_posts.find(id);
    return found == m_posts.end() ? nullptr : &found->second;
}

Comment* Forum::comment(const QUuid& id)
{
    const auto found = m_comments.find(id);
    return found == m_comments.end() ? nullptr : &found->second;
}

// Lists the posts from oldest to newest by walking the order list. Deleted and hidden posts are
// included, and so are bug reports, so a caller that serves the result must filter it. The
// pointers refer to the forum's own records.
std::vector<const Post*> Forum::postsBy(const QUuid& author) const
{
    std::vector<const Post*> found;
    for (const QUuid& id : m_postOrder)
        if (m_posts.at(id).author == author)
            found.push_back(&m_posts.at(id));
    return found;
}

// Walks the map itself, not m_commentOrder, so the result is not in order of creation. A caller
// that needs that order has to sort by createdAt.
std::vector<const Comment*> Forum::commentsBy(const QUuid& author) const
{
    std::vector<const Comment*> found;
    for (const auto& [id, comment] : m_comments)
        if (comment.author == author)
            found.push_back(&comment);
    return found;
}

// Decides for one reader, where null means a caller who is not signed in. A bug needs the right to
// read bugs, and a signed-in reader also loses the posts of members they blocked. The status is
// not looked at, so a post deleted by its author still comes back as a tombstone.
bool Forum::isVisible(const Post& post, const Member* reader) const
{
    if (post.category == u"bug" && !m_accounts.canReadBugs(reader))
        return false;
    return !reader || !reader->blocked.contains(post.author);
}

// The common gate of the content writes. The methods that call it use call.caller without a null
// check once it passes, so they rely on writeRefusal to refuse a call that has no caller.
std::optional<ScriptedReply> Forum::contentRefusal(const Call& call) const
{
    return m_accounts.writeRefusal(call);
}

// The counts cover all members, while "selected" holds only the reader's own reactions and is
// empty for a null reader. The same post therefore gives different JSON to different readers.
Platform::JsonValue Forum::reactionsJson(const Reactions& reactions, const Member* reader) const
{
    Array selected;
    if (reader && reactions.support.contains(reader->id))
        selected.push_back(QStringLiteral("support"));
    if (reader && reactions.useful.contains(reader->id))
        selected.push_back(QStringLiteral("useful"));
    return Object{{QStringLiteral("supportCount"), qint64(reactions.support.size())},
                  {QStringLiteral("usefulCount"), qint64(reactions.useful.size())},
                  {QStringLiteral("selected"), std::move(selected)}};
}

// The author must still be known to the accounts, even for deleted content, since the member is
// dereferenced at once. After a deletion the id and role stay and only the name is replaced.
Platform::JsonValue Forum::authorJson(const QUuid& author, const QString& status) const
{
    const Member& member = *m_accounts.member(author);
    if (status != u"deletedByAuthor")
        return m_accounts.publicAuthor(member);
    // A deletion record names nobody.
    return Object{{QStringLiteral("id"), upperID(member.id)},
                  {QStringLiteral("displayName"), deletedAuthorName},
                  {QStringLiteral("role"), member.role}};
}

// Wipes the text and the link but leaves the version and updatedAt to the caller. The category
// stays, which keeps a deleted bug report private: isVisible still sees a bug.
void Forum::recordDeletion(Post& post)
{
    post.status = QStringLiteral("deletedByAuthor");
    post.visibility = QStringLiteral("tombstone");
    post.title = deletedPostTitle;
    post.body = deletedPostBody;
    post.linkUrl.reset();
}

// A comment has no visibility field to change, so its status alone marks the deletion. It stays in
// the map and the order list, and replies that name it as their parent still find it.
void Forum::recordDeletion(Comment& comment)
{
    comment.status = QStringLiteral("deletedByAuthor");
    comment.body = deletedCommentBody;
}

// Replaces everything a member wrote with deletion records, including content that moderation had
// hidden or removed. Records already deleted by the author are skipped, so a second run does not
// raise their versions again.
void Forum::deleteContentOf(const QUuid& author)
{
    for (auto& [id, post] : m_posts)
        if (post.author == author && post.status != u"deletedByAuthor") {
            recordDeletion(post);
            post.version += 1;
            post.updatedAt = m_clock.now();
        }
    for (auto& [id, comment] : m_comments)
        if (comment.author == author && comment.status != u"deletedByAuthor") {
            recordDeletion(comment);
            comment.version += 1;
            comment.updatedAt = m_clock.now();
        }
}

Platform::JsonValue Forum::postJson(const Post& post, const Member* reader) const
{
    // Counts every stored comment on the post, also deleted ones and those by members the reader
    // blocked. The number can therefore exceed the list in detailJson: of 3 comments with one by a
    // blocked member, the count says 3 and the list holds 2.
    const qint64 comments =
        std::count_if(m_comments.begin(), m_comments.end(),
                      [&](const auto& entry) { return entry.second.postID == post.id; });
    Object object{{QStringLiteral("id"), upperID(post.id)},
                  {QStringLiteral("author"), authorJson(post.author, post.status)},
                  {QStringLiteral("category"), post.category},
                  {QStringLiteral("title"), post.title},
                  {QStringLiteral("body"), post.body},
                  {QStringLiteral("status"), post.status},
                  {QStringLiteral("visibility"), post.visibility},
                  {QStringLiteral("createdAt"), seconds(post.createdAt)},
                  {QStringLiteral("updatedAt"), seconds(post.updatedAt)},
                  {QStringLiteral("moderationVersion"), post.version}};
    // Optional values are left out when unset; they are not written as null.
    if (post.editedAt)
        object.emplace_back(QStringLiteral("editedAt"), seconds(*post.editedAt));
    if (post.lockedAt)
        object.emplace_back(QStringLiteral("lockedAt"), seconds(*post.lockedAt));
    if (post.appVersion)
        object.emplace_back(QStringLiteral("appVersion"), *post.appVersion);
    if (post.macOSVersion)
        object.emplace_back(QStringLiteral("macOSVersion"), *post.macOSVersion);
    if (post.linkUrl)
        object.emplace_back(QStringLiteral("linkUrl"), *post.linkUrl);
    object.emplace_back(
        QStringLiteral("counters"),
        Object{{QStringLiteral("commentCount"), comments},
               {QStringLiteral("reactions"), reactionsJson(post.reactions, reader)}});
    return object;
}

Platform::JsonValue Forum::commentJson(const Comment& comment, const Member* reader) const
{
    Object object{{QStringLiteral("id"), upperID(comment.id)},
                  {QStringLiteral("postID"), upperID(comment.postID)}};
    if (comment.parentCommentID)
        object.emplace_back(QStringLiteral("parentCommentID"), upperID(*comment.parentCommentID));
    object.emplace_back(QStringLiteral("author"), authorJson(comment.author, comment.status));
    object.emplace_back(QStringLiteral("body"), comment.body);
    object.emplace_back(QStringLiteral("status"), comment.status);
    object.emplace_back(QStringLiteral("createdAt"), seconds(comment.createdAt));
    object.emplace_back(QStringLiteral("updatedAt"), seconds(comment.updatedAt));
    if (comment.editedAt)
        object.emplace_back(QStringLiteral("editedAt"), seconds(*comment.editedAt));
    object.emplace_back(QStringLiteral("moderationVersion"), comment.version);
    object.emplace_back(QStringLiteral("reactions"), reactionsJson(comment.reactions, reader));
    return object;
}

// Puts the post together with its comments in order of creation, less those by members the reader
// blocked. It does not ask whether the reader may see the post itself; the caller must have
// settled that.
Platform::JsonValue Forum::detailJson(const Post& post, const Member* reader) const
{
    Array comments;
    for (const QUuid& id : m_commentOrder) {
        const Comment& comment = m_comments.at(id);
        if (comment.postID == post.id && (!reader || !reader->blocked.contains(comment.author)))
            comments.push_back(commentJson(comment, reader));
    }
    return Object{{QStringLiteral("post"), postJson(post, reader)},
                  {QStringLiteral("comments"), std::move(comments)}};
}

// An empty result means that the route belongs to someone else, which differs from a 404 made
// here. Under "admin" only reports and audit are taken, so other admin routes are passed on.
std::optional<ScriptedReply> Forum::handle(Call& call)
{
    if (call.segment(0) != u"v1")
        return std::nullopt;
    if (call.segment(1) == u"forum")
        return content(call);
    if (call.segment(1) == u"admin" &&
        (call.segment(2) == u"reports" || call.segment(2) == u"audit"))
        return moderation(call);
    return std::nullopt;
}

// Matches the fixed routes first and only then reads an id from the fourth segment. The order
// matters: the feed has no such segment, and in a reaction route it holds the kind of target, so
// parsing an id earlier would answer both with 404.
std::optional<ScriptedReply> Forum::content(Call& call)
{
    if (call.is("GET", {"v1", "forum", "feed"}))
        return feed(call);
    if (call.is("POST", {"v1", "forum", "posts"}))
        return createPost(call);
    if (call.is("PUT", {"v1", "forum", "reactions", "*", "*", "*"}))
        return react(call);
    if (call.is("POST", {"v1", "forum", "reports"}))
        return report(call);
    if (call.is("GET", {"v1", "forum", "blocks"})) {
        if (!call.caller)
            return errorReply(401, QStringLiteral("unauthenticated"));
        Array users;
        // Only ids are kept for blocked members, so each name is looked up now and an id without a
        // member is skipped. No time of blocking is stored either; blockedAt is the time of this
        // reply.
        for (const QUuid& id : call.caller->blocked)
            if (const Member* blocked = m_accounts.member(id))
                users.push_back(Object{{QStringLiteral("id"), upperID(id)},
                                       {QStringLiteral("displayName"), blocked->displayName},
                                       {QStringLiteral("blockedAt"), seconds(m_clock.now())}});
        return json(200, Object{{QStringLiteral("users"), std::move(users)}});
    }
    const auto id = parsedID(call.segment(3));
    if (!id)
        return errorReply(404, QStringLiteral("not_found"));
    if (call.segment(2) == u"blocks") {
        if (auto refused = contentRefusal(call))
            return refused;
        // Members cannot block themselves, and that case gets the same 404 as an unknown id.
        // Blocking someone twice, or unblocking someone who is not blocked, succeeds without any
        // effect.
        if (!m_accounts.member(*id) || *id == call.caller->id)
            return errorReply(404, QStringLiteral("not_found"));
        if (call.method == "PUT")
            call.caller->blocked.insert(*id);
        else if (call.method == "DELETE")
            call.caller->blocked.remove(*id);
        else
            return std::nullopt;
        return noContent();
    }
    if (call.segment(2) == u"posts") {
        Post* found = post(*id);
        // A post the caller may not see gets the same reply as one that does not exist, so the
        // answer does not reveal that a private bug report is there.
        if (!found || !isVisible(*found, call.caller))
            return errorReply(404, QStringLiteral("not_found"));
        if (call.is("GET", {"v1", "forum", "posts", "*"}))
            return json(200, detailJson(*found, call.caller));
        if (call.is("POST", {"v1", "forum", "posts", "*", "comments"}))
            return createComment(call, *found);
        if (call.is("PATCH", {"v1", "forum", "posts", "*"}) ||
            call.is("DELETE", {"v1", "forum", "posts", "*"}))
            return changePost(call, *found);
    }
    if (call.segment(2) == u"comments") {
        Comment* found = comment(*id);
        if (!found)
            return errorReply(404, QStringLiteral("not_found"));
        if (call.is("PATCH", {"v1", "forum", "comments", "*"}) ||
            call.is("DELETE", {"v1", "forum", "comments", "*"}))
            return changeComment(call, *found);
    }
    return std::nullopt;
}

// Filters the posts from newest to oldest, sorts them if asked, and cuts out one page. The cursor
// is simply the offset into that filtered list as decimal text, so the client must repeat the same
// filters and sort with it. A post added between two requests shifts the pages.
ScriptedReply Forum::feed(const Call& call)
{
    const QString search = call.queryValue(QStringLiteral("search")).value_or(QString());
    const auto category = call.queryValue(QStringLiteral("category"));
    const QString sort = call.queryValue(QStringLiteral("sort")).value_or(QStringLiteral("recent"));
    // Without a value the page holds 12 posts. The limits also cover odd input: "200" becomes 50,
    // while "0" or text that is not a number reads as 0 and becomes 1.
    const qint64 pageSize = std::clamp<qint64>(
        call.queryValue(QStringLiteral("pageSize")).value_or(QStringLiteral("12")).toLongLong(), 1,
        50);
    const qint64 offset =
        call.queryValue(QStringLiteral("cursor")).value_or(QStringLiteral("0")).toLongLong();
    std::vector<const Post*> listed;
    for (auto id = m_postOrder.rbegin(); id != m_postOrder.rend(); ++id) {
        const Post& candidate = m_posts.at(*id);
        if (!isVisible(candidate, call.caller) || (category && candidate.category != *category))
            continue;
        // The search text may stand in the title or the body, in any letter case. An empty search
        // filters nothing.
        if (!search.isEmpty() && !candidate.title.contains(search, Qt::CaseInsensitive) &&
            !candidate.body.contains(search, Qt::CaseInsensitive))
            continue;
        listed.push_back(&candidate);
    }
    const auto commentCount = [this](const Post* post) {
        return std::count_if(m_comments.begin(), m_comments.end(),
                             [&](const auto& entry) { return entry.second.postID == post->id; });
    };
    // The list already runs from newest to oldest, and the stable sort keeps that order among
    // equal counts. Any other sort value, "recent" included, leaves the list as it is.
    if (sort == u"mostDiscussed")
        std::stable_sort(listed.begin(), listed.end(), [&](const Post* a, const Post* b) {
            return commentCount(a) > commentCount(b);
        });
    else if (sort == u"mostSupported")
        std::stable_sort(listed.begin(), listed.end(), [](const Post* a, const Post* b) {
            return a->reactions.support.size() > b->reactions.support.size();
        });
    Array posts;
    for (qint64 index = offset; index < qint64(listed.size()) && index < offset + pageSize; ++index)
        posts.push_back(postJson(*listed[std::size_t(index)], call.caller));
    Object page{{QStringLiteral("posts"), std::move(posts)}};
    // A cursor is given only while posts remain. With 30 posts and pages of 12 the cursors are 12
    // and 24; the third page holds 6 posts and has none, because 24 + 12 is not below 30.
    if (offset + pageSize < qint64(listed.size()))
        page.emplace_back(QStringLiteral("nextCursor"),
                          Object{{QStringLiteral("value"), QString::number(offset + pageSize)}});
    return json(200, page);
}

// Runs all checks before anything is stored, so a refused request leaves no trace. A wrong
// category or type gives 400, and text or a link that breaks the rules gives 422.
ScriptedReply Forum::createPost(const Call& call)
{
    if (auto refused = contentRefusal(call))
        return *refused;
    const QString category = call.field(u"category").toString();
    if (!categories.contains(category) || !call.field(u"sharesAppVersion").isBool())
        return errorReply(400, QStringLiteral("invalid_request"));
    const QString title = call.field(u"title").toString();
    const QString body = call.field(u"body").toString();
    if (auto refused = textRefusal(title, 5, 120))
        return *refused;
    if (auto refused = textRefusal(body, 10, 5000))
        return *refused;
    if (auto refused = linkRefusal(call.field(u"linkUrl")))
        return *refused;
    Post& made = seedPost(*call.caller, category, title, body);
    made.appVersion = optionalText(call.field(u"appVersion"));
    made.macOSVersion = optionalText(call.field(u"macOSVersion"));
    made.linkUrl = optionalText(call.field(u"linkUrl"));
    // A bug report goes privately to the owner and the developers.
    if (category == u"bug" && !m_accounts.canReadBugs(call.caller))
        return json(
            201, Object{{QStringLiteral("receipt"), Object{{QStringLiteral("id"), upperID(made.id)},
                                                           {QStringLiteral("category"), category},
                                                           {QStringLiteral("received"), true}}}});
    // Reached by other categories and by bug reports from members who may read bugs. The receipt
    // above withholds the post from an author who could not open it afterwards either.
    return json(201, Object{{QStringLiteral("post"), postJson(made, call.caller)}});
}

// The checks shared by edits and deletions of posts and comments; the first failure decides the
// reply. Authorship comes before "gone" and the version, so a stranger gets 403 whatever state the
// content is in. The caller decides what counts as gone, since a locked post can still be changed.
std::optional<ScriptedReply> Forum::editRefusal(const Call& call, const QUuid& author, bool gone,
                                                qint64 version, const QDateTime& createdAt) const
{
    if (auto refused = contentRefusal(call))
        return refused;
    if (author != call.caller->id)
        return errorReply(403, QStringLiteral("not_author"));
    if (gone)
        return errorReply(404, QStringLiteral("not_found"));
    // The client must send the version it last read. If a moderator or another edit has raised it
    // since, the change is refused with 409 and does not overwrite what the client has not seen.
    if (call.field(u"expectedVersion").toInteger(-1) != version)
        return errorReply(409, QStringLiteral("version_conflict"));
    // Deleting one's own content has no time limit.
    if (call.method == "PATCH" && createdAt.secsTo(m_clock.now()) >= editWindowSeconds)
        return errorReply(403, QStringLiteral("edit_window_expired"));
    return std::nullopt;
}

ScriptedReply Forum::changePost(const Call& call, Post& post)
{
    // A locked post is closed to comments but not to its author, so it does not count as gone. A
    // post that was deleted, hidden or removed does.
    if (auto refused =
            editRefusal(call, post.author, post.status != u"active" && post.status != u"locked",
                        post.version, post.createdAt))
        return *refused;
    post.version += 1;
    post.updatedAt = m_clock.now();
    // A deletion ends here, before the fields of the body are read, since it needs none beyond the
    // expected version.
    if (call.method == "DELETE") {
        recordDeletion(post);
        return noContent();
    }
    const QString category = call.field(u"category").toString();
    const QString title = call.field(u"title").toString();
    const QString body = call.field(u"body").toString();
    if (!categories.contains(category))
        return errorReply(400, QStringLiteral("invalid_request"));
    if (auto refused = textRefusal(title, 5, 120))
        return *refused;
    if (auto refused = textRefusal(body, 10, 5000))
        return *refused;
    if (auto refused = linkRefusal(call.field(u"linkUrl")))
        return *refused;
    // An edit replaces all of these fields together. An optional one that is not sent as a string
    // is cleared, so the client has to send the link again to keep it.
    post.category = category;
    post.title = title;
    post.body = body;
    post.appVersion = optionalText(call.field(u"appVersion"));
    post.macOSVersion = optionalText(call.field(u"macOSVersion"));
    post.linkUrl = optionalText(call.field(u"linkUrl"));
    post.editedAt = m_clock.now();
    return json(200, Object{{QStringLiteral("post"), postJson(post, call.caller)}});
}

ScriptedReply Forum::createComment(const Call& call, Post& post)
{
    if (auto refused = contentRefusal(call))
        return *refused;
    // This limit is on comments: a member who is restricted is stopped here even though the
    // general write check has passed.
    if (call.caller->moderationStatus == u"restricted")
        return errorReply(403, QStringLiteral("restricted"));
    // The post must be both active and public. A locked post fails on its status, as do hidden,
    // removed and deleted ones.
    if (post.status != u"active" || post.visibility != u"publicVisible")
        return errorReply(403, QStringLiteral("comments_closed"));
    const QString body = call.field(u"body").toString();
    if (auto refused = textRefusal(body, 2, 2000))
        return *refused;
    Comment made;
    made.id = QUuid::createUuid();
    made.postID = post.id;
    // Without a string here the comment stands at the top level. A string must be the id of a
    // comment on this same post; a malformed id, an unknown one and one from another post all give
    // 422.
    if (call.field(u"parentCommentID").isString()) {
        made.parentCommentID = parsedID(call.field(u"parentCommentID").toString());
        const Comment* parent = made.parentCommentID ? comment(*made.parentCommentID) : nullptr;
        if (!parent || parent->postID != post.id)
            return errorReply(422, QStringLiteral("invalid_parent"));
    }
    made.author = call.caller->id;
    made.body = body;
    made.createdAt = made.updatedAt = m_clock.now();
    // Stored only now, after the parent has been checked. Map and order list must both get the id:
    // detailJson walks the list and looks each id up with at, which throws if the map lacks it.
    const Comment& stored = m_comments.emplace(made.id, made).first->second;
    m_commentOrder.push_back(made.id);
    return json(201, Object{{QStringLiteral("comment"), commentJson(stored, call.caller)}});
}

// Works like changePost, but a comment cannot be locked, so any status other than active counts as
// gone. The state of the post is not asked, so a comment on a locked post can still be edited or
// deleted.
ScriptedReply Forum::changeComment(const Call& call, Comment& comment)
{
    if (auto refused = editRefusal(call, comment.author, comment.status != u"active",
                                   comment.version, comment.createdAt))
        return *refused;
    comment.version += 1;
    comment.updatedAt = m_clock.now();
    if (call.method == "DELETE") {
        recordDeletion(comment);
        return noContent();
    }
    const QString body = call.field(u"body").toString();
    if (auto refused = textRefusal(body, 2, 2000))
        return *refused;
    comment.body = body;
    comment.editedAt = m_clock.now();
    return json(200, Object{{QStringLiteral("comment"), commentJson(comment, call.caller)}});
}

// Sets one reaction of the caller and returns the new counts. For
// "v1/forum/reactions/post/<id>/useful" the segments 3, 4 and 5 are the target kind, the id and
// the reaction. The version of the target stays as it is, so a reaction does not make a pending
// edit fail with a conflict.
ScriptedReply Forum::react(const Call& call)
{
    if (auto refused = contentRefusal(call))
        return *refused;
    const auto id = parsedID(call.segment(4));
    const QString kind = call.segment(5);
    if (!id || (kind != u"support" && kind != u"useful") || !call.field(u"isActive").isBool())
        return errorReply(400, QStringLiteral("invalid_request"));
    // Stays null for an unknown target kind as well as for a target that is missing or not
    // visible, so one check below answers them all with 404.
    Reactions* reactions = nullptr;
    if (call.segment(3) == u"post") {
        Post* found = post(*id);
        if (found && isVisible(*found, call.caller))
            reactions = &found->reactions;
    } else if (call.segment(3) == u"comment") {
        if (Comment* found = comment(*id))
            reactions = &found->reactions;
    }
    if (!reactions)
        return errorReply(404, QStringLiteral("not_found"));
    toggle(kind == u"support" ? reactions->support : reactions->useful, call.caller->id,
           call.field(u"isActive").toBool());
    return json(200, Object{{QStringLiteral("reactions"), reactionsJson(*reactions, call.caller)}});
}

ScriptedReply Forum::report(const Call& call)
{
    if (auto refused = contentRefusal(call))
        return *refused;
    const Platform::JsonValue& target = call.field(u"target");
    const Platform::JsonValue* kind = target.find(u"kind");
    const Platform::JsonValue* targetID = target.find(u"id");
    const auto id = targetID ? parsedID(targetID->toString()) : std::nullopt;
    const QString reason = call.field(u"reason").toString();
    // The details may be empty but must be present as a string. Form errors give 400 here, before
    // the target is looked up.
    if (!kind || !id || !reasons.contains(reason) || !call.field(u"details").isString())
        return errorReply(400, QStringLiteral("invalid_request"));
    // Lets through only a stored post or comment. The case methods depend on this, as they follow
    // the target without a check. Repeated reports are not merged: each one becomes a case of its
    // own.
    if ((kind->toString() == u"post" && !post(*id)) ||
        (kind->toString() == u"comment" && !comment(*id)) ||
        (kind->toString() != u"post" && kind->toString() != u"comment"))
        return errorReply(404, QStringLiteral("not_found"));
    seedReport(*call.caller, kind->toString(), *id, reason, call.field(u"details").toString());
    return noContent();
}

// Gives the post a report leads to: the target itself, or the post that holds the reported
// comment.
Post& Forum::reportedPost(const Report& report)
{
    return *post(report.targetKind == u"post" ? report.targetID : comment(report.targetID)->postID);
}

// A report is as private as the post behind it. A comment on a bug report counts as a bug too, so
// its case stays hidden from a moderator who may not read bugs.
bool Forum::isReadableCase(const Report& report, const Member* reader)
{
    return reportedPost(report).category != u"bug" || m_accounts.canReadBugs(reader);
}

// The number act compares with the client's expectation. It belongs to the post or comment that
// was reported, so for a comment the version of its post plays no part.
qint64 Forum::targetVersion(const Report& report)
{
    if (report.targetKind == u"post")
        return post(report.targetID)->version;
    return comment(report.targetID)->version;
}

// Builds the case from the target as it is now, not as it was when reported. After an edit or a
// deletion the title, excerpt and version show the new state.
Platform::JsonValue Forum::caseJson(const Report& report)
{
    Object reportJson{
        {QStringLiteral("id"), upperID(report.id)},
        {QStringLiteral("reporterID"), upperID(report.reporter)},
        {QStringLiteral("target"), Object{{QStringLiteral("kind"), report.targetKind},
                                          {QStringLiteral("id"), upperID(report.targetID)}}},
        {QStringLiteral("reason"), report.reason},
        {QStringLiteral("details"), report.details},
        {QStringLiteral("createdAt"), seconds(report.createdAt)},
        {QStringLiteral("status"), report.status}};
    if (report.reviewedAt)
        reportJson.emplace_back(QStringLiteral("reviewedAt"), seconds(*report.reviewedAt));
    if (report.reviewer)
        reportJson.emplace_back(QStringLiteral("reviewerID"), upperID(*report.reviewer));
    if (report.resolution)
        reportJson.emplace_back(QStringLiteral("resolution"), *report.resolution);
    const bool isPost = report.targetKind == u"post";
    const QUuid author = isPost ? post(report.targetID)->author : comment(report.targetID)->author;
    const QString title = isPost ? post(report.targetID)->title : QStringLiteral("Comentário");
    // The first 140 characters, without a mark that text was cut; a shorter body is given whole.
    const QString excerpt =
        (isPost ? post(report.targetID)->body : comment(report.targetID)->body).left(140);
    return Object{
        {QStringLiteral("report"), std::move(reportJson)},
        {QStringLiteral("targetKind"), report.targetKind},
        {QStringLiteral("targetTitle"), title},
        {QStringLiteral("targetExcerpt"), excerpt},
        {QStringLiteral("reportedAuthor"), m_accounts.publicAuthor(*m_accounts.member(author))},
        {QStringLiteral("targetVersion"), targetVersion(report)}};
}

// Serves moderators only: 401 without a caller, 403 without the right. The list and the audit
// trail are matched before a report id is read from the path, because neither has one.
std::optional<ScriptedReply> Forum::moderation(Call& call)
{
    if (!call.caller)
        return errorReply(401, QStringLiteral("unauthenticated"));
    if (!m_accounts.canModerate(*call.caller))
        return errorReply(403, QStringLiteral("not_moderator"));
    if (call.is("GET", {"v1", "admin", "reports"})) {
        const auto status = call.queryValue(QStringLiteral("status"));
        const auto reason = call.queryValue(QStringLiteral("reason"));
        const auto from = call.queryValue(QStringLiteral("from"));
        const auto to = call.queryValue(QStringLiteral("to"));
        Array cases;
        for (const QUuid& id : m_reportOrder) {
            const Report& candidate = m_reports.at(id);
            // The limits are whole seconds since the epoch and both are inclusive: from 100 to 200
            // keeps reports made at 100 and at 200. Filters that are not given let everything
            // through, and the cases come oldest first.
            const qint64 created = candidate.createdAt.toSecsSinceEpoch();
            if (!isReadableCase(candidate, call.caller) ||
                (status && candidate.status != *status) ||
                (reason && candidate.reason != *reason) || (from && created < from->toLongLong()) ||
                (to && created > to->toLongLong()))
                continue;
            cases.push_back(caseJson(candidate));
        }
        return json(200, Object{{QStringLiteral("cases"), std::move(cases)}});
    }
    if (call.is("GET", {"v1", "admin", "audit"})) {
        // Pages work as in the feed, with up to 100 actions each, oldest first. For 250 actions
        // the cursors are 100 and 200, and the third page has none.
        const qint64 limit = std::clamp<qint64>(
            call.queryValue(QStringLiteral("limit")).value_or(QStringLiteral("100")).toLongLong(),
            1, 100);
        const qint64 offset =
            call.queryValue(QStringLiteral("cursor")).value_or(QStringLiteral("0")).toLongLong();
        Array actions;
        for (qint64 index = offset; index < qint64(m_audit.size()) && index < offset + limit;
             ++index)
            actions.push_back(m_audit[std::size_t(index)]);
        Object page{{QStringLiteral("actions"), std::move(actions)}};
        if (offset + limit < qint64(m_audit.size()))
            page.emplace_back(QStringLiteral("nextCursor"),
                              Object{{QStringLiteral("value"), QString::number(offset + limit)}});
        return json(200, page);
    }
    const auto id = parsedID(call.segment(3));
    const auto found = id ? m_reports.find(*id) : m_reports.end();
    // A report the moderator may not read gets the same 404 as an unknown one, both for its
    // context and for an action on it.
    if (found == m_reports.end() || !isReadableCase(found->second, call.caller))
        return errorReply(404, QStringLiteral("not_found"));
    Report& target = found->second;
    // The context goes out without the isVisible check of the forum routes, so a moderator can
    // open a reported post even if they blocked its author. Comments by members they blocked are
    // still left out by detailJson.
    if (call.is("GET", {"v1", "admin", "reports", "*", "context"}))
        return json(200, detailJson(reportedPost(target), call.caller));
    if (call.is("POST", {"v1", "admin", "reports", "*", "action"}))
        return act(call, target);
    return std::nullopt;
}

// Carries out one moderator command on the reported content or its author, closes the report and
// adds an entry to the audit trail. The request checks and the choice of command come first, so a
// refused call changes nothing.
ScriptedReply Forum::act(const Call& call, Report& report)
{
    const QString command = call.field(u"command").toString();
    const QString reason = call.field(u"reason").toString();
    if (reason.trimmed().isEmpty() || !call.field(u"expectedTargetVersion").isNumber())
        return errorReply(400, QStringLiteral("invalid_request"));
    // Guards against two moderators acting on the same state. If both read version 3 and the first
    // command raises it to 4, the second still expects 3 and gets 409.
    if (call.field(u"expectedTargetVersion").toInteger() != targetVersion(report))
        return errorReply(409, QStringLiteral("version_conflict"));
    // One of these two pointers is set, according to the kind of target. The lines below use
    // targetComment whenever targetPost is null, so a report must have one of the two kinds.
    Post* targetPost = report.targetKind == u"post" ? post(report.targetID) : nullptr;
    Comment* targetComment = report.targetKind == u"comment" ? comment(report.targetID) : nullptr;
    QString& status = targetPost ? targetPost->status : targetComment->status;
    Member& author = *m_accounts.member(targetPost ? targetPost->author : targetComment->author);
    // A copy is needed because status refers to the stored field, which is overwritten below,
    // while the audit entry must still show the old value.
    const QString previous = status;
    // Starts as the current status, so commands about the author or the report leave the content's
    // status alone. The lock commands apply to posts only; for a comment they fall through the
    // chain to "invalid_command", as an unknown command does.
    QString resulting = status;
    if (command == u"hideContent")
        resulting = QStringLiteral("hiddenByModeration");
    else if (command == u"removeContent")
        resulting = QStringLiteral("removedByModeration");
    else if (command == u"restoreContent")
        resulting = QStringLiteral("active");
    else if (command == u"lockComments" && targetPost)
        resulting = QStringLiteral("locked");
    else if (command == u"unlockComments" && targetPost)
        resulting = QStringLiteral("active");
    else if (command == u"warnAuthor")
        author.moderationStatus = QStringLiteral("warned");
    else if (command == u"suspendAuthor")
        author.accountStatus = QStringLiteral("suspended");
    else if (command == u"reactivateAuthor")
        author.accountStatus = QStringLiteral("active");
    else if (command == u"blockAuthor")
        author.moderationStatus = QStringLiteral("blocked");
    else if (command != u"dismissReport")
        return errorReply(400, QStringLiteral("invalid_command"));
    status = resulting;
    // The version rises for every accepted command, even a dismissal or a warning, so a client
    // must read the case again before its next command. lockedAt follows the resulting status: any
    // status other than "locked" clears it.
    if (targetPost) {
        targetPost->version += 1;
        targetPost->lockedAt = resulting == u"locked" ? std::optional(m_clock.now()) : std::nullopt;
    } else {
        targetComment->version += 1;
    }
    // Every command other than a dismissal counts as action taken. A later command on the same
    // report replaces the status, reviewer, time and resolution, while the audit trail keeps an
    // entry for each.
    report.status =
        command == u"dismissReport" ? QStringLiteral("dismissed") : QStringLiteral("actioned");
    report.reviewedAt = m_clock.now();
    report.reviewer = call.caller->id;
    report.resolution = command;
    // The entry is kept as finished JSON, so later changes to the content or to a member's name do
    // not alter it. For a command about the author the previous and resulting states are equal,
    // since they describe the content. Without a request id from the call a new one is made.
    const Platform::JsonValue action =
        Object{{QStringLiteral("id"), upperID(QUuid::createUuid())},
               {QStringLiteral("target"), Object{{QStringLiteral("kind"), report.targetKind},
                                                 {QStringLiteral("id"), upperID(report.targetID)}}},
               {QStringLiteral("moderator"), m_accounts.publicAuthor(*call.caller)},
               {QStringLiteral("command"), command},
               {QStringLiteral("reason"), reason},
               {QStringLiteral("timestamp"), seconds(m_clock.now())},
               {QStringLiteral("previousState"), previous},
               {QStringLiteral("resultingState"), resulting},
               {QStringLiteral("audit"),
                Object{{QStringLiteral("requestID"),
                        call.requestID.value_or(upperID(QUuid::createUuid()))},
                       {QStringLiteral("source"), QStringLiteral("moderationConsole")}}}};
    m_audit.push_back(action);
    return json(200, Object{{QStringLiteral("action"), action}});
}

} // namespace ContractBackend
