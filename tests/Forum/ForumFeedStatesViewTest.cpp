// Every state of the feed, its card's menu and each sheet, rendered light and dark at both
// widths into the render folder, each checked for contrast.
#include "ContrastProbe.h"
#include "Forum/ForumCommunityRules.h"
#include "Forum/Widgets/ForumCommentEditorSheet.h"
#include "Forum/Widgets/ForumFeedSkeleton.h"
#include "Forum/Widgets/ForumMaintainerCTA.h"
#include "Forum/Widgets/ForumPostActionsMenu.h"
#include "Forum/Widgets/ForumPostCard.h"
#include "Forum/Widgets/ForumReactionButton.h"
#include "ForumViewFixture.h"
#include "WindowWait.h"

#include <QMenu>
#include <QPlainTextEdit>

using namespace ForumTesting;
using DesignSystem::ColorScheme;
using Error = ForumRepositoryError::Kind;

namespace {

// The order matters to the tests below: front() is the locked post, whose support reaction is
// filled, and back() is the member's own, whose menu is opened. The other two bring in a
// maintainer's badge, a link in the text and a removed post.
std::vector<ForumPost> samplePosts(const ForumProfile& member)
{
    ForumPost locked = post(QStringLiteral("Atalho para abrir o Fórum pelo teclado"));
    locked.status = ForumPostStatus::locked;
    locked.counters.commentCount = 4;
    locked.counters.reactions = {12, 3, {ForumReactionType::support}};
    locked.editedAt = created.addSecs(600);
    ForumPublicAuthor maintainer = author(QStringLiteral("Equipe Velmo"));
    maintainer.badge = ForumBadgeState::maintainer;
    ForumPost praise = post(QStringLiteral("A nova linha do tempo ficou ótima"),
                            ForumCategory::praise, maintainer);
    praise.body = QStringLiteral("Obrigado pelo cuidado com os detalhes; veja exemplo.com/nota.");
    ForumPost removed = post(QStringLiteral("Publicação removida"), ForumCategory::other);
    removed.status = ForumPostStatus::removedByModeration;
    ForumPost mine = post(QStringLiteral("Exportar o dia em CSV"), ForumCategory::suggestion,
                          {member.id, member.displayName, ForumRole::member, std::nullopt});
    // Forty sentences of 23 characters and 39 spaces make 959 characters in one paragraph, so the
    // text has to wrap at either width.
    mine.body = QStringList(40, QStringLiteral("Texto longo que quebra.")).join(u' ');
    return {locked, praise, removed, mine};
}

class ForumFeedStatesViewTest : public ForumViewFixture {
protected:
    // Works on the fixture's `view`, so a test must put its page there first. Both settle steps
    // come before the picture, so that pending changes are not caught half done. The findings are
    // joined into one string and compared with an empty one: a failure prints each finding, and as
    // an EXPECT it lets the remaining states render.
    void check(const QString& name, ColorScheme scheme, int width)
    {
        settle();
        settleButtons(*view);
        const QString file = TestSupport::screenRenderFile(name, scheme, width);
        EXPECT_EQ(TestSupport::savedScreenWalk(*view, file).findings.join(u'\n').toStdString(), "")
            << name.toStdString();
    }
};

// Two appearances and two widths make four passes of nine checked states, 36 renders. Within a
// pass the states follow from one another on a single model, so their order is part of the test.
// The timers are never advanced: after a change of sort the load is started with reload() instead
// of waiting for the delay.
TEST_F(ForumFeedStatesViewTest, EveryFeedStateRendersInBothAppearancesAtBothWidths)
{
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark})
        for (const int width : {1024, 1920}) {
            SCOPED_TRACE(width);
            FakeForumRepository fresh;
            ForumPresentationModel feed(fresh, clock);
            TestForumSession account(fresh);
            ForumFeedScreen states(feed, clock, timers, &account, account.signIn());
            // `view` belongs to the fixture, but the screen it shows lives for one pass only, so
            // the reset at the end of the pass has to come before the screen goes away.
            view = std::make_unique<ForumView>(states);
            view->setPalette(DesignSystem::appPalette(scheme));
            view->resize(width, 1100);
            view->show();
            ASSERT_TRUE(TestSupport::waitForExposed(view.get()));
            // Starts a load and answers it in one go. Without a cursor the page is the last one,
            // so no request for more is left open behind the render.
            const auto reload = [&](const ForumSession& session, std::vector<ForumPost> posts,
                                    std::optional<QString> cursor = std::nullopt) {
                feed.reload();
                fresh.answer(QStringLiteral("currentSession"), session);
                fresh.answer(QStringLiteral("fetchPosts"), page(std::move(posts), cursor));
            };
            // Nothing is answered yet: the load begun by showing the page is still waiting for its
            // session.
            check(QStringLiteral("forum-loading"), scheme, width);
            EXPECT_TRUE(view->skeleton()->isVisible());
            fresh.answer(QStringLiteral("currentSession"), ForumSession::anonymous());
            fresh.answer(QStringLiteral("fetchPosts"),
                         page(samplePosts(member), QStringLiteral("c")));
            check(QStringLiteral("forum-signed-out"), scheme, width);
            EXPECT_EQ(view->cards().size(), 4u);
            // The last card came into view and asked for the next page: the last one.
            fresh.answer(QStringLiteral("fetchPosts"), page({}));
            // With no call left waiting, the answers that follow can only meet the reloads they
            // are meant for.
            EXPECT_TRUE(fresh.calls.empty());

            ForumSession waiting = signedIn(member);
            waiting.policy->requiresAcceptance = true;
            reload(waiting, samplePosts(member));
            check(QStringLiteral("forum-policy"), scheme, width);
            reload(signedIn(member), {});
            check(QStringLiteral("forum-empty"), scheme, width);
            EXPECT_TRUE(view->maintainerCard()->isVisible());
            reload(signedIn(member), samplePosts(member));
            // The selected card's tint lies over its filled reaction, whose text keeps 4.5:1.
            states.openPost(view->cards().front()->post());
            check(QStringLiteral("forum-selected"), scheme, width);
            EXPECT_TRUE(
                view->cards().front()->reactionButton(ForumReactionType::support)->isEnabled());
            states.clearSelection();
            feed.reload();
            fresh.fail<ForumSession>(QStringLiteral("currentSession"), Error::offline);
            check(QStringLiteral("forum-offline-cached"), scheme, width);
            EXPECT_TRUE(view->offlineBanner()->isVisible());
            // The failure before this left the posts on screen under the banner. A new sort drops
            // the old list, so the same failure now has no posts to keep and renders the offline
            // state by itself.
            feed.setSelectedSort(ForumSort::mostDiscussed);
            feed.reload();
            fresh.fail<ForumSession>(QStringLiteral("currentSession"), Error::offline);
            check(QStringLiteral("forum-offline"), scheme, width);
            feed.setSelectedSort(ForumSort::recent);
            reload(signedIn(profile(ForumUserType::user, ForumAccountStatus::suspended)),
                   samplePosts(member));
            check(QStringLiteral("forum-suspended"), scheme, width);
            // The same two steps for a server failure, but only the second is rendered: the change
            // of sort empties the feed first, so the failure does not stand over the suspended
            // member's posts.
            feed.reload();
            fresh.fail<ForumSession>(QStringLiteral("currentSession"), Error::serverFailure);
            feed.setSelectedSort(ForumSort::mostSupported);
            feed.reload();
            fresh.fail<ForumSession>(QStringLiteral("currentSession"), Error::serverFailure);
            check(QStringLiteral("forum-failure"), scheme, width);
            view.reset();
        }
}

// Beside the open detail the feed keeps what the window leaves it: at a 1024 px window, the
// sidebar's 220 and the detail's 420 taken, 384; at 1920, 1280. A moderator's three header
// buttons are each drawn whole there, wrapping onto a second line when they must.
TEST_F(ForumFeedStatesViewTest, AModeratorsHeaderButtonsAreWholeBesideTheOpenDetail)
{
    ForumProfile moderator = profile();
    moderator.role = ForumRole::moderator;
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark})
        for (const auto& [window, feedWidth] : {std::pair{1024, 384}, std::pair{1920, 1280}}) {
            SCOPED_TRACE(window);
            QApplication::setPalette(DesignSystem::appPalette(scheme));
            show(scheme, feedWidth);
            timers.advance(ForumFeedScreen::filterDelay);
            answerReload(signedIn(moderator), samplePosts(moderator));
            ASSERT_TRUE(view->moderationButton()->isVisible());
            const QRect feed = view->rect();
            for (const QString& title :
                 {QStringLiteral("Regras da comunidade"), QStringLiteral("Moderação"),
                  QStringLiteral("Criar publicação")}) {
                SCOPED_TRACE(title.toStdString());
                QAbstractButton* button = buttonTitled(*view, title);
                ASSERT_NE(button, nullptr);
                // Two ways of losing part of a button are told apart: a width below the size hint
                // squeezes its text, and a rectangle outside the feed's runs over the edge. mapTo
                // gives the corner in the view's coordinates, the ones rect() uses, however deep
                // the button is nested.
                EXPECT_GE(button->width(), button->sizeHint().width()) << "squeezed";
                EXPECT_TRUE(
                    feed.contains(QRect(button->mapTo(view.get(), QPoint()), button->size())));
            }
            check(QStringLiteral("forum-moderator-beside-detail"), scheme, window);
            view.reset();
        }
}

TEST_F(ForumFeedStatesViewTest, TheMenuAndEverySheetRenderInBothAppearances)
{
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const QPalette palette = DesignSystem::appPalette(scheme);
        // Set on the application too, because the card's menu is a window of its own and, unlike
        // the sheets, is not handed a palette here.
        QApplication::setPalette(palette);
        show(scheme, 1024);
        // Shown again, the page reloads once its filter delay has passed.
        timers.advance(ForumFeedScreen::filterDelay);
        answerReload(signedIn(member), samplePosts(member));
        ForumPostActionsMenu& actions = *view->cards().back()->actionsMenu();
        actions.click();
        settle();
        ASSERT_TRUE(actions.menu()->isVisible());
        TestSupport::saveScreenRender(*actions.menu(), QStringLiteral("forum-card-menu"), scheme,
                                      250);
        actions.menu()->hide();

        // Shows a sheet, renders it and closes it. show() returns at once, where exec() would hold
        // the test until the dialog closed. The file is named by the dialog's own width, not the
        // page's. The last settle lets the rejection take effect before the next sheet is asked
        // for.
        const auto sheet = [&](QDialog& dialog, const QString& name) {
            dialog.setPalette(palette);
            dialog.show();
            EXPECT_TRUE(TestSupport::waitForExposed(&dialog));
            settle();
            settleButtons(dialog);
            const QString file = TestSupport::screenRenderFile(name, scheme, dialog.width());
            EXPECT_EQ(TestSupport::savedScreenWalk(dialog, file).findings.join(u'\n').toStdString(),
                      "")
                << name.toStdString();
            dialog.reject();
            settle();
        };
        screen.requestComposer();
        settle();
        ASSERT_NE(view->composer(), nullptr);
        // Fifteen characters of body and no title: the sheet is rendered part-filled, with
        // publishing still refused, since a title needs at least 5 characters.
        view->composer()->bodyField()->setPlainText(QStringLiteral("Faltou contexto"));
        sheet(*view->composer(), QStringLiteral("forum-composer"));
        screen.editPost(model.posts().front());
        settle();
        // The first composer was closed by `sheet`, so the pointer is read again after settle()
        // has given the view time to open the next one.
        ASSERT_NE(view->composer(), nullptr);
        sheet(*view->composer(), QStringLiteral("forum-composer-editing"));
        screen.requestReport(model.posts().front());
        settle();
        sheet(*view->reportSheet(), QStringLiteral("forum-report"));
        // This sheet and the two after it are built by the test, not opened through the screen.
        // Their callbacks return futures that are already finished, so no repository call has to
        // be answered.
        ForumCommunityRulesSheet rules(
            ForumPolicyStatus{{QStringLiteral("2026-10-01.1"), QStringLiteral("2026-10-01.1")},
                              std::nullopt,
                              true},
            [] { return QtFuture::makeReadyFuture(true); },
            ForumCommunityRules::linksOf(QStringLiteral("https://orv.example")));
        sheet(rules, QStringLiteral("forum-rules"));
        ForumCommentEditorSheet editor(
            QStringLiteral("Editar comentário"), QStringLiteral("Concordo com a sugestão."),
            [](const QString&, const QUuid&) { return QtFuture::makeReadyFuture(true); });
        sheet(editor, QStringLiteral("forum-comment-editor"));
        ForumMaintainerInfoSheet info;
        sheet(info, QStringLiteral("forum-maintainer-info"));
        view.reset();
    }
    // The application palette is shared by the whole process and the last pass left it dark; tests
    // that run later would inherit it.
    QApplication::setPalette(DesignSystem::appPalette(ColorScheme::light));
}

} // namespace
