// The post detail against the contract backend, with its moderator, owner and member seats:
// threads as the backend sends them, edits and deletions quoting their versions, a locked post,
// a tombstone, and private bug reports that neither the backend serves nor the detail shows to
// a session that may not read them.
#include "Forum/ForumCommentThreads.h"
#include "Forum/ForumPostDetailScreen.h"
#include "ForumContractFixture.h"
#include "Platform/Json/JsonWriter.h"
#include "TestWait.h"

#include <QJsonDocument>
#include <QJsonObject>

using ContractBackend::Seat;
using DetailDisplay = ForumPostDetailScreen::Display;
using Area = ForumPostDetailScreen::ComposerArea;

namespace {

class ForumPostDetailContractTest : public ForumTesting::ForumContractFixture {
protected:
    ForumPostDetailContractTest()
        : proposal(forum().seedPost(server->accounts().memberOf(Seat::owner),
                                    QStringLiteral("suggestion"),
                                    QStringLiteral("Um atalho para abrir o Fórum"),
                                    QStringLiteral("Abrir o Fórum com um atalho de teclado.")))
    {
    }

    // Signs in on `seat` and opens the post afresh, as a new screen does.
    void openAs(Seat seat)
    {
        bearer = server->bearerOf(seat);
        awaited(model.reload());
        screen.shown();
        waitForDetail();
    }
    void waitForDetail()
    {
        ASSERT_TRUE(TestSupport::waitFor([&] { return screen.display() != DetailDisplay::loading; },
                                         TestSupport::patienceMs));
    }
    // The thread as shown: each body, and "↳" before a row drawn as a reply.
    QStringList thread() const
    {
        QStringList shown;
        if (const ForumPostDetail* detail = screen.matchingDetail())
            for (const auto& row : ForumCommentThreads::rows(detail->comments))
                shown << (row.isReply ? QStringLiteral("↳ ") : QString()) + row.comment.body;
        return shown;
    }
    ForumComment shownComment(const QString& body) const
    {
        for (const ForumComment& comment : screen.matchingDetail()->comments)
            if (comment.body == body)
                return comment;
        ADD_FAILURE() << "no comment " << body.toStdString();
        return {};
    }
    void sendComment(const QString& body)
    {
        screen.setCommentText(body);
        screen.sendComment(proposal.id);
        ASSERT_TRUE(TestSupport::waitFor([&] { return !screen.isSendingComment(); },
                                         TestSupport::patienceMs));
        EXPECT_TRUE(screen.commentText().isEmpty()) << body.toStdString();
    }
    qint64 versionSent(const QByteArray& method, const QByteArray& path)
    {
        const auto sent = requestsTo(method, path);
        return sent.isEmpty() ? -1
                              : QJsonDocument::fromJson(sent.back().body)
                                    .object()
                                    .value(u"expectedVersion")
                                    .toInteger(-1);
    }

    ContractBackend::Post& proposal;
    int closes = 0;
    ForumPostDetailScreen screen{model, proposal.id, clock, timers, [this] { ++closes; }};
};

TEST_F(ForumPostDetailContractTest, ThreadsShowOneLevelAndALostParentsReplyAtTheTop)
{
    openAs(Seat::moderator);
    sendComment(QStringLiteral("Boa proposta; vale ouvir mais gente."));
    const ForumComment root = shownComment(QStringLiteral("Boa proposta; vale ouvir mais gente."));

    openAs(Seat::member);
    ASSERT_TRUE(awaited(
        screen.saveReply(root, QStringLiteral("Eu usaria todo dia."), QUuid::createUuid())));
    sendComment(QStringLiteral("E um atalho para a busca também."));
    const ForumComment reply = shownComment(QStringLiteral("Eu usaria todo dia."));
    EXPECT_EQ(reply.parentCommentID, root.id);

    // The backend takes a reply to a reply, which this client never writes; it is shown nowhere.
    openAs(Seat::owner);
    ASSERT_TRUE(awaited(
        screen.saveReply(reply, QStringLiteral("Resposta à resposta."), QUuid::createUuid())));
    EXPECT_EQ(thread(), (QStringList{QStringLiteral("Boa proposta; vale ouvir mais gente."),
                                     QStringLiteral("↳ Eu usaria todo dia."),
                                     QStringLiteral("E um atalho para a busca também.")}));
    EXPECT_EQ(screen.matchingDetail()->comments.size(), 4u);

    // Blocking the moderator leaves the member's reply without its parent: it moves to the top,
    // drawn as a reply, and the owner's answer to it now follows it as its reply. The screen
    // stays open.
    openAs(Seat::member);
    model.setTransientMessage(std::nullopt);
    screen.requestBlock(root.author);
    screen.confirmBlock();
    ASSERT_TRUE(TestSupport::waitFor([&] { return model.transientMessage().has_value(); },
                                     TestSupport::patienceMs));
    waitForDetail();
    EXPECT_EQ(thread(), (QStringList{QStringLiteral("↳ Eu usaria todo dia."),
                                     QStringLiteral("↳ Resposta à resposta."),
                                     QStringLiteral("E um atalho para a busca também.")}));
    EXPECT_EQ(closes, 0);
}

TEST_F(ForumPostDetailContractTest, EditsAndDeletionsQuoteTheirVersionsAndLeaveTombstones)
{
    openAs(Seat::member);
    sendComment(QStringLiteral("Um comentário para editar."));
    const ForumComment written = shownComment(QStringLiteral("Um comentário para editar."));
    EXPECT_EQ(written.moderationVersion, 1);
    const QByteArray commentPath = idPath("/v1/forum/comments/", written.id);

    ASSERT_TRUE(awaited(screen.saveComment(written, QStringLiteral("Comentário editado."))));
    EXPECT_EQ(versionSent("PATCH", commentPath), 1);
    EXPECT_EQ(model.transientMessage(), QStringLiteral("Comentário atualizado."));
    const ForumComment edited = shownComment(QStringLiteral("Comentário editado."));
    EXPECT_EQ(edited.moderationVersion, 2);
    // The version last loaded is what an edit quotes: an older one is refused and changes nothing.
    EXPECT_FALSE(awaited(screen.saveComment(written, QStringLiteral("Por cima da edição."))));
    EXPECT_EQ(forum().comment(written.id)->body, QStringLiteral("Comentário editado."));

    screen.requestDeletion(edited);
    screen.confirmCommentDeletion();
    ASSERT_TRUE(TestSupport::waitFor(
        [&] { return forum().comment(written.id)->status != u"active"; }, TestSupport::patienceMs));
    EXPECT_EQ(versionSent("DELETE", commentPath), 2);
    ASSERT_TRUE(TestSupport::waitFor(
        [&] { return model.transientMessage() == QStringLiteral("Comentário excluído."); },
        TestSupport::patienceMs));
    // The record keeps the comment's place, not its words.
    const ForumComment tombstone = shownComment(ContractBackend::Forum::deletedCommentBody);
    EXPECT_EQ(tombstone.id, written.id);
    EXPECT_TRUE(tombstone.isTombstone());
    EXPECT_FALSE(thread().contains(QStringLiteral("Comentário editado.")));
    const ForumCommentRowFlags flags =
        screen.commentRow(tombstone, false, screen.matchingDetail()->post, false, clock.now());
    EXPECT_FALSE(flags.canEdit || flags.canDelete || flags.canReport);

    // The owner edits the post, then deletes it: the detail shows its tombstone, closed to
    // comments.
    openAs(Seat::owner);
    const ForumPost post = screen.matchingDetail()->post;
    ForumPostDraft draft;
    draft.category = post.category;
    draft.title = QStringLiteral("Um atalho global para o Fórum");
    draft.body = post.body;
    ASSERT_TRUE(awaited(screen.savePost(draft, post)));
    const QByteArray postPath = idPath("/v1/forum/posts/", post.id);
    EXPECT_EQ(versionSent("PATCH", postPath), 1);
    waitForDetail();
    screen.requestDeletion(screen.matchingDetail()->post);
    screen.confirmPostDeletion();
    ASSERT_TRUE(TestSupport::waitFor([&] { return proposal.status == u"deletedByAuthor"; },
                                     TestSupport::patienceMs));
    EXPECT_EQ(versionSent("DELETE", postPath), 2);
    openAs(Seat::member);
    ASSERT_EQ(screen.display(), DetailDisplay::content);
    EXPECT_TRUE(screen.matchingDetail()->post.isTombstone());
    EXPECT_EQ(screen.matchingDetail()->post.title, QStringLiteral("Publicação excluída"));
    EXPECT_EQ(screen.matchingDetail()->post.author.displayName, QStringLiteral("Membro do Fórum"));
    EXPECT_EQ(screen.composerArea(screen.matchingDetail()->post), Area::closed);
    EXPECT_FALSE(screen.postReactionsEnabled(screen.matchingDetail()->post, false));
}

TEST_F(ForumPostDetailContractTest, ALockedPostShowsTheLockAndTakesNoNewComment)
{
    openAs(Seat::member);
    sendComment(QStringLiteral("Antes do bloqueio."));
    proposal.status = QStringLiteral("locked");
    proposal.lockedAt = clock.now();
    screen.retry();
    waitForDetail();
    const ForumPost& locked = screen.matchingDetail()->post;
    EXPECT_EQ(screen.composerArea(locked), Area::locked);
    EXPECT_TRUE(screen.postReactionsEnabled(locked, false)) << "reactions stay";
    EXPECT_FALSE(screen
                     .commentRow(shownComment(QStringLiteral("Antes do bloqueio.")), false, locked,
                                 false, clock.now())
                     .canReply);
    // Even sent, a new comment is refused by the backend and keeps its text.
    screen.setCommentText(QStringLiteral("Depois do bloqueio."));
    screen.sendComment(proposal.id);
    ASSERT_TRUE(
        TestSupport::waitFor([&] { return !screen.isSendingComment(); }, TestSupport::patienceMs));
    EXPECT_EQ(screen.commentText(), QStringLiteral("Depois do bloqueio."));
    EXPECT_EQ(thread(), QStringList{QStringLiteral("Antes do bloqueio.")});
}

TEST_F(ForumPostDetailContractTest, APrivateBugIsNeitherServedNorShownToThoseWhoMayNotReadIt)
{
    ContractBackend::Post& bug = forum().seedPost(
        server->accounts().memberOf(Seat::member), QStringLiteral("bug"),
        QStringLiteral("O app fecha ao abrir"), QStringLiteral("Ao abrir o Fórum o app fecha."));
    ForumPostDetailScreen bugScreen(model, bug.id, clock, timers, {});
    const auto openBugAs = [&](Seat seat) {
        bearer = server->bearerOf(seat);
        awaited(model.reload());
        awaited(model.loadDetail(bug.id));
    };

    // The backend refuses it to the member and the moderator alike.
    for (const Seat seat : {Seat::member, Seat::moderator}) {
        bearer = server->bearerOf(seat);
        const auto served = awaited(client->fetchPost(bug.id));
        ASSERT_FALSE(served.ok());
        EXPECT_EQ(served.error().kind(), ForumRepositoryError::Kind::notFound);
        openBugAs(seat);
        EXPECT_EQ(bugScreen.display(), DetailDisplay::failure);
        EXPECT_FALSE(model.selectedDetail());
    }
    // The owner reads it.
    openBugAs(Seat::owner);
    ASSERT_EQ(bugScreen.display(), DetailDisplay::content);
    const ForumPost owned = bugScreen.matchingDetail()->post;

    // A backend that served it anyway: the detail still keeps it from the member.
    const Platform::JsonValue leaked =
        Platform::JsonValue::Object{{QStringLiteral("post"), owned.encode()},
                                    {QStringLiteral("comments"), Platform::JsonValue::Array{}}};
    server->http().replyTo("GET", idPath("/v1/forum/posts/", bug.id),
                           {200, Platform::writeJson(leaked).value()});
    openBugAs(Seat::member);
    EXPECT_EQ(bugScreen.display(), DetailDisplay::permission);
    EXPECT_EQ(model.detailPhase().message,
              QStringLiteral("Sua sessão não pode abrir este conteúdo."));
    EXPECT_FALSE(model.selectedDetail());
}

} // namespace
