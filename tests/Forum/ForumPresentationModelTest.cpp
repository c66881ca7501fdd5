/*
 * Drives the forum's presentation model against a fake repository that records calls and leaves
 * them waiting until the test answers or fails them. The test thus picks the order of the replies,
 * which is how stale answers, early-shown reactions and half-finished saves are checked. A reload
 * has two steps, the session and then the first page, so currentSession must be answered before
 * there is a fetchPosts to answer. An answer goes to the oldest waiting call of its name unless an
 * index picks a later one, and counts include calls already answered.
 */
#include "Forum/ForumPresentationModel.h"
#include "FakeForumRepository.h"
#include "ForumRecords.h"
#include "Platform/Core/Clock.h"

using namespace ForumTesting;
using Error = ForumRepositoryError::Kind;
using Kind = ForumLoadPhase::Kind;

namespace {

using FeedArguments = std::pair<ForumPostQuery, std::optional<ForumPageCursor>>;

// The model is built from the clock and the repository, so both are declared before it: members
// are initialised in that order and destroyed in reverse.
class ForumPresentationModelTest : public ::testing::Test {
protected:
    // Answers the session and the first page of the reload in flight.
    void load(const ForumSession& session, std::vector<ForumPost> posts,
              std::optional<QString> cursor = std::nullopt)
    {
        // An older call still waiting under either name would take the answers below instead of
        // this reload's, so load needs a repository with nothing pending.
        model.reload();
        repository.answer(QStringLiteral("currentSession"), session);
        repository.answer(QStringLiteral("fetchPosts"), page(std::move(posts), cursor));
    }

    // An hour after the time stamped on the records, so a time the model takes from the clock
    // cannot be mistaken for a post's own.
    Platform::ManualClock clock{created.addSecs(3600)};
    FakeForumRepository repository;
    ForumPresentationModel model{repository, clock};
    // Kept for the whole test because profile() draws a new id on each call: sessions compare
    // equal here when they come from this one profile.
    ForumProfile member = profile();
};

TEST_F(ForumPresentationModelTest, AFirstReloadLoadsTheSessionThenTheFirstPageWithoutUnreadableBugs)
{
    // The feed answer is the same in each case, a bug and then an idea, so what is shown depends
    // on the session alone. The suspended developer shows that the type by itself does not open
    // bugs: the account status counts too.
    const struct {
        const char* name;
        ForumSession session;
        QStringList shown;
    } cases[] = {
        {"signed out", ForumSession::anonymous(), {QStringLiteral("Ideia")}},
        {"member", signedIn(profile()), {QStringLiteral("Ideia")}},
        {"suspended developer",
         signedIn(profile(ForumUserType::developer, ForumAccountStatus::suspended)),
         {QStringLiteral("Ideia")}},
        {"developer",
         signedIn(profile(ForumUserType::developer)),
         {QStringLiteral("Falha"), QStringLiteral("Ideia")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeForumRepository fresh;
        ForumPresentationModel loading(fresh, clock);
        loading.reload();
        EXPECT_EQ(loading.phase(), ForumLoadPhase::of(Kind::loading));
        EXPECT_EQ(fresh.log, QStringList{QStringLiteral("currentSession")});
        fresh.answer(QStringLiteral("currentSession"), c.session);
        const auto asked = fresh.argumentsOf<FeedArguments>(QStringLiteral("fetchPosts"));
        EXPECT_EQ(asked.first, (ForumPostQuery{QString(), std::nullopt, ForumSort::recent, 12}));
        EXPECT_FALSE(asked.second);
        fresh.answer(QStringLiteral("fetchPosts"),
                     page({post(QStringLiteral("Falha"), ForumCategory::bug),
                           post(QStringLiteral("Ideia"))}));
        EXPECT_EQ(titles(loading.posts()), c.shown);
        EXPECT_EQ(loading.session(), c.session);
    }
}

TEST_F(ForumPresentationModelTest, ASessionThatMayNotReadAsksForNoFeed)
{
    ForumSession session = ForumSession::anonymous();
    session.capabilities.canRead = false;
    model.reload();
    repository.answer(QStringLiteral("currentSession"), session);
    EXPECT_EQ(repository.count(QStringLiteral("fetchPosts")), 0);
    EXPECT_EQ(model.phase(), ForumLoadPhase::permission(QStringLiteral(
                                 "A leitura do Fórum não está disponível para esta sessão.")));
}

TEST_F(ForumPresentationModelTest, OnlyTheLatestReloadOrFilterIsApplied)
{
    model.reload();
    // Leaves two session calls waiting, since a new reload does not withdraw the older one. Index
    // 1 below is the second reload's.
    model.reload();
    // The second's answers first, then the first's, which change nothing, not even the session.
    repository.answer(QStringLiteral("currentSession"), signedIn(member), 1);
    repository.answer(QStringLiteral("fetchPosts"), page({post(QStringLiteral("Segunda"))}));
    repository.answer(QStringLiteral("currentSession"), ForumSession::anonymous());
    EXPECT_EQ(model.session(), signedIn(member));
    EXPECT_EQ(titles(model.posts()), QStringList{QStringLiteral("Segunda")});
    // One request, from the second reload: the late session did not start a feed load of its own
    // either.
    EXPECT_EQ(repository.count(QStringLiteral("fetchPosts")), 1);

    // A reply that arrives after the filter changed is dropped even with the same token.
    model.reload();
    repository.answer(QStringLiteral("currentSession"), signedIn(member));
    // The page asked for under the old search is still on its way when the text changes, so its
    // reply no longer fits the filter and Segunda stays.
    model.setSearchText(QStringLiteral("tema"));
    repository.answer(QStringLiteral("fetchPosts"), page({post(QStringLiteral("Antiga"))}));
    EXPECT_EQ(titles(model.posts()), QStringList{QStringLiteral("Segunda")});
}

TEST_F(ForumPresentationModelTest, ASuspendedAccountReadsTheFeedUnderItsNotice)
{
    load(signedIn(profile(ForumUserType::user, ForumAccountStatus::suspended)),
         {post(QStringLiteral("Ideia"))});
    EXPECT_EQ(titles(model.posts()), QStringList{QStringLiteral("Ideia")});
    EXPECT_TRUE(model.participationIsSuspended());
    // The permission phase stands beside a filled feed here, so it must not be read as a sign that
    // there is nothing to show.
    EXPECT_EQ(model.phase(),
              ForumLoadPhase::permission(QStringLiteral(
                  "A participação desta conta está suspensa. A leitura permanece disponível.")));
}

// Each case loads a developer's feed with a bug in it, then fails the next reload at its session
// step. Forbidden and signed out drop the profile and give a permission phase; a server failure or
// being offline keeps the profile but takes away its extra rights.
TEST_F(ForumPresentationModelTest, AFailedLoadLeavesTheSessionAndFeedAsEachErrorSays)
{
    const ForumProfile developer = profile(ForumUserType::developer);
    const struct {
        const char* name;
        Error error;
        bool changeFilterFirst;
        ForumLoadPhase phase;
        bool anonymous;
        QStringList shown;
    } cases[] = {
        {"forbidden",
         Error::forbidden,
         false,
         ForumLoadPhase::permission(ForumRepositoryError::of(Error::forbidden).description()),
         true,
         {QStringLiteral("Ideia")}},
        {"signed out",
         Error::signedOut,
         false,
         ForumLoadPhase::permission(ForumRepositoryError::of(Error::signedOut).description()),
         true,
         {QStringLiteral("Ideia")}},
        {"server",
         Error::serverFailure,
         false,
         ForumLoadPhase::failure(ForumRepositoryError::of(Error::serverFailure).description()),
         false,
         {QStringLiteral("Ideia")}},
        {"offline, same filter",
         Error::offline,
         false,
         ForumLoadPhase::offline(true),
         false,
         {QStringLiteral("Ideia")}},
        {"offline, new filter", Error::offline, true, ForumLoadPhase::offline(false), false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeForumRepository fresh;
        ForumPresentationModel failing(fresh, clock);
        failing.reload();
        fresh.answer(QStringLiteral("currentSession"), signedIn(developer));
        fresh.answer(
            QStringLiteral("fetchPosts"),
            page({post(QStringLiteral("Falha"), ForumCategory::bug), post(QStringLiteral("Ideia"))},
                 QStringLiteral("c1")));
        // The loaded posts belong to the old sort. Offline then has nothing that fits the new one,
        // hence offline(false) and an empty list, where an unchanged filter gives offline(true)
        // and keeps Ideia.
        if (c.changeFilterFirst)
            failing.setSelectedSort(ForumSort::mostSupported);
        failing.reload();
        fresh.fail<ForumSession>(QStringLiteral("currentSession"), c.error);
        EXPECT_EQ(failing.phase(), c.phase);
        // Whatever failed, the private reports are gone and only reading is left.
        EXPECT_EQ(titles(failing.posts()), c.shown);
        EXPECT_EQ(failing.session().capabilities, ForumCapabilities::readOnly());
        // An empty profile means the session fell back to anonymous. A profile that remains must
        // go from developer to user, to agree with the read-only capabilities.
        EXPECT_EQ(!failing.session().profile, c.anonymous);
        if (failing.session().profile) {
            EXPECT_EQ(failing.session().profile->type, ForumUserType::user);
        }
    }
}

TEST_F(ForumPresentationModelTest, FurtherPagesComeOneAtATimeForTheLastPostOnly)
{
    load(signedIn(member), {post(QStringLiteral("A")), post(QStringLiteral("B"))},
         QStringLiteral("c1"));
    const ForumPost first = model.posts().front();
    // A copy with its id. post() draws a new id each time, so sending this same record back is
    // what makes the next page overlap.
    const ForumPost last = model.posts().back();
    model.loadMoreIfNeeded(first);
    EXPECT_EQ(repository.count(QStringLiteral("fetchPosts")), 1);
    model.loadMoreIfNeeded(last);
    // Dropped because the first request is still running: the count goes from 1, the reload's own
    // page, to 2 and not to 3.
    model.loadMoreIfNeeded(last);
    EXPECT_TRUE(model.isLoadingMore());
    EXPECT_EQ(repository.count(QStringLiteral("fetchPosts")), 2);
    EXPECT_EQ(repository.argumentsOf<FeedArguments>(QStringLiteral("fetchPosts")).second,
              (ForumPageCursor{QStringLiteral("c1")}));
    // A page repeating a loaded post adds only the new ones.
    repository.answer(QStringLiteral("fetchPosts"),
                      page({last, post(QStringLiteral("C"))}, QStringLiteral("c2")));
    EXPECT_EQ(titles(model.posts()),
              (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_FALSE(model.isLoadingMore());

    // Offline drops the cursor: no further page until the next reload.
    model.loadMoreIfNeeded(model.posts().back());
    repository.fail<ForumPostPage>(QStringLiteral("fetchPosts"), Error::offline);
    EXPECT_EQ(model.phase(), ForumLoadPhase::offline(true));
    EXPECT_FALSE(model.nextCursor());
    model.loadMoreIfNeeded(model.posts().back());
    // Three in all: the reload, the page after c1 and the failed one after c2. The last
    // loadMoreIfNeeded adds none, for without a cursor there is nothing to continue from.
    EXPECT_EQ(repository.count(QStringLiteral("fetchPosts")), 3);
}

TEST_F(ForumPresentationModelTest, APolicyAcceptanceIsSentOnceAndReleasesTheProfilesCapabilities)
{
    // The versions in force are d2 and r2 and none is accepted yet, so publishing is held back
    // although the account is active.
    ForumSession waiting = ForumSession::assembled(
        member, {{QStringLiteral("d2"), QStringLiteral("r2")}, std::nullopt, true});
    load(waiting, {});
    ASSERT_FALSE(model.session().capabilities.canPublish);
    QFuture<bool> first = model.acceptCurrentPolicies();
    QFuture<bool> second = model.acceptCurrentPolicies();
    // QFuture::result() waits for an unfinished future, and nothing would answer it during that
    // wait. Asserting completion first makes a failure end the test instead of hanging it.
    ASSERT_TRUE(second.isFinished());
    EXPECT_FALSE(second.result());
    EXPECT_EQ(repository.count(QStringLiteral("acceptCurrentPolicies")), 1);
    const auto sent = repository.argumentsOf<std::tuple<QString, QString, QUuid>>(
        QStringLiteral("acceptCurrentPolicies"));
    // The versions come from the session the model holds, as acceptCurrentPolicies takes no
    // arguments.
    EXPECT_EQ(std::get<0>(sent), QStringLiteral("d2"));
    EXPECT_EQ(std::get<1>(sent), QStringLiteral("r2"));
    repository.answer(
        QStringLiteral("acceptCurrentPolicies"),
        ForumPolicyStatus{{QStringLiteral("d2"), QStringLiteral("r2")},
                          ForumPolicyVersions{QStringLiteral("d2"), QStringLiteral("r2")},
                          false});
    ASSERT_TRUE(first.isFinished());
    EXPECT_TRUE(first.result());
    EXPECT_EQ(model.session().capabilities, ForumCapabilities::forProfile(member));
    EXPECT_EQ(model.transientMessage(),
              QStringLiteral("Versões vigentes aceitas. A participação foi liberada."));
    // Still the one call from load: the model puts the new status into the session it has and does
    // not reload.
    EXPECT_EQ(repository.count(QStringLiteral("currentSession")), 1);
}

TEST_F(ForumPresentationModelTest, AReactionShowsAtOnceThenTheAnswerOrTheSummaryBefore)
{
    load(signedIn(member), {post(QStringLiteral("A"))});
    const ForumPost shown = model.posts().front();
    const ForumTarget target{ForumTargetKind::post, shown.id};
    model.toggleReaction(target, ForumReactionType::support, shown.counters.reactions);
    EXPECT_EQ(model.posts().front().counters.reactions,
              (ForumReactionSummary{1, 0, {ForumReactionType::support}}));
    // The last value sent is the state wanted, here on, rather than a bare request to flip.
    EXPECT_TRUE(
        std::get<2>(repository.argumentsOf<std::tuple<ForumTarget, ForumReactionType, bool>>(
            QStringLiteral("setReaction"))));
    repository.answer(QStringLiteral("setReaction"),
                      ForumReactionSummary{7, 2, {ForumReactionType::support}});
    EXPECT_EQ(model.posts().front().counters.reactions,
              (ForumReactionSummary{7, 2, {ForumReactionType::support}}));

    // Off again, refused: back to what it was, with the error's text.
    model.toggleReaction(target, ForumReactionType::support, shown.counters.reactions);
    // 7 - 1 = 6: the toggle works from the summary the model holds. The one passed in is stale and
    // still empty, and starting from it would have switched support on again.
    EXPECT_EQ(model.posts().front().counters.reactions.supportCount, 6);
    repository.fail<ForumReactionSummary>(QStringLiteral("setReaction"), Error::rateLimited);
    EXPECT_EQ(model.posts().front().counters.reactions,
              (ForumReactionSummary{7, 2, {ForumReactionType::support}}));
    EXPECT_EQ(model.transientMessage(), ForumRepositoryError::of(Error::rateLimited).description());
}

TEST_F(ForumPresentationModelTest, AnEarlierFailedSwitchDoesNotUndoALaterOnesAnswer)
{
    load(signedIn(member), {post(QStringLiteral("A"))});
    const ForumPost shown = model.posts().front();
    const ForumTarget target{ForumTargetKind::post, shown.id};
    model.toggleReaction(target, ForumReactionType::support, shown.counters.reactions);
    model.toggleReaction(target, ForumReactionType::useful, shown.counters.reactions);
    const ForumReactionSummary both{1, 1, {ForumReactionType::support, ForumReactionType::useful}};
    EXPECT_EQ(model.posts().front().counters.reactions, both);
    // Index 1 is the useful switch, so the later call is answered while the support switch sent
    // before it still waits.
    repository.answer(QStringLiteral("setReaction"), both, 1);
    repository.fail<ForumReactionSummary>(QStringLiteral("setReaction"), Error::serverFailure);
    // Restoring the first's "before" would wipe both reactions the backend confirmed.
    EXPECT_EQ(model.posts().front().counters.reactions, both);
    EXPECT_EQ(model.transientMessage(),
              ForumRepositoryError::of(Error::serverFailure).description());

    // Nor while the later one is still on its way: its own switch stays shown.
    model.toggleReaction(target, ForumReactionType::support, both);
    // From both set, the shown counts of support and useful go from 1 and 1 to 0 and 1, then to 0
    // and 0. Undoing the failed first switch would bring back 1 and 1 and hide the one still in
    // flight.
    model.toggleReaction(target, ForumReactionType::useful, both);
    repository.fail<ForumReactionSummary>(QStringLiteral("setReaction"), Error::serverFailure);
    EXPECT_EQ(model.posts().front().counters.reactions, (ForumReactionSummary{0, 0, {}}));
    // The support switch failed, so the answer to the useful one still counts support, and it
    // replaces the 0 and 0 shown.
    repository.answer(QStringLiteral("setReaction"),
                      ForumReactionSummary{1, 0, {ForumReactionType::support}});
    EXPECT_EQ(model.posts().front().counters.reactions,
              (ForumReactionSummary{1, 0, {ForumReactionType::support}}));

    // The latest switch failing restores the last answer, not an unconfirmed guess.
    model.toggleReaction(target, ForumReactionType::useful, shown.counters.reactions);
    // From the confirmed 1 and 0, the guesses are 1 and 1, then 0 and 1. What stood before this
    // second switch was itself a guess, so restoring that would leave useful set without an answer
    // behind it.
    model.toggleReaction(target, ForumReactionType::support, shown.counters.reactions);
    repository.fail<ForumReactionSummary>(QStringLiteral("setReaction"), Error::offline);
    repository.fail<ForumReactionSummary>(QStringLiteral("setReaction"), Error::offline);
    EXPECT_EQ(model.posts().front().counters.reactions,
              (ForumReactionSummary{1, 0, {ForumReactionType::support}}));
}

TEST_F(ForumPresentationModelTest, SavingAPostPublishesItOrSendsABugPrivately)
{
    load(signedIn(member), {post(QStringLiteral("Antiga"))});
    const ForumPost published = post(QStringLiteral("Nova ideia"));
    QFuture<std::optional<ForumPostSubmission>> saved =
        model.savePost(ForumPostDraft{}, std::nullopt);
    repository.answer(QStringLiteral("createPost"), ForumPostSubmission{published});
    EXPECT_EQ(titles(model.posts()),
              (QStringList{QStringLiteral("Nova ideia"), QStringLiteral("Antiga")}));
    EXPECT_FALSE(saved.isFinished()) << "it awaits the reload first";
    repository.answer(QStringLiteral("currentSession"), signedIn(member));
    // This page replaces the list, Antiga included, which is why taking out the edited post
    // further down leaves the feed empty.
    repository.answer(QStringLiteral("fetchPosts"), page({published}));
    ASSERT_TRUE(saved.isFinished());
    EXPECT_EQ(saved.result(), ForumPostSubmission{published});
    EXPECT_EQ(model.transientMessage(), QStringLiteral("Publicação criada."));

    // Edited into a bug by a member: it leaves the feed and comes back as a receipt.
    ForumPost turned = published;
    turned.category = ForumCategory::bug;
    ForumPostDraft draft;
    draft.category = ForumCategory::bug;
    saved = model.savePost(draft, published);
    const auto update =
        repository.argumentsOf<std::pair<QUuid, ForumPostUpdate>>(QStringLiteral("updatePost"));
    EXPECT_EQ(update.first, published.id);
    // Passing the post being edited makes the save an update instead of a create, and the version
    // it carried, 3 from post(), goes along as the one expected.
    EXPECT_EQ(update.second.expectedVersion, published.moderationVersion);
    repository.answer(QStringLiteral("updatePost"), ForumPostSubmission{turned});
    EXPECT_TRUE(model.posts().empty());
    repository.answer(QStringLiteral("currentSession"), signedIn(member));
    repository.answer(QStringLiteral("fetchPosts"), page({}));
    ASSERT_TRUE(saved.isFinished());
    // The repository answers with a full post, but a member may not read bugs, so the model hands
    // on a receipt with the id and category and none of the content.
    const ForumPostSubmission receipt{
        ForumPrivateSubmissionReceipt{turned.id, ForumCategory::bug, true}};
    EXPECT_EQ(saved.result(), receipt);
    EXPECT_EQ(
        model.transientMessage(),
        QStringLiteral("Bug enviado de forma privada ao dono e aos desenvolvedores autorizados."));

    // A failed save changes nothing and reloads nothing.
    saved = model.savePost(ForumPostDraft{}, std::nullopt);
    repository.fail<ForumPostSubmission>(QStringLiteral("createPost"), Error::contentRejected);
    ASSERT_TRUE(saved.isFinished());
    EXPECT_FALSE(saved.result());
    // One from load and one after each of the two saves that went through.
    EXPECT_EQ(repository.count(QStringLiteral("currentSession")), 3);
}

TEST_F(ForumPresentationModelTest, TheOpenPostFollowsItsLoadsDeletionAndBlocks)
{
    // Carla's record is kept so that block() can name the author of carlas. The other post has a
    // different author, which decides later that the open detail survives the block.
    const ForumPublicAuthor carla = author(QStringLiteral("Carla"));
    const ForumPost carlas = post(QStringLiteral("Da Carla"), ForumCategory::praise, carla);
    const ForumPost other = post(QStringLiteral("Outra"));
    load(signedIn(member), {carlas, other}, QStringLiteral("c1"));

    // Two quick loads: only the second applies, whichever answers first.
    model.loadDetail(carlas.id);
    model.loadDetail(other.id);
    repository.answer(QStringLiteral("fetchPost"), ForumPostDetail{other, {}}, 1);
    repository.answer(QStringLiteral("fetchPost"), ForumPostDetail{carlas, {}});
    ASSERT_TRUE(model.selectedDetail());
    EXPECT_EQ(model.selectedDetail()->post.id, other.id);

    // A bug the session may not read is never opened.
    model.loadDetail(other.id);
    // The check falls on the post that comes back, because a load by id does not tell its category
    // beforehand. The detail opened before is closed as well.
    repository.answer(QStringLiteral("fetchPost"),
                      ForumPostDetail{post(QStringLiteral("Falha"), ForumCategory::bug), {}});
    EXPECT_FALSE(model.selectedDetail());
    EXPECT_EQ(model.detailPhase(), ForumDetailPhase::permission(
                                       QStringLiteral("Sua sessão não pode abrir este conteúdo.")));

    // Deleting the open post leaves its deletion record.
    model.loadDetail(other.id);
    repository.answer(QStringLiteral("fetchPost"), ForumPostDetail{other, {}});
    QFuture<bool> deleted = model.deletePost(other);
    // The model builds the deletion record itself as soon as the deletion is confirmed, ahead of
    // the reload. The version goes from 3 to 4 and the author's name gives way to a neutral one.
    repository.answerDone(QStringLiteral("deletePost"));
    ASSERT_TRUE(model.selectedDetail());
    const ForumPost& record = model.selectedDetail()->post;
    EXPECT_EQ(record.title, QStringLiteral("Publicação excluída"));
    EXPECT_EQ(record.author.displayName, QStringLiteral("Membro do Fórum"));
    EXPECT_TRUE(record.isTombstone());
    EXPECT_EQ(record.moderationVersion, other.moderationVersion + 1);
    EXPECT_EQ(record.updatedAt, clock.now());
    repository.answer(QStringLiteral("currentSession"), signedIn(member));
    // The cursor is supplied again so that finding none after the block shows that the block
    // removed it.
    repository.answer(QStringLiteral("fetchPosts"), page({carlas}, QStringLiteral("c1")));
    ASSERT_TRUE(deleted.isFinished());
    EXPECT_TRUE(deleted.result());
    EXPECT_EQ(model.transientMessage(), QStringLiteral("Publicação excluída."));

    // Blocking an author takes their posts and the cursor away before the feed reloads.
    QFuture<bool> blocked = model.block(carla);
    repository.answerDone(QStringLiteral("blockUser"));
    EXPECT_TRUE(model.posts().empty());
    EXPECT_FALSE(model.nextCursor());
    repository.answer(QStringLiteral("currentSession"), signedIn(member));
    repository.answer(QStringLiteral("fetchPosts"), page({}));
    // The open record was not the blocked author's: it is loaded again.
    repository.answer(QStringLiteral("fetchPost"), ForumPostDetail{record, {}});
    ASSERT_TRUE(blocked.isFinished());
    EXPECT_TRUE(blocked.result());
    EXPECT_EQ(model.transientMessage(),
              QStringLiteral("Perfil bloqueado. O conteúdo dele não aparecerá no seu feed."));

    // A failed block removes nothing.
    load(signedIn(member), {carlas});
    blocked = model.block(carla);
    repository.fail<void>(QStringLiteral("blockUser"), Error::forbidden);
    EXPECT_EQ(titles(model.posts()), QStringList{QStringLiteral("Da Carla")});
    EXPECT_FALSE(blocked.result());
}

} // namespace
