/*
 * Drives the forum client against the contract backend and checks both what the client returns and
 * what it put on the wire. A typical test picks who is signed in, scripts a reply with answer()
 * where needed, runs a client call through resultOf, then inspects the typed value or the errorOf
 * it. The backend's request log is the shared state: it grows through a test, so the counts
 * include earlier calls, and an unchanged count shows that a call was refused locally. The helpers
 * in the unnamed namespace splice JSON bodies together so that a row differs from its neighbours
 * only in the part under test.
 */
#include "BackendClientFixture.h"

#include "Integrations/Backend/WireCoding.h"
#include "Integrations/ForumIdentity/ForumBrowserSignInCallback.h"

#include <tuple>

using ContractBackend::Seat;
using TestSupport::ScriptedReply;
using AnswerKind = ForumRepositoryError::Kind;

namespace {

// Serves twice: as the author inside postOf and as the moderator inside actionOf, so a change here
// alters both kinds of body.
const QByteArray someAuthor =
    R"({"id":"1F0E2D3C-4B5A-4978-8695-A4B3C2D1E0F9","displayName":"Ana","role":"member"})";

// Only the category varies. When two rows answer with such posts and differ in outcome, the
// category or the envelope around the post is the cause. The argument is spliced in unescaped, so
// it must hold no quotes or backslashes.
QByteArray postOf(const QByteArray& category)
{
    return R"({"id":"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D","author":)" + someAuthor +
           R"(,"category":")" + category +
           R"(","title":"Título","body":"Corpo do texto","status":"active","visibility":"publicVisible","createdAt":1790000000,"updatedAt":1790000000,"moderationVersion":1,"counters":{"commentCount":0,"reactions":{"supportCount":0,"usefulCount":0,"selected":[]}}})";
}

// The flag is written as a bare JSON boolean, not as a quoted word. Id and category stay well
// formed when it is false, so such a receipt can only be turned down for what it says.
QByteArray receiptOf(const QByteArray& category, bool received)
{
    return R"({"id":"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D","category":")" + category +
           R"(","received":)" + (received ? "true" : "false") + "}";
}

// One entry of the moderation history, told apart by its reason.
QByteArray actionOf(const QByteArray& reason)
{
    // A fresh id for each entry keeps actions on different pages distinct, so a history that joins
    // pages cannot lose one as a duplicate. The reason goes in unescaped, like the category of a
    // post.
    return R"({"id":")" + QUuid::createUuid().toString(QUuid::WithoutBraces).toUtf8() +
           R"(","target":{"kind":"post","id":"6F1C2A3B-4D5E-4F60-8A9B-0C1D2E3F4A5B"},"moderator":)" +
           someAuthor + R"(,"command":"hideContent","reason":")" + reason +
           R"(","timestamp":1790000000,"previousState":"active","resultingState":"hiddenByModeration","audit":{"requestID":"5A4B3C2D-1E0F-4A9B-8C7D-6E5F4A3B2C1D","source":"console"}})";
}

// Builds a page with exactly one action, so the number of reasons read back equals the number of
// pages the client used.
QByteArray historyPage(const QByteArray& reason, const QByteArray& nextCursor)
{
    QByteArray page = R"({"actions":[)" + actionOf(reason) + "]";
    // An empty cursor leaves the member out altogether, which is how a last page looks:
    // historyPage("única", {}) gives just {"actions":[...]}.
    if (!nextCursor.isEmpty())
        page += R"(,"nextCursor":{"value":")" + nextCursor + R"("})";
    return page + "}";
}

// Keeps the order of the actions, so comparing the result with a list also checks that the pages
// were joined in the order they were read.
std::vector<QString> reasonsOf(const std::vector<ForumModerationAction>& actions)
{
    std::vector<QString> reasons;
    for (const auto& action : actions)
        reasons.push_back(action.reason);
    return reasons;
}

} // namespace

// What the client makes of the backend's answers and where it refuses before asking, with
// answers scripted in front of the contract backend where the backend itself would not give
// them.
class ForumAPIClientAnswersTest : public BackendClientFixture {
protected:
    // The reply stands until another is set for the same method and path: one call can serve
    // several requests, and a later call replaces the earlier answer. The path is matched with its
    // query, so pages that differ only in their cursor can be scripted separately.
    void answer(const QByteArray& method, const QByteArray& path, int status,
                const QByteArray& body)
    {
        server.http().replyTo(method, path, ScriptedReply{status, body});
    }
};

// A bug draft may end as a receipt marked received or as a published bug post. A suggestion must
// come back as a post of its own category. Whatever else the backend says, even with status 201,
// counts as a server failure.
TEST_F(ForumAPIClientAnswersTest, ACreatedPostIsTheOneOutcomeThatFitsTheDraft)
{
    signInAs(Seat::member);
    ForumPostDraft bug;
    bug.category = ForumCategory::bug;
    // Its category is left at the default, which the last row shows to be suggestion: that row's
    // suggestion post is accepted for this draft.
    ForumPostDraft suggestion;
    const struct {
        const char* name;
        // Held by reference, so both drafts have to be declared before the table and outlive it.
        const ForumPostDraft& draft;
        QByteArray answer;
        bool receipt; // else a post, or a failure when neither flag is set
        bool post;
    } rows[] = {
        {"bug, received receipt", bug, R"({"receipt":)" + receiptOf("bug", true) + "}", true,
         false},
        {"bug, receipt not received", bug, R"({"receipt":)" + receiptOf("bug", false) + "}", false,
         false},
        {"bug, receipt of a suggestion", bug,
         R"({"receipt":)" + receiptOf("suggestion", true) + "}", false, false},
        {"bug, published as a post", bug, R"({"post":)" + postOf("bug") + "}", false, true},
        {"suggestion, only a receipt", suggestion,
         R"({"receipt":)" + receiptOf("suggestion", true) + "}", false, false},
        {"suggestion, a praise post", suggestion, R"({"post":)" + postOf("praise") + "}", false,
         false},
        {"suggestion, post and receipt", suggestion,
         R"({"post":)" + postOf("suggestion") + R"(,"receipt":)" + receiptOf("suggestion", true) +
             "}",
         false, false},
        {"suggestion, neither", suggestion, "{}", false, false},
        {"suggestion, its post", suggestion, R"({"post":)" + postOf("suggestion") + "}", false,
         true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The status is 201 for failing rows too, so their refusal comes from reading the body and
        // not from the status.
        answer("POST", "/v1/forum/posts", 201, row.answer);
        const auto made = resultOf(client->createPost(row.draft));
        if (!row.receipt && !row.post) {
            EXPECT_EQ(errorOf(made), forumError(AnswerKind::serverFailure));
            continue;
        }
        // ASSERT leaves the whole test at the first row that fails here, because the lines below
        // reach into the value and a failed result has none. The EXPECT checks let the remaining
        // rows run.
        ASSERT_TRUE(made.ok()) << failureText(made);
        // Both sides are checked for every accepted row, so a receipt must not also pass as a
        // post, nor a post carry a receipt.
        EXPECT_EQ(made->privateReceipt() != nullptr, row.receipt);
        EXPECT_EQ(made->isPost(), row.post);
    }
}

// The key lets a creation be repeated without making a second post. Edits, blocks and deletions go
// out without one; edits and deletions carry the version they expect instead.
TEST_F(ForumAPIClientAnswersTest, TheSameDraftRepeatsItsKeyWhileEditsAndDeletionsCarryNone)
{
    signInAs(Seat::member);
    ForumPostDraft draft;
    draft.title = QStringLiteral("Atalhos no quadro");
    draft.body = QStringLiteral("Seria ótimo mover cartões pelo teclado.");
    ASSERT_TRUE(resultOf(client->createPost(draft)).ok());
    const auto made = resultOf(client->createPost(draft));
    ASSERT_TRUE(made.ok()) << failureText(made);
    const auto sent = server.http().requestsTo("/v1/forum/posts");
    // Stops here if the count is off, since the next line indexes both entries.
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].headers.value("idempotency-key"), sent[1].headers.value("idempotency-key"));
    // The backend answered the repeated key with the first post.
    EXPECT_EQ(server.forum().postsBy(server.accounts().memberOf(Seat::member).id).size(), 1u);

    const QUuid id = made->post()->id;
    ForumPostUpdate update;
    update.title = QStringLiteral("Atalhos no quadro, por favor");
    update.body = draft.body;
    update.expectedVersion = 1;
    ASSERT_TRUE(resultOf(client->updatePost(id, update)).ok());
    ASSERT_TRUE(resultOf(client->blockUser(server.accounts().memberOf(Seat::owner).id)).ok());
    // The new post is at version 1, which the edit above expects; the deletion passes 2 because
    // that edit came in between.
    ASSERT_TRUE(resultOf(client->deletePost(id, 2)).ok());
    // Indexes 0 and 1 are the two creations, which do carry a key. The loop covers what followed
    // them: the edit, the block and the deletion.
    for (qsizetype index = 2; index < server.requests().size(); ++index) {
        SCOPED_TRACE(server.requests()[index].target.toStdString());
        EXPECT_FALSE(server.requests()[index].headers.contains("idempotency-key"));
    }
}

// The id is random and unknown to the backend, so these outcomes rest on the scripted replies
// alone.
TEST_F(ForumAPIClientAnswersTest, DeletionsTakeAnySuccessAndAStaleVersionIsAConflict)
{
    signInAs(Seat::member);
    const QUuid id = QUuid::createUuid();
    const QByteArray path = "/v1/forum/posts/" + id.toString(QUuid::WithoutBraces).toUtf8();
    answer("DELETE", path, 204, {});
    EXPECT_TRUE(resultOf(client->deletePost(id, 3)).ok());
    // The body is not JSON, yet the deletion succeeds: on success the client goes by the status
    // and does not need a readable body.
    answer("DELETE", path, 200, "qualquer coisa");
    EXPECT_TRUE(resultOf(client->deletePost(id, 3)).ok());
    // Replaces the 200 set above for the same path, so the same call now ends in a conflict.
    answer("DELETE", path, 409, R"({"error":{"code":"version_conflict"}})");
    EXPECT_EQ(errorOf(resultOf(client->deletePost(id, 3))), forumError(AnswerKind::conflict));
}

TEST_F(ForumAPIClientAnswersTest, FeedQueriesSendTheirItemsInOrderAndThePageSizeAsGiven)
{
    // With no bearer to attach, the reads below go out without an authorization header, which the
    // loop over all requests confirms further down.
    bearer.reset();
    ASSERT_TRUE(resultOf(client->fetchPosts({}, std::nullopt)).ok());
    // An empty search is still sent as "search=", while an absent category and cursor are left
    // out. The comparison is on the whole target, so the order of the items counts as well.
    EXPECT_EQ(server.requests().back().target, "/v1/forum/feed?search=&sort=recent&pageSize=12");
    ForumPostQuery praise;
    praise.category = ForumCategory::praise;
    ASSERT_TRUE(resultOf(client->fetchPosts(praise, ForumPageCursor{QStringLiteral("abc")})).ok());
    EXPECT_EQ(server.requests().back().target,
              "/v1/forum/feed?search=&sort=recent&pageSize=12&category=praise&cursor=abc");
    // Neither size is adjusted on its way out: 0 is sent as pageSize=0 and 500 as pageSize=500.
    // The user directory differs, as it limits its sizes before sending.
    for (const qint64 size : {0, 500}) {
        ForumPostQuery query;
        query.pageSize = size;
        // Only the request matters here, so the result is dropped; whether the backend accepts
        // such a size is left open.
        std::ignore = resultOf(client->fetchPosts(query, std::nullopt));
        EXPECT_EQ(server.requests().back().target,
                  "/v1/forum/feed?search=&sort=recent&pageSize=" + QByteArray::number(size));
    }
    // Reading needs nobody signed in; writing does, and asks nothing without a bearer.
    for (const auto& sent : server.requests())
        EXPECT_FALSE(sent.headers.contains("authorization"));
    // Puts a real post in the backend, so the anonymous fetchPost below is answered by the backend
    // itself and not by a script.
    const ContractBackend::Post& seeded = server.forum().seedPost(
        server.accounts().memberOf(Seat::owner), QStringLiteral("praise"),
        QStringLiteral("Obrigada"), QStringLiteral("O quadro ficou ótimo."));
    EXPECT_TRUE(resultOf(client->fetchPost(seeded.id)).ok());
    // Taken after the last permitted read. The equal count at the end shows that the four refused
    // calls sent nothing.
    const qsizetype asked = server.requests().size();
    const ForumRepositoryError signedOut = forumError(AnswerKind::signedOut);
    // Even an empty comment draft gives signedOut, so the missing bearer is what the caller hears
    // about.
    EXPECT_EQ(errorOf(resultOf(client->createComment(seeded.id, {}))), signedOut);
    EXPECT_EQ(errorOf(resultOf(client->blockUser(seeded.author))), signedOut);
    EXPECT_EQ(errorOf(resultOf(client->fetchModerationQueue({}))), signedOut);
    EXPECT_EQ(errorOf(resultOf(client->fetchUsers(std::nullopt, 10))), signedOut);
    EXPECT_EQ(server.requests().size(), asked);
}

// Having no bearer is a normal state for this call: it succeeds with the anonymous session, where
// the calls that need an account fail with signedOut.
TEST_F(ForumAPIClientAnswersTest, WithoutABearerTheSessionIsAnonymousAndNothingIsAsked)
{
    bearer.reset();
    const auto session = resultOf(client->currentSession());
    ASSERT_TRUE(session.ok());
    EXPECT_EQ(session.value(), ForumSession::anonymous());
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(ForumAPIClientAnswersTest, ARestoredWebSessionMustBeTheSameActiveProfile)
{
    const QString ownerBearer = server.bearerOf(Seat::owner);
    // A reference to the backend's own record: setting accountStatus through it later in the test
    // changes what the backend answers next.
    ContractBackend::Member& owner = server.accounts().memberOf(Seat::owner);
    const auto restored = resultOf(client->validateRestoredAppleWebSession(ownerBearer, owner.id));
    ASSERT_TRUE(restored.ok()) << failureText(restored);
    ASSERT_TRUE(restored->profile.has_value());
    EXPECT_EQ(restored->profile->id, owner.id);

    const ForumRepositoryError signedOut = forumError(AnswerKind::signedOut);
    // A bearer with a trailing line break is turned down before it reaches a header. The count
    // below is still 1, from the successful restore above.
    EXPECT_EQ(
        errorOf(resultOf(client->validateRestoredAppleWebSession(ownerBearer + u'\n', owner.id))),
        signedOut);
    EXPECT_EQ(server.requests().size(), 1);
    // The bearer is still the owner's valid one, but the expected id is another member's, so a
    // working session for the wrong profile also ends as signedOut.
    EXPECT_EQ(errorOf(resultOf(client->validateRestoredAppleWebSession(
                  ownerBearer, server.accounts().memberOf(Seat::member).id))),
              signedOut);
    // Bearer and id are the pair that passed at the start of the test; the account status alone
    // now makes the restore fail.
    for (const char* status : {"suspended", "deleted"}) {
        owner.accountStatus = QString::fromLatin1(status);
        EXPECT_EQ(errorOf(resultOf(client->validateRestoredAppleWebSession(ownerBearer, owner.id))),
                  signedOut)
            << status;
    }
}

TEST_F(ForumAPIClientAnswersTest, SignOutTakesNoContentAndAnUnexplained401IsSignedOut)
{
    EXPECT_TRUE(resultOf(client->logoutForumSession(server.bearerOf(Seat::member))).ok());
    // The 401 has an empty body, so there is no error code to read and the status alone has to
    // lead to signedOut.
    answer("POST", "/v1/auth/logout", 401, {});
    EXPECT_EQ(errorOf(resultOf(client->logoutForumSession(server.bearerOf(Seat::owner)))),
              forumError(AnswerKind::signedOut));
}

// The grant is optional and read leniently: absent or null gives no value, and an unfamiliar word
// such as "talvez" becomes unknown. The deleted flag is required, so a reply without it fails even
// when its grant is readable.
TEST_F(ForumAPIClientAnswersTest, AccountDeletionReadsWhatBecameOfTheAppleGrant)
{
    signInAs(Seat::member);
    const struct {
        QByteArray answer;
        std::optional<AppleGrantRevocation> grant;
        bool fails;
    } rows[] = {
        {R"({"deleted":true})", std::nullopt, false},
        {R"({"deleted":true,"appleGrant":null})", std::nullopt, false},
        {R"({"deleted":true,"appleGrant":"revoked"})", AppleGrantRevocation::revoked, false},
        {R"({"deleted":true,"appleGrant":"none"})", AppleGrantRevocation::notApplicable, false},
        {R"({"deleted":true,"appleGrant":"talvez"})", AppleGrantRevocation::unknown, false},
        {R"({"appleGrant":"revoked"})", std::nullopt, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.answer.toStdString());
        // The script answers in the backend's place, so the member's account is not really deleted
        // and the same sign-in serves all the rows.
        answer("DELETE", "/v1/me", 200, row.answer);
        const auto deleted = resultOf(client->deleteForumAccount());
        if (row.fails) {
            EXPECT_EQ(errorOf(deleted), forumError(AnswerKind::serverFailure));
            continue;
        }
        ASSERT_TRUE(deleted.ok()) << failureText(deleted);
        EXPECT_TRUE(deleted->deleted);
        EXPECT_EQ(deleted->appleGrant, row.grant);
    }
}

// The caller supplies the key here, so repeating the call with the same QUuid is what repeats the
// header. It travels in lower case and without braces.
TEST_F(ForumAPIClientAnswersTest, AcceptingThePoliciesTwiceSendsTheSameKey)
{
    signInAs(Seat::member);
    const QUuid key = QUuid::createUuid();
    for (int round = 0; round < 2; ++round)
        ASSERT_TRUE(
            resultOf(client->acceptCurrentPolicies(ContractBackend::Accounts::disclosureVersion,
                                                   ContractBackend::Accounts::rulesVersion, key))
                .ok());
    const auto sent = server.http().requestsTo("/v1/me/policy-acceptance");
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].headers.value("idempotency-key"),
              key.toString(QUuid::WithoutBraces).toLower().toUtf8());
    EXPECT_EQ(sent[1].headers.value("idempotency-key"), sent[0].headers.value("idempotency-key"));
}

// Reading ends for one of three reasons: a page without a cursor, a cursor that was already
// followed, or the limit of ten pages. All three count as success and keep what was read.
TEST_F(ForumAPIClientAnswersTest, TheHistoryStopsAtItsLastPageARepeatedCursorOrTenPages)
{
    signInAs(Seat::moderator);
    const QByteArray first = "/v1/admin/audit?limit=100";
    answer("GET", first, 200, historyPage("única", {}));
    auto history = resultOf(client->fetchModerationHistory());
    ASSERT_TRUE(history.ok()) << failureText(history);
    EXPECT_EQ(reasonsOf(history.value()), std::vector<QString>{QStringLiteral("única")});
    EXPECT_EQ(server.requests().size(), 1);

    answer("GET", first, 200, historyPage("primeira", "c1"));
    // This page offers the very cursor that led to it. Following it again would loop, so reading
    // stops with both pages kept. The total is then 3: one request from the first part and two
    // from this one.
    answer("GET", first + "&cursor=c1", 200, historyPage("segunda", "c1"));
    history = resultOf(client->fetchModerationHistory());
    ASSERT_TRUE(history.ok()) << failureText(history);
    EXPECT_EQ(reasonsOf(history.value()),
              (std::vector<QString>{QStringLiteral("primeira"), QStringLiteral("segunda")}));
    EXPECT_EQ(server.requests().size(), 3);

    // Every page offers a new cursor: ten pages are read, in order, and no more.
    std::vector<QString> expected;
    // Page n offers cursor p(n+1), and twelve pages are scripted though ten are expected. If the
    // limit slipped, the extra pages would be answered and show up as additional reasons.
    for (int page = 0; page < 12; ++page) {
        const QByteArray target =
            page == 0 ? first : first + "&cursor=p" + QByteArray::number(page);
        const QByteArray reason = "página " + QByteArray::number(page);
        answer("GET", target, 200, historyPage(reason, "p" + QByteArray::number(page + 1)));
        if (page < 10)
            expected.push_back(QString::fromUtf8(reason));
    }
    history = resultOf(client->fetchModerationHistory());
    ASSERT_TRUE(history.ok()) << failureText(history);
    EXPECT_EQ(reasonsOf(history.value()), expected);
    // Three requests from the parts above plus ten pages. The tenth page is the one behind p9, and
    // its offer of p10 is not followed.
    EXPECT_EQ(server.requests().size(), 13);
    EXPECT_EQ(server.requests().back().target, first + "&cursor=p9");
}

// Pages already read are not handed out as a partial history: one bad page makes the whole call
// fail, with the error that page caused.
TEST_F(ForumAPIClientAnswersTest, AFailedHistoryPageFailsTheWholeHistory)
{
    signInAs(Seat::moderator);
    const QByteArray first = "/v1/admin/audit?limit=100";
    answer("GET", first, 200, historyPage("primeira", "c1"));
    answer("GET", first + "&cursor=c1", 200, historyPage("segunda", "c2"));
    answer("GET", first + "&cursor=c2", 503, {});
    EXPECT_EQ(errorOf(resultOf(client->fetchModerationHistory())),
              forumError(AnswerKind::remoteUnavailable));
    // One request per page, so the page that failed with 503 was not tried again.
    EXPECT_EQ(server.requests().size(), 3);
    // Only the last page changes; the first two replies still stand. An empty body under status
    // 200 cannot be read as a page, which is a server failure and not an empty end of the history.
    answer("GET", first + "&cursor=c2", 200, {});
    EXPECT_EQ(errorOf(resultOf(client->fetchModerationHistory())),
              forumError(AnswerKind::serverFailure));
}

// The idempotency key names the moderation decision and stays the same when it is repeated, while
// x-request-id names a single sending and changes each time.
TEST_F(ForumAPIClientAnswersTest, TheSameModerationRequestRepeatsItsKeyWithANewRequestID)
{
    signInAs(Seat::moderator);
    const QUuid caseID = QUuid::createUuid();
    const QByteArray path =
        "/v1/admin/reports/" + caseID.toString(QUuid::WithoutBraces).toUtf8() + "/action";
    // Set once and used by both calls below, until the 409 further down replaces it.
    answer("POST", path, 200, R"({"action":)" + actionOf("Spam") + "}");
    const ForumModerationRequest request{caseID, ForumModerationCommand::hideContent,
                                         QStringLiteral("Spam"), 4};
    ASSERT_TRUE(resultOf(client->performModeration(request)).ok());
    ASSERT_TRUE(resultOf(client->performModeration(request)).ok());
    const auto sent = server.http().requestsTo(path);
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].headers.value("idempotency-key"), sent[1].headers.value("idempotency-key"));
    EXPECT_NE(sent[0].headers.value("x-request-id"), sent[1].headers.value("x-request-id"));
    answer("POST", path, 409, R"({"error":{"code":"version_conflict"}})");
    EXPECT_EQ(errorOf(resultOf(client->performModeration(request))),
              forumError(AnswerKind::conflict));
}

TEST_F(ForumAPIClientAnswersTest, DirectoryPagesAreClampedAndAnAccessChangeNeedsAVersion)
{
    signInAs(Seat::owner);
    const struct {
        qint64 given;
        QByteArray sent;
    } sizes[] = {{0, "1"}, {-5, "1"}, {25, "25"}, {50, "50"}, {200, "50"}};
    for (const auto& size : sizes) {
        ASSERT_TRUE(resultOf(client->fetchUsers(std::nullopt, size.given)).ok());
        EXPECT_EQ(server.requests().back().target, "/v1/admin/users?pageSize=" + size.sent);
    }
    ASSERT_TRUE(resultOf(client->fetchUsers(QStringLiteral("abc"), 25)).ok());
    EXPECT_EQ(server.requests().back().target, "/v1/admin/users?pageSize=25&cursor=abc");
    const QUuid member = server.accounts().memberOf(Seat::member).id;
    const QByteArray memberPath = member.toString(QUuid::WithoutBraces).toUtf8();
    ASSERT_TRUE(resultOf(client->fetchActivity(member, AdminUserActivityKind::usage,
                                               QStringLiteral("7"), 10))
                    .ok());
    EXPECT_EQ(server.requests().back().target,
              "/v1/admin/users/" + memberPath + "/activity?kind=usage&pageSize=10&cursor=7");

    const qsizetype asked = server.requests().size();
    // A negative version is refused as a conflict without asking the backend, which the unchanged
    // count confirms.
    EXPECT_EQ(errorOf(resultOf(client->setDeveloperAccess(member, true, -1, QUuid::createUuid()))),
              forumError(AnswerKind::conflict));
    EXPECT_EQ(server.requests().size(), asked);
    // Zero is a usable version, that of a member whose access has not been changed yet. The grant
    // raises it to 1, the value a following change would have to pass.
    const auto granted = resultOf(client->setDeveloperAccess(member, true, 0, QUuid::createUuid()));
    ASSERT_TRUE(granted.ok()) << failureText(granted);
    EXPECT_EQ(granted->type, ForumUserType::developer);
    EXPECT_EQ(granted->accessVersion, 1);
}

TEST_F(ForumAPIClientAnswersTest, TheProfileBoundBearerBelongsToTheRequestedProfile)
{
    const QUuid owner = server.accounts().memberOf(Seat::owner).id;
    // Nobody has signed in yet, so the refusal comes without a request.
    EXPECT_EQ(errorOf(resultOf(client->profileUsageBearer(owner))),
              forumError(AnswerKind::signedOut));
    EXPECT_TRUE(server.requests().isEmpty());

    signInAs(Seat::member);
    // Signed in, but as someone else: it takes one request to find out whose bearer this is, and
    // the owner's profile is then refused to the member.
    EXPECT_EQ(errorOf(resultOf(client->profileUsageBearer(owner))),
              forumError(AnswerKind::signedOut));
    EXPECT_EQ(server.requests().size(), 1);
    signInAs(Seat::owner);
    const auto bound = resultOf(client->profileUsageBearer(owner));
    ASSERT_TRUE(bound.ok()) << failureText(bound);
    // On success the caller gets the bearer itself, now known to belong to the profile that was
    // asked for.
    EXPECT_EQ(bound.value(), server.bearerOf(Seat::owner));
}

// A word outside the known set fails the call, unlike the Apple grant of an account deletion,
// where it becomes unknown. The status must also sit inside "consent": "active" at the top level
// is not accepted.
TEST_F(ForumAPIClientAnswersTest, TheUsageConsentStatusIsOneOfItsThreeWords)
{
    const QString ownerBearer = server.bearerOf(Seat::owner);
    const struct {
        QByteArray answer;
        std::optional<ProfileUsageConsentStatus> status;
    } rows[] = {
        {R"({"consent":{"status":"outdated"}})", ProfileUsageConsentStatus::outdated},
        {R"({"consent":{"status":"revoked"}})", ProfileUsageConsentStatus::revoked},
        {R"({"consent":{"status":"paused"}})", std::nullopt},
        {R"({"status":"active"})", std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.answer.toStdString());
        answer("GET", "/v1/me/usage", 200, row.answer);
        const auto status = resultOf(client->profileUsageConsentStatus(ownerBearer));
        // An ASSERT, since the value is read next and exists only if the call succeeded as the row
        // expects.
        ASSERT_EQ(status.ok(), row.status.has_value());
        if (row.status) {
            EXPECT_EQ(status.value(), *row.status);
        }
    }
}

TEST_F(ForumAPIClientAnswersTest, AnAppleChallengeHoldsOnlyWithTheLowerCaseDigestOfItsNonce)
{
    // Belongs to the nonce "abc" that the scripted reply carries. The same digits in upper case
    // are refused, so the comparison is exact and not merely by value.
    const QByteArray digestOfAbc =
        "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
    // A well-formed digest, but of other input than the nonce, so its shape alone does not make
    // the challenge hold.
    const QByteArray digestOfNothing =
        "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
    const struct {
        QByteArray claim;
        bool holds;
    } rows[] = {{digestOfAbc, true}, {digestOfAbc.toUpper(), false}, {digestOfNothing, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.claim.toStdString());
        answer("POST", "/v1/auth/apple/challenge", 200,
               R"({"state":"estado","nonce":"abc","nonceClaim":")" + row.claim +
                   R"(","expiresAt":1790000300})");
        const auto challenge = resultOf(client->requestAppleChallenge());
        if (!row.holds) {
            EXPECT_EQ(errorOf(challenge), forumError(AnswerKind::serverFailure));
            continue;
        }
        ASSERT_TRUE(challenge.ok()) << failureText(challenge);
        // The claim serves only for the check and is not part of the result. expiresAt arrives as
        // whole seconds since the epoch and is read as UTC.
        EXPECT_EQ(challenge.value(), (ForumIdentitySignInChallenge{
                                         QStringLiteral("estado"), QStringLiteral("abc"),
                                         QDateTime::fromSecsSinceEpoch(1790000300, Qt::UTC)}));
    }
}

// The authorization code is optional: one that cannot be used is dropped and the exchange goes
// ahead. The identity token is required, and without a readable one nothing is sent.
TEST_F(ForumAPIClientAnswersTest, AnAppleExchangeSendsItsTokenAndOnlyAUsableAuthorizationCode)
{
    ContractBackend::Member& member = server.accounts().memberOf(Seat::member);
    const QByteArray exchange =
        WireCoding::body(Platform::JsonValue::Object{
                             {QStringLiteral("sessionToken"), QStringLiteral("sessao-nova")},
                             {QStringLiteral("expiresAt"), 1790000000},
                             {QStringLiteral("profile"), server.accounts().profile(member)},
                             {QStringLiteral("appleGrant"), QStringLiteral("concessao")}})
            .value();
    // Exactly the longest code that is still sent; the third row adds one character, 2049 in all,
    // and is dropped whole instead of being cut. Surrounding blanks are trimmed, while an inner
    // line break, nothing but blanks, or bytes that are not UTF-8 make the code unusable.
    const QString longest(2048, u'c');
    const struct {
        QByteArray code;
        std::optional<QString> sent;
    } rows[] = {
        {longest.toUtf8(), longest},
        {"\t codigo \r\n", QStringLiteral("codigo")},
        {(longest + u'c').toUtf8(), std::nullopt},
        {"cod\nigo", std::nullopt},
        {"   ", std::nullopt},
        {"\xff\xfe", std::nullopt},
    };
    for (const auto& row : rows) {
        // Cut to 20 bytes so that the codes of 2048 characters do not flood a failure message.
        SCOPED_TRACE(row.code.left(20).toStdString());
        answer("POST", "/v1/auth/apple/complete", 200, exchange);
        ForumIdentityAuthorizationPayload payload;
        payload.identityToken = "token";
        payload.authorizationCode = row.code;
        payload.state = QStringLiteral("estado");
        payload.rawNonce = QStringLiteral("nonce");
        const auto exchanged = resultOf(client->exchangeAppleAuthorization(payload));
        ASSERT_TRUE(exchanged.ok());
        EXPECT_EQ(exchanged->sessionToken, QStringLiteral("sessao-nova"));
        EXPECT_EQ(exchanged->expiresAt, QDateTime::fromSecsSinceEpoch(1790000000, Qt::UTC));
        EXPECT_EQ(exchanged->profile.id, member.id);
        EXPECT_EQ(exchanged->appleGrant, QStringLiteral("concessao"));
        // A dropped code leaves its member out entirely; it is not sent as an empty string or
        // null. The body is compared as text, so the order of the members and the lack of spaces
        // count too.
        const QByteArray code =
            row.sent ? R"("authorizationCode":")" + row.sent->toUtf8() + R"(",)" : QByteArray();
        EXPECT_EQ(server.requests().back().body,
                  "{" + code + R"("identityToken":"token","nonce":"nonce","state":"estado"})");
    }

    const qsizetype asked = server.requests().size();
    // The second token is not valid UTF-8: its first byte announces a longer sequence and the next
    // does not continue it. It is refused just like the empty one.
    for (const QByteArray& token : {QByteArray(), QByteArray("\xc3\x28")}) {
        ForumIdentityAuthorizationPayload payload;
        payload.identityToken = token;
        const auto refused = resultOf(client->exchangeAppleAuthorization(payload));
        ASSERT_FALSE(refused.ok());
        // The call can fail with either of two error types, so the expected value is wrapped in
        // the same variant; comparing also checks which of the two it holds.
        EXPECT_EQ(refused.error(),
                  (std::variant<ForumRepositoryError, ForumIdentityError>(
                      ForumIdentityError::of(ForumIdentityError::Kind::invalidIdentityToken))));
    }
    EXPECT_EQ(server.requests().size(), asked);
}

// A backend that does not offer the sign-in yet is a successful answer with no configuration
// inside. A disabled client, which has no backend to ask, is a failure.
TEST_F(ForumAPIClientAnswersTest, TheWebSignInIsNotOfferedUntilTheBackendIsReady)
{
    using Failure = std::variant<ForumRepositoryError, ForumBrowserSignInError>;
    const auto notReady = resultOf(client->appleWebSignInConfiguration());
    ASSERT_TRUE(notReady.ok());
    EXPECT_FALSE(notReady->has_value());

    const auto nowhere = resultOf(ForumAPIClient::disabled()->appleWebSignInConfiguration());
    ASSERT_FALSE(nowhere.ok());
    EXPECT_EQ(nowhere.error(), Failure(forumError(AnswerKind::remoteUnavailable)));
}

TEST_F(ForumAPIClientAnswersTest, AWebSignInBeginsAndCompletesOnceWithItsChallenge)
{
    const ForumBrowserSignInChallenge challenge = ForumBrowserSignInChallenge::generate();
    // The backend does not offer the web sign-in yet. The same challenge is accepted after the
    // switch below, so a refused start does not use it up.
    EXPECT_EQ(errorOf(resultOf(client->beginAppleWebSignIn(challenge))).kind(),
              AnswerKind::invalidInput);

    server.accounts().offerWebSignIn(true);
    const auto begun = resultOf(client->beginAppleWebSignIn(challenge));
    ASSERT_TRUE(begun.ok()) << failureText(begun);
    EXPECT_EQ(begun->state, challenge.state);
    EXPECT_EQ(begun->authorizationURL.host(), ForumBrowserSignInBegin::appleSignInHost);
    // An exact comparison: it relies on the fixture's clock standing still between the backend's
    // answer and this line.
    EXPECT_EQ(begun->expiresAt, clock.now().addSecs(300));
    // Once begun, the challenge is spent, and starting again with it is refused.
    EXPECT_EQ(errorOf(resultOf(client->beginAppleWebSignIn(challenge))).kind(),
              AnswerKind::invalidInput);

    // Apple's form post to the backend, in Apple's place; the browser comes back with a ticket.
    TestSupport::RecordedRequest form;
    form.method = "POST";
    form.target = form.path = "/v1/auth/apple/web/callback";
    form.body = "state=" + challenge.state.toUtf8() + "&code=001234.bia";
    form.headers.insert("content-type", "application/x-www-form-urlencoded");
    // Handed straight to the backend, because this step belongs to the browser and not to the
    // client under test.
    const ScriptedReply back = server.handle(form);
    QUrl location;
    for (const auto& [name, value] : back.headers)
        if (name == "Location")
            location = QUrl(QString::fromUtf8(value));
    // The state of the challenge is passed along so that the ticket is taken for this sign-in and
    // not for another.
    const auto ticket = ForumBrowserSignInCallback::ticket(location, challenge.state);
    ASSERT_TRUE(ticket.ok());

    const auto exchanged = resultOf(client->completeAppleWebSignIn(ticket.value(), challenge));
    ASSERT_TRUE(exchanged.ok()) << failureText(exchanged);
    const TestSupport::RecordedRequest& sent = server.requests().back();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.target, "/v1/auth/apple/web/complete");
    // No bearer exists at this point; the verifier, the state and the ticket in the body are what
    // identify the sign-in.
    EXPECT_FALSE(sent.headers.contains("authorization"));
    EXPECT_EQ(sent.body, R"({"codeVerifier":")" + challenge.codeVerifier.toUtf8() +
                             R"(","state":")" + challenge.state.toUtf8() + R"(","ticket":")" +
                             ticket.value().toUtf8() + R"("})");
    // The first field is the code that the form posted above, carried through the backend to the
    // client's result.
    EXPECT_EQ(exchanged->identity, (ForumBrowserSignInExchange::Identity{
                                       QStringLiteral("001234.bia"), std::nullopt, false}));
    EXPECT_EQ(exchanged->profile.displayName, QStringLiteral("Pessoa Apple"));
    EXPECT_EQ(exchanged->expiresAt, clock.now().addDays(30));
    // The ticket and challenge that just worked are refused the second time, so a completion
    // cannot be repeated.
    EXPECT_EQ(errorOf(resultOf(client->completeAppleWebSignIn(ticket.value(), challenge))).kind(),
              AnswerKind::invalidInput);
}
