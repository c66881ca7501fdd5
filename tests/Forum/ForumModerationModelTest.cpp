/*
 * Drives the moderation side of ForumPresentationModel without widgets, against a fake repository
 * whose replies the tests release by hand. A test starts a request on the model, answers, fails or
 * cancels it under its method name, then reads the phases, lists, session and transient message
 * that result. The order of replies matters: the session comes before any moderation call, because
 * its capabilities decide whether a request goes out, and the history is requested after the
 * queue's reply. The queue and the reported item's context have separate phases, and much of what
 * is checked is which of the two a given error may touch.
 */
#include "FakeForumRepository.h"
#include "Forum/ForumPresentationModel.h"
#include "ForumRecords.h"
#include "Platform/Core/Clock.h"

using namespace ForumTesting;
using Error = ForumRepositoryError::Kind;
using ModerationKind = ForumModerationPhase::Kind;
using ContextKind = ForumDetailPhase::Kind;

namespace {

// Role and user type are set separately, so a test can have an owner by role whose type is still
// that of a user. The bug report tests pass owner for both.
ForumProfile staff(ForumRole role, ForumUserType type = ForumUserType::user)
{
    ForumProfile made = profile(type);
    made.role = role;
    return made;
}

// The id is new on each call while the timestamp is fixed, so entries are told apart by id and not
// by time.
ForumModerationAction entry(const QString& reason)
{
    ForumModerationAction made;
    made.id = QUuid::createUuid();
    made.command = ForumModerationActionKind::hideContent;
    made.reason = reason;
    made.timestamp = created;
    return made;
}

// Expected texts come from the repository error's own description, so a change of wording there
// does not break these tests; they check which error is reported.
QString errorText(Error kind)
{
    return ForumRepositoryError::of(kind).description();
}

// Members are built in declaration order, so the clock and repository must stay above the model
// that is constructed from them.
class ForumModerationModelTest : public ::testing::Test {
protected:
    // Signs in with `session` and answers its first feed page.
    void signIn(const ForumSession& session)
    {
        // The session must be answered before the feed page, which is the order the model's calls
        // take in the log of the applied action test.
        model.reload();
        repository.answer(QStringLiteral("currentSession"), session);
        repository.answer(QStringLiteral("fetchPosts"), page({}));
    }
    // A queue of one case and a history of one entry, loaded under `filter`.
    void loadQueue()
    {
        // Needs a session that may moderate and view the audit log. Without the first no queue
        // request is made, and without the second there is no history request to answer.
        model.loadModeration(filter);
        repository.answer(queue, std::vector{reported});
        repository.answer(history, std::vector{entry(QStringLiteral("Spam repetido"))});
    }

    Platform::ManualClock clock{created.addSecs(3600)};
    FakeForumRepository repository;
    ForumPresentationModel model{repository, clock};
    ForumModerationQuery filter{ForumReportStatus::open, std::nullopt, std::nullopt, std::nullopt};
    // Kept for the whole test so that context and action requests can name the same id the queue
    // returned.
    ForumModerationCase reported = moderationCase(QStringLiteral("Oferta suspeita"));
};

// The model itself refuses from the session's capabilities and sets the failure text; nothing has
// to come back from the repository.
TEST_F(ForumModerationModelTest, ASessionThatMayNotModerateIsToldSoWithoutARequest)
{
    signIn(signedIn(profile()));
    model.loadModeration(filter);
    EXPECT_EQ(model.moderationPhase(), ForumModerationPhase::failure(QStringLiteral(
                                           "Sua sessão não possui capacidade de moderação.")));
    EXPECT_TRUE(model.moderationCases().empty());
    // A count of zero shows the capability is checked before the call and not after a refused
    // reply.
    EXPECT_EQ(repository.count(queue), 0);
}

// The phase follows the cases alone, while the history can be present, failed or never asked for.
// An empty queue with one history entry is therefore still in the empty phase.
TEST_F(ForumModerationModelTest, TheQueueAndItsHistoryArriveTogetherUnderTheConsolesFilter)
{
    // The role stays moderator and just the audit capability is cleared, so this row shows that
    // the history depends on the capability and not on the role.
    ForumSession noAudit = signedIn(staff(ForumRole::moderator));
    noAudit.capabilities.canViewAuditLog = false;
    const struct {
        const char* name;
        ForumSession session;
        bool hasCases;
        bool historyFails;
        ModerationKind phase;
        int historyRows;
        // Tells two kinds of missing history apart. Both give 0 rows, but an unavailable history
        // made 1 request and a session without the audit capability made 0.
        int historyRequests;
        std::optional<QString> text;
    } cases[] = {
        {"cases and history", signedIn(staff(ForumRole::moderator)), true, false,
         ModerationKind::loaded, 1, 1, std::nullopt},
        {"an empty queue with history", signedIn(staff(ForumRole::owner)), false, false,
         ModerationKind::empty, 1, 1, std::nullopt},
        {"history unavailable", signedIn(staff(ForumRole::moderator)), true, true,
         ModerationKind::loaded, 0, 1,
         QStringLiteral(
             "Fila de moderação carregada, mas o histórico está temporariamente indisponível.")},
        {"no audit capability", noAudit, true, false, ModerationKind::loaded, 0, 0, std::nullopt},
    };
    // A new repository and model per row let the request counts start at zero and keep one row's
    // message out of the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeForumRepository fresh;
        ForumPresentationModel loading(fresh, clock);
        loading.reload();
        fresh.answer(QStringLiteral("currentSession"), c.session);
        fresh.answer(QStringLiteral("fetchPosts"), page({}));
        loading.loadModeration(filter);
        // Nothing has been answered yet, so the phase must already be loading as soon as the call
        // returns.
        EXPECT_EQ(loading.moderationPhase(), ForumModerationPhase::of(ModerationKind::loading));
        EXPECT_EQ(fresh.argumentsOf<ForumModerationQuery>(queue), filter);
        fresh.answer(queue,
                     c.hasCases ? std::vector{reported} : std::vector<ForumModerationCase>{});
        // A row with no history request takes neither branch, since the fake has nothing waiting
        // under that name to answer.
        if (c.historyRequests && c.historyFails)
            fresh.fail<std::vector<ForumModerationAction>>(history, Error::serverFailure);
        else if (c.historyRequests)
            fresh.answer(history, std::vector{entry(QStringLiteral("Spam repetido"))});
        EXPECT_EQ(loading.moderationPhase(), ForumModerationPhase::of(c.phase));
        EXPECT_EQ(loading.moderationCases().size(), c.hasCases ? 1u : 0u);
        EXPECT_EQ(int(loading.moderationHistory().size()), c.historyRows);
        EXPECT_EQ(fresh.count(history), c.historyRequests);
        // An unset text means no message may be shown. The failed history is the one row that
        // explains itself, and it does so without leaving the loaded phase.
        EXPECT_EQ(loading.transientMessage(), c.text);
    }
}

// Two loads overlap with both replies outstanding, and the second must win in either order of
// arrival.
TEST_F(ForumModerationModelTest, OnlyTheLatestQueueLoadIsAppliedWhicheverAnswersFirst)
{
    signIn(signedIn(staff(ForumRole::moderator)));
    const ForumModerationCase later = moderationCase(QStringLiteral("Ameaça no comentário"));
    for (const bool secondFirst : {true, false}) {
        SCOPED_TRACE(secondFirst ? "second answers first" : "first answers first");
        model.loadModeration(filter);
        model.loadModeration({});
        if (secondFirst) {
            // The trailing 1 picks the second waiting queue request. The first is then answered
            // last, when its cases must no longer replace the newer ones.
            repository.answer(queue, std::vector{later}, 1);
            repository.answer(history, std::vector<ForumModerationAction>{});
            repository.answer(queue, std::vector{reported});
        } else {
            // Here the outdated reply comes first. It must not start a history request, so the
            // single history answer below belongs to the second load.
            repository.answer(queue, std::vector{reported});
            repository.answer(queue, std::vector{later});
            repository.answer(history, std::vector<ForumModerationAction>{});
        }
        ASSERT_EQ(model.moderationCases().size(), 1u);
        EXPECT_EQ(model.moderationCases().front().targetTitle, later.targetTitle);
        // A history request left waiting would mean the outdated queue reply had gone on to the
        // next step.
        EXPECT_FALSE(repository.waiting(history));
    }
}

// Three places of refusal times three errors give nine runs. Wherever the refusal arrives, the
// model drops the cases, history and context and lowers the session.
TEST_F(ForumModerationModelTest, ARefusedSessionLosesTheQueueAndContextWhereverItIsRefused)
{
    const struct {
        Error error;
        // Decides what remains of the session: forbidden and signed out turn it anonymous, while a
        // suspended account keeps its profile with read-only capabilities.
        bool anonymous;
    } refusals[] = {{Error::forbidden, true}, {Error::signedOut, true}, {Error::suspended, false}};
    for (const QString& where : {queue, context, action}) {
        for (const auto& refusal : refusals) {
            SCOPED_TRACE((where + u' ' + errorText(refusal.error)).toStdString());
            FakeForumRepository fresh;
            ForumPresentationModel refused(fresh, clock);
            const ForumProfile moderator = staff(ForumRole::moderator);
            refused.reload();
            fresh.answer(QStringLiteral("currentSession"), signedIn(moderator));
            fresh.answer(QStringLiteral("fetchPosts"), page({}));
            refused.loadModeration(filter);
            // For a refusal at the context or the action, the queue is loaded first so that there
            // is something to lose.
            if (where != queue) {
                fresh.answer(queue, std::vector{reported});
                fresh.answer(history, std::vector{entry(QStringLiteral("Spam"))});
                refused.loadModerationContext(reported.id());
            }
            // The action run also needs a loaded context, otherwise its absence afterwards would
            // prove nothing.
            if (where == action)
                fresh.answer(context, ForumPostDetail{post(QStringLiteral("Oferta")), {}});
            // Starts as true so that the check at the end passes only if the continuation really
            // ran and delivered false.
            bool applied = true;
            if (where == action)
                refused
                    .performModeration({reported.id(), ForumModerationCommand::hideContent,
                                        QStringLiteral("Golpe evidente"), 4, QUuid::createUuid()},
                                       filter)
                    .then([&](bool result) { applied = result; });
            // The reply type cannot be deduced from an error, so each branch names the type its
            // request would have returned.
            if (where == queue)
                fresh.fail<std::vector<ForumModerationCase>>(queue, refusal.error);
            else if (where == context)
                fresh.fail<ForumPostDetail>(context, refusal.error);
            else
                fresh.fail<ForumModerationAction>(action, refusal.error);
            // Lets pending continuations run before the result is read.
            FakeForumRepository::settle();

            // The phase is a failure carrying the error's text and not idle, so the user can learn
            // why the queue disappeared. The context, by contrast, goes back to idle.
            EXPECT_EQ(refused.moderationPhase(),
                      ForumModerationPhase::failure(errorText(refusal.error)));
            EXPECT_TRUE(refused.moderationCases().empty());
            EXPECT_TRUE(refused.moderationHistory().empty());
            EXPECT_FALSE(refused.moderationContext());
            EXPECT_EQ(refused.moderationContextPhase(), ForumDetailPhase::of(ContextKind::idle));
            EXPECT_FALSE(refused.session().capabilities.canModerate);
            if (refusal.anonymous) {
                EXPECT_EQ(refused.session(), ForumSession::anonymous());
            } else {
                EXPECT_EQ(refused.session().capabilities, ForumCapabilities::readOnly());
                EXPECT_EQ(refused.session().profile->accountStatus, ForumAccountStatus::suspended);
            }
            // In the other two runs no action was started, so the flag still holds its initial
            // true and must not be checked.
            if (where == action) {
                EXPECT_FALSE(applied);
            }
        }
    }
}

// These outcomes concern the reported item and not the session, so they end in the context's own
// phase and the queue stays loaded.
TEST_F(ForumModerationModelTest, AContextThatCannotBeShownSaysSoAndLeavesTheQueue)
{
    // The bug category is what matters here: the same reply is shown to the owner and withheld
    // from a plain moderator.
    const ForumPost bug = post(QStringLiteral("Falha ao salvar"), ForumCategory::bug);
    const struct {
        const char* name;
        ForumProfile moderator;
        std::optional<Error> error;
        ForumPostDetail served;
        ForumDetailPhase phase;
        bool shown;
    } cases[] = {
        {"not found",
         staff(ForumRole::moderator),
         Error::notFound,
         {},
         ForumDetailPhase::failure(errorText(Error::notFound)),
         false},
        {"conflict",
         staff(ForumRole::moderator),
         Error::conflict,
         {},
         ForumDetailPhase::failure(errorText(Error::conflict)),
         false},
        {"a bug report to a moderator who may not read it", staff(ForumRole::moderator),
         std::nullopt, ForumPostDetail{bug, {}},
         ForumDetailPhase::permission(QStringLiteral("Sua sessão não pode abrir este conteúdo.")),
         false},
        {"a bug report to the owner", staff(ForumRole::owner, ForumUserType::owner), std::nullopt,
         ForumPostDetail{bug, {}}, ForumDetailPhase::of(ContextKind::loaded), true},
    };
    // The rows share the fixture's model, so each signs in with its own profile and loads the
    // queue again before asking for the context.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        signIn(signedIn(c.moderator));
        loadQueue();
        model.loadModerationContext(reported.id());
        EXPECT_EQ(model.moderationContextPhase(), ForumDetailPhase::of(ContextKind::loading));
        EXPECT_EQ(repository.argumentsOf<QUuid>(context), reported.id());
        // The permission row takes the second branch: the repository answers successfully, and the
        // model itself decides that this session may not see the post.
        if (c.error)
            repository.fail<ForumPostDetail>(context, *c.error);
        else
            repository.answer(context, c.served);
        EXPECT_EQ(model.moderationContextPhase(), c.phase);
        EXPECT_EQ(model.moderationContext().has_value(), c.shown);
        EXPECT_EQ(model.moderationPhase(), ForumModerationPhase::of(ModerationKind::loaded));
        EXPECT_EQ(model.moderationCases().size(), 1u);
    }
}

// The owner's session is needed at the start, because a plain moderator would not have been shown
// this bug report at all.
TEST_F(ForumModerationModelTest, ASessionThatLosesBugReadingLosesABugReportsContext)
{
    signIn(signedIn(staff(ForumRole::owner, ForumUserType::owner)));
    loadQueue();
    model.loadModerationContext(reported.id());
    repository.answer(context,
                      ForumPostDetail{post(QStringLiteral("Falha"), ForumCategory::bug), {}});
    // Stops here if the context never loaded, since its absence later would then say nothing about
    // the reload.
    ASSERT_TRUE(model.moderationContext());
    // A failed feed reload lowers the profile to a user's: the private context goes with it.
    model.reload();
    repository.fail<ForumSession>(QStringLiteral("currentSession"), Error::serverFailure);
    EXPECT_FALSE(model.moderationContext());
    EXPECT_EQ(model.moderationContextPhase(), ForumDetailPhase::of(ContextKind::idle));
}

// Fixes the sequence after a successful action and the moment at which the caller gets its result.
TEST_F(ForumModerationModelTest, AnAppliedActionReloadsTheQueueThenTheFeedThenTheOpenPost)
{
    signIn(signedIn(staff(ForumRole::moderator)));
    const ForumPost open = post(QStringLiteral("Oferta suspeita"));
    // A post has to be open for the last reload to happen; its detail is fetched again once the
    // feed is in.
    model.loadDetail(open.id);
    repository.answer(QStringLiteral("fetchPost"), ForumPostDetail{open, {}});
    loadQueue();
    // Drops the calls made during setup, so the comparison at the end holds just what the action
    // caused.
    repository.log.clear();

    const ForumModerationRequest request{reported.id(), ForumModerationCommand::hideContent,
                                         QStringLiteral("Golpe evidente"), 4, QUuid::createUuid()};
    // The optional separates a result not yet delivered from a delivered false, which a plain bool
    // could not do.
    std::optional<bool> applied;
    model.performModeration(request, filter).then([&](bool result) { applied = result; });
    EXPECT_EQ(repository.argumentsOf<ForumModerationRequest>(action), request);
    repository.answer(action, entry(QStringLiteral("Golpe evidente")));
    EXPECT_EQ(model.transientMessage(),
              QStringLiteral("Ação de moderação registrada no histórico."));
    // The reload uses the filter passed along with the action, so the queue comes back under the
    // same conditions.
    EXPECT_EQ(repository.argumentsOf<ForumModerationQuery>(queue), filter);
    repository.answer(queue, std::vector<ForumModerationCase>{});
    repository.answer(history, std::vector{entry(QStringLiteral("Golpe evidente"))});
    repository.answer(QStringLiteral("currentSession"), signedIn(staff(ForumRole::moderator)));
    repository.answer(QStringLiteral("fetchPosts"), page({}));
    // Tests for an empty optional: queue, history, session and feed are in, yet the result is held
    // back until the open post has arrived too.
    EXPECT_FALSE(applied);
    repository.answer(QStringLiteral("fetchPost"), ForumPostDetail{open, {}});
    FakeForumRepository::settle();
    EXPECT_EQ(applied, true);
    EXPECT_EQ(repository.log,
              (QStringList{action, queue, history, QStringLiteral("currentSession"),
                           QStringLiteral("fetchPosts"), QStringLiteral("fetchPost")}));
    // The reloaded queue had no cases, so the phase is empty even though the history now has the
    // new entry.
    EXPECT_EQ(model.moderationPhase(), ForumModerationPhase::of(ModerationKind::empty));
}

// Errors that say nothing about the session's rights must leave the cases, the context and the
// capabilities as they were.
TEST_F(ForumModerationModelTest, AnActionThatIsNotAppliedKeepsTheQueueAndSaysWhy)
{
    signIn(signedIn(staff(ForumRole::moderator)));
    // Setup is done once for the four rows, which works because no failed action may change the
    // state the next one starts from.
    loadQueue();
    model.loadModerationContext(reported.id());
    repository.answer(context, ForumPostDetail{post(QStringLiteral("Oferta suspeita")), {}});
    const struct {
        const char* name;
        std::optional<Error> error;
        QString text;
    } cases[] = {
        {"conflict", Error::conflict, errorText(Error::conflict)},
        {"offline", Error::offline, errorText(Error::offline)},
        {"rate limited", Error::rateLimited, errorText(Error::rateLimited)},
        {"cancelled", std::nullopt, QStringLiteral("O Fórum não conseguiu concluir a operação.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<bool> applied;
        model
            .performModeration({reported.id(), ForumModerationCommand::warnAuthor,
                                QStringLiteral("Aviso"), 4, QUuid::createUuid()},
                               filter)
            .then([&](bool result) { applied = result; });
        // A cancelled request carries no repository error, so the model falls back to its general
        // text for an operation that could not be completed.
        if (c.error)
            repository.fail<ForumModerationAction>(action, *c.error);
        else
            repository.cancel(action);
        FakeForumRepository::settle();
        EXPECT_EQ(applied, false);
        EXPECT_EQ(model.transientMessage(), c.text);
        EXPECT_EQ(model.moderationPhase(), ForumModerationPhase::of(ModerationKind::loaded));
        EXPECT_EQ(model.moderationCases().size(), 1u);
        EXPECT_EQ(model.moderationContextPhase(), ForumDetailPhase::of(ContextKind::loaded));
        EXPECT_TRUE(model.session().capabilities.canModerate);
        // The one request is the setup's own. A failed action does not reload the queue, however
        // many rows have run.
        EXPECT_EQ(repository.count(queue), 1);
    }
}

// Checks the two resets in turn: the narrow one drops the context alone, the wide one drops the
// queue, the history and the context.
TEST_F(ForumModerationModelTest, TheResetsReturnTheStateToIdleAndDropRepliesInFlight)
{
    signIn(signedIn(staff(ForumRole::moderator)));
    loadQueue();
    model.loadModerationContext(reported.id());
    model.resetModerationContext();
    // The fake can still answer a request made before the reset, which is how a late reply is
    // produced. The model must ignore it.
    repository.answer(context, ForumPostDetail{post(QStringLiteral("Tardia")), {}});
    EXPECT_FALSE(model.moderationContext());
    EXPECT_EQ(model.moderationContextPhase(), ForumDetailPhase::of(ContextKind::idle));
    EXPECT_EQ(model.moderationCases().size(), 1u);

    model.loadModeration(filter);
    model.loadModerationContext(reported.id());
    model.resetModeration();
    repository.answer(queue, std::vector{reported});
    repository.answer(context, ForumPostDetail{post(QStringLiteral("Tardia")), {}});
    // A queue reply dropped by the reset must not go on to ask for the history either.
    EXPECT_FALSE(repository.waiting(history));
    EXPECT_TRUE(model.moderationCases().empty());
    EXPECT_TRUE(model.moderationHistory().empty());
    EXPECT_EQ(model.moderationPhase(), ForumModerationPhase::of(ModerationKind::idle));
    EXPECT_FALSE(model.moderationContext());
    EXPECT_EQ(model.moderationContextPhase(), ForumDetailPhase::of(ContextKind::idle));
}

// Covers a session that changes under a loaded queue, by losing the capability or by failing to
// load.
TEST_F(ForumModerationModelTest, AReloadWhoseSessionMayNotModerateEmptiesTheModeration)
{
    const struct {
        const char* name;
        std::optional<ForumSession> session;
    } cases[] = {{"a member's session", signedIn(profile())}, {"a failed session", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Signing in as a moderator again restores the rights the previous row took away.
        signIn(signedIn(staff(ForumRole::moderator)));
        loadQueue();
        model.reload();
        if (c.session)
            repository.answer(QStringLiteral("currentSession"), *c.session);
        else
            repository.fail<ForumSession>(QStringLiteral("currentSession"), Error::serverFailure);
        // The test does not insist on whether the feed is fetched after a failed session; it
        // answers the request if there is one.
        if (repository.waiting(QStringLiteral("fetchPosts")))
            repository.answer(QStringLiteral("fetchPosts"), page({}));
        EXPECT_TRUE(model.moderationCases().empty());
        EXPECT_TRUE(model.moderationHistory().empty());
        // The phase is idle because nobody asked for the queue. Calling loadModeration with such a
        // session gives a failure with a text instead.
        EXPECT_EQ(model.moderationPhase(), ForumModerationPhase::of(ModerationKind::idle));
    }
}

} // namespace
