/*
 * Puts the contract backend's forum, account, moderation and sign-in rules to the test.
 * ContractBackendTest speaks through the client; ContractBackendWebSignInTest mostly hands
 * requests straight to the server object and uses the client once a session token exists. Both
 * share the fixture's bearer, which decides who the next client call speaks as, and its manual
 * clock, which moves only when a test advances it. Because the bearer stays as the last helper
 * left it, a test must set it again before acting as someone else.
 */
#include "BackendClientFixture.h"

#include "Platform/Json/JsonParser.h"

#include <QCryptographicHash>
#include <QUrlQuery>

using ContractBackend::Seat;
using ContractKind = ForumRepositoryError::Kind;

// What the contract backend enforces, seen through the client the later screens use: the rules
// a forum or account test may rely on when it runs against it.
class ContractBackendTest : public BackendClientFixture {
protected:
    // The post `seat` writes through the client, as readers see it.
    ForumPost write(Seat seat, ForumCategory category = ForumCategory::suggestion)
    {
        // The seat stays signed in after the call, so a caller who goes on as someone else has to
        // sign in again.
        signInAs(seat);
        ForumPostDraft draft;
        draft.category = category;
        draft.title = QStringLiteral("Atalhos no quadro");
        draft.body = QStringLiteral("Seria ótimo mover cartões pelo teclado.");
        // createPost() answers with a post or with a private receipt. A member's bug report gives
        // a receipt, so this helper suits a bug only from a seat that gets the post back, as the
        // developer does. On failure it records the error and returns an empty post, which lets
        // the test run on to its own checks.
        const auto made = resultOf(client->createPost(draft));
        EXPECT_TRUE(made.ok() && made->isPost()) << failureText(made);
        return made.ok() && made->isPost() ? *made->post() : ForumPost();
    }

    // Leaves the bearer at the given seat, or cleared when there is none, and returns the ids of
    // one page fetched with no filter.
    std::vector<QUuid> feedOf(std::optional<Seat> seat)
    {
        if (seat)
            signInAs(*seat);
        else
            bearer.reset();
        std::vector<QUuid> ids;
        const auto page = resultOf(client->fetchPosts({}, std::nullopt));
        EXPECT_TRUE(page.ok()) << failureText(page);
        if (page.ok())
            for (const ForumPost& post : page->posts)
                ids.push_back(post.id);
        return ids;
    }

    static bool holds(const std::vector<QUuid>& ids, const QUuid& id)
    {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
};

TEST_F(ContractBackendTest, ABugReportReachesOnlyTheOwnerAndTheDevelopers)
{
    signInAs(Seat::member);
    ForumPostDraft bug;
    bug.category = ForumCategory::bug;
    bug.title = QStringLiteral("O quadro trava");
    bug.body = QStringLiteral("Ao arrastar um cartão o quadro para de responder.");
    const auto sent = resultOf(client->createPost(bug));
    ASSERT_TRUE(sent.ok()) << failureText(sent);
    ASSERT_NE(sent->privateReceipt(), nullptr);
    const QUuid id = sent->privateReceipt()->id;

    // feedOf() leaves the member signed in, so the next line asks for the report as its own
    // author. The answer is notFound rather than forbidden, so it does not give away that the
    // report exists.
    EXPECT_FALSE(holds(feedOf(Seat::member), id));
    EXPECT_EQ(errorOf(resultOf(client->fetchPost(id))), forumError(ContractKind::notFound));
    EXPECT_FALSE(holds(feedOf(std::nullopt), id));
    EXPECT_FALSE(holds(feedOf(Seat::moderator), id));
    EXPECT_TRUE(holds(feedOf(Seat::developer), id));
    EXPECT_TRUE(holds(feedOf(Seat::owner), id));
    // Written by a developer, the report is published to those who may read it.
    EXPECT_EQ(write(Seat::developer, ForumCategory::bug).category, ForumCategory::bug);
}

TEST_F(ContractBackendTest, OnlyTheAuthorEditsWithTheCurrentVersionWithinTwelveHours)
{
    const ForumPost post = write(Seat::member);
    ForumPostUpdate update;
    update.title = QStringLiteral("Atalhos de teclado no quadro");
    update.body = post.body;
    // A version that is not the stored one is a conflict, even from the author and even when it is
    // higher.
    update.expectedVersion = post.moderationVersion + 1;
    EXPECT_EQ(errorOf(resultOf(client->updatePost(post.id, update))),
              forumError(ContractKind::conflict));
    update.expectedVersion = post.moderationVersion;
    // Now the version is right, so the refusal can come only from the developer not being the
    // author.
    signInAs(Seat::developer);
    EXPECT_EQ(errorOf(resultOf(client->updatePost(post.id, update))),
              forumError(ContractKind::forbidden));
    signInAs(Seat::member);
    const auto edited = resultOf(client->updatePost(post.id, update));
    ASSERT_TRUE(edited.ok()) << failureText(edited);
    EXPECT_EQ(edited->post()->title, update.title);
    EXPECT_EQ(edited->post()->moderationVersion, post.moderationVersion + 1);

    update.expectedVersion = edited->post()->moderationVersion;
    // The window runs from the writing, not from the last edit: an edit one second before its end
    // passes, and one second later the next is refused although the post was edited a second ago.
    clock.advance(ContractBackend::Forum::editWindowSeconds - 1);
    ASSERT_TRUE(resultOf(client->updatePost(post.id, update)).ok());
    clock.advance(1);
    // The edit just accepted raised the version by one, so the number has to follow or a conflict
    // could hide the expired window. The refused edit raises nothing, and the deletion below uses
    // the same number.
    update.expectedVersion += 1;
    EXPECT_EQ(errorOf(resultOf(client->updatePost(post.id, update))),
              forumError(ContractKind::editWindowExpired));
    // Deleting one's own post has no window.
    EXPECT_TRUE(resultOf(client->deletePost(post.id, update.expectedVersion)).ok());
}

// A deletion leaves a record, the same for every reader, the author's own session and an
// anonymous one included: the text, the link and the author's name are gone, the ids stay.
TEST_F(ContractBackendTest, ADeletedPostOrCommentKeepsOnlyItsDeletionRecordForEveryone)
{
    const ForumPost post = write(Seat::member);
    signInAs(Seat::member);
    ForumCommentDraft written;
    written.body = QStringLiteral("Um comentário que a autora vai apagar.");
    const auto comment = resultOf(client->createComment(post.id, written));
    ASSERT_TRUE(comment.ok()) << failureText(comment);
    signInAs(Seat::developer);
    ForumCommentDraft kept;
    kept.body = QStringLiteral("Um comentário que fica.");
    ASSERT_TRUE(resultOf(client->createComment(post.id, kept)).ok());

    signInAs(Seat::member);
    ASSERT_TRUE(resultOf(client->deleteComment(comment->id, comment->moderationVersion)).ok());
    // Comments being written and deleted leave the post's own version alone: the post is deleted
    // with the version it had when first written.
    ASSERT_TRUE(resultOf(client->deletePost(post.id, post.moderationVersion)).ok());

    for (const std::optional<Seat> reader :
         {std::optional<Seat>(), std::optional(Seat::member), std::optional(Seat::moderator),
          std::optional(Seat::owner)}) {
        SCOPED_TRACE(reader ? int(*reader) : -1);
        if (reader)
            signInAs(*reader);
        else
            bearer.reset();
        // A deleted post still answers when asked for by its id, instead of notFound, and its
        // thread comes with it.
        const auto detail = resultOf(client->fetchPost(post.id));
        ASSERT_TRUE(detail.ok()) << failureText(detail);
        EXPECT_EQ(detail->post.status, ForumPostStatus::deletedByAuthor);
        EXPECT_TRUE(detail->post.isTombstone());
        EXPECT_EQ(detail->post.title, QStringLiteral("Publicação excluída"));
        EXPECT_EQ(detail->post.body,
                  QStringLiteral("Este conteúdo foi excluído por quem publicou."));
        EXPECT_EQ(detail->post.author.displayName, QStringLiteral("Membro do Fórum"));
        EXPECT_EQ(detail->post.author.id, post.author.id);
        EXPECT_FALSE(detail->post.author.badge);
        // Both comments keep their places, the deleted one first because it was written first.
        ASSERT_EQ(detail->comments.size(), 2u);
        EXPECT_EQ(detail->comments[0].status, ForumCommentStatus::deletedByAuthor);
        EXPECT_EQ(detail->comments[0].body,
                  QStringLiteral("Este comentário foi excluído por quem publicou."));
        EXPECT_EQ(detail->comments[0].author.displayName, QStringLiteral("Membro do Fórum"));
        EXPECT_EQ(detail->comments[1].body, kept.body) << "another's comment stands";
        EXPECT_NE(detail->comments[1].author.displayName, QStringLiteral("Membro do Fórum"));
    }
    // Nor does a search find the deleted words.
    ForumPostQuery search;
    // write() puts this word in the body of the post. The bearer is still the owner's, the loop's
    // last reader, so not even the owner's search finds it.
    search.search = QStringLiteral("teclado");
    const auto found = resultOf(client->fetchPosts(search, std::nullopt));
    ASSERT_TRUE(found.ok()) << failureText(found);
    EXPECT_TRUE(found->posts.empty());
}

// Deleting the account turns every post and comment of it into a deletion record, and takes
// its shared usage, its private ideas and its contact out of the active store.
TEST_F(ContractBackendTest, ADeletedAccountLeavesNoActivePostsNorSharedData)
{
    const ForumPost first = write(Seat::member);
    const ForumPost second = write(Seat::member);
    // A reference into the server's own store, so the test can set up and read the account without
    // the client. The record outlives the deletion: the checks below read it through the same
    // reference.
    ContractBackend::Member& member = server.accounts().memberOf(Seat::member);
    const ForumPost others = write(Seat::developer);
    signInAs(Seat::member);
    ForumCommentDraft reply;
    reply.body = QStringLiteral("Comentário da conta que vai sair.");
    const auto comment = resultOf(client->createComment(others.id, reply));
    ASSERT_TRUE(comment.ok()) << failureText(comment);
    // Filled in directly, so that each kind of shared data holds something the deletion has to
    // remove. Both consents start as given; otherwise their being withdrawn afterwards would prove
    // nothing.
    member.usageConsent = QStringLiteral("active");
    member.usageConsentVersion = ContractBackend::Accounts::usageDisclosure;
    member.usageDays.insert(QStringLiteral("2026-09-30"), 3600);
    member.insightConsent = true;
    member.insights.insert(QUuid::createUuid(), Platform::JsonValue::Object{});
    member.email = QStringLiteral("ana@example.com");

    const auto deleted = resultOf(client->deleteForumAccount());
    ASSERT_TRUE(deleted.ok()) << failureText(deleted);
    EXPECT_EQ(member.accountStatus, "deleted");
    EXPECT_TRUE(member.usageDays.isEmpty());
    EXPECT_EQ(member.usageConsent, "revoked");
    EXPECT_FALSE(member.insightConsent);
    EXPECT_TRUE(member.insights.isEmpty());
    EXPECT_FALSE(member.email);

    bearer.reset();
    const auto feed = resultOf(client->fetchPosts({}, std::nullopt));
    ASSERT_TRUE(feed.ok()) << failureText(feed);
    // Deletion records may stand in the public feed. The other branch keeps the deletion to one
    // account: the developer's post must still be active.
    for (const ForumPost& post : feed->posts)
        if (post.id == first.id || post.id == second.id) {
            EXPECT_EQ(post.status, ForumPostStatus::deletedByAuthor);
            EXPECT_EQ(post.title, QStringLiteral("Publicação excluída"));
            EXPECT_EQ(post.author.displayName, QStringLiteral("Membro do Fórum"));
        } else {
            EXPECT_EQ(post.status, ForumPostStatus::active);
        }
    // The comment sits in someone else's thread, so it has to be found through that post; it turns
    // into a record in its place while the thread stays.
    const auto thread = resultOf(client->fetchPost(others.id));
    ASSERT_TRUE(thread.ok()) << failureText(thread);
    ASSERT_EQ(thread->comments.size(), 1u);
    EXPECT_EQ(thread->comments[0].status, ForumCommentStatus::deletedByAuthor);
    EXPECT_NE(thread->comments[0].body, reply.body);
}

// A profile that never consented is not "revoked" in the owner's directory; it has shared
// nothing. Once it consents and withdraws, it is.
TEST_F(ContractBackendTest, TheDirectoryTellsANeverConsentedProfileFromARevokedOne)
{
    // Signs in as the owner on each call, since only the owner may read the directory. A profile
    // with no row gives "(missing)", which matches no status and so fails with a readable value.
    // Both returns must have the same type, as the lambda names none.
    const auto usageOf = [this](Seat seat) {
        signInAs(Seat::owner);
        const auto users = resultOf(client->fetchUsers(std::nullopt, 50));
        EXPECT_TRUE(users.ok()) << failureText(users);
        const QUuid id = server.accounts().memberOf(seat).id;
        for (const AdminUserDirectoryRow& row :
             users.ok() ? users->users : std::vector<AdminUserDirectoryRow>{})
            if (row.profileId == id)
                return row.usage.status;
        return QStringLiteral("(missing)");
    };
    for (const Seat seat : {Seat::member, Seat::developer, Seat::moderator, Seat::owner})
        EXPECT_EQ(usageOf(seat), QStringLiteral("localOnly")) << int(seat);

    // The consent calls take the member's bearer as an argument, because usageOf() leaves the
    // owner signed in.
    const QString member = server.bearerOf(Seat::member);
    // Its own status has no "before": no consent stands.
    EXPECT_EQ(resultOf(client->profileUsageConsentStatus(member)).value(),
              ProfileUsageConsentStatus::revoked);
    ASSERT_TRUE(resultOf(client->revokeProfileUsageConsent(member)).ok());
    EXPECT_EQ(usageOf(Seat::member), QStringLiteral("localOnly")) << "nothing was revoked";
    ASSERT_TRUE(resultOf(client->grantProfileUsageConsent(member)).ok());
    EXPECT_EQ(usageOf(Seat::member), QStringLiteral("active"));
    EXPECT_EQ(resultOf(client->profileUsageConsentStatus(member)).value(),
              ProfileUsageConsentStatus::active);
    // The same call as above now has a consent to end, which is why it changes the directory this
    // time.
    ASSERT_TRUE(resultOf(client->revokeProfileUsageConsent(member)).ok());
    EXPECT_EQ(usageOf(Seat::member), QStringLiteral("revoked"));
    EXPECT_EQ(usageOf(Seat::developer), QStringLiteral("localOnly"));
}

TEST_F(ContractBackendTest, ModerationAndTheDirectoryAnswerOnlyTheirCapability)
{
    const ForumRepositoryError forbidden = forumError(ContractKind::forbidden);
    // The rights come in two steps: moderator and owner reach the moderation queue, and the owner
    // alone the directory.
    for (const Seat seat : {Seat::member, Seat::developer}) {
        signInAs(seat);
        EXPECT_EQ(errorOf(resultOf(client->fetchModerationQueue({}))), forbidden);
        EXPECT_EQ(errorOf(resultOf(client->fetchModerationHistory())), forbidden);
    }
    for (const Seat seat : {Seat::member, Seat::developer, Seat::moderator}) {
        signInAs(seat);
        EXPECT_EQ(errorOf(resultOf(client->fetchUsers(std::nullopt, 25))), forbidden);
    }
    signInAs(Seat::moderator);
    EXPECT_TRUE(resultOf(client->fetchModerationQueue({})).ok());
    signInAs(Seat::owner);
    const auto users = resultOf(client->fetchUsers(std::nullopt, 50));
    ASSERT_TRUE(users.ok()) << failureText(users);
    EXPECT_EQ(users->users.size(), 4u);
    EXPECT_TRUE(resultOf(client->fetchModerationQueue({})).ok());
}

TEST_F(ContractBackendTest, ABlockedMemberLeavesTheFeedUntilUnblocked)
{
    const ForumPost post = write(Seat::owner);
    const QUuid owner = server.accounts().memberOf(Seat::owner).id;
    signInAs(Seat::member);
    ASSERT_TRUE(resultOf(client->blockUser(owner)).ok());
    // The block works for one reader only: the owner's post leaves the member's feed while an
    // anonymous reader still gets it.
    EXPECT_FALSE(holds(feedOf(Seat::member), post.id));
    EXPECT_TRUE(holds(feedOf(std::nullopt), post.id));
    // The anonymous read above cleared the bearer, and the list of blocked users belongs to the
    // member.
    signInAs(Seat::member);
    const auto blocked = resultOf(client->blockedUsers());
    ASSERT_TRUE(blocked.ok()) << failureText(blocked);
    ASSERT_EQ(blocked->size(), 1u);
    EXPECT_EQ(blocked->front().id, owner);
    ASSERT_TRUE(resultOf(client->unblockUser(owner)).ok());
    EXPECT_TRUE(holds(feedOf(Seat::member), post.id));
}

TEST_F(ContractBackendTest, ANewMemberWritesOnlyOnceThePoliciesAreAccepted)
{
    // The exchange is how a device gets its first session, so it runs with no bearer; the token it
    // returns becomes the bearer for the calls after it.
    bearer.reset();
    const QString secret = QStringLiteral("segredo-do-dispositivo-0123");
    const auto joined =
        resultOf(client->exchangeProvisionalIdentity(QStringLiteral("Bia"), secret));
    ASSERT_TRUE(joined.ok()) << failureText(joined);
    bearer = joined->sessionToken;
    const auto waiting = resultOf(client->currentSession());
    ASSERT_TRUE(waiting.ok()) << failureText(waiting);
    ASSERT_TRUE(waiting->policy.has_value());
    EXPECT_TRUE(waiting->policy->requiresAcceptance);
    // Signed in but without having accepted, the member may do no more than an anonymous reader.
    EXPECT_EQ(waiting->capabilities, ForumSession::anonymous().capabilities);

    ForumPostDraft draft;
    draft.title = QStringLiteral("Primeira ideia");
    draft.body = QStringLiteral("Um modo escuro para o calendário.");
    EXPECT_EQ(errorOf(resultOf(client->createPost(draft))),
              forumError(ContractKind::policyAcceptanceRequired));
    // Acceptance names the versions the session reported; after it, the same draft that was
    // refused goes through.
    const ForumPolicyVersions current = waiting->policy->current;
    ASSERT_TRUE(resultOf(client->acceptCurrentPolicies(current.disclosureVersion,
                                                       current.rulesVersion, QUuid::createUuid()))
                    .ok());
    const auto accepted = resultOf(client->currentSession());
    ASSERT_TRUE(accepted.ok()) << failureText(accepted);
    EXPECT_TRUE(accepted->capabilities.canPublish);
    EXPECT_TRUE(resultOf(client->createPost(draft)).ok());

    // The same device secret signs the same member in again.
    bearer.reset();
    const auto again =
        resultOf(client->exchangeProvisionalIdentity(QStringLiteral("Bia Souza"), secret));
    ASSERT_TRUE(again.ok()) << failureText(again);
    EXPECT_EQ(again->profile.id, joined->profile.id);
    // The name given this time replaces the stored one, while the id stays.
    EXPECT_EQ(again->profile.displayName, QStringLiteral("Bia Souza"));
}

TEST_F(ContractBackendTest, AModeratorsCommandChangesTheContentAndEntersTheHistory)
{
    const ForumPost post = write(Seat::member);
    signInAs(Seat::developer);
    ForumReportDraft report;
    report.reason = ForumReportReason::spam;
    ASSERT_TRUE(resultOf(client->report({ForumTargetKind::post, post.id}, report)).ok());

    signInAs(Seat::moderator);
    const auto cases = resultOf(client->fetchModerationQueue({}));
    ASSERT_TRUE(cases.ok()) << failureText(cases);
    ASSERT_EQ(cases->size(), 1u);
    // Refers into the list fetched here, so targetVersion stays at the value before any command
    // and later steps count from it.
    const ForumModerationCase& reported = cases->front();
    const auto context = resultOf(client->fetchModerationContext(reported.id()));
    ASSERT_TRUE(context.ok()) << failureText(context);
    EXPECT_EQ(context->post.id, post.id);

    // One version ahead of the target, so it is refused and changes nothing; the history further
    // down holds only the hiding.
    ForumModerationRequest stale{reported.id(), ForumModerationCommand::hideContent,
                                 QStringLiteral("Propaganda"), reported.targetVersion + 1};
    EXPECT_EQ(errorOf(resultOf(client->performModeration(stale))),
              forumError(ContractKind::conflict));
    ForumModerationRequest hide = stale;
    hide.expectedTargetVersion = reported.targetVersion;
    const auto action = resultOf(client->performModeration(hide));
    ASSERT_TRUE(action.ok()) << failureText(action);
    EXPECT_EQ(action->command, ForumModerationActionKind::hideContent);

    const auto seen = resultOf(client->fetchPost(post.id));
    ASSERT_TRUE(seen.ok()) << failureText(seen);
    EXPECT_EQ(seen->post.status, ForumPostStatus::hiddenByModeration);
    EXPECT_TRUE(seen->post.isModerated());
    const auto history = resultOf(client->fetchModerationHistory());
    ASSERT_TRUE(history.ok()) << failureText(history);
    ASSERT_EQ(history->size(), 1u);
    EXPECT_EQ(history->front().target.id, post.id);

    // A suspended author keeps reading and may no longer write.
    ForumModerationRequest suspend{reported.id(), ForumModerationCommand::suspendAuthor,
                                   QStringLiteral("Reincidência"), reported.targetVersion + 1};
    // Hiding raised the target's version by one, so the command carries targetVersion + 1, the
    // very number that was refused before.
    ASSERT_TRUE(resultOf(client->performModeration(suspend)).ok());
    signInAs(Seat::member);
    EXPECT_TRUE(resultOf(client->fetchPosts({}, std::nullopt)).ok());
    ForumCommentDraft comment;
    comment.body = QStringLiteral("Ainda posso responder?");
    EXPECT_EQ(errorOf(resultOf(client->createComment(post.id, comment))),
              forumError(ContractKind::suspended));
}

namespace {

QString base64url(const QByteArray& bytes)
{
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// Thirty-two equal bytes become 43 characters, different for each letter. The same letter gives
// the same value, so a second sign-in in one test takes a letter of its own.
QString opaque(char fill)
{
    return base64url(QByteArray(32, fill));
}

} // namespace

// The web sign-in with Apple as the contract backend plays it: a test stands in for the browser
// and for Apple, and the backend checks the state, the one-time ticket and the code verifier.
class ContractBackendWebSignInTest : public BackendClientFixture {
protected:
    // Calls the server object directly, without the client or its transport, so the status,
    // headers and raw body can be read as they are. A content type is sent only along with a body.
    TestSupport::ScriptedReply ask(const QByteArray& method, const QByteArray& path,
                                   const QByteArray& body = {},
                                   const QByteArray& contentType = "application/json")
    {
        TestSupport::RecordedRequest request;
        request.method = method;
        request.target = request.path = path;
        request.body = body;
        if (!body.isEmpty())
            request.headers.insert("content-type", contentType);
        return server.handle(request);
    }

    static Platform::JsonValue answerOf(const TestSupport::ScriptedReply& reply)
    {
        return Platform::parseJson(reply.body).value();
    }

    static QString text(const Platform::JsonValue& object, QStringView key)
    {
        // A missing key gives an empty string, so a check against a non-empty value fails instead
        // of following a null pointer.
        const Platform::JsonValue* found = object.find(key);
        return found ? found->toString() : QString();
    }

    // The challenge is the base64url SHA-256 of the verifier's 43 characters as text, not of the
    // 32 bytes they encode. The backend gets only this hash now; complete() shows it the verifier
    // later, which ties the ticket to whoever began.
    TestSupport::ScriptedReply begin(const QString& state, const QString& verifier)
    {
        const QString challenge =
            base64url(QCryptographicHash::hash(verifier.toUtf8(), QCryptographicHash::Sha256));
        return ask("POST", "/v1/auth/apple/web/begin",
                   R"({"codeChallenge":")" + challenge.toUtf8() +
                       R"(","codeChallengeMethod":"S256","state":")" + state.toUtf8() + R"("})");
    }

    // Apple's form post to the backend's callback; the address the browser is sent back to.
    QUrl appleAnswers(const QByteArray& form)
    {
        const auto reply =
            ask("POST", "/v1/auth/apple/web/callback", form, "application/x-www-form-urlencoded");
        // A cancelled or late sign-in is a redirect as well, with the reason in the query, so this
        // status holds for each form the tests send through here.
        EXPECT_EQ(reply.status, 303);
        for (const auto& [name, value] : reply.headers)
            if (name == "Location")
                return QUrl(QString::fromUtf8(value));
        return {};
    }

    TestSupport::ScriptedReply complete(const QString& state, const QString& ticket,
                                        const QString& verifier)
    {
        return ask("POST", "/v1/auth/apple/web/complete",
                   R"({"codeVerifier":")" + verifier.toUtf8() + R"(","state":")" + state.toUtf8() +
                       R"(","ticket":")" + ticket.toUtf8() + R"("})");
    }

    const QString state = opaque('s');
    const QString verifier = opaque('v');
};

TEST_F(ContractBackendWebSignInTest, UntilOfferedTheWebSignInIsNotReady)
{
    // Switched off, the config says only that it is not ready, and begin is answered 503. The
    // service's identifier and the callback address are there once it is offered.
    EXPECT_EQ(ask("GET", "/v1/auth/apple/web/config").body, R"({"webReady":false})");
    EXPECT_EQ(begin(state, verifier).status, 503);
    server.accounts().offerWebSignIn(true);
    const auto config = answerOf(ask("GET", "/v1/auth/apple/web/config"));
    EXPECT_EQ(text(config, u"servicesID"), ContractBackend::Accounts::webServicesID);
    EXPECT_EQ(text(config, u"callbackURL"),
              server.baseUrl().toString() + QStringLiteral("/v1/auth/apple/web/callback"));
}

TEST_F(ContractBackendWebSignInTest, ATicketSignsInOnceWithTheVerifierOfItsChallenge)
{
    server.accounts().offerWebSignIn(true);
    const auto begun = begin(state, verifier);
    ASSERT_EQ(begun.status, 200) << begun.body.toStdString();
    const QUrl authorization(text(answerOf(begun), u"authorizationURL"));
    EXPECT_EQ(authorization.host(), QStringLiteral("appleid.apple.com"));
    EXPECT_EQ(authorization.path(), QStringLiteral("/auth/authorize"));
    const QUrlQuery asked(authorization);
    EXPECT_EQ(asked.queryItemValue(QStringLiteral("state")), state);
    EXPECT_EQ(asked.queryItemValue(QStringLiteral("response_mode")), QStringLiteral("form_post"));
    EXPECT_EQ(asked.queryItemValue(QStringLiteral("scope"), QUrl::FullyDecoded),
              QStringLiteral("name email"));
    EXPECT_EQ(asked.queryItemValue(QStringLiteral("nonce")).size(), 43);
    // The first attempt holds this state, so beginning with it again is a conflict; the first
    // stays usable, as the rest of the test shows.
    EXPECT_EQ(begin(state, verifier).status, 409);

    // The code doubles as the Apple user's identifier here: 001234.ana comes back below as
    // userIdentifier. The user item is JSON, so it is percent-encoded to stand in a form.
    const QUrl back =
        appleAnswers("state=" + state.toUtf8() + "&code=001234.ana&user=" +
                     QUrl::toPercentEncoding(R"({"name":{"firstName":"Ana","lastName":"Souza"}})"));
    EXPECT_EQ(back.scheme(), QStringLiteral("ov-velmo-external-auth"));
    EXPECT_EQ(back.host(), QStringLiteral("callback"));
    EXPECT_EQ(back.path(), QStringLiteral("/apple"));
    const QUrlQuery returned(back);
    EXPECT_EQ(returned.queryItemValue(QStringLiteral("state")), state);
    const QString ticket = returned.queryItemValue(QStringLiteral("ticket"));
    ASSERT_EQ(ticket.size(), 43);

    // A wrong verifier and then a wrong state are refused without using up the ticket, which is
    // why the right three still work. After that one success the ticket is spent and the same
    // request gets 409.
    EXPECT_EQ(complete(state, ticket, opaque('w')).status, 400);
    EXPECT_EQ(complete(opaque('t'), ticket, verifier).status, 400);
    const auto exchanged = complete(state, ticket, verifier);
    ASSERT_EQ(exchanged.status, 200) << exchanged.body.toStdString();
    const auto exchange = answerOf(exchanged);
    EXPECT_EQ(text(*exchange.find(u"identity"), u"userIdentifier"), QStringLiteral("001234.ana"));
    EXPECT_EQ(text(*exchange.find(u"profile"), u"displayName"), QStringLiteral("Ana Souza"));
    EXPECT_EQ(complete(state, ticket, verifier).status, 409);

    // The new member reads and must accept the policies before writing.
    bearer = text(exchange, u"sessionToken");
    const auto session = resultOf(client->currentSession());
    ASSERT_TRUE(session.ok()) << failureText(session);
    EXPECT_TRUE(session->policy->requiresAcceptance);

    // The same Apple user signs the same member in again.
    const QString again = opaque('a');
    // A new state, as the first has been used. This form carries no user item; the code alone
    // finds the member, and the ids must be equal.
    ASSERT_EQ(begin(again, verifier).status, 200);
    const QString secondTicket =
        QUrlQuery(appleAnswers("state=" + again.toUtf8() + "&code=001234.ana"))
            .queryItemValue(QStringLiteral("ticket"));
    const auto second = answerOf(complete(again, secondTicket, verifier));
    EXPECT_EQ(text(*second.find(u"profile"), u"id"), text(*exchange.find(u"profile"), u"id"));
}

TEST_F(ContractBackendWebSignInTest, ACancelledOrLateAnswerOfAppleGoesBackAsAnError)
{
    server.accounts().offerWebSignIn(true);
    ASSERT_EQ(begin(state, verifier).status, 200);
    EXPECT_EQ(QUrlQuery(appleAnswers("state=" + state.toUtf8() + "&error=user_cancelled_authorize"))
                  .queryItemValue(QStringLiteral("error")),
              QStringLiteral("cancelled"));
    const QString late = opaque('l');
    ASSERT_EQ(begin(late, verifier).status, 200);
    // Three hundred seconds after begin the attempt is over: Apple's answer arrives with a known
    // state and a code, yet the browser is sent back with an error.
    clock.advance(300);
    EXPECT_EQ(QUrlQuery(appleAnswers("state=" + late.toUtf8() + "&code=001234.ana"))
                  .queryItemValue(QStringLiteral("error")),
              QStringLiteral("failed"));
    // No attempt began with this state, so the form is answered with a plain 400 and not with a
    // redirect.
    EXPECT_EQ(ask("POST", "/v1/auth/apple/web/callback", "state=" + opaque('u').toUtf8(),
                  "application/x-www-form-urlencoded")
                  .status,
              400);
}
