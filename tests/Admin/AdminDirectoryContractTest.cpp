// The directory against the contract backend on 127.0.0.1, through the real backend client and
// transport: the owner browses, opens a profile and grants and revokes developer access; a
// member and a moderator are refused by the model and by the backend; a private bug report is
// served on no directory path; an activity card opens its post in the window's forum.
#include "Admin/AdminPages.h"
#include "Admin/AdminUserActivityCard.h"
#include "Admin/AdminUserDirectoryCopy.h"
#include "Admin/AdminUserDirectoryScreen.h"
#include "AdminRecords.h"
#include "Forum/ForumPages.h"
#include "Forum/ForumPostDetailScreen.h"
#include "Forum/Widgets/ForumDetailKinds.h"
#include "Forum/Widgets/ForumPostDetailView.h"
#include "Forum/Widgets/ForumScreenProvider.h"
#include "Forum/Widgets/ForumScreens.h"
#include "ForumContractClient.h"
#include "ForumTestSession.h"
#include "FutureResult.h"
#include "ManualTimers.h"
#include "Platform/Core/Clock.h"
#include "Platform/Http/NetworkHttpTransport.h"
#include "Screens/Widgets/ScreenAreas.h"
#include "TestScreenHost.h"
#include "TestStore.h"
#include "TestTime.h"
#include "TestWait.h"

#include <QTest>

using ContractBackend::Seat;
using Kind = AdminUserDirectoryPhase::Kind;

namespace {

// Every test starts with two posts by the same member: a suggestion the directory may show and a
// bug report it must leave out. signInAs decides who is asking, and writing to a member through
// seat() stands for a change made on the server behind the client's back.
class AdminDirectoryContractTest : public ::testing::Test {
protected:
    AdminDirectoryContractTest()
    {
        ContractBackend::Member& ana = server.accounts().memberOf(Seat::member);
        forum().seedPost(ana, QStringLiteral("suggestion"), QStringLiteral("Atalhos no feed"),
                         QStringLiteral("Um atalho para abrir o feed do Fórum."));
        // Only the id is kept, since the tests need it to address the report and to look for it in
        // request paths.
        bugPost = forum()
                      .seedPost(ana, QStringLiteral("bug"), QStringLiteral("Falha ao salvar"),
                                QStringLiteral("A tarefa some ao salvar duas vezes."))
                      .id;
    }

    ContractBackend::Forum& forum() { return server.forum(); }
    // A reference to the server's own member, so a test can both read what a request stored and
    // alter the account directly.
    ContractBackend::Member& seat(Seat which) { return server.accounts().memberOf(which); }
    // Replaces only the token text. The client is built once with this string, and the tests count
    // on its later requests being made as the new seat.
    void signInAs(Seat which) { bearer = server.bearerOf(which); }
    void awaited(const QFuture<void>& future)
    {
        // Ends this helper only. If the future does not finish in time the failure is recorded,
        // but the calling test continues with whatever state the model has.
        ASSERT_TRUE(TestSupport::waitUntilFinished(future));
    }
    // Null when the seat is not among the loaded users. Callers that dereference the result
    // directly must have reloaded the model as the owner first.
    const AdminUserDirectoryRow* rowOf(Seat which) const
    {
        // The cast is needed because seat() is not const; it is used here only to read an id.
        for (const auto& user : model.users())
            if (user.profileId == const_cast<AdminDirectoryContractTest*>(this)->seat(which).id)
                return &user;
        return nullptr;
    }
    QStringList activityTitles() const
    {
        // An entry without a title is represented by its body, and one without either by an empty
        // string, so the list keeps one item for each activity entry.
        QStringList titles;
        for (const auto& entry : model.activity())
            titles << entry.title.value_or(entry.body.value_or(QString()));
        return titles;
    }

    // The members build on one another in this order: the server takes the clock, the client takes
    // the server, the transport and the token, the model takes the client, and the screen takes
    // the model and the timers. Moving one above something it uses would hand over an object not
    // yet constructed.
    Platform::ManualClock clock{TestSupport::utc(2026, 10, 1, 9, 0)};
    ContractBackend::ContractServer server{clock};
    Platform::NetworkHttpTransport transport;
    QString bearer;
    std::shared_ptr<ForumAPIClient> client =
        ForumTesting::contractClient(server, transport, bearer);
    AdminUserDirectoryModel model{*client, clock};
    TestSupport::ManualTimers timers;
    AdminUserDirectoryScreen screen{model, timers};
    QUuid bugPost;
};

TEST_F(AdminDirectoryContractTest, TheOwnerBrowsesOpensAProfileAndGrantsAndRevokesItsAccess)
{
    signInAs(Seat::owner);
    awaited(model.reload());
    ASSERT_EQ(model.phase(), AdminUserDirectoryPhase::of(Kind::loaded))
        << model.phase().failureText.toStdString();
    // One row for each of the four seats.
    ASSERT_EQ(model.users().size(), 4U);
    EXPECT_TRUE(model.hasFreshOwnerAccess());
    const AdminUserDirectoryRow& ana = *rowOf(Seat::member);
    EXPECT_EQ(ana.displayName, QStringLiteral("Ana Membro"));
    EXPECT_EQ(ana.identity.email, QStringLiteral("ana.membro@example.com"));
    EXPECT_EQ(ana.forum.posts, 1) << "the private bug report is not counted";
    EXPECT_EQ(rowOf(Seat::owner)->identity.isPrivateEmail, true);
    // Nobody here ever consented to share usage: the column says so, not that a consent was
    // revoked.
    for (const Seat seat : {Seat::member, Seat::developer, Seat::moderator, Seat::owner})
        EXPECT_EQ(AdminUserDirectoryCopy::consent(rowOf(seat)->usage.status),
                  QStringLiteral("Não compartilhados"));
    // The listing is the last request of a reload, and the first page is asked for without a
    // cursor.
    const QString query = QString::fromUtf8(server.requests().back().target);
    EXPECT_EQ(query, QStringLiteral("/v1/admin/users?pageSize=20"));

    awaited(model.selectUser(ana));
    // One selection loads both the access record and the activity, so both can be checked after a
    // single wait. The version starts at 0 and goes up by one with each accepted change.
    ASSERT_EQ(model.developerAccess(),
              (AdminDeveloperAccess{ana.profileId, ForumUserType::user, 0}));
    EXPECT_EQ(activityTitles(), QStringList{QStringLiteral("Atalhos no feed")});
    EXPECT_EQ(model.activityPhase(), AdminUserDirectoryPhase::of(Kind::loaded));

    screen.requestChange();
    // Copied before confirming, because a confirmed change is no longer pending and its key could
    // not be read afterwards.
    const QUuid key = screen.pendingChange()->idempotencyKey;
    awaited(screen.confirmChange());
    EXPECT_FALSE(screen.pendingChange());
    EXPECT_EQ(model.message(), AdminUserDirectoryModel::grantedText);
    EXPECT_EQ(seat(Seat::member).type, QStringLiteral("developer"));
    EXPECT_EQ(rowOf(Seat::member)->type, ForumUserType::developer);
    EXPECT_EQ(model.developerAccess()->accessVersion, 1);
    // The change itself must be the last request. It carries the pending change's key in lower
    // case without braces, and the version the owner was looking at, so the server can detect an
    // edit made in between.
    const auto& sent = server.requests().back();
    EXPECT_EQ(sent.headers.value("idempotency-key"),
              key.toString(QUuid::WithoutBraces).toLower().toUtf8());
    EXPECT_EQ(sent.body, R"({"enabled":true,"expectedAccessVersion":0})");

    screen.requestChange();
    // The direction comes from the access currently shown: the member is now a developer, so the
    // next change is a revocation.
    EXPECT_FALSE(screen.pendingChange()->enabled);
    awaited(screen.confirmChange());
    EXPECT_EQ(model.message(), AdminUserDirectoryModel::revokedText);
    EXPECT_EQ(seat(Seat::member).type, QStringLiteral("user"));
    // Granting moved the version from 0 to 1 and revoking moved it to 2. The type is back to where
    // it began, but the version is not.
    EXPECT_EQ(model.developerAccess(),
              (AdminDeveloperAccess{ana.profileId, ForumUserType::user, 2}));

    // Changed elsewhere between the look and the confirmation: nothing is written.
    screen.requestChange();
    // The pending change was prepared at version 2, while the server now holds 5.
    seat(Seat::member).accessVersion = 5;
    // Marks where the confirmation's requests begin, so the earlier POSTs of this test are not
    // counted.
    const qsizetype asked = server.requests().size();
    awaited(screen.confirmChange());
    EXPECT_EQ(model.message(), AdminUserDirectoryModel::conflictText);
    // The model has taken over the newer version and dropped the pending change, so another
    // attempt has to start from what is now shown.
    EXPECT_EQ(model.developerAccess()->accessVersion, 5);
    EXPECT_FALSE(screen.pendingChange());
    for (qsizetype index = asked; index < server.requests().size(); ++index)
        EXPECT_NE(server.requests()[index].method, "POST");
}

TEST_F(AdminDirectoryContractTest, AMemberAndAModeratorAreRefusedByTheModelAndTheBackend)
{
    for (const Seat refused : {Seat::member, Seat::moderator, Seat::developer}) {
        SCOPED_TRACE(int(refused));
        signInAs(refused);
        // Counted before the reload: exactly one more request proves that the model stopped after
        // the session and never asked for the list.
        const qsizetype asked = server.requests().size();
        awaited(model.reload());
        EXPECT_EQ(model.phase(), AdminUserDirectoryPhase::of(Kind::forbidden));
        EXPECT_TRUE(model.users().empty());
        EXPECT_EQ(server.requests().size(), asked + 1) << "only the session was read";

        const ForumRepositoryError forbidden =
            ForumRepositoryError::of(ForumRepositoryError::Kind::forbidden);
        // From here the client is called directly, past the model's own check, so these refusals
        // come from the backend.
        EXPECT_EQ(resultOf(client->fetchUsers(std::nullopt, 20)).error(), forbidden);
        const QUuid owner = seat(Seat::owner).id;
        EXPECT_EQ(
            resultOf(client->fetchActivity(owner, AdminUserActivityKind::posts, std::nullopt, 20))
                .error(),
            forbidden);
        EXPECT_EQ(resultOf(client->developerAccess(owner)).error(), forbidden);
        // Each seat tries to promote itself with its correct current version and a new key, so the
        // refusal cannot be put down to a version conflict or a repeated request.
        EXPECT_EQ(
            resultOf(client->setDeveloperAccess(seat(refused).id, true, seat(refused).accessVersion,
                                                QUuid::createUuid()))
                .error(),
            forbidden);
    }
    // A moderator's account type is plain "user", so a grant that got through would show here as a
    // changed type.
    EXPECT_EQ(seat(Seat::moderator).type, QStringLiteral("user")) << "no one granted themselves";

    // A suspended owner is refused too.
    seat(Seat::owner).accountStatus = QStringLiteral("suspended");
    signInAs(Seat::owner);
    // The model reports a suspended owner as forbidden, like any other refused seat, while the
    // client's direct call below keeps the more exact reason.
    awaited(model.reload());
    EXPECT_EQ(model.phase(), AdminUserDirectoryPhase::of(Kind::forbidden));
    EXPECT_EQ(resultOf(client->fetchUsers(std::nullopt, 20)).error(),
              ForumRepositoryError::of(ForumRepositoryError::Kind::suspended));
}

TEST_F(AdminDirectoryContractTest, APrivateBugReportIsServedOnNoDirectoryPath)
{
    signInAs(Seat::member);
    ForumCommentDraft draft;
    draft.body = QStringLiteral("Aconteceu de novo comigo.");
    const QUuid publicPost = forum().postsBy(seat(Seat::member).id).front()->id;
    // Refused for the member although the report is their own, whereas the same member can comment
    // on the public post.
    EXPECT_FALSE(resultOf(client->createComment(bugPost, draft)).ok())
        << "a member cannot reach the report to comment on it";
    ForumCommentDraft onPublic;
    onPublic.body = QStringLiteral("Também quero esse atalho.");
    ASSERT_TRUE(resultOf(client->createComment(publicPost, onPublic)).ok());
    signInAs(Seat::developer);
    // A developer can reach the report. This is the developer's only comment in the test, so an
    // empty list of comments later means that it was left out.
    ForumCommentDraft onBug;
    onBug.body = QStringLiteral("Reproduzi no meu computador.");
    ASSERT_TRUE(resultOf(client->createComment(bugPost, onBug)).ok());

    // The backend leaves them out of what it sends the owner...
    signInAs(Seat::owner);
    // Requests from here on are the owner's. The earlier ones addressed the report on purpose and
    // would fail the path check below.
    const qsizetype ownerFirst = server.requests().size();
    const QUuid developer = seat(Seat::developer).id;
    const auto posts = resultOf(client->fetchActivity(
        seat(Seat::member).id, AdminUserActivityKind::posts, std::nullopt, 20));
    ASSERT_TRUE(posts.ok()) << failureText(posts);
    // The member wrote two posts, and only the suggestion comes back.
    ASSERT_EQ(posts->items.size(), 1U);
    EXPECT_EQ(posts->items.front().title, QStringLiteral("Atalhos no feed"));
    const auto comments = resultOf(
        client->fetchActivity(developer, AdminUserActivityKind::comments, std::nullopt, 20));
    ASSERT_TRUE(comments.ok()) << failureText(comments);
    EXPECT_TRUE(comments->items.empty()) << "a comment on a private bug report";
    for (qsizetype index = ownerFirst; index < server.requests().size(); ++index)
        EXPECT_FALSE(server.requests()[index].target.contains(
            bugPost.toString(QUuid::WithoutBraces).toUtf8()))
            << "nothing asked for the report itself";

    // ...and the model drops one a backend would send anyway.
    const QByteArray memberActivity =
        "/v1/admin/users/" + seat(Seat::member).id.toString(QUuid::WithoutBraces).toUtf8() +
        "/activity";
    // Replaces the backend's answer on this path with one that contains a bug item. Its id and
    // date are not well formed either, yet the expected phase is empty, not failed, so the item
    // has to be dropped for its category before those fields can matter.
    server.http().replyTo(
        "GET", memberActivity,
        {200,
         R"({"items":[{"id":"x","createdAt":"agora","title":"Falha ao salvar","category":"bug"}]})"});
    // The model has loaded nothing in this test so far, and rowOf needs the list.
    awaited(model.reload());
    awaited(model.selectUser(*rowOf(Seat::member)));
    EXPECT_EQ(model.activityPhase(), AdminUserDirectoryPhase::of(Kind::empty));
    EXPECT_TRUE(model.activity().empty());
}

TEST_F(AdminDirectoryContractTest, AnActivityCardOpensItsPostInTheForumsDetail)
{
    signInAs(Seat::owner);
    awaited(model.reload());
    awaited(model.selectUser(*rowOf(Seat::member)));
    ASSERT_EQ(model.activity().size(), 1U);
    // The card supplies the id of the post to open. It is optional, so it is checked before use.
    const std::optional<QUuid> post =
        AdminUserActivityCard::make(model.activity().front(), model.activityKind()).forumPost;
    ASSERT_TRUE(post);

    // The window's forum over the same client: its destination, then the post in its detail.
    TestSupport::TestStore store;
    // The host and the session are declared before the areas that receive pointers to them, so
    // they are destroyed after them. The clock and the timers belong to the fixture and live
    // longer still.
    TestSupport::TestScreenHost host{store.context()};
    ForumTesting::TestForumSession session{*client};
    ScreenAreas areas;
    addForumScreens(areas, {&host, &session, {}, &clock, &timers});
    ForumScreenProvider& forum = *areas.find<ForumScreenProvider>();
    // Starting on the directory makes the later check meaningful: only openPost can have moved the
    // window to the forum.
    host.setSelectedFilter(TaskFilter(AdminPages::ownerDirectory));
    forum.openPost(*post);
    EXPECT_EQ(host.selectedFilter(), TaskFilter(ForumPages::forum));
    QWidget* detail = forum.detail(ForumDetailKinds::post);
    ASSERT_NE(detail, nullptr);
    ForumPostDetailScreen& shown = forum.detailView()->screen();
    // Used for the first load and again after the retry. It waits for the display to leave the
    // loading state, whether with content or with a failure, so each use is followed by a check of
    // which one it was.
    const auto loaded = [&] {
        return TestSupport::waitFor(
            [&] { return shown.display() != ForumPostDetailScreen::Display::loading; },
            TestSupport::patienceMs);
    };
    detail->show();
    ASSERT_TRUE(loaded());
    ASSERT_EQ(shown.display(), ForumPostDetailScreen::Display::content);
    EXPECT_EQ(shown.matchingDetail()->post.title, QStringLiteral("Atalhos no feed"));

    // Since blocked by the owner: the backend no longer serves it, and the detail says so.
    seat(Seat::owner).blocked.insert(seat(Seat::member).id);
    // The wait that follows depends on the retry having put the display back to loading by the
    // time it returns; otherwise the old content would satisfy it at once.
    shown.retry();
    ASSERT_TRUE(loaded());
    EXPECT_EQ(shown.display(), ForumPostDetailScreen::Display::failure);
    // A blocked author's post is reported with the same text as one that does not exist.
    EXPECT_EQ(forum.model()->detailPhase().message,
              ForumRepositoryError::of(ForumRepositoryError::Kind::notFound).description());

    // The detail is closed and dropped, then deletions queued with deleteLater are run at once. No
    // event loop follows in this test, and the widgets must go while the session, host and client
    // they use still exist. The detail and screen references above must not be used after this.
    host.clearDetail(ForumDetailKinds::post);
    forum.dropDetail();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
