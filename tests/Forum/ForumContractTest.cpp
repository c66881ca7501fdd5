// The forum's model and feed screen against the contract backend on 127.0.0.1, through the real
// backend client and transport, signed in on its member and developer seats.
#include "Forum/ForumComposerDraft.h"
#include "Forum/ForumFeedScreen.h"
#include "Forum/ForumReportForm.h"
#include "ForumContractFixture.h"
#include "TestWait.h"

#include <QJsonDocument>
#include <QJsonObject>

using ContractBackend::Seat;
using Kind = ForumLoadPhase::Kind;

namespace {

// Adds the feed screen and three seeded posts to the fixture. The model, clock and timers sit in
// the base class, so they are built before `screen`, which is constructed from them, and destroyed
// after it.
class ForumContractTest : public ForumTesting::ForumContractFixture {
protected:
    ForumContractTest()
    {
        ContractBackend::Accounts& accounts = server->accounts();
        // Points to a member held by the server's accounts, so it must not be used once a test has
        // reset `server`.
        ana = &accounts.memberOf(Seat::moderator);
        forum().seedPost(*ana, QStringLiteral("suggestion"), QStringLiteral("Atalhos no feed"),
                         QStringLiteral("Um atalho para abrir o feed do Fórum."));
        // The one bug among the three posts: members must not see it, developers must.
        forum().seedPost(*ana, QStringLiteral("bug"), QStringLiteral("Falha ao salvar"),
                         QStringLiteral("A tarefa some ao salvar duas vezes."));
        forum().seedPost(accounts.memberOf(Seat::owner), QStringLiteral("praise"),
                         QStringLiteral("Ótima atualização"),
                         QStringLiteral("A linha do tempo ficou muito mais clara."));
    }

    // Shows the feed signed in on `seat` and waits for its first page.
    void showAs(Seat seat)
    {
        // The seat has to be set before the screen is shown, since showing it starts the first
        // load.
        bearer = server->bearerOf(seat);
        screen.shown();
        waitForPhase();
    }
    void waitForPhase()
    {
        // Any phase other than loading ends the wait, be it loaded, permission or offline, so each
        // test checks which one it got. A failed ASSERT leaves this helper only.
        ASSERT_TRUE(TestSupport::waitFor([&] { return !model.phase().is(Kind::loading); },
                                         TestSupport::patienceMs));
    }
    QStringList titles() const
    {
        QStringList titles;
        for (const ForumPost& post : model.posts())
            titles << post.title;
        return titles;
    }

    ForumFeedScreen screen{model, clock, timers};
    ContractBackend::Member* ana = nullptr;
};

TEST_F(ForumContractTest, TheFirstLoadNeedsNoWaitAndShowsBugsToDevelopersOnly)
{
    showAs(Seat::member);
    EXPECT_EQ(model.phase(), ForumLoadPhase::of(Kind::loaded));
    // These timers move only when a test advances them; a first load that waited on one would
    // never have finished here.
    EXPECT_EQ(timers.now(), std::chrono::milliseconds(0)) << "no 250 ms wait";
    EXPECT_FALSE(model.canReadBugs()) << "the category menu offers no \"Bug\"";
    EXPECT_FALSE(titles().contains(QStringLiteral("Falha ao salvar")));

    // The client stays the same and picks up the new seat from `bearer`. The reload has to renew
    // the session as well as the posts, or canReadBugs would stay false.
    bearer = server->bearerOf(Seat::developer);
    awaited(model.reload());
    EXPECT_TRUE(model.canReadBugs()) << "the category menu offers \"Bug\"";
    EXPECT_TRUE(titles().contains(QStringLiteral("Falha ao salvar")));
    const auto feeds = requestsTo("GET", "/v1/forum/feed");
    ASSERT_FALSE(feeds.isEmpty());
    EXPECT_TRUE(feeds.back().query.contains("pageSize=12"));
}

TEST_F(ForumContractTest, ASuspendedAccountReadsUnderItsNotice)
{
    // Set before the feed is shown, so that the first load already finds the account suspended.
    server->accounts().memberOf(Seat::member).accountStatus = QStringLiteral("suspended");
    showAs(Seat::member);
    EXPECT_EQ(model.phase(),
              ForumLoadPhase::permission(QStringLiteral(
                  "A participação desta conta está suspensa. A leitura permanece disponível.")));
    EXPECT_EQ(screen.permissionTitle(), QStringLiteral("Participação suspensa"));
    // The permission phase goes with a filled feed: the account can read, but asking for the
    // composer only brings a message.
    EXPECT_FALSE(model.posts().empty());
    screen.requestComposer();
    EXPECT_EQ(model.transientMessage(),
              QStringLiteral("A participação desta conta está suspensa."));
}

TEST_F(ForumContractTest, OfflineKeepsThePostsOfTheSameFilterOnly)
{
    showAs(Seat::member);
    const QStringList loaded = titles();
    // Destroying the server is what takes the backend offline. From here on `forum()` and
    // `server->` must not be used.
    server.reset();
    awaited(model.reload());
    // The flag says whether posts are still on show: true after a reload of the same filter, false
    // below once the category has changed.
    EXPECT_EQ(model.phase(), ForumLoadPhase::offline(true));
    EXPECT_EQ(titles(), loaded);
    EXPECT_FALSE(screen.cardFlags(model.posts().front()).canReact);

    model.setSelectedCategory(ForumCategory::praise);
    // A filter change loads only after this delay, and the stepped timers do not run it down by
    // themselves.
    timers.advance(ForumFeedScreen::filterDelay);
    ASSERT_TRUE(TestSupport::waitFor([&] { return model.phase().is(Kind::offline); },
                                     TestSupport::patienceMs));
    EXPECT_EQ(model.phase(), ForumLoadPhase::offline(false));
    EXPECT_TRUE(model.posts().empty());
}

TEST_F(ForumContractTest, AReactionTheBackendRefusesIsRolledBack)
{
    showAs(Seat::member);
    // A copy, so the counters from before the reaction are still at hand after the model changes
    // its own posts.
    const ForumPost first = model.posts().front();
    const QByteArray path = "/v1/forum/reactions/post/" +
                            first.id.toString(QUuid::WithoutBraces).toLower().toUtf8() + "/support";
    // Must be in place before the reaction is sent. The path has to match exactly: the id without
    // braces, in lower case, then the reaction's name.
    server->http().replyTo("PUT", path, {500, R"({"error":"server_failure"})"});
    awaited(screen.model().toggleReaction({ForumTargetKind::post, first.id},
                                          ForumReactionType::support, first.counters.reactions));
    EXPECT_EQ(model.posts().front().counters.reactions, first.counters.reactions);
    EXPECT_TRUE(model.transientMessage());
    // The refused request is not repeated.
    EXPECT_EQ(requestsTo("PUT", path).size(), 1);
}

TEST_F(ForumContractTest, ANewPostIsPublishedAndABugComesBackAsAPrivateReceipt)
{
    showAs(Seat::member);
    ForumComposerDraft composer;
    // Spaces around the text and a control character inside it; the title published must be just
    // "Exportar em CSV".
    composer.setTitle(QStringLiteral("  Exportar em CSV\u0007  "));
    composer.setBody(QStringLiteral("\n  Poder exportar o histórico do dia em CSV.  "));
    const auto draft = composer.startSubmitting();
    ASSERT_TRUE(draft);
    EXPECT_TRUE(awaited(screen.saveComposer(*draft, std::nullopt)));
    EXPECT_EQ(model.transientMessage(), QStringLiteral("Publicação criada."));
    EXPECT_EQ(titles().front(), QStringLiteral("Exportar em CSV"));
    ASSERT_TRUE(screen.selectedPostID());
    // The backend received the text the composer checked, not the raw one.
    const auto created = requestsTo("POST", "/v1/forum/posts");
    ASSERT_EQ(created.size(), 1);
    const QJsonObject body = QJsonDocument::fromJson(created.front().body).object();
    EXPECT_EQ(body.value(u"title").toString(), QStringLiteral("Exportar em CSV"));
    EXPECT_EQ(body.value(u"body").toString(),
              QStringLiteral("Poder exportar o histórico do dia em CSV."));

    // Remembered because sending a bug must leave the selection on the post created before it.
    const QUuid selected = *screen.selectedPostID();
    ForumComposerDraft bug;
    bug.setCategory(ForumCategory::bug);
    bug.setTitle(QStringLiteral("O app fecha ao abrir"));
    bug.setBody(QStringLiteral("Ao abrir o Fórum o app fecha sozinho."));
    EXPECT_TRUE(awaited(screen.saveComposer(*bug.startSubmitting(), std::nullopt)));
    EXPECT_EQ(
        model.transientMessage(),
        QStringLiteral("Bug enviado de forma privada ao dono e aos desenvolvedores autorizados."));
    EXPECT_FALSE(titles().contains(QStringLiteral("O app fecha ao abrir")));
    EXPECT_EQ(screen.selectedPostID(), selected);
}

TEST_F(ForumContractTest, AReportRetriedAfterAFailureRepeatsItsKeyAndSendsCleanedDetails)
{
    showAs(Seat::member);
    screen.requestReport(model.posts().front());
    ForumReportForm report;
    report.setReason(ForumReportReason::spam);
    report.setDetails(QStringLiteral("  links repetidos\u0007  "));
    // Makes the first attempt fail. The route is given a 201 only after that, so the second
    // attempt goes through.
    server->http().replyTo("POST", "/v1/forum/reports", {503, R"({"error":"server_failure"})"});
    EXPECT_FALSE(awaited(screen.submitReport(*report.startSending())));
    // The form hears of the failure before it is asked to send again. It is the same form both
    // times, which is how the key can carry over.
    report.sendFinished(false);
    server->http().replyTo("POST", "/v1/forum/reports", {201, "{}"});
    EXPECT_TRUE(awaited(screen.submitReport(*report.startSending())));
    const auto sent = requestsTo("POST", "/v1/forum/reports");
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].headers.value("idempotency-key"), sent[1].headers.value("idempotency-key"));
    // Two missing keys would also be equal, so the check above needs this one beside it.
    EXPECT_FALSE(sent[0].headers.value("idempotency-key").isEmpty());
    const QJsonObject body = QJsonDocument::fromJson(sent[1].body).object();
    EXPECT_EQ(body.value(u"details").toString(), QStringLiteral("links repetidos"));
    EXPECT_EQ(body.value(u"reason").toString(), QStringLiteral("spam"));
}

TEST_F(ForumContractTest, APolicyAcceptanceIsSentOnceOnADoublePress)
{
    server->accounts().memberOf(Seat::member).acceptedPolicy.reset();
    showAs(Seat::member);
    ASSERT_TRUE(screen.showsPolicyNotice());
    screen.requestComposer();
    EXPECT_TRUE(screen.isRulesPresented());
    QFuture<bool> first = screen.acceptPolicies();
    // Pressed while the first acceptance is still unanswered, as no events run between the two
    // calls. It ends in false and sends nothing, which leaves one request in all.
    QFuture<bool> second = screen.acceptPolicies();
    EXPECT_TRUE(awaited(first));
    EXPECT_FALSE(awaited(second));
    EXPECT_EQ(requestsTo("POST", "/v1/me/policy-acceptance").size(), 1);
    EXPECT_FALSE(screen.showsPolicyNotice());
    // The session is up to date right after the acceptance, without a reload by the test.
    EXPECT_TRUE(model.session().capabilities.canPublish);
}

TEST_F(ForumContractTest, BlockingAnAuthorRemovesTheirPostsFromTheFeed)
{
    showAs(Seat::member);
    ASSERT_TRUE(titles().contains(QStringLiteral("Atalhos no feed")));
    const auto authored =
        std::find_if(model.posts().begin(), model.posts().end(),
                     [&](const ForumPost& post) { return post.author.id == ana->id; });
    ASSERT_NE(authored, model.posts().end());
    screen.requestBlock(authored->author);
    // A copy is taken because blocking changes the list; `authored` points into it and must not be
    // used afterwards.
    const ForumPublicAuthor blocked = *screen.authorPendingBlock();
    EXPECT_TRUE(awaited(model.block(blocked)));
    // Of the three seeded posts two are by `ana`, and a member never saw the bug among them.
    // Removing the other leaves the owner's post alone.
    EXPECT_EQ(titles(), QStringList{QStringLiteral("Ótima atualização")});
    EXPECT_EQ(model.transientMessage(),
              QStringLiteral("Perfil bloqueado. O conteúdo dele não aparecerá no seu feed."));
}

} // namespace
