// The post detail as a user meets it: the thread as drawn (indents, bars, the reply control
// only where a reply may be written), the composer's course and reasons, the link under
// isolation, the sheets taking the focus, and every control reachable by keyboard and named in
// the accessibility tree.
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "Forum/Widgets/ForumCommentActionsMenu.h"
#include "Forum/Widgets/ForumCommentComposer.h"
#include "Forum/Widgets/ForumCommentEditorSheet.h"
#include "Forum/Widgets/ForumCommentRow.h"
#include "Forum/Widgets/ForumPostActionsMenu.h"
#include "Forum/Widgets/ForumPostDetailContent.h"
#include "Forum/Widgets/ForumReactionButton.h"
#include "Forum/Widgets/ForumRichText.h"
#include "Forum/Widgets/ForumTextCounterLabel.h"
#include "ForumPostDetailFixture.h"
#include "KeyboardOrder.h"

#include <QMenu>
#include <QPlainTextEdit>

using namespace ForumTesting;
using Error = ForumRepositoryError::Kind;

namespace {

// Uses the detail's widgets as a person would and reads back their text, state, focus and the
// calls they cause. A test builds the window with showDetail(), answers the fetch with
// answerDetail(), then clicks or types. Repository calls wait until the test answers or fails
// them, which is how the moments between a send and its outcome can be examined. The helpers work
// on the page as it stands, so they are used after an answer has put content there.
class ForumPostDetailViewTest : public ForumPostDetailFixture {
protected:
    ForumPostDetailContent& content() const { return *detailView->content(); }
    // Finds the row by the comment's id and gives nullptr when none is drawn for it. The callers
    // dereference the result at once, so pass a comment that is on the page.
    ForumCommentRow* rowOf(const ForumComment& comment) const
    {
        for (ForumCommentRow* row : content().rows())
            if (row->comment().id == comment.id)
                return row;
        return nullptr;
    }
    // Maps the text's left edge into the row's coordinates, which adds up every layout in between.
    // Two insets can be compared as long as their rows start at the same x.
    int textInset(ForumCommentRow& row) const { return row.text()->mapTo(&row, QPoint(0, 0)).x(); }
};

TEST_F(ForumPostDetailViewTest, TheThreadIsDrawnOneLevelDeepWithRepliesIndentedAndMarked)
{
    showDetail();
    EXPECT_EQ(detailView->shownDisplay(), detailView->loadingDisplay());
    EXPECT_EQ(detailView->loadingDisplay()->accessibleName(),
              QStringLiteral("Carregando detalhes da publicação"));
    answerDetail(detail());
    EXPECT_EQ(detailView->shownDisplay(), detailView->content());
    // Comparing the whole list checks the order, the number of rows and the reply mark together. A
    // reply to a reply drawn anywhere would add a fifth entry.
    QStringList shown;
    for (ForumCommentRow* row : content().rows())
        shown << row->comment().author.displayName +
                     (row->isReply() ? QStringLiteral(" ↳") : QString());
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Mara Moderadora"), QStringLiteral("Bruno Lima ↳"),
                                  QStringLiteral("Caio Reis"), QStringLiteral("Davi Dev ↳")}))
        << "the reply to a reply is shown nowhere";

    ForumCommentRow& rootRow = *rowOf(root);
    ForumCommentRow& replyRow = *rowOf(mine);
    ForumCommentRow& orphanRow = *rowOf(orphan);
    ForumCommentRow& deletedRow = *rowOf(deleted);
    // The difference of the two insets is compared, so padding common to both rows cancels out and
    // the indent is left.
    EXPECT_EQ(textInset(replyRow) - textInset(rootRow), ForumCommentRow::replyIndent);
    EXPECT_EQ(textInset(orphanRow), textInset(replyRow)) << "a lost parent's reply is drawn as one";
    ASSERT_NE(rootRow.replyButton(), nullptr);
    EXPECT_EQ(replyRow.replyButton(), nullptr);
    EXPECT_EQ(orphanRow.replyButton(), nullptr);
    EXPECT_EQ(deletedRow.replyButton(), nullptr) << "a tombstone takes no reply";
    EXPECT_FALSE(deletedRow.reactionButton(ForumReactionType::support)->isEnabled());
    EXPECT_EQ(
        DesignSystem::AppDisabledReason::of(deletedRow.reactionButton(ForumReactionType::support))
            ->tooltip()
            ->text(),
        QStringLiteral("Conteúdo excluído ou moderado não recebe reações"))
        << "the member is signed in: the record itself takes no reaction";
    EXPECT_TRUE(rootRow.reactionButton(ForumReactionType::support)->isEnabled());
    // The bar of a reply, in the ink at 35 %, against a root's plain leading edge.
    const QImage reply = replyRow.grab().toImage();
    const QImage plain = rootRow.grab().toImage();
    const int middle = reply.height() / 2;
    // Column 1 falls on the bar and column 6 past it, halfway down the row. The two need only
    // differ, so the exact colour is not tied down; in a root row both columns must match.
    EXPECT_NE(reply.pixelColor(1, middle), reply.pixelColor(6, middle));
    EXPECT_EQ(plain.pixelColor(1, plain.height() / 2), plain.pixelColor(6, plain.height() / 2));

    // The rows depend on whose comment it is: another person's can be reported or its author
    // blocked, one's own can be edited or deleted, and a deleted one offers a single line saying
    // there is nothing to do.
    EXPECT_EQ(menuRows(*rootRow.actionsMenu()),
              (QStringList{QStringLiteral("Denunciar"), QStringLiteral("Bloquear perfil")}));
    EXPECT_EQ(
        menuRows(*replyRow.actionsMenu()),
        (QStringList{QStringLiteral("Editar comentário"), QStringLiteral("Excluir comentário")}));
    EXPECT_EQ(menuRows(*deletedRow.actionsMenu()),
              QStringList{QStringLiteral("Nenhuma ação disponível (off)")});
    // A menu row closes the menu, then opens the confirmation.
    replyRow.actionsMenu()->menu()->actions().back()->trigger();
    settle();
    ASSERT_NE(detailView->confirmation(), nullptr);
    EXPECT_EQ(detailView->confirmation()->windowTitle(), QStringLiteral("Excluir comentário?"));
    // Escape has to undo the request on both sides: the screen forgets the comment waiting for
    // deletion, and no call goes out.
    QTest::keyClick(detailView->confirmation(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(detailScreen->commentPendingDeletion());
    EXPECT_EQ(repository.count(QStringLiteral("deleteComment")), 0);

    // No comments: the line that says so, and no list.
    detailScreen->retry();
    // The rows are gone after this answer, so the row references taken above must not be used from
    // here on.
    answerDetail({sample, {}});
    EXPECT_TRUE(content().emptyNotice()->isVisible());
    EXPECT_TRUE(content().rows().empty());
}

TEST_F(ForumPostDetailViewTest, TheComposerSaysWhyItWaitsAndKeepsItsTextWhenASendFails)
{
    showDetail();
    answerDetail(detail());
    ForumCommentComposer& composer = *content().composer();
    ASSERT_EQ(composer.area(), ForumPostDetailScreen::ComposerArea::composer);
    QPlainTextEdit& field = *composer.field();
    DesignSystem::AppActionButton& send = *composer.sendButton();
    EXPECT_EQ(field.placeholderText(), QStringLiteral("Escreva um comentário"));
    EXPECT_FALSE(send.isEnabled());
    EXPECT_EQ(send.accessibleDescription(), QStringLiteral("Escreva um comentário válido"));
    // Measured while the field is empty; the limits below are counted from this height.
    const int twoLines = field.height();
    field.setFocus();
    QTest::keyClicks(&field, QStringLiteral("Apoio a ideia"));
    // Eight line breaks after the typed line make nine lines, more than the six the field may
    // show, so the upper limit is really put to the test.
    for (int line = 0; line < 8; ++line)
        QTest::keyClick(&field, Qt::Key_Return, Qt::ShiftModifier);
    settle();
    EXPECT_GT(field.height(), twoLines) << "it grows as lines are added";
    // Six lines are three times the two-line height; the 2 pixels on top allow for rounding.
    EXPECT_LE(field.height(), twoLines * 3 + 2) << "up to six lines";
    // Replaces the nine lines with 13 characters, spaces included, which is what the counter shows
    // against its 2000.
    field.setPlainText(QStringLiteral("Apoio a ideia"));
    EXPECT_TRUE(send.isEnabled());
    EXPECT_EQ(composer.counter()->text(), QStringLiteral("13/2000"));
    // No answer is given yet, so the checks that follow see the composer in the middle of a send:
    // the field is shut, and both controls say what they wait for.
    send.click();
    settle();
    EXPECT_FALSE(field.isEnabled());
    EXPECT_EQ(field.accessibleDescription(), QStringLiteral("Aguarde o envio do comentário"));
    EXPECT_EQ(send.accessibleDescription(), QStringLiteral("Aguarde o envio terminar"));
    repository.fail<ForumComment>(QStringLiteral("createComment"), Error::rateLimited);
    settle();
    EXPECT_TRUE(field.isEnabled());
    EXPECT_EQ(field.toPlainText(), QStringLiteral("Apoio a ideia"));
    EXPECT_TRUE(model.transientMessage()) << "the model reports the failure";

    // One character over the 2000 of the counter, the smallest text that must be refused.
    field.setPlainText(QString(2001, u'a'));
    EXPECT_FALSE(send.isEnabled());
    EXPECT_EQ(composer.counter()->color(), DesignSystem::SemanticColor::danger());
}

// A comment sent from the keyboard leaves the focus in the composer, whether the send fails or
// succeeds (and the detail reloads under it); it never falls to the window's toolbar.
TEST_F(ForumPostDetailViewTest, SendingACommentFromTheKeyboardKeepsTheFocusInTheComposer)
{
    showDetail();
    answerDetail(detail());
    // QApplication::focusWidget() gives a widget of the active window, so without this the focus
    // checks could find none.
    split->activateWindow();
    ForumCommentComposer& composer = *content().composer();
    QPlainTextEdit& field = *composer.field();
    // No focus at all counts as a failure, as does focus elsewhere in the window.
    const auto inDetail = [this] {
        QWidget* focused = QApplication::focusWidget();
        return focused && detailView->isAncestorOf(focused);
    };
    // Goes from the field to the button with Tab and presses it with Space, so the send itself
    // starts with the focus on the button. The text has to be valid, because Tab passes over a
    // disabled button.
    const auto sendByKeyboard = [&](const QString& text) {
        field.setFocus(Qt::TabFocusReason);
        QTest::keyClicks(&field, text);
        QTest::keyClick(&field, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), composer.sendButton());
        // The helper runs twice, so the count is taken just before the key press and must rise by
        // exactly one.
        const int sendsBefore = repository.count(QStringLiteral("createComment"));
        QTest::keyClick(composer.sendButton(), Qt::Key_Space);
        settle();
        ASSERT_EQ(repository.count(QStringLiteral("createComment")), sendsBefore + 1);
        EXPECT_FALSE(field.isEnabled());
        // Qt moves the focus off a widget when it is disabled, so shutting the composer during a
        // send could push it out of the detail.
        EXPECT_TRUE(inDetail()) << "while it is sent";
    };

    sendByKeyboard(QStringLiteral("Apoio a ideia"));
    repository.fail<ForumComment>(QStringLiteral("createComment"), Error::serverFailure);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), &field) << "after a failure";
    EXPECT_EQ(field.toPlainText(), QStringLiteral("Apoio a ideia"));

    // The failed text is still in the field, and typing would add to it.
    field.clear();
    sendByKeyboard(QStringLiteral("Apoio a ideia, de novo"));
    ForumComment sent = comment(sample, QStringLiteral("Apoio a ideia, de novo"),
                                {member.id, member.displayName, ForumRole::member, std::nullopt});
    // A successful send makes the detail load again, so the loading display takes the place of the
    // content and the focus has to be held somewhere else in the detail meanwhile.
    repository.answer(QStringLiteral("createComment"), sent);
    settle();
    EXPECT_EQ(detailView->shownDisplay(), detailView->loadingDisplay());
    EXPECT_TRUE(inDetail()) << "while the detail reloads";
    // The reloaded thread includes the comment just sent, as the answer to the send did. The
    // model's own reload is answered after it, before the focus is checked.
    ForumPostDetail reloaded = detail();
    reloaded.comments.push_back(sent);
    answerDetail(reloaded);
    answerReload(signedIn(member), {sample});
    EXPECT_EQ(detailView->shownDisplay(), detailView->content());
    EXPECT_TRUE(field.toPlainText().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), content().composer()->field()) << "after a success";
}

TEST_F(ForumPostDetailViewTest, TheLinkShowsOnlyWhatThePolicyAcceptsAndStaysShutUnderIsolation)
{
    showDetail();
    answerDetail(detail());
    // The link is drawn but disabled here, and says why. That differs from a refused address, for
    // which linkButton() gives nullptr.
    DesignSystem::StyledButton* link = content().linkButton();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->accessibleName(), QStringLiteral("https://orv.example/atalhos"));
    EXPECT_FALSE(link->isEnabled()) << "the tests run isolated";
    EXPECT_EQ(link->accessibleDescription(),
              QStringLiteral("Links externos ficam isolados durante a automação."));
    ForumPostDetail refused = detail();
    // This address is both plain http and on a private network, so the check does not tell which
    // of the two gets it refused.
    refused.post.linkURL = QUrl(QStringLiteral("http://192.168.0.1/admin"));
    detailScreen->retry();
    answerDetail(refused);
    EXPECT_EQ(content().linkButton(), nullptr) << "no \"Link\" row at all";
}

// Each redraw of the detail makes the authors' badges afresh: a screen reader finds them in the
// tree as soon as the redraw returns, not a turn later.
TEST_F(ForumPostDetailViewTest, TheAuthorsBadgesAreReadAsSoonAsTheDetailIsRedrawn)
{
    showDetail();
    answerDetail(detail());
    // Empty until the first change is seen, which keeps "not read yet" apart from "read and found
    // nothing". Later changes are ignored, since by then badges that came late could have
    // appeared.
    std::optional<QStringList> read;
    // Connected after the view's own, so it reads what the redraw left.
    QObject::connect(detailScreen.get(), &ForumPostDetailScreen::changed, detailView, [&] {
        if (read)
            return;
        read = KeyboardOrder::readNames(detailView);
    });
    content().reactionButton(ForumReactionType::support)->click();
    // There is no settle() between the click and this check: the change must be announced, and the
    // names be readable, within the click itself.
    ASSERT_TRUE(read);
    for (const QString& badge : {QStringLiteral("Mantenedor"), QStringLiteral("Velmo oficial")})
        EXPECT_TRUE(read->contains(badge)) << badge.toStdString();
    settle();
}

TEST_F(ForumPostDetailViewTest, EveryControlIsReachableByKeyboardAndNamedInTheAccessibilityTree)
{
    showDetail();
    answerDetail(detail());
    split->activateWindow();
    // Tab walks the post's controls, the comments' and the composer's, in reading order.
    QWidget* first = content().actionsMenu();
    first->setFocus(Qt::TabFocusReason);
    QStringList reached;
    // Each step adds one name, so the walk ends after 30 at the latest, even if Tab goes round in
    // a circle. It also ends when the focus leaves the detail or reaches the send button.
    for (int step = 0; step < 40 && reached.size() < 30; ++step) {
        QWidget* focused = QApplication::focusWidget();
        if (!focused || !detailView->isAncestorOf(focused))
            break;
        // A control without a name is listed by its class, so it shows up in the message when a
        // check fails.
        reached << (focused->accessibleName().isEmpty() ? focused->metaObject()->className()
                                                        : focused->accessibleName());
        if (focused == content().composer()->sendButton())
            break;
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    // Gives the first place a name was reached, or -1. The post's reaction is checked to be at 0
    // or later, and each name after it must come later than the one before, so a missing name
    // fails as well.
    const auto index = [&](const QString& name) { return reached.indexOf(name); };
    EXPECT_EQ(reached.value(0), QStringLiteral("Ações da publicação"));
    EXPECT_GE(index(QStringLiteral("Curtir 12")), 0) << reached.join(u", ").toStdString();
    EXPECT_GT(index(QStringLiteral("Responder")), index(QStringLiteral("Curtir 12")));
    EXPECT_GT(index(QStringLiteral("Ações do comentário")), index(QStringLiteral("Responder")));
    EXPECT_GT(index(QStringLiteral("Escreva um comentário")),
              index(QStringLiteral("Ações do comentário")));

    // The tree is read apart from the Tab walk because it also holds what Tab does not stop at,
    // such as the title, the author and the disabled link.
    const QStringList names = KeyboardOrder::readNames(detailView);
    for (const QString& expected :
         {QStringLiteral("Um atalho de teclado para abrir o Fórum"), QStringLiteral("Otávio Dono"),
          QStringLiteral("Ações da publicação"), QStringLiteral("Curtir 12"),
          QStringLiteral("Útil 3"), QStringLiteral("Comentários"), QStringLiteral("Responder"),
          QStringLiteral("Ações do comentário"), QStringLiteral("Escreva um comentário"),
          QStringLiteral("Comentar"), QStringLiteral("https://orv.example/atalhos")})
        EXPECT_TRUE(names.contains(expected)) << expected.toStdString();

    // The reply sheet takes the focus, with its field named by its title.
    rowOf(root)->replyButton()->click();
    settle();
    ForumCommentEditorSheet* reply = detailView->replySheet();
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->windowTitle(), QStringLiteral("Responder a Mara Moderadora"));
    // The focus may be on the sheet itself or on anything inside it; what matters is that it has
    // left the page behind.
    EXPECT_TRUE(reply->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == reply);
    QTest::keyClicks(reply->bodyField(), QStringLiteral("Concordo"));
    // Return goes to the sheet rather than to its text field, so it sends the reply instead of
    // adding a line.
    QTest::keyClick(reply, Qt::Key_Return);
    const auto [postID, draft] = repository.argumentsOf<std::pair<QUuid, ForumCommentDraft>>(
        QStringLiteral("createComment"));
    EXPECT_EQ(postID, root.postID);
    // The parent's id is what makes the new comment a reply; the post's id, checked above, comes
    // from the same root comment.
    EXPECT_EQ(draft.parentCommentID, root.id);
    // The send has not been answered at this point, so Escape must close the sheet and clear the
    // screen's reply target with the call still open.
    QTest::keyClick(reply, Qt::Key_Escape);
    settle();
    EXPECT_EQ(detailView->replySheet(), nullptr);
    EXPECT_FALSE(detailScreen->replyingTo());
}

} // namespace
