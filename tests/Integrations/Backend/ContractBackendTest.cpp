#include "BackendClientFixture.h"

using ContractBackend::Seat;
using ContractKind = ForumRepositoryError::Kind;

// What the contract backend enforces, seen through the client the later screens use: the rules
// a forum or account test may rely on when it runs against it.
class ContractBackendTest : public BackendClientFixture {
protected:
    // The post `seat` writes through the client, as readers see it.
    ForumPost write(Seat seat, ForumCategory category = ForumCategory::suggestion)
    {
        signInAs(seat);
        ForumPostDraft draft;
        draft.category = category;
        draft.title = QStringLiteral("Atalhos no quadro");
        draft.body = QStringLiteral("Seria ótimo mover cartões pelo teclado.");
        const auto made = resultOf(client->createPost(draft));
        EXPECT_TRUE(made.ok() && made->isPost()) << failureText(made);
        return made.ok() && made->isPost() ? *made->post() : ForumPost();
    }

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
    update.expectedVersion = post.moderationVersion + 1;
    EXPECT_EQ(errorOf(resultOf(client->updatePost(post.id, update))),
              forumError(ContractKind::conflict));
    update.expectedVersion = post.moderationVersion;
    signInAs(Seat::developer);
    EXPECT_EQ(errorOf(resultOf(client->updatePost(post.id, update))),
              forumError(ContractKind::forbidden));
    signInAs(Seat::member);
    const auto edited = resultOf(client->updatePost(post.id, update));
    ASSERT_TRUE(edited.ok()) << failureText(edited);
    EXPECT_EQ(edited->post()->title, update.title);
    EXPECT_EQ(edited->post()->moderationVersion, post.moderationVersion + 1);

    update.expectedVersion = edited->post()->moderationVersion;
    clock.advance(ContractBackend::Forum::editWindowSeconds - 1);
    ASSERT_TRUE(resultOf(client->updatePost(post.id, update)).ok());
    clock.advance(1);
    EXPECT_EQ(errorOf(resultOf(client->deletePost(post.id, update.expectedVersion + 1))),
              forumError(ContractKind::editWindowExpired));
}

TEST_F(ContractBackendTest, ModerationAndTheDirectoryAnswerOnlyTheirCapability)
{
    const ForumRepositoryError forbidden = forumError(ContractKind::forbidden);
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
    EXPECT_FALSE(holds(feedOf(Seat::member), post.id));
    EXPECT_TRUE(holds(feedOf(std::nullopt), post.id));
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
    bearer.reset();
    const QString secret = QStringLiteral("segredo-do-dispositivo-0123");
    const auto joined = resultOf(client->exchangeProvisionalIdentity(QStringLiteral("Bia"), secret));
    ASSERT_TRUE(joined.ok()) << failureText(joined);
    bearer = joined->sessionToken;
    const auto waiting = resultOf(client->currentSession());
    ASSERT_TRUE(waiting.ok()) << failureText(waiting);
    ASSERT_TRUE(waiting->policy.has_value());
    EXPECT_TRUE(waiting->policy->requiresAcceptance);
    EXPECT_EQ(waiting->capabilities, ForumSession::anonymous().capabilities);

    ForumPostDraft draft;
    draft.title = QStringLiteral("Primeira ideia");
    draft.body = QStringLiteral("Um modo escuro para o calendário.");
    EXPECT_EQ(errorOf(resultOf(client->createPost(draft))),
              forumError(ContractKind::policyAcceptanceRequired));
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
    const ForumModerationCase& reported = cases->front();
    const auto context = resultOf(client->fetchModerationContext(reported.id()));
    ASSERT_TRUE(context.ok()) << failureText(context);
    EXPECT_EQ(context->post.id, post.id);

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
                                   QStringLiteral("Reincidência"),
                                   reported.targetVersion + 1};
    ASSERT_TRUE(resultOf(client->performModeration(suspend)).ok());
    signInAs(Seat::member);
    EXPECT_TRUE(resultOf(client->fetchPosts({}, std::nullopt)).ok());
    ForumCommentDraft comment;
    comment.body = QStringLiteral("Ainda posso responder?");
    EXPECT_EQ(errorOf(resultOf(client->createComment(post.id, comment))),
              forumError(ContractKind::suspended));
}
