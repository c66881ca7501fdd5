// The post detail beside the feed over the fake repository, as the window's detail column shows
// it: a sample post with a thread (a reply, a reply whose parent is gone, a reply to a reply, a
// deleted comment, one's own comment), shown offscreen in one appearance and width.
#pragma once

#include "DesignSystem/Layout/AppDetailSplitView.h"
#include "Forum/ForumPostDetailScreen.h"
#include "Forum/Widgets/ForumPostDetailView.h"
#include "ForumViewFixture.h"
#include "WindowWait.h"

namespace ForumTesting {

class ForumPostDetailFixture : public ForumViewFixture {
protected:
    ForumPostDetailFixture()
    {
        ForumPublicAuthor maintainer = author(QStringLiteral("Otávio Dono"));
        maintainer.badge = ForumBadgeState::maintainer;
        sample = post(QStringLiteral("Um atalho de teclado para abrir o Fórum"),
                      ForumCategory::suggestion, maintainer);
        sample.body = QStringLiteral(
            "Seria ótimo abrir o Fórum com um atalho, como já acontece com a captura rápida. "
            "Deixei um rascunho em orv.example/atalhos com as teclas livres.");
        sample.editedAt = created.addSecs(900);
        sample.appVersion = QStringLiteral("2.4.0 (812)");
        sample.macOSVersion = QStringLiteral("Ubuntu 24.04");
        sample.linkURL = QUrl(QStringLiteral("https://orv.example/atalhos"));
        sample.counters.reactions = {12, 3, {ForumReactionType::support}};
        sample.counters.commentCount = 5;
        ForumPublicAuthor moderator = author(QStringLiteral("Mara Moderadora"));
        moderator.badge = ForumBadgeState::officialVelmo;
        root = comment(sample, QStringLiteral("Concordo. Um atalho global ajudaria muito."),
                       moderator);
        root.reactions = {3, 1, {}};
        mine = comment(sample, QStringLiteral("Também acho; Ctrl+Shift+F seria um bom par."),
                       {member.id, member.displayName, ForumRole::member, std::nullopt}, root.id);
        mine.createdAt = clock.now().addSecs(-600);
        deleted = comment(sample, QStringLiteral("Este comentário foi excluído por quem publicou."),
                          author(QStringLiteral("Caio Reis")));
        deleted.status = ForumCommentStatus::deletedByAuthor;
        orphan = comment(sample, QStringLiteral("Respondo a um comentário que não aparece mais."),
                         author(QStringLiteral("Davi Dev")), QUuid::createUuid());
        deep = comment(sample, QStringLiteral("Uma resposta a outra resposta."),
                       author(QStringLiteral("Eva Lima")), mine.id);
        detailScreen = std::make_unique<ForumPostDetailScreen>(model, sample.id, clock, timers,
                                                               [this] { ++closes; });
    }

    ForumPostDetail detail() const { return {sample, {root, deep, deleted, mine, orphan}}; }

    // The feed and the detail side by side at `width`, the feed loaded and the post opening.
    void showDetail(DesignSystem::ColorScheme scheme = DesignSystem::ColorScheme::light,
                    int width = 1024)
    {
        feed = new ForumView(screen);
        detailView = new ForumPostDetailView(*detailScreen);
        split = std::make_unique<DesignSystem::AppDetailSplitView>(420, true, feed, detailView);
        split->setPalette(DesignSystem::appPalette(scheme));
        split->resize(width, 900);
        split->show();
        EXPECT_TRUE(TestSupport::waitForExposed(split.get()));
        // Shown again, the feed reloads once its filter delay has passed.
        timers.advance(ForumFeedScreen::filterDelay);
        answerReload(signedIn(member), {sample, post(QStringLiteral("Exportar o dia em CSV"))});
        screen.openPost(sample);
        settle();
    }
    void answerDetail(const ForumPostDetail& answered)
    {
        repository.answer(QStringLiteral("fetchPost"), answered);
        settle();
    }

    ForumPost sample;
    ForumComment root;
    ForumComment mine;
    ForumComment deleted;
    ForumComment orphan;
    ForumComment deep;
    int closes = 0;
    std::unique_ptr<ForumPostDetailScreen> detailScreen;
    std::unique_ptr<DesignSystem::AppDetailSplitView> split;
    ForumView* feed = nullptr;
    ForumPostDetailView* detailView = nullptr;
};

} // namespace ForumTesting
