/*
 * Builds a project "Site" with one subproject and one task in a test store, shows the project
 * detail over them, and drives it as a user would: by moving focus, typing, and pressing dialog
 * buttons. The fixture saves the records, hands them to the page model, and only then builds and
 * activates the view, because the focus tests need an active window. Edits travel from a field
 * through the page model to the store, so the tests compare the record, the field and the fake
 * host. The page does not fetch for itself here: after a change in the store, a test must call
 * setInputs() and then refresh() on the view.
 */
#include "Tasks/Widgets/Projects/ProjectDetailView.h"
#include "FakeProjectScreenHost.h"
#include "KeyboardOrder.h"
#include "Model/Projects/ProjectStructurePolicy.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Tasks/Projects/ProjectDetailPageModel.h"
#include "Tasks/Projects/SubprojectEditorModel.h"
#include "Tasks/Widgets/Projects/GrowingTextEdit.h"
#include "Tasks/Widgets/Projects/SubprojectEditorCard.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestTime.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The project detail drawn for real, offscreen, over a real store.
class ProjectDetailViewTest : public ::testing::Test {
protected:
    // The order matters: the records exist and are saved before the page is made for *site, and
    // the page has its inputs before the view is made from it.
    ProjectDetailViewTest()
    {
        store.context().setClock(clock);
        site = records.project(QStringLiteral("Site"));
        blog = records.project(QStringLiteral("Blog"), site);
        task = records.task(QStringLiteral("Publicar"), site);
        EXPECT_TRUE(store.context().save().ok());
        page = std::make_unique<ProjectDetailPageModel>(host, *site);
        Store::ModelContext& context = store.context();
        // The page gets lists fetched at this moment. A record added later reaches it only through
        // another setInputs().
        page->setInputs({ProjectStructurePolicy::orderedProjects(context.fetch<Project>()),
                         context.fetch<IssueTask>(), context.fetch<ProjectRepository>()});
        view = std::make_unique<ProjectDetailView>(*page);
        view->resize(420, 900);
        view->show();
        // Qt sends focus-in and focus-out events only within the active window. Without this wait,
        // the tests that commit by leaving a field could run with no such event.
        QApplication::setActiveWindow(view.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(view.get()));
    }

    // Moves the focus as a click would and then runs pending events, so that whatever the field
    // being left has queued is done before the caller checks.
    void focus(QWidget* widget)
    {
        widget->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
    }
    // Looks the card up at each call instead of keeping a pointer, so a test does not depend on
    // the same card widget surviving a commit.
    QLineEdit* cardName() { return view->card(blog)->nameField(); }
    // Finds a button by its visible text and gives nullptr when none matches. It dereferences
    // confirmation() unchecked, so a caller first asserts that a dialog is open.
    QAbstractButton* dialogButton(const QString& text)
    {
        for (QAbstractButton* button : view->confirmation()->buttons())
            if (button->text() == text)
                return button;
        return nullptr;
    }

    // The clock stands at 11 March while the records are stamped 10 March, so a stamp taken from
    // the clock differs from the one a record began with. The members below are built in the order
    // declared and destroyed in reverse, which makes the view go before the page it was built on.
    Platform::ManualClock clock{TestSupport::utc(2026, 3, 11, 8)};
    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, TestSupport::utc(2026, 3, 10, 12)};
    FakeProjectScreenHost host{store.context()};
    Project* site = nullptr;
    Project* blog = nullptr;
    IssueTask* task = nullptr;
    std::unique_ptr<ProjectDetailPageModel> page;
    std::unique_ptr<ProjectDetailView> view;
};

TEST_F(ProjectDetailViewTest, EnteringOrLeavingAnUneditedNameCommitsNothing)
{
    // Taken before the first focus change: a commit that wrote back the same name would leave the
    // name equal but could still move this stamp.
    const QDateTime before = site->updatedAt();
    focus(view->nameField());
    focus(view->detailField());
    focus(cardName());
    focus(view->detailField());
    EXPECT_EQ(site->name(), "Site");
    EXPECT_EQ(blog->name(), "Blog");
    EXPECT_EQ(site->updatedAt(), before);
    EXPECT_EQ(host.gate.saves, 0);
}

TEST_F(ProjectDetailViewTest, LeavingTheNameFieldCommitsItAsReturnDoes)
{
    // Both rounds share one project, so the second starts from "Portal". The two names must
    // differ, or the second commit could do nothing and still pass.
    for (const bool byReturn : {true, false}) {
        SCOPED_TRACE(byReturn ? "Return" : "focus moved on");
        const QString typed = byReturn ? QStringLiteral("Portal") : QStringLiteral("Vitrine");
        focus(view->nameField());
        view->nameField()->selectAll();
        // The two leading spaces are there to be trimmed: "  Portal" is typed, and both the record
        // and the field must end up with "Portal".
        QTest::keyClicks(view->nameField(), QStringLiteral("  ") + typed);
        if (byReturn)
            QTest::keyClick(view->nameField(), Qt::Key_Return);
        else
            focus(view->detailField());
        EXPECT_EQ(site->name(), typed);
        EXPECT_EQ(view->nameField()->text(), typed) << "the stored, trimmed name";
        // No pending changes means that the commit also saved, not just set the name on the
        // record.
        EXPECT_FALSE(store.context().hasChanges());
    }
    EXPECT_EQ(blog->name(), "Blog");
}

TEST_F(ProjectDetailViewTest, LeavingACardsNameCommitsThatSubprojectOnly)
{
    focus(cardName());
    cardName()->selectAll();
    QTest::keyClicks(cardName(), QStringLiteral("Diario"));
    // The focus goes to the other name field on purpose: the card's text must land in the
    // subproject and must not leak into the parent's name.
    focus(view->nameField());
    EXPECT_EQ(blog->name(), "Diario");
    EXPECT_EQ(site->name(), "Site");
    EXPECT_EQ(view->nameField()->text(), "Site");
}

TEST_F(ProjectDetailViewTest, ARefusedNameStaysTypedWithItsMessageUnderTheField)
{
    focus(view->nameField());
    view->nameField()->selectAll();
    // With the whole text selected, one Backspace empties the field, and Return then tries to
    // commit the empty name.
    QTest::keyClick(view->nameField(), Qt::Key_Backspace);
    QTest::keyClick(view->nameField(), Qt::Key_Return);
    EXPECT_EQ(site->name(), "Site");
    EXPECT_EQ(view->nameField()->text(), "");
    EXPECT_EQ(page->projectNameMessage(), ProjectDetailPageModel::emptyNameMessage);
}

TEST_F(ProjectDetailViewTest, TheTaskDeletionConfirmationHandsTheTaskToTheWindowOnlyOnExcluir)
{
    struct Case {
        QString button;
        int deletions;
    };
    // The host keeps its list between rounds, so the expected number is a running total: 0 after
    // cancelling, then 1. With the order reversed, the cancelled round would already find one
    // deletion.
    for (const Case& c : {Case{"Cancelar", 0}, Case{"Excluir", 1}}) {
        SCOPED_TRACE(c.button.toStdString());
        page->requestTaskDeletion(task);
        QCoreApplication::processEvents();
        ASSERT_NE(view->confirmation(), nullptr);
        EXPECT_EQ(view->confirmation()->text(), "Excluir tarefa?");
        EXPECT_EQ(view->confirmation()->informativeText(), "Publicar");
        // Guards the click on the next line, since dialogButton() returns nullptr if the label is
        // not there.
        ASSERT_NE(dialogButton(c.button), nullptr);
        dialogButton(c.button)->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(host.deletedTasks.size(), c.deletions);
        // Either answer must clear the pending task; otherwise the second round would begin with a
        // request still open.
        EXPECT_EQ(page->taskPendingDeletion(), nullptr);
    }
    EXPECT_EQ(host.deletedTasks, QList<IssueTask*>{task});
}

// A subproject created from the detail gets its card at once: Tab and a screen reader meet the
// card's fields as soon as the creation returns, as they would a turn later.
TEST_F(ProjectDetailViewTest, ASubprojectCreatedOnScreenHasItsCardsFieldsReachableAtOnce)
{
    page->beginSubprojectCreation();
    page->setNewSubprojectName(QStringLiteral("Loja"));
    page->createSubproject();
    // As the screen answers the store's change: the page reads the store again, the view redraws.
    Store::ModelContext& context = store.context();
    page->setInputs({ProjectStructurePolicy::orderedProjects(context.fetch<Project>()),
                     context.fetch<IssueTask>(), context.fetch<ProjectRepository>()});
    view->refresh();
    SubprojectEditorCard* card = nullptr;
    // The new subproject is found again by its name among the page's refreshed list, which also
    // proves that setInputs() brought it in.
    for (Project* subproject : page->directSubprojects())
        if (subproject->name() == QStringLiteral("Loja"))
            card = view->card(subproject);
    ASSERT_NE(card, nullptr);
    // Read before the event loop runs. If the card's fields became reachable only through a queued
    // event, this list would differ from the one taken after processEvents().
    const QStringList atOnce = KeyboardOrder::readingOrder(card);
    QCoreApplication::processEvents();
    const QStringList settled = KeyboardOrder::readingOrder(card);
    // Without this check, two empty lists would compare equal below and the test would prove
    // nothing.
    EXPECT_TRUE(settled.contains(QStringLiteral("Nome do subprojeto")))
        << KeyboardOrder::lines(settled);
    EXPECT_EQ(KeyboardOrder::lines(atOnce), KeyboardOrder::lines(settled));
}

TEST_F(ProjectDetailViewTest, TheFieldsAreNamedForAssistiveTechnologies)
{
    EXPECT_EQ(view->nameField()->accessibleName(), "Nome");
    EXPECT_EQ(view->detailField()->accessibleName(), "Descrição");
    EXPECT_EQ(cardName()->accessibleName(), "Nome do subprojeto");
    EXPECT_EQ(view->card(blog)->repositoryField()->accessibleName(),
              "Adicionar URL de repositório");
    QStringList buttons;
    // The search goes through all descendants of the view, so the buttons inside the subproject's
    // card are collected as well.
    for (const QAbstractButton* button : view->findChildren<QAbstractButton*>())
        buttons << button->accessibleName();
    // "Excluir Publicar" carries the task's title, which sets it apart from the other delete
    // buttons for a screen reader.
    for (const char* name : {"Adicionar subprojeto", "Adicionar repositório", "Excluir subprojeto",
                             "Transferir subprojeto", "Excluir Publicar", "Cor Azul"})
        EXPECT_TRUE(buttons.contains(QString::fromUtf8(name))) << name;
}

} // namespace
