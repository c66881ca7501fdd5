/*
 * Drives the project list, detail and creation form inside a shown main window. One test seeds the
 * sample data, adds repositories and subprojects to the first listed project through its page
 * model, then renders four views at two widths in both colour schemes. The other starts from an
 * empty store and creates a project with mouse clicks and key strokes. Navigation goes through the
 * window state or the list's page model, and the event loop must run before the resulting views
 * are read from the screen provider.
 */
#include "ActivityScreens/Demo/DemoDataSeeding.h"
#include "App/MainWindow/MainWindowState.h"
#include "App/Navigation/AppNavigator.h"
#include "App/Services/AppRuntimeServices.h"
#include "App/Services/QuickCaptureHotkey.h"
#include "App/Widgets/MainWindow.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Layout/AdaptiveGrid.h"
#include "DesignSystem/Layout/CatalogCreationCard.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "FakeMeetingSubmission.h"
#include "Integrations/Services/ConnectedServices.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/LanguageModel/UnavailableLanguageModel.h"
#include "Platform/Notifications/RecordingNotificationCenter.h"
#include "Tasks/Projects/ProjectCreationFormModel.h"
#include "Tasks/Projects/ProjectDetailPageModel.h"
#include "Tasks/Projects/ProjectListPageModel.h"
#include "Tasks/TasksPages.h"
#include "Tasks/Widgets/Projects/ProjectCreationView.h"
#include "Tasks/Widgets/Projects/ProjectDetailView.h"
#include "Tasks/Widgets/Projects/ProjectListView.h"
#include "Tasks/Widgets/Projects/ProjectScreenProvider.h"
#include "Tasks/Widgets/Projects/ProjectTileButton.h"
#include "TestStore.h"
#include "WindowTest.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The projects screens hosted in a real main window on the sample workspace.
class ProjectScreensWindowTest : public TestSupport::WindowTest {
protected:
    // The window is shown before the test body runs, so the sample data seeded later reaches a
    // window that is already open.
    ProjectScreensWindowTest() { window = shownWindow({1280, 860}); }

    // Renders the window at the given width and a fixed height of 860. The scheme goes into the
    // file name alone, so the caller must have set the matching palette first; "list" at 1024
    // gives a name starting with project-screens-list-1024-.
    void save(const QString& name, int width, DesignSystem::ColorScheme scheme)
    {
        window->resize(width, 860);
        // Each level of the layout settles on its own turn of the event loop.
        for (int turn = 0; turn < 8; ++turn)
            QCoreApplication::processEvents();
        saveRender(*window, QStringLiteral("project-screens-%1-%2-%3.png")
                                .arg(name, QString::number(width), schemeName(scheme)));
    }

    // Compares names exactly, case and spaces included, so finding "Casa" after "  Casa  " was
    // typed also shows that the name was trimmed. Returns null when no project matches.
    Project* projectNamed(const QString& name)
    {
        for (Project* project : store.context().fetch<Project>())
            if (project->name() == name)
                return project;
        return nullptr;
    }
};

TEST_F(ProjectScreensWindowTest, TheSampleWorkspaceDrawsTheProjectsAndAProjectWithItsStructure)
{
    ASSERT_EQ(DemoDataSeeding(store.context()).seedDemoData().saveErrorMessage, std::nullopt);
    MainWindowState& state = window->state();
    ProjectScreenProvider& screens = *window->projectScreens();
    state.navigateFromSidebar(TaskFilter(TasksPages::projectsOverview));
    QCoreApplication::processEvents();
    ProjectListView* list = screens.listView();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->page().tiles().size(), 3);

    // A project with two subprojects and repositories, built through its detail.
    Project* shown = list->page().tiles().first().project;
    // Selecting through the list's page model opens the detail, which is read from the provider
    // after the event loop has run. The project pointer is kept because the render loop selects
    // the same project again.
    list->page().select(shown);
    QCoreApplication::processEvents();
    ProjectDetailView* detail = screens.projectDetail();
    ASSERT_NE(detail, nullptr);
    ProjectDetailPageModel& page = detail->page();
    // One address is in the HTTPS form and the other in the SSH form, so adding a repository has
    // to accept both.
    for (const QString& url : {QStringLiteral("https://github.com/orv/velmo-desktop.git"),
                               QStringLiteral("git@github.com:orv/velmo-tracker.git")}) {
        page.setNewRepositoryURL(url);
        page.addRepository();
        QCoreApplication::processEvents();
    }
    for (const auto& [name, color] :
         {std::pair{QStringLiteral("Rastreador"), QStringLiteral("green")},
          std::pair{QStringLiteral("Painel de métricas"), QStringLiteral("purple")}}) {
        page.beginSubprojectCreation();
        page.setNewSubprojectName(name);
        page.setNewSubprojectColor(color);
        // The repository name comes from the first four letters in lower case: "Rastreador" gives
        // rast.git and "Painel de métricas" gives pain.git, so the two subprojects get different
        // addresses.
        page.setNewSubprojectRepositoryURL(QStringLiteral("https://github.com/orv/") +
                                           name.left(4).toLower() + QStringLiteral(".git"));
        page.createSubproject();
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(page.directSubprojects().size(), 2);
    EXPECT_EQ(page.structureMessage(), std::nullopt);
    // A lower bound, since the two repositories added above must be there whatever the project
    // already had.
    EXPECT_GE(page.ownedRepositories().size(), 2);
    EXPECT_FALSE(store.context().hasChanges()) << "each structural change saved at once";
    // The list has to count the new subprojects although they were created through the detail's
    // page, and the project must still be its first tile.
    EXPECT_EQ(list->page().tiles().first().childCount, 2);

    for (const auto scheme : {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark}) {
        SCOPED_TRACE(scheme == DesignSystem::ColorScheme::dark ? "dark" : "light");
        window->setPalette(DesignSystem::appPalette(scheme));
        for (const int width : {1024, 1920}) {
            // The previous round ends on the creation form, so the selection is cleared and the
            // overview opened again before the list is rendered.
            state.clearDetailSelection();
            state.navigateFromSidebar(TaskFilter(TasksPages::projectsOverview));
            save(QStringLiteral("list"), width, scheme);
            list->page().select(shown);
            save(QStringLiteral("detail"), width, scheme);
            // The scroll range depends on the layout at this width, which the save just above has
            // settled; read before it, the maximum could belong to another size. The detail is
            // asked for again here instead of relying on the pointer taken before the navigation.
            QScrollBar* bar =
                screens.projectDetail()->findChild<QScrollArea*>()->verticalScrollBar();
            bar->setValue(bar->maximum());
            save(QStringLiteral("detail-end"), width, scheme);
            list->page().beginCreation();
            save(QStringLiteral("creation"), width, scheme);
        }
    }
}

TEST_F(ProjectScreensWindowTest, TheCreationCardOpensTheFormAndSavingShowsTheNewProject)
{
    MainWindowState& state = window->state();
    ProjectScreenProvider& screens = *window->projectScreens();
    state.navigateFromSidebar(TaskFilter(TasksPages::projectsOverview));
    QCoreApplication::processEvents();
    ASSERT_NE(screens.listView(), nullptr);
    // Nothing was seeded, so the list has no tiles, yet the creation card must be there to click.
    EXPECT_TRUE(screens.listView()->page().tiles().isEmpty());
    QTest::mouseClick(screens.listView()->creationCard(), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(state.isCreatingProject());
    ProjectCreationView* form = screens.creationForm();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->nameField()->hasFocus()) << "typing starts in the name";
    EXPECT_FALSE(form->saveButton()->isEnabled());
    QTest::keyClicks(form->nameField(), QStringLiteral("  Casa  "));
    EXPECT_TRUE(form->saveButton()->isEnabled());
    // The spaces around the address must not matter: the repository is expected to be called
    // "app", the last part of the path without its .git ending.
    QTest::keyClicks(form->repositoryField(), QStringLiteral(" https://e.com/casa/app.git "));
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    QCoreApplication::processEvents();

    Project* made = projectNamed(QStringLiteral("Casa"));
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(state.isCreatingProject());
    // Saving must close the form, select the new project and set the filter to "project:" followed
    // by its stable ID, so that selection and filter agree.
    EXPECT_EQ(state.selectedProject(), made);
    ASSERT_TRUE(state.selectedFilter().has_value());
    EXPECT_EQ(state.selectedFilter()->id(), QStringLiteral("project:") + made->stableID());
    ASSERT_EQ(made->repositories().size(), 1);
    EXPECT_EQ(made->repositories()[0]->name(), "app");
    EXPECT_NE(screens.projectDetail(), nullptr) << "the detail shows the new project";

    // Reopened, the form starts empty and blue.
    state.navigateFromSidebar(TaskFilter(TasksPages::projectsOverview));
    screens.listView()->page().beginCreation();
    QCoreApplication::processEvents();
    // The form is fetched from the provider again, so the checks apply to whatever form is on show
    // now and not to the one filled in earlier.
    ASSERT_NE(screens.creationForm(), nullptr);
    EXPECT_EQ(screens.creationForm()->nameField()->text(), "");
    EXPECT_EQ(screens.creationForm()->form().draft().colorName, "blue");
}

} // namespace
