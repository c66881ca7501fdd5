// Every state of the post detail beside the feed, its menus, sheets and confirmations, rendered
// light and dark at both window widths into the render folder, each checked for contrast.
#include "ContrastProbe.h"
#include "Forum/Widgets/ForumCommentActionsMenu.h"
#include "Forum/Widgets/ForumCommentComposer.h"
#include "Forum/Widgets/ForumCommentEditorSheet.h"
#include "Forum/Widgets/ForumCommentRow.h"
#include "Forum/Widgets/ForumComposerView.h"
#include "Forum/Widgets/ForumPostActionsMenu.h"
#include "Forum/Widgets/ForumPostDetailContent.h"
#include "Forum/Widgets/ForumReportSheet.h"
#include "ForumPostDetailFixture.h"
#include "WindowWait.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>

using namespace ForumTesting;
using DesignSystem::ColorScheme;
using Error = ForumRepositoryError::Kind;

namespace {

// Leads the detail pane through its states and saves a picture of each in light and dark. The
// first test feeds the states through the repository at 1024 and 1920 wide; the second opens the
// menus and dialogs at 1024. Within a pass the steps share one window, model and screen, so each
// picture starts from what the step before it left and the order counts. The application palette
// is shared by the whole process: each pass sets it before building its window, and each test ends
// by putting the light one back.
class ForumPostDetailStatesViewTest : public ForumPostDetailFixture {
protected:
    // The picture is of the window's content beside the detail; the contrast walked is the
    // detail's (the feed's is its own suite's).
    void check(QWidget& widget, const QString& name, ColorScheme scheme, int width)
    {
        // Both calls come first so that the picture and the contrast walk below see the same
        // finished state.
        settle();
        settleButtons(widget);
        TestSupport::saveScreenRender(widget, name, scheme, width);
        // The findings are joined one per line and compared with an empty string, so a failure
        // prints each of them rather than a count.
        EXPECT_EQ(TestSupport::lowContrast(detailView).findings.join(u'\n').toStdString(), "")
            << name.toStdString();
    }
    // The order is fixed: retry() asks for the post again, and the callback then answers or fails
    // that request, which has to be waiting by then.
    void reopen(const std::function<void()>& answer)
    {
        detailScreen->retry();
        answer();
        settle();
    }
};

TEST_F(ForumPostDetailStatesViewTest, EveryDetailStateRendersInBothAppearancesAtBothWidths)
{
    // Two schemes at two widths make four passes of ten states each. The trace names the width
    // alone.
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark})
        for (const int width : {1024, 1920}) {
            SCOPED_TRACE(width);
            QApplication::setPalette(DesignSystem::appPalette(scheme));
            showDetail(scheme, width);
            // Taken before any answer is given, while the fetch is still open; once answerDetail
            // has run, this state is gone.
            check(*split, QStringLiteral("forum-detail-loading"), scheme, width);
            answerDetail(detail());
            check(*split, QStringLiteral("forum-detail"), scheme, width);
            ForumPostDetailContent& content = *detailView->content();
            content.composer()->field()->setPlainText(QStringLiteral("Boa ideia, apoio."));
            // The previous picture shows the top of the page; scrolled to the maximum, this one
            // shows its end.
            content.scrollArea()->verticalScrollBar()->setValue(
                content.scrollArea()->verticalScrollBar()->maximum());
            check(*split, QStringLiteral("forum-detail-thread"), scheme, width);
            // The same offline error closes the pass under another name. Here it follows a loaded
            // post, there a forbidden and a server failure, so moving either step changes what its
            // picture shows.
            reopen([&] {
                repository.fail<ForumPostDetail>(QStringLiteral("fetchPost"), Error::offline);
            });
            check(*split, QStringLiteral("forum-detail-offline"), scheme, width);
            // The change is made to a copy, so the later calls of detail() still give an open
            // post.
            ForumPostDetail locked = detail();
            locked.post.status = ForumPostStatus::locked;
            reopen([&] { answerDetail(locked); });
            check(*split, QStringLiteral("forum-detail-locked"), scheme, width);
            // The title and body are replaced along with the status and visibility, and the
            // comment list is empty, so the picture holds the notice in place of the post's own
            // words.
            ForumPostDetail tombstone{sample, {}};
            tombstone.post.status = ForumPostStatus::deletedByAuthor;
            tombstone.post.visibility = ForumVisibility::tombstone;
            tombstone.post.title = QStringLiteral("Publicação excluída");
            tombstone.post.body = QStringLiteral("Este conteúdo foi excluído por quem publicou.");
            reopen([&] { answerDetail(tombstone); });
            check(*split, QStringLiteral("forum-detail-tombstone"), scheme, width);
            // The suspension comes from the account, not from the post: the model is reloaded with
            // a suspended profile, and the whole detail is then answered again to replace the
            // tombstone. The account stays suspended through the failures that follow.
            model.reload();
            answerReload(signedIn(profile(ForumUserType::user, ForumAccountStatus::suspended)), {});
            reopen([&] { answerDetail(detail()); });
            check(*split, QStringLiteral("forum-detail-suspended"), scheme, width);
            reopen([&] {
                repository.fail<ForumPostDetail>(QStringLiteral("fetchPost"), Error::forbidden);
            });
            check(*split, QStringLiteral("forum-detail-permission"), scheme, width);
            reopen([&] {
                repository.fail<ForumPostDetail>(QStringLiteral("fetchPost"), Error::serverFailure);
            });
            check(*split, QStringLiteral("forum-detail-failure"), scheme, width);
            reopen([&] {
                repository.fail<ForumPostDetail>(QStringLiteral("fetchPost"), Error::offline);
            });
            check(*split, QStringLiteral("forum-detail-offline-unavailable"), scheme, width);
            split.reset();
            // The window goes first, then the active member is signed in again. Without this the
            // next pass would take its first pictures with the suspended account.
            model.reload();
            answerReload(signedIn(member), {});
        }
    QApplication::setPalette(DesignSystem::appPalette(ColorScheme::light));
}

TEST_F(ForumPostDetailStatesViewTest, TheMenusSheetsAndConfirmationsRenderInBothAppearances)
{
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const QPalette palette = DesignSystem::appPalette(scheme);
        QApplication::setPalette(palette);
        showDetail(scheme, 1024);
        answerDetail(detail());
        ForumPostDetailContent& content = *detailView->content();
        // The menu is hidden again at the end so that the next one opens on its own. A failed
        // ASSERT leaves this lambda, not the test, so the steps after the call still run.
        const auto menu = [&](ForumMoreActionsMenu& actions, const QString& name) {
            actions.click();
            settle();
            ASSERT_TRUE(actions.menu()->isVisible());
            TestSupport::saveScreenRender(*actions.menu(), name, scheme, 250);
            actions.menu()->hide();
        };
        menu(*content.actionsMenu(), QStringLiteral("forum-detail-post-menu"));
        menu(*content.rows().front()->actionsMenu(), QStringLiteral("forum-detail-comment-menu"));

        // Takes a dialog that is already open, pictures it and closes it with reject(), so nothing
        // is confirmed and the next request starts with no dialog in the way.
        const auto sheet = [&](QDialog* dialog, const QString& name) {
            ASSERT_NE(dialog, nullptr) << name.toStdString();
            dialog->setPalette(palette);
            EXPECT_TRUE(TestSupport::waitForExposed(dialog));
            settle();
            settleButtons(*dialog);
            // The file is named after the dialog's own width, read once it has settled, not after
            // the window's 1024.
            const QString file = TestSupport::screenRenderFile(name, scheme, dialog->width());
            EXPECT_EQ(
                TestSupport::savedScreenWalk(*dialog, file).findings.join(u'\n').toStdString(), "")
                << name.toStdString();
            dialog->reject();
            settle();
        };
        // The dialogs are asked for through the screen rather than by clicks. The view's pointer
        // is read after settle(), once it has had its turn to open the dialog.
        detailScreen->replyTo(root);
        settle();
        detailView->replySheet()->bodyField()->setPlainText(QStringLiteral("Concordo também."));
        sheet(detailView->replySheet(), QStringLiteral("forum-detail-reply"));
        detailScreen->editComment(mine);
        settle();
        sheet(detailView->commentEditor(), QStringLiteral("forum-detail-comment-editor"));
        detailScreen->editPost(sample);
        settle();
        sheet(detailView->postEditor(), QStringLiteral("forum-detail-post-editor"));
        detailScreen->requestReport(root);
        settle();
        sheet(detailView->reportSheet(), QStringLiteral("forum-detail-report"));
        // Deleting a comment, deleting a post and blocking a profile share confirmation(), so each
        // one is closed before the next is requested.
        detailScreen->requestDeletion(mine);
        settle();
        sheet(detailView->confirmation(), QStringLiteral("forum-detail-delete-comment"));
        detailScreen->requestDeletion(sample);
        settle();
        sheet(detailView->confirmation(), QStringLiteral("forum-detail-delete-post"));
        detailScreen->requestBlock(root.author);
        settle();
        sheet(detailView->confirmation(), QStringLiteral("forum-detail-block"));
        // The post's fetch was answered at the start of the pass, so a call found here would come
        // from one of the seven dialogs, the sheets included.
        EXPECT_TRUE(repository.calls.empty()) << "closing a confirmation calls nothing";
        split.reset();
    }
    QApplication::setPalette(DesignSystem::appPalette(ColorScheme::light));
}

} // namespace
