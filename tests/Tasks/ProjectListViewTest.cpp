/*
 * Shows the projects page with one project and one open task, then uses it through real key
 * presses and mouse clicks. An action goes from a widget to the page model and on to the fake host
 * or the record, and the view must then redraw its names and descriptions. Tests run the event
 * loop after an action whose result appears on screen, before they read the widgets again.
 */
#include "Tasks/Widgets/Projects/ProjectListView.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Layout/AdaptiveGrid.h"
#include "DesignSystem/Layout/CatalogCreationCard.h"
#include "FakeProjectScreenHost.h"
#include "Model/Projects/ProjectStructurePolicy.h"
#include "Tasks/Projects/ProjectListPageModel.h"
#include "Tasks/Widgets/Projects/ProjectTileButton.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestTime.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The projects page drawn for real, offscreen, over a real store.
class ProjectListViewTest : public ::testing::Test {
protected:
    // The view is built with the other members, before the project exists. The page therefore has
    // to receive its inputs and the view be refreshed here, or no tile would be there to test.
    ProjectListViewTest()
    {
        casa = records.project(QStringLiteral("Casa"));
        records.task(QStringLiteral("pintar"), casa);
        page.setInputs(ProjectStructurePolicy::orderedProjects(store.context().fetch<Project>()),
                       store.context().fetch<IssueTask>());
        view.refresh();
        view.resize(900, 600);
        view.show();
        QApplication::setActiveWindow(&view);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&view));
    }
    // Finds the tile by the project's stable ID. The cast is unchecked and passes a null cell
    // through as null, which is why the first test asserts the result before using it.
    ProjectTileButton* tile()
    {
        return static_cast<ProjectTileButton*>(view.grid()->cell(casa->stableID()));
    }

    // Each member below is built from one above it, ending with the view on the page, so the view
    // is also the first to be destroyed.
    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, TestSupport::utc(2026, 3, 10, 12)};
    FakeProjectScreenHost host{store.context()};
    ProjectListPageModel page{host};
    Project* casa = nullptr;
    ProjectListView view{page};
};

TEST_F(ProjectListViewTest, TilesAndTheirPinAreNamedAndReachedByTheKeyboard)
{
    ASSERT_NE(tile(), nullptr);
    EXPECT_EQ(tile()->accessibleName(), "Casa");
    EXPECT_EQ(tile()->accessibleDescription(), "1 tarefa aberta");
    EXPECT_EQ(tile()->pinButton()->accessibleName(), "Fixar Casa na barra lateral");
    EXPECT_EQ(tile()->pinButton()->accessibleDescription(), "Não fixado");
    EXPECT_EQ(view.creationCard()->accessibleName(), "+ Novo Projeto");
    EXPECT_EQ(view.creationCard()->accessibleDescription(),
              "Abre a barra lateral de criação de projeto");
    // The casts give the three different widget types one common type, without which the braced
    // list has no element type to deduce.
    for (QWidget* control :
         {static_cast<QWidget*>(tile()), static_cast<QWidget*>(tile()->pinButton()),
          static_cast<QWidget*>(view.creationCard())})
        EXPECT_NE(control->focusPolicy() & Qt::TabFocus, 0)
            << control->accessibleName().toStdString();

    tile()->setFocus();
    // Space on the focused tile has to select the project just as a click does, so the page can be
    // used without a mouse.
    QTest::keyClick(tile(), Qt::Key_Space);
    EXPECT_EQ(host.selected, casa);
    QTest::mouseClick(tile()->pinButton(), Qt::LeftButton);
    // Lets the view answer the pin change before the button's new name is read below.
    QCoreApplication::processEvents();
    EXPECT_TRUE(casa->isPinned());
    EXPECT_EQ(tile()->pinButton()->accessibleName(), "Desafixar Casa da barra lateral");
    EXPECT_EQ(tile()->pinButton()->accessibleDescription(), "Fixado");
    QTest::mouseClick(view.creationCard(), Qt::LeftButton);
    EXPECT_EQ(host.creationsBegun, 1);
}

TEST_F(ProjectListViewTest, TheDeletionConfirmationDeletesOnlyOnItsDestructiveButton)
{
    // Cancelling comes first because the host's list grows across rounds: 0 deletions, then 1.
    for (const auto& [button, deletions] : {std::pair{QStringLiteral("Cancelar"), 0},
                                            std::pair{QStringLiteral("Excluir projeto"), 1}}) {
        SCOPED_TRACE(button.toStdString());
        page.requestDeletion(casa);
        QCoreApplication::processEvents();
        QMessageBox* dialog = view.deletionConfirmation();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->text(), "Excluir projeto?");
        EXPECT_EQ(dialog->informativeText(),
                  "O projeto “Casa” será excluído. Esta ação não pode ser desfeita.");
        // If no button carried the expected label, nothing would be clicked, and the pending
        // project checked below would still be set.
        for (QAbstractButton* choice : dialog->buttons())
            if (choice->text() == button)
                choice->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(host.deletedProjects.size(), deletions);
        EXPECT_EQ(page.projectPendingDeletion(), nullptr);
    }
}

} // namespace
