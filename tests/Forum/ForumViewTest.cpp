#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppMenuButtons.h"
#include "DesignSystem/Fields/AppSearchField.h"
#include "Forum/Widgets/ForumCardButton.h"
#include "Forum/Widgets/ForumCommentEditorSheet.h"
#include "Forum/Widgets/ForumFeedNotices.h"
#include "Forum/Widgets/ForumFeedSkeleton.h"
#include "Forum/Widgets/ForumFilterBar.h"
#include "Forum/Widgets/ForumPostActionsMenu.h"
#include "Forum/Widgets/ForumPostCard.h"
#include "Forum/Widgets/ForumProblemLine.h"
#include "Forum/Widgets/ForumReactionButton.h"
#include "ForumViewFixture.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

using namespace ForumTesting;
using namespace std::chrono_literals;

namespace {

class ForumViewTest : public ForumViewFixture {};

TEST_F(ForumViewTest, TheCardsAreReachableByKeyboardAndNamedWithTheirLabels)
{
    show();
    ForumPost hers = post(QStringLiteral("Atalhos no feed"), ForumCategory::praise);
    hers.status = ForumPostStatus::locked;
    hers.counters.commentCount = 1;
    answerReload(signedIn(member), {hers, ownPost(QStringLiteral("Minha ideia"))});
    ASSERT_EQ(view->cards().size(), 2u);
    ForumPostCard& card = *view->cards().front();
    EXPECT_EQ(card.mainButton()->accessibleName(), QStringLiteral("Atalhos no feed"));
    EXPECT_EQ(card.mainButton()->accessibleDescription(),
              QStringLiteral("Elogio, Ana Souza, Comentários bloqueados"));
    EXPECT_EQ(card.mainButton()->whatsThis(), QStringLiteral("Abre os detalhes e comentários"));
    EXPECT_EQ(card.reactionButton(ForumReactionType::support)->accessibleName(),
              QStringLiteral("Curtir 0"));
    EXPECT_EQ(card.reactionButton(ForumReactionType::useful)->accessibleDescription(),
              QStringLiteral("Não selecionado"));
    EXPECT_EQ(card.actionsMenu()->accessibleName(), QStringLiteral("Ações da publicação"));
    bool namedCount = false;
    for (QLabel* label : card.findChildren<QLabel*>())
        namedCount |= label->accessibleName() == QStringLiteral("1 comentário");
    EXPECT_TRUE(namedCount);
    EXPECT_EQ(menuRows(*card.actionsMenu()),
              (QStringList{QStringLiteral("Denunciar"), QStringLiteral("Bloquear perfil")}));
    EXPECT_EQ(
        menuRows(*view->cards().back()->actionsMenu()),
        (QStringList{QStringLiteral("Editar publicação"), QStringLiteral("Excluir publicação")}));

    // Tab reaches the card, Return opens it.
    view->activateWindow();
    card.mainButton()->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(card.mainButton()->focusPolicy() & Qt::TabFocus);
    QTest::keyClick(card.mainButton(), Qt::Key_Return);
    EXPECT_EQ(screen.selectedPostID(), hers.id);
    QAccessibleInterface* reachable = QAccessible::queryAccessibleInterface(card.mainButton());
    ASSERT_NE(reachable, nullptr);
    EXPECT_EQ(reachable->role(), QAccessible::Button);

    // A menu row closes the menu, then asks for the confirmation.
    card.actionsMenu()->rebuild();
    card.actionsMenu()->menu()->actions().back()->trigger();
    settle();
    ASSERT_NE(view->confirmation(), nullptr);
    EXPECT_EQ(view->confirmation()->windowTitle(), QStringLiteral("Bloquear este perfil?"));
    EXPECT_NE(buttonTitled(*view->confirmation(), QStringLiteral("Bloquear Ana Souza")), nullptr);
    buttonTitled(*view->confirmation(), QStringLiteral("Cancelar"))->click();
    settle();
    EXPECT_FALSE(screen.authorPendingBlock());
}

TEST_F(ForumViewTest, TheEditWindowClosesAt43200SecondsOnTheTimersWithNoUserAction)
{
    const ForumPost mine = ownPost(QStringLiteral("Minha ideia"));
    clock.set(mine.createdAt.addSecs(43'199));
    show();
    answerReload(signedIn(member), {mine});
    ForumPostActionsMenu& menu = *view->cards().front()->actionsMenu();
    EXPECT_EQ(menuRows(menu).front(), QStringLiteral("Editar publicação"));
    clock.advance(1);
    timers.advance(1s);
    settle();
    EXPECT_EQ(menuRows(menu), (QStringList{QStringLiteral("Editar publicação (off)"),
                                           QStringLiteral("Excluir publicação")}));
    EXPECT_EQ(menu.menu()->actions().front()->toolTip(),
              QStringLiteral("Tempo para edição excedido"));
    // A screen reader hears the row, that it is off, and why.
    menu.menu()->popup(QPoint());
    settle();
    QAccessibleInterface* row = QAccessible::queryAccessibleInterface(menu.menu())->child(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->role(), QAccessible::MenuItem);
    EXPECT_EQ(row->text(QAccessible::Name), QStringLiteral("Editar publicação"));
    EXPECT_EQ(row->text(QAccessible::Description), QStringLiteral("Tempo para edição excedido"));
    EXPECT_EQ(row->text(QAccessible::Value), QStringLiteral("Desabilitado"));
    EXPECT_TRUE(row->state().disabled);
    EXPECT_EQ(row->parent()->object(), menu.menu());
    EXPECT_TRUE(row->rect().isValid());
    menu.menu()->close();
}

TEST_F(ForumViewTest, ThreeKeysTyped100msApartSendOneReload)
{
    show();
    answerReload(signedIn(member), {post(QStringLiteral("Ideia"))});
    QLineEdit* field = view->filterBar()->searchField()->lineEdit();
    for (const char key : {'c', 's', 'v'}) {
        QTest::keyClick(field, key);
        timers.advance(100ms);
        settle();
        EXPECT_TRUE(view->skeleton()->isVisible());
    }
    EXPECT_EQ(model.searchText(), QStringLiteral("csv"));
    EXPECT_EQ(repository.count(QStringLiteral("currentSession")), 1);
    timers.advance(150ms);
    EXPECT_EQ(repository.count(QStringLiteral("currentSession")), 2);
    timers.advance(1s);
    EXPECT_EQ(repository.count(QStringLiteral("currentSession")), 2);
    EXPECT_EQ(repository.count(QStringLiteral("fetchPosts")), 1);
}

TEST_F(ForumViewTest, TheCategoryMenuOffersBugOnlyToThoseWhoMayReadIt)
{
    show();
    answerReload(signedIn(member), {});
    const auto entries = [&] {
        QMenu* menu = view->filterBar()->categoryMenu()->menu();
        QStringList texts;
        for (QAction* action : menu->actions())
            texts << action->text() + (action->isChecked() ? QStringLiteral(" ✓") : QString());
        return texts;
    };
    EXPECT_EQ(entries(),
              (QStringList{QStringLiteral("Todas as categorias ✓"), QStringLiteral("Sugestão"),
                           QStringLiteral("Elogio"), QStringLiteral("Outro")}));
    EXPECT_EQ(view->filterBar()->categoryMenu()->accessibilityValue(), QStringLiteral("Todos"));
    model.reload();
    answerReload(signedIn(profile(ForumUserType::developer)), {});
    EXPECT_EQ(entries().value(1), QStringLiteral("Bug"));
    view->filterBar()->categoryMenu()->menu()->actions().value(1)->trigger();
    EXPECT_EQ(model.selectedCategory(), ForumCategory::bug);
    settle();
    EXPECT_EQ(view->filterBar()->categoryMenu()->accessibilityValue(), QStringLiteral("Bug"));
    EXPECT_EQ(view->filterBar()->sortMenu()->accessibilityValue(), QStringLiteral("Recentes"));
    // Narrow, the three controls stack; wide again, they share a row.
    ForumFilterBar bar;
    bar.resize(420, 120);
    bar.show();
    settle();
    EXPECT_TRUE(bar.isStacked());
    bar.resize(1024, 120);
    settle();
    EXPECT_FALSE(bar.isStacked());
}

TEST_F(ForumViewTest, TheComposerAnswersReturnOnlyWhenItMaySendAndKeepsItsTextOnFailure)
{
    show();
    answerReload(signedIn(member), {});
    buttonTitled(*view, QStringLiteral("Criar publicação"))->click();
    settle();
    ForumComposerView* composer = view->composer();
    ASSERT_NE(composer, nullptr);
    EXPECT_TRUE(composer->isVisible());
    EXPECT_EQ(composer->primaryButton()->text(), QStringLiteral("Publicar"));
    EXPECT_FALSE(composer->primaryButton()->isEnabled());
    QTest::keyClick(composer, Qt::Key_Return);
    EXPECT_EQ(repository.count(QStringLiteral("createPost")), 0);

    composer->titleField()->setText(QStringLiteral("Exportar em CSV"));
    composer->bodyField()->setPlainText(QStringLiteral("Exportar o histórico do dia em CSV."));
    composer->categoryPicker()->setCurrentIndex(0);
    EXPECT_EQ(composer->primaryButton()->text(), QStringLiteral("Enviar bug"));
    composer->titleField()->setFocus();
    QTest::keyClick(composer->titleField(), Qt::Key_Return);
    EXPECT_EQ(repository.count(QStringLiteral("createPost")), 1);
    EXPECT_FALSE(composer->primaryButton()->isEnabled()) << "one save at a time";
    const QUuid key =
        repository.argumentsOf<ForumPostDraft>(QStringLiteral("createPost")).idempotencyKey;
    repository.fail<ForumPostSubmission>(QStringLiteral("createPost"),
                                         ForumRepositoryError::Kind::rateLimited);
    settle();
    ASSERT_NE(view->composer(), nullptr);
    EXPECT_EQ(composer->problemLine()->text(),
              QStringLiteral("Não foi possível salvar. Revise o aviso exibido no Fórum."));
    composer->primaryButton()->click();
    EXPECT_EQ(repository.argumentsOf<ForumPostDraft>(QStringLiteral("createPost")).idempotencyKey,
              key);
    // Escape cancels at any time, also while saving.
    QTest::keyClick(composer, Qt::Key_Escape);
    settle();
    EXPECT_EQ(view->composer(), nullptr);
    EXPECT_FALSE(screen.isCreatingPost());
}

TEST_F(ForumViewTest, TheSheetsTakeTheFocusAndNameTheirControls)
{
    show();
    ForumSession waiting = signedIn(member);
    waiting.policy->requiresAcceptance = true;
    answerReload(waiting, {post(QStringLiteral("Ideia"))});
    ASSERT_TRUE(view->notices()->policyNotice()->isVisible());
    buttonTitled(*view, QStringLiteral("Revisar e aceitar"))->click();
    settle();
    ASSERT_NE(view->rulesSheet(), nullptr);
    EXPECT_TRUE(view->rulesSheet()->isModal() ||
                view->rulesSheet()->windowModality() == Qt::WindowModal);
    ASSERT_NE(view->rulesSheet()->acceptButton(), nullptr);
    QTest::keyClick(view->rulesSheet(), Qt::Key_Return);
    EXPECT_EQ(repository.count(QStringLiteral("acceptCurrentPolicies")), 1);
    EXPECT_FALSE(view->rulesSheet()->acceptButton()->isEnabled());
    repository.fail<ForumPolicyStatus>(QStringLiteral("acceptCurrentPolicies"),
                                       ForumRepositoryError::Kind::offline);
    settle();
    ASSERT_NE(view->rulesSheet(), nullptr) << "a failed acceptance keeps the sheet open";
    EXPECT_TRUE(view->rulesSheet()->acceptButton()->isEnabled());
    buttonTitled(*view->rulesSheet(), QStringLiteral("Fechar"))->click();
    settle();

    screen.requestReport(model.posts().front());
    settle();
    ForumReportSheet* report = view->reportSheet();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->reasonPicker()->accessibleName(), QStringLiteral("Motivo"));
    EXPECT_EQ(report->reasonPicker()->currentText(), QStringLiteral("Outro"));
    EXPECT_EQ(report->reasonPicker()->count(), 9);
    report->detailsField()->setPlainText(QString(801, u'a'));
    EXPECT_FALSE(report->sendButton()->isEnabled());
    report->reject();
    settle();

    ForumCommentEditorSheet editor(
        QStringLiteral("Responder"), QStringLiteral(" ok "),
        [](const QString&, const QUuid&) { return QtFuture::makeReadyFuture(false); });
    EXPECT_TRUE(editor.saveButton()->isEnabled());
    EXPECT_EQ(editor.bodyField()->accessibleName(), QStringLiteral("Responder"));
}

} // namespace
