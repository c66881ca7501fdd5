// The directory model's authorisation, pages, failures, detail and access change, driven reply
// by reply through a repository the test answers.
#include "Admin/AdminUserDirectoryModel.h"
#include "Admin/UnavailableAdminUserDirectoryRepository.h"
#include "AdminRecords.h"
#include "FakeAdminDirectoryRepository.h"
#include "FutureResult.h"
#include "Platform/Core/Clock.h"
#include "TestTime.h"

using namespace AdminTesting;
using namespace AdminCalls;
using Kind = AdminUserDirectoryPhase::Kind;
using ErrorKind = ForumRepositoryError::Kind;

namespace {

// Holds a model whose repository calls stay open until the test answers them. Loads, selections
// and access changes each ask for the session first and send their next request only once it
// proves to be the owner's. Replies must therefore be given in the order in which the model asks,
// and a test can leave one open to make it arrive late.
class AdminUserDirectoryModelTest : public ::testing::Test {
protected:
    // A loaded directory of `rows`, authorised for the owner.
    void loaded(std::vector<AdminUserDirectoryRow> rows,
                std::optional<QString> cursor = std::nullopt)
    {
        (void)model.reload();
        // The session must be answered first, because the request for users does not exist until
        // then.
        repository.answer(session, owner());
        repository.answer(users, page(std::move(rows), std::move(cursor)));
    }
    // `row` open with its access and a first, empty page of posts.
    void opened(const AdminUserDirectoryRow& row)
    {
        (void)model.selectUser(row);
        // Opening a profile takes four replies: session, access record, session again and
        // activity. The activity load checks the owner anew, which is why the session is answered
        // twice.
        repository.answer(session, owner());
        repository.answer(accessRead, accessOf(row));
        repository.answer(session, owner());
        repository.answer(activity, activityPage({}));
    }
    // Keeps the order and the duplicates of the list, so a comparison checks both.
    QStringList names() const
    {
        QStringList found;
        for (const auto& user : model.users())
            found << user.displayName;
        return found;
    }
    QStringList activityIDs() const
    {
        QStringList found;
        for (const auto& entry : model.activity())
            found << entry.id;
        return found;
    }

    // Stands still until a test sets it, so an authorisation does not grow old while replies are
    // given.
    Platform::ManualClock clock{TestSupport::utc(2026, 10, 1, 9, 0)};
    FakeAdminDirectoryRepository repository;
    // Must be declared after the repository and the clock: members are built in order of
    // declaration, and the model is built from both.
    AdminUserDirectoryModel model{repository, clock};
    const AdminUserDirectoryRow ana = row(QStringLiteral("Ana"), 1);
    // Differs from `ana` in type and version as well as in name, so a record that reaches the
    // wrong profile shows up.
    const AdminUserDirectoryRow bia = row(QStringLiteral("Bia"), 2, ForumUserType::developer, 3);
};

TEST_F(AdminUserDirectoryModelTest, OnlyAnActiveUnblockedRealOwnerIsAuthorised)
{
    const QUuid id = ownerID();
    // Account type, account status and moderation must all fit. Of the moderation states,
    // `blocked` refuses, while `warned` and `restricted` do not.
    const struct {
        const char* name;
        ForumSession session;
        bool permitted;
    } cases[] = {
        {"owner", owner(), true},
        {"warned owner",
         sessionOf(id, ForumUserType::owner, ForumAccountStatus::active,
                   ForumModerationStatus::warned),
         true},
        {"restricted owner",
         sessionOf(id, ForumUserType::owner, ForumAccountStatus::active,
                   ForumModerationStatus::restricted),
         true},
        {"blocked owner",
         sessionOf(id, ForumUserType::owner, ForumAccountStatus::active,
                   ForumModerationStatus::blocked),
         false},
        {"suspended owner", sessionOf(id, ForumUserType::owner, ForumAccountStatus::suspended),
         false},
        {"deleted owner", sessionOf(id, ForumUserType::owner, ForumAccountStatus::deleted), false},
        {"developer", sessionOf(id, ForumUserType::developer), false},
        {"member", sessionOf(id, ForumUserType::user), false},
        {"signed out", ForumSession::anonymous(), false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Drops the owner bound by the previous case, so each result comes from its own session.
        model.invalidate();
        (void)model.reload();
        repository.answer(session, testCase.session);
        // The list is requested only after the session is accepted, so an open request for users
        // is itself the proof of permission.
        EXPECT_EQ(repository.waiting(users), testCase.permitted);
        if (!testCase.permitted) {
            EXPECT_EQ(model.phase(), AdminUserDirectoryPhase::of(Kind::forbidden));
            EXPECT_TRUE(model.users().empty());
            EXPECT_FALSE(model.hasFreshOwnerAccess());
        } else {
            repository.answer(users, page({ana}));
            EXPECT_EQ(model.phase(), AdminUserDirectoryPhase::of(Kind::loaded));
        }
    }
    // Made-up fixture data is refused, and the role plays no part.
    ForumSession synthetic = owner();
    // Everything else about this session is a valid owner's, so the mark alone causes the refusal.
    synthetic.isSyntheticFixture = true;
    model.invalidate();
    (void)model.reload();
    repository.answer(session, synthetic);
    EXPECT_EQ(model.phase(), AdminUserDirectoryPhase::of(Kind::forbidden));
    ForumSession memberRole = owner();
    // The profile's type is still owner, and the type is what counts.
    memberRole.profile->role = ForumRole::member;
    (void)model.reload();
    repository.answer(session, memberRole);
    EXPECT_TRUE(repository.waiting(users));
}

TEST_F(AdminUserDirectoryModelTest, TheAuthorisationStaysWithTheFirstOwnerAndIsFreshUnderAMinute)
{
    loaded({ana});
    EXPECT_TRUE(model.hasFreshOwnerAccess());
    EXPECT_EQ(model.ownerID(), ownerID());
    // The clock has not moved since loaded(), so this is the exact time of the grant.
    const QDateTime granted = clock.now();
    // At 59.9 seconds the grant still holds and at 60 it does not, so the limit itself is already
    // too late.
    clock.set(granted.addMSecs(59'900));
    EXPECT_TRUE(model.hasFreshOwnerAccess());
    clock.set(granted.addSecs(60));
    EXPECT_FALSE(model.hasFreshOwnerAccess());
    // A negative age is below the limit too, so it has to be ruled out separately.
    clock.set(granted.addSecs(-1));
    EXPECT_FALSE(model.hasFreshOwnerAccess()) << "a clock before the grant";
    clock.set(granted.addSecs(30));
    (void)model.refreshAccess();
    repository.answer(session, owner());
    // Counted from the refresh at 30 s the grant is 50 s old. Counted from the first load it would
    // be 80 s old and stale.
    clock.set(granted.addSecs(80));
    EXPECT_TRUE(model.hasFreshOwnerAccess()) << "renewed at 30 s";
    EXPECT_EQ(model.phase(), AdminUserDirectoryPhase::of(Kind::loaded));

    // Another owner is refused; once invalidated, the next load may bind it.
    const ForumSession other = sessionOf(QUuid::createUuid(), ForumUserType::owner);
    (void)model.refreshAccess();
    // This session is an active owner's as well. It is refused for its different profile id, and
    // the refusal empties the list.
    repository.answer(session, other);
    EXPECT_EQ(model.phase(), AdminUserDirectoryPhase::of(Kind::forbidden));
    EXPECT_TRUE(model.users().empty());
    EXPECT_FALSE(model.message()) << "a refresh fails silently";
    EXPECT_FALSE(model.hasFreshOwnerAccess());
    (void)model.reload();
    // The refusal has already released the first owner, so the new one can be bound without a call
    // to invalidate().
    repository.answer(session, other);
    EXPECT_TRUE(repository.waiting(users));
    EXPECT_EQ(model.ownerID(), other.profile->id);
}

TEST_F(AdminUserDirectoryModelTest, PagesAppendOnlyRowsNotListedBeforeAndOneRequestRunsAtATime)
{
    (void)model.reload();
    repository.answer(session, owner());
    // A page without rows may still carry a cursor. The phase is `empty`, yet the cursor is kept.
    repository.answer(users, page({}, QStringLiteral("c1")));
    EXPECT_EQ(model.phase(), AdminUserDirectoryPhase::of(Kind::empty));
    EXPECT_EQ(model.nextCursor(), QStringLiteral("c1"));

    loaded({ana});
    EXPECT_EQ(model.phase(), AdminUserDirectoryPhase::of(Kind::loaded));
    (void)model.loadMore();
    // The two requests counted are those of the two reloads above.
    EXPECT_EQ(repository.count(users), 2) << "no cursor, no request";

    const AdminUserDirectoryRow caio = row(QStringLiteral("Caio"), 3);
    loaded({ana}, QStringLiteral("c1"));
    (void)model.loadMore();
    (void)model.loadMore();
    EXPECT_TRUE(model.isLoadingMore());
    repository.answer(session, owner());
    using PageCall = std::pair<std::optional<QString>, qint64>;
    // The request carries the cursor of the last page and a page size of 20.
    EXPECT_EQ(repository.argumentsOf<PageCall>(users), PageCall(QStringLiteral("c1"), 20));
    // Ana is left out because she was listed before this page. Caio is new and appears twice, and
    // both stay: rows are compared with the earlier list, not with each other.
    repository.answer(users, page({ana, caio, caio}, QStringLiteral("c2")));
    // Three reloads and one further page make four, so the second loadMore() sent nothing.
    EXPECT_EQ(repository.count(users), 4) << "the second call waited for nothing";
    EXPECT_EQ(names(),
              (QStringList{QStringLiteral("Ana"), QStringLiteral("Caio"), QStringLiteral("Caio")}));
    EXPECT_FALSE(model.isLoadingMore());
    EXPECT_EQ(model.phase(), AdminUserDirectoryPhase::of(Kind::loaded));

    // A reload while a page loads: the older page is dropped, and paging goes on after it.
    (void)model.loadMore();
    // Leaves the request for the next page open, so that its answer can come after the reload has
    // begun.
    repository.answer(session, owner());
    (void)model.reload();
    EXPECT_FALSE(model.isLoadingMore());
    // Belongs to the request made before the reload, so Bia must not appear in the list.
    repository.answer(users, page({bia}), 0);
    EXPECT_TRUE(model.users().empty()) << "the older page landed";
    repository.answer(session, owner());
    repository.answer(users, page({ana}, QStringLiteral("c9")));
    EXPECT_EQ(names(), QStringList{QStringLiteral("Ana")});
    (void)model.loadMore();
    // The dropped page must not leave the model marked as busy, or no further page could be asked
    // for.
    EXPECT_TRUE(model.isLoadingMore());
}

TEST_F(AdminUserDirectoryModelTest, AFailedLoadDropsEverythingAndSaysWhyUnlessItIsARefusal)
{
    // The refusals `forbidden`, `signedOut` and `suspended` end in the forbidden phase without a
    // text. Other errors end in a failure that carries one.
    const struct {
        const char* name;
        std::optional<ErrorKind> error; // none: the call ended without an answer
        AdminUserDirectoryPhase phase;
    } cases[] = {
        {"offline", ErrorKind::offline,
         AdminUserDirectoryPhase::failure(
             QStringLiteral("Sem conexão. Tente novamente quando a rede voltar."))},
        {"server", ErrorKind::serverFailure,
         AdminUserDirectoryPhase::failure(
             QStringLiteral("O Fórum não conseguiu concluir a operação. Tente novamente."))},
        {"no description", std::nullopt,
         AdminUserDirectoryPhase::failure(AdminUserDirectoryModel::unloadedText)},
        {"forbidden", ErrorKind::forbidden, AdminUserDirectoryPhase::of(Kind::forbidden)},
        {"signed out", ErrorKind::signedOut, AdminUserDirectoryPhase::of(Kind::forbidden)},
        {"suspended", ErrorKind::suspended, AdminUserDirectoryPhase::of(Kind::forbidden)},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The failure comes on the second page, which shows that rows already listed and the
        // authorisation are dropped as well.
        loaded({ana}, QStringLiteral("c1"));
        (void)model.loadMore();
        repository.answer(session, owner());
        // A cancelled call ends with no error to describe, so the model falls back on its own
        // text.
        if (testCase.error)
            repository.fail<AdminUserDirectoryPage>(users, *testCase.error);
        else
            repository.cancel(users);
        EXPECT_EQ(model.phase(), testCase.phase);
        EXPECT_TRUE(model.users().empty());
        EXPECT_FALSE(model.hasFreshOwnerAccess());
        EXPECT_FALSE(model.isLoadingMore());
        const bool refused = testCase.phase.is(Kind::forbidden);
        // loaded() has cleared any message from the case before, so a refusal is expected to leave
        // none.
        EXPECT_EQ(model.message(),
                  refused ? std::nullopt : std::optional(testCase.phase.failureText));
    }
    // A refusal leaves an earlier message; a reload clears it, an invalidation does not.
    loaded({ana});
    (void)model.reload();
    // Fails at the session step, before any users are asked for, and still sets a message.
    repository.fail<ForumSession>(session, ErrorKind::offline);
    ASSERT_TRUE(model.message());
    model.invalidate();
    EXPECT_TRUE(model.message());
    (void)model.reload();
    // The reload cleared the offline message and the refusal puts nothing in its place.
    repository.fail<ForumSession>(session, ErrorKind::signedOut);
    EXPECT_FALSE(model.message());

    UnavailableAdminUserDirectoryRepository unavailable;
    AdminUserDirectoryModel unconfigured{unavailable, clock};
    // This repository answers without the test's help, so the test waits for the future to finish.
    ASSERT_TRUE(TestSupport::waitUntilFinished(unconfigured.reload()));
    EXPECT_EQ(unconfigured.phase(),
              AdminUserDirectoryPhase::failure(QStringLiteral(
                  "O serviço remoto do Fórum ainda não foi configurado neste build.")));
}

TEST_F(AdminUserDirectoryModelTest, OnlyTheLatestSelectionAndKindReachTheDetail)
{
    loaded({ana, bia});
    (void)model.selectUser(ana);
    EXPECT_EQ(model.activityPhase(), AdminUserDirectoryPhase::of(Kind::loading));
    // Ana's access read is now open, and the next selection overtakes it.
    repository.answer(session, owner());
    (void)model.selectUser(bia);
    repository.answer(accessRead, accessOf(ana));
    EXPECT_FALSE(model.developerAccess()) << "A's record came after B was chosen";
    repository.answer(session, owner());
    repository.answer(accessRead, accessOf(bia));
    EXPECT_EQ(model.developerAccess(), accessOf(bia));
    // The late record ended Ana's chain. Bia's has got as far as her access record and now waits
    // for its second session reply.
    EXPECT_EQ(repository.count(activity), 0) << "A's activity was never asked for";

    // A posts page that arrives after the switch to comments is never shown.
    repository.answer(session, owner());
    model.setActivityKind(AdminUserActivityKind::comments);
    (void)model.loadActivity(false);
    // Answers the older request for posts while the load of comments still waits for its session.
    repository.answer(activity, activityPage({item(QStringLiteral("p1"), QStringLiteral("Post"))}),
                      0);
    // The late page neither fills the list nor ends the loading that belongs to the comments.
    EXPECT_EQ(model.activityPhase(), AdminUserDirectoryPhase::of(Kind::loading));
    repository.answer(session, owner());
    EXPECT_EQ(repository.argumentsOf<FakeAdminDirectoryRepository::ActivityCall>(activity).kind,
              AdminUserActivityKind::comments);
    repository.answer(activity,
                      activityPage({item(QStringLiteral("c1"), QStringLiteral("Comentário")),
                                    item(QStringLiteral("c1"), QStringLiteral("Comentário"))},
                                   QStringLiteral("n1")));
    // Two items with one id in the same page are both kept, as with the rows of the directory.
    EXPECT_EQ(activityIDs(), (QStringList{QStringLiteral("c1"), QStringLiteral("c1")}));

    // The next page lists only items not listed before; without a cursor nothing is asked.
    (void)model.loadActivity(true);
    EXPECT_EQ(model.activityPhase(), AdminUserDirectoryPhase::of(Kind::loading));
    repository.answer(session, owner());
    // `c1` was listed before and is dropped, `c2` is added. This page has no cursor, so it is the
    // last.
    repository.answer(activity,
                      activityPage({item(QStringLiteral("c1"), QStringLiteral("Comentário")),
                                    item(QStringLiteral("c2"), QStringLiteral("Outro"))}));
    EXPECT_EQ(activityIDs(),
              (QStringList{QStringLiteral("c1"), QStringLiteral("c1"), QStringLiteral("c2")}));
    // Each load starts with a session request, so an unchanged count shows that none began.
    const int asked = repository.count(session);
    (void)model.loadActivity(true);
    EXPECT_EQ(repository.count(session), asked);

    // A record of another profile is no answer: nothing more is asked.
    (void)model.selectUser(ana);
    repository.answer(session, owner());
    // The record is well formed but names Bia while Ana is selected, so it is not taken over.
    repository.answer(accessRead, accessOf(bia));
    EXPECT_FALSE(model.developerAccess());
    EXPECT_EQ(model.activityPhase(), AdminUserDirectoryPhase::of(Kind::loading));
    // The activity load would begin with a session request. None is open, so the chain stopped at
    // the access record.
    EXPECT_FALSE(repository.waiting(session));
    EXPECT_EQ(model.activityKind(), AdminUserActivityKind::comments)
        << "the kind outlives the selection";
}

TEST_F(AdminUserDirectoryModelTest, APrivateBugReportNeverReachesTheActivity)
{
    loaded({ana});
    (void)model.selectUser(ana);
    repository.answer(session, owner());
    repository.answer(accessRead, accessOf(ana));
    repository.answer(session, owner());
    repository.answer(
        activity,
        activityPage(
            {item(QStringLiteral("p1"), QStringLiteral("Falha ao salvar"), QStringLiteral("bug")),
             item(QStringLiteral("p2"), QStringLiteral("Atalhos"), QStringLiteral("suggestion"))}));
    // Items are filtered by category: the "bug" one goes and the "suggestion" one stays.
    EXPECT_EQ(activityIDs(), QStringList{QStringLiteral("p2")});
    (void)model.loadActivity(false);
    repository.answer(session, owner());
    repository.answer(activity, activityPage({item(QStringLiteral("p1"), QStringLiteral("Falha"),
                                                   QStringLiteral("bug"))}));
    // The phase is judged after filtering, so a page with nothing but bug reports counts as empty.
    EXPECT_EQ(model.activityPhase(), AdminUserDirectoryPhase::of(Kind::empty));
}

TEST_F(AdminUserDirectoryModelTest, AFailedActivityLoadClosesTheDetailWithItsText)
{
    loaded({ana});
    (void)model.selectUser(ana);
    repository.answer(session, owner());
    repository.answer(accessRead, accessOf(ana));
    repository.answer(session, owner());
    // The selection and its access record have already succeeded, so this failure comes at the
    // last step of opening a profile.
    repository.fail<AdminUserActivityPage>(activity, ErrorKind::offline);
    const QString offline = QStringLiteral("Sem conexão. Tente novamente quando a rede voltar.");
    // The failure reaches the whole directory, not just the activity, and the selection is cleared
    // with it.
    EXPECT_EQ(model.phase(), AdminUserDirectoryPhase::failure(offline));
    EXPECT_EQ(model.activityPhase(), AdminUserDirectoryPhase::failure(offline));
    EXPECT_FALSE(model.selectedUser());
}

TEST_F(AdminUserDirectoryModelTest, AChangeThatCannotBeRightSendsNothing)
{
    loaded({ana, bia});
    opened(ana);
    // Both altered records keep Ana's profile id, so each is refused for its one wrong value: a
    // version below 0, or an owner as the target.
    AdminDeveloperAccess negative = accessOf(ana);
    negative.accessVersion = -1;
    AdminDeveloperAccess ownerAccess = accessOf(ana);
    ownerAccess.type = ForumUserType::owner;
    // A refused change must fail before its session request, so this count is the measure for the
    // calls that follow.
    const int asked = repository.count(session);
    EXPECT_FALSE(resultOf(model.changeDeveloperAccess(true, negative, QUuid::createUuid())));
    EXPECT_FALSE(resultOf(model.changeDeveloperAccess(true, ownerAccess, QUuid::createUuid())));
    EXPECT_FALSE(resultOf(model.changeDeveloperAccess(false, accessOf(bia), QUuid::createUuid())))
        << "not the selected profile";
    (void)model.changeDeveloperAccess(true, accessOf(ana), QUuid::createUuid());
    // The valid change stays open at its session request, which is what blocks the one after it.
    EXPECT_TRUE(model.isChangingAccess());
    EXPECT_FALSE(resultOf(model.changeDeveloperAccess(true, accessOf(ana), QUuid::createUuid())))
        << "another change runs";
    // The one added request is the valid change's. No write has gone out, because that needs the
    // session and a fresh access read first.
    EXPECT_EQ(repository.count(session), asked + 1);
    EXPECT_EQ(repository.count(change), 0);
}

TEST_F(AdminUserDirectoryModelTest, AGrantChecksTheCurrentVersionAndTheAnswer)
{
    loaded({ana, bia});
    opened(ana);
    const QUuid key = QUuid::createUuid();

    // Changed elsewhere: no write, the conflict text, and the backend's state shown.
    auto conflicted = model.changeDeveloperAccess(true, accessOf(ana), key);
    // A change runs in a fixed order: session, access read, then the write. The read lets the
    // model compare versions before anything is altered.
    repository.answer(session, owner());
    // The caller holds version 0 and the backend reports 1, so someone else has changed the
    // record.
    AdminDeveloperAccess elsewhere{ana.profileId, ForumUserType::developer, 1};
    repository.answer(accessRead, elsewhere);
    // The message is set as soon as the versions differ, before the detail is read again.
    EXPECT_EQ(model.message(), AdminUserDirectoryModel::conflictText);
    // After a conflict the model authorises and reads once more, which is why the same two replies
    // are given again.
    repository.answer(session, owner());
    repository.answer(accessRead, elsewhere);
    EXPECT_FALSE(resultOf(conflicted));
    EXPECT_EQ(repository.count(change), 0);
    // The record read again must reach the access detail, the listed row and the selected user
    // alike, or the next change would start from the old version.
    EXPECT_EQ(model.developerAccess(), elsewhere);
    EXPECT_EQ(model.users().front().type, ForumUserType::developer);
    EXPECT_EQ(model.users().front().accessVersion, 1);
    EXPECT_EQ(model.selectedUser()->accessVersion, 1);
    EXPECT_FALSE(model.isChangingAccess());

    // A revoke answered with the same version is accepted and written into the row.
    auto revoked = model.changeDeveloperAccess(false, elsewhere, key);
    repository.answer(session, owner());
    repository.answer(accessRead, elsewhere);
    const auto sent = repository.argumentsOf<FakeAdminDirectoryRepository::AccessChange>(change);
    // The write carries the version just confirmed and the caller's own key, unchanged.
    EXPECT_EQ(sent.expectedVersion, 1);
    EXPECT_EQ(sent.key, key);
    EXPECT_FALSE(sent.enabled);
    // Version 1 answers an expected version of 1. An equal version passes, while the first case
    // below, with 0, is older and fails.
    repository.answer(change, AdminDeveloperAccess{ana.profileId, ForumUserType::user, 1});
    EXPECT_TRUE(resultOf(revoked));
    EXPECT_EQ(model.message(), AdminUserDirectoryModel::revokedText);
    EXPECT_EQ(model.users().front().type, ForumUserType::user);

    // An answer that is not the change asked for is a server failure.
    const struct {
        const char* name;
        // A grant made at version 1 must come back for Ana, as developer, with a version of at
        // least 1. Each answer breaks one of these conditions.
        AdminDeveloperAccess answer;
    } wrong[] = {{"older version", {ana.profileId, ForumUserType::developer, 0}},
                 {"wrong type", {ana.profileId, ForumUserType::user, 2}},
                 {"other profile", {bia.profileId, ForumUserType::developer, 2}}};
    for (const auto& testCase : wrong) {
        SCOPED_TRACE(testCase.name);
        // The failure of the previous case closed the directory, so it is loaded and opened
        // afresh.
        loaded({ana, bia});
        opened(ana);
        // Version 1 differs from the 0 that opened() supplied. The change is checked against the
        // record passed in and the fresh read, and these two agree.
        const AdminDeveloperAccess current{ana.profileId, ForumUserType::user, 1};
        auto granted = model.changeDeveloperAccess(true, current, key);
        repository.answer(session, owner());
        repository.answer(accessRead, current);
        repository.answer(change, testCase.answer);
        EXPECT_FALSE(resultOf(granted));
        EXPECT_EQ(model.phase(),
                  AdminUserDirectoryPhase::failure(QStringLiteral(
                      "O Fórum não conseguiu concluir a operação. Tente novamente.")));
        // The same text is given as the phase's failure and as the message.
        EXPECT_EQ(model.message(), model.phase().failureText);
        EXPECT_FALSE(model.isChangingAccess());
    }
}

TEST_F(AdminUserDirectoryModelTest, AChangeFollowsTheDirectoryNotTheSelection)
{
    loaded({ana, bia});
    opened(ana);
    // Another profile opened meanwhile: A's row takes the change, B's detail stays as it is.
    auto granted = model.changeDeveloperAccess(true, accessOf(ana), QUuid::createUuid());
    repository.answer(session, owner());
    // Sends the write, so the change is already on its way when Bia is selected.
    repository.answer(accessRead, accessOf(ana));
    (void)model.selectUser(bia);
    // The answer is matched to Ana's row by profile, although she is no longer the selected user.
    repository.answer(change, AdminDeveloperAccess{ana.profileId, ForumUserType::developer, 1});
    EXPECT_TRUE(resultOf(granted));
    EXPECT_EQ(model.users().front().type, ForumUserType::developer);
    EXPECT_EQ(model.message(), AdminUserDirectoryModel::grantedText);
    // These four replies finish opening Bia, whose session request has been waiting since she was
    // selected.
    repository.answer(session, owner());
    repository.answer(accessRead, accessOf(bia));
    repository.answer(session, owner());
    repository.answer(activity, activityPage({}));
    EXPECT_EQ(model.selectedUser()->profileId, bia.profileId);
    // Bia keeps her version 3. A 1 here would mean that Ana's answer had been written into the
    // wrong detail.
    EXPECT_EQ(model.selectedUser()->accessVersion, 3);
    EXPECT_EQ(model.developerAccess(), accessOf(bia));

    // A reload drops the change in flight.
    opened(ana);
    // The listed row is now a developer at version 1 after the grant, so the revoke starts from
    // that state.
    auto dropped =
        model.changeDeveloperAccess(false, accessOf(model.users().front()), QUuid::createUuid());
    repository.answer(session, owner());
    (void)model.reload();
    // Arrives after the reload, so the change ends as not done and sends no write.
    repository.answer(accessRead, accessOf(ana));
    EXPECT_FALSE(resultOf(dropped));
    EXPECT_FALSE(model.isChangingAccess());
    // The single write counted is the earlier grant.
    EXPECT_EQ(repository.count(change), 1);
}

} // namespace
