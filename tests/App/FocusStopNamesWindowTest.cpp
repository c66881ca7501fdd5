// Every place the keyboard stops at in the window on the sample workspace has a name a screen
// reader speaks: on every destination, with a task's detail open, on each entry of the settings
// page, in the toolbar's popovers and sheets, and in the sheets and popovers a page's buttons
// open.
#include "ActivityScreens/ActivityAppDetailModel.h"
#include "ActivityScreens/ActivityPages.h"
#include "ActivityScreens/ActivityTimelinePageModel.h"
#include "ActivityScreens/AttributionRulesPageModel.h"
#include "ActivityScreens/Demo/DemoDataSeeding.h"
#include "ActivityScreens/RuleDetailModel.h"
#include "ActivityScreens/Widgets/ActivityAppDetailView.h"
#include "ActivityScreens/Widgets/ActivityScreenProvider.h"
#include "ActivityScreens/Widgets/ActivityTimelineView.h"
#include "ActivityScreens/Widgets/AttributionRulesView.h"
#include "ActivityScreens/Widgets/RuleDetailView.h"
#include "App/MainWindow/MainWindowState.h"
#include "App/MainWindow/SidebarItems.h"
#include "App/Widgets/MainWindowSidebar.h"
#include "App/Widgets/MainWindowToolbar.h"
#include "App/Widgets/NewItemPopover.h"
#include "DesignSystem/Controls/AccessiblePopovers.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Projects/Project.h"
#include "Model/Tasks/IssueTask.h"
#include "Routines/RoutinesPages.h"
#include "Settings/SettingsPageModel.h"
#include "Settings/SettingsSection.h"
#include "Settings/Widgets/Account/AccountSignInView.h"
#include "Settings/Widgets/ImprovementReview/VelmoFeedbackConsentSheet.h"
#include "Settings/Widgets/ImprovementReview/VelmoFeedbackReviewSettingsSection.h"
#include "Settings/Widgets/SettingsScreenProvider.h"
#include "Settings/Widgets/SettingsSidebarRow.h"
#include "Settings/Widgets/SettingsView.h"
#include "Tasks/List/TaskListScreenModel.h"
#include "Tasks/Projects/ProjectDetailPageModel.h"
#include "Tasks/Projects/ProjectListPageModel.h"
#include "Tasks/TasksPages.h"
#include "Tasks/Upcoming/UpcomingCalendarMode.h"
#include "Tasks/Widgets/Projects/ProjectDetailView.h"
#include "Tasks/Widgets/Projects/ProjectListView.h"
#include "Tasks/Widgets/Projects/ProjectScreenProvider.h"
#include "Tasks/Widgets/Tags/PaletteColorPicker.h"
#include "Tasks/Widgets/Tags/TagColorPopover.h"
#include "Tasks/Widgets/Tags/TagDetailView.h"
#include "Tasks/Widgets/Tags/TagTile.h"
#include "UnnamedFocusStops.h"
#include "WindowTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A place of the window: how to open it, and the window Tab then walks.
struct Place {
    // Traced while the place is open, so a fault reports which place it belongs to.
    QString name;
    // Opens the place in a new window and returns the widget whose focus stops are walked, or null
    // when the place cannot be reached. The test reports null as a failure, so an opener should
    // return it rather than fall back to a page that lacks the expected part.
    std::function<QWidget*(MainWindow&, const DemoSeedingOutcome&)> open;
};

// Navigates as a click in the sidebar would and runs pending events, so callers can look for the
// page's widgets right away. The result is the main window itself, because the whole of it is
// walked.
QWidget* destination(MainWindow& window, const TaskFilter& filter)
{
    window.state().navigateFromSidebar(filter);
    QCoreApplication::processEvents();
    return &window;
}

// The view mode goes into the stored settings before navigating, so the page opens in it. The task
// is selected after navigating, so that changing page cannot clear it. A null detail leaves
// nothing selected.
QWidget* todayAs(MainWindow& window, const char* mode, IssueTask* detail)
{
    Platform::UserDefaults::standard().setString(TaskListScreenModel::viewModeKey,
                                                 QString::fromLatin1(mode));
    destination(window, TaskFilter(TaskFilter::Kind::today));
    window.state().setSelectedTask(detail);
    QCoreApplication::processEvents();
    return &window;
}

// An activity page with what `select` picks on it shown in the detail column.
QWidget*
activityDetail(MainWindow& window, const TaskFilter& page,
               const std::function<void(ActivityScreenProvider&, MainWindowState&)>& select)
{
    // The page must be open before `select` runs, because the callbacks reach into the page's
    // model. The events afterwards give the detail column time to fill. Without a shown detail the
    // result is null, so the place fails instead of passing on the page alone.
    destination(window, page);
    select(*window.activityScreens(), window.state());
    QCoreApplication::processEvents();
    return window.activityScreens()->shownDetail() ? &window : nullptr;
}

// The detail of the first project on the projects page.
ProjectDetailView* projectDetail(MainWindow& window)
{
    // Returns null if the page has no list or no tiles. The selection goes through the page's
    // model, and the detail is read only after the events it causes have run.
    destination(window, TaskFilter(TasksPages::projectsOverview));
    ProjectListView* list = window.projectScreens()->listView();
    if (!list || list->page().tiles().isEmpty())
        return nullptr;
    list->page().select(list->page().tiles().first().project);
    QCoreApplication::processEvents();
    return window.projectScreens()->projectDetail();
}

// The editor of the first tag on the tags page, opened by a click on its tile.
TagDetailView* tagEditor(MainWindow& window)
{
    destination(window, TaskFilter(TasksPages::tagsOverview));
    const QList<TagTile*> tiles = window.findChildren<TagTile*>();
    if (tiles.isEmpty())
        return nullptr;
    QTest::mouseClick(tiles.first(), Qt::LeftButton);
    QCoreApplication::processEvents();
    // Editors that are not visible may be among the window's children, so only a visible one
    // counts as opened by the click.
    for (TagDetailView* editor : window.findChildren<TagDetailView*>())
        if (editor->isVisible())
            return editor;
    return nullptr;
}

QWidget* settingsEntry(MainWindow& window, SettingsSection section)
{
    // Clicks the section's row in the page's own sidebar, so the row has to work with the mouse
    // for the place to open. Null means the settings page has no view.
    destination(window, TaskFilter(TaskFilter::Kind::settings));
    SettingsView* view = window.settingsScreens()->view();
    if (!view)
        return nullptr;
    QTest::mouseClick(view->sidebarRow(section), Qt::LeftButton);
    QCoreApplication::processEvents();
    return &window;
}

// Turns a popover's or sheet's content into the top-level window that holds it, since that is
// where Tab moves. Events run first so the window has been shown. Null passes through, which lets
// callers chain without a check of their own.
QWidget* windowOf(QWidget* shown)
{
    QCoreApplication::processEvents();
    return shown ? shown->window() : nullptr;
}

// Finds the sign-in sheet by its type among the application's top-level windows. A hidden one is
// ignored.
QWidget* shownSheet()
{
    QCoreApplication::processEvents();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (dynamic_cast<AccountSignInView*>(top) && top->isVisible())
            return top;
    return nullptr;
}

// The window a press of the visible button titled `title` under `page` opened (a sheet, a
// popover or a popup), or `page`'s own, which shows what the press opened in place; null when
// there is no such button.
QWidget* openedBy(QWidget* page, const QString& title)
{
    // A button matches by its text or by its accessible name, so icon buttons are found too.
    // Hidden and disabled ones are skipped, and if several match, the last one is pressed.
    QAbstractButton* pressed = nullptr;
    for (QAbstractButton* button : page->findChildren<QAbstractButton*>())
        if ((button->text() == title || button->accessibleName() == title) &&
            button->isVisibleTo(page) && button->isEnabled())
            pressed = button;
    if (!pressed)
        return nullptr;
    // Taken before the click so that a window created by it can be told apart from those that
    // already existed.
    const QWidgetList before = QApplication::topLevelWidgets();
    QTest::mouseClick(pressed, Qt::LeftButton);
    // The second round picks up work that the first one posted.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (!before.contains(top) && top->isVisible())
            return top;
    // Reached when the press created no new top-level window. It may have shown one that already
    // existed, which is then the active window and not the page's own.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != page->window() && top->isVisible() && top->isActiveWindow())
            return top;
    return page->window();
}

// The sheet or popover that the button titled `title` opens from a destination.
Place sheetOf(const TaskFilter& page, const QString& title)
{
    // The title becomes part of the place's name, so several buttons of one page stay distinct in
    // the output. Both values are captured by copy because the opener runs long after this call
    // has returned.
    return {page.title() + QStringLiteral(": ") + title,
            [page, title](MainWindow& window, const DemoSeedingOutcome&) {
                return openedBy(destination(window, page), title);
            }};
}

// The sheet that the button titled `title` opens from an entry of the settings page.
Place sheetOf(SettingsSection section, const QString& title)
{
    return {SettingsSections::title(section) + QStringLiteral(": ") + title,
            [section, title](MainWindow& window, const DemoSeedingOutcome&) {
                QWidget* entry = settingsEntry(window, section);
                // A missing settings entry ends here, because openedBy() searches below the widget
                // it is given and needs one.
                return entry ? openedBy(entry, title) : nullptr;
            }};
}

// The sidebar's rows, as a window's areas placed them, and every other place.
QList<Place> places(const QList<SidebarItem>& sidebar)
{
    // Builds only descriptions. No page is opened until the test calls an opener, so the window
    // that supplied the sidebar may be gone by then.
    QList<Place> all;
    for (const SidebarItem& item : sidebar)
        if (item.filter)
            all.push_back({item.filter->title(),
                           [filter = *item.filter](MainWindow& window, const DemoSeedingOutcome&) {
                               // The filter was copied into the closure, since the sidebar list is
                               // a temporary in the caller and does not outlive the call.
                               return destination(window, filter);
                           }});
    for (const TaskFilter& page :
         {TaskFilter(TaskFilter::Kind::settings), TaskFilter(TasksPages::tagsOverview)})
        all.push_back({page.title(), [page](MainWindow& window, const DemoSeedingOutcome&) {
                           return destination(window, page);
                       }});
    // The closure keeps just the pointer, which is fine for string literals as they live as long
    // as the program. An entry is named like "Hoje (list) com o detalhe".
    for (const char* mode : {"list", "timeline", "board"})
        all.push_back({QStringLiteral("Hoje (%1) com o detalhe").arg(QLatin1String(mode)),
                       [mode](MainWindow& window, const DemoSeedingOutcome& seeded) {
                           // The seeded selection is an optional pointer. An empty optional
                           // becomes null, so both ways of having no task look the same to
                           // todayAs().
                           return todayAs(window, mode, seeded.selectedTask.value_or(nullptr));
                       }});
    for (const UpcomingCalendarMode mode : UpcomingCalendarModes::all())
        all.push_back({QStringLiteral("Próximas (%1)").arg(UpcomingCalendarModes::rawValue(mode)),
                       [mode](MainWindow& window, const DemoSeedingOutcome&) {
                           // Stored before navigating, like the mode of the today page, so the
                           // calendar opens in it.
                           Platform::UserDefaults::standard().setString(
                               UpcomingCalendarModes::defaultsKey,
                               UpcomingCalendarModes::rawValue(mode));
                           return destination(window, TaskFilter(TaskFilter::Kind::upcoming));
                       }});
    // Takes the sections from the settings themselves, so a newly added section is walked without
    // a change here.
    for (const SettingsSection section : SettingsSections::all())
        all.push_back({QStringLiteral("Configurações: ") + SettingsSections::title(section),
                       [section](MainWindow& window, const DemoSeedingOutcome&) {
                           return settingsEntry(window, section);
                       }});
    // The places below need more than a filter. Each opener starts from a new window and must do
    // all its own steps, without counting on an earlier entry having run.
    all.append({
        {QStringLiteral("Novo item"),
         [](MainWindow& window, const DemoSeedingOutcome&) {
             window.quickCaptureAction()->trigger();
             return windowOf(window.newItemPopover());
         }},
        {QStringLiteral("Etiquetas"),
         [](MainWindow& window, const DemoSeedingOutcome&) {
             window.state().setTagsPresented(true);
             return windowOf(window.tagsPopover());
         }},
        {QStringLiteral("Etiquetas: cor de uma etiqueta"),
         [](MainWindow& window, const DemoSeedingOutcome&) -> QWidget* {
             // The colour palette is reached in two steps: the popover has to be on screen before
             // its colour buttons are visible. A null popover gives an empty list, so the loop is
             // skipped and the place is reported as not found.
             window.state().setTagsPresented(true);
             QWidget* popover = windowOf(window.tagsPopover());
             for (TagColorPopover* color :
                  popover ? popover->findChildren<TagColorPopover*>() : QList<TagColorPopover*>())
                 if (color->isVisible()) {
                     // Only the first visible button is clicked, and the window walked is the
                     // palette's rather than the tags popover's.
                     color->click();
                     return windowOf(color->palette());
                 }
             return nullptr;
         }},
        {QStringLiteral("Notificações"),
         [](MainWindow& window, const DemoSeedingOutcome&) {
             window.state().setNotificationsPresented(true);
             return windowOf(window.notificationsPopover());
         }},
        {QStringLiteral("Conta"),
         [](MainWindow& window, const DemoSeedingOutcome&) {
             window.state().setAccountMenuPresented(true);
             return windowOf(window.accountMenuPopover());
         }},
        {QStringLiteral("Iniciar sessão"),
         [](MainWindow& window, const DemoSeedingOutcome&) {
             // There is no widget to pass to windowOf() here, so shownSheet() searches for the
             // sheet instead.
             window.state().setSignInPresented(true);
             return shownSheet();
         }},
        {QStringLiteral("Consentimento de melhorias do Velmo"),
         [](MainWindow& window, const DemoSeedingOutcome&) {
             QWidget* entry = settingsEntry(window, SettingsSection::localAI);
             // Goes over all child widgets and tests their type by cast. An entry that did not
             // open gives an empty list.
             for (QWidget* child : entry ? entry->findChildren<QWidget*>() : QWidgetList())
                 if (auto* section = dynamic_cast<VelmoFeedbackReviewSettingsSection*>(child)) {
                     // Switching the capture on is what brings up the consent sheet. The sheet is
                     // walked without being answered.
                     section->captureSwitch()->click();
                     return windowOf(section->consentSheet());
                 }
             // The cast gives this return the same type as the other one, which a lambda without a
             // declared return type requires.
             return static_cast<QWidget*>(nullptr);
         }},
        {QStringLiteral("Um projeto"),
         [](MainWindow& window, const DemoSeedingOutcome& seeded) -> QWidget* {
             // Three things can be absent: the optional, the task and the task's project. The
             // first two are covered by value_or(), the last by the check on the project below.
             const Project* project = seeded.selectedTask.value_or(nullptr)
                                          ? (*seeded.selectedTask)->project()
                                          : nullptr;
             return project ? destination(window,
                                          TaskFilter::project(project->stableID(), project->name()))
                            : nullptr;
         }},
        {QStringLiteral("Automação com uma regra"),
         [](MainWindow& window, const DemoSeedingOutcome&) {
             return activityDetail(window, TaskFilter(ActivityPages::attributionRules),
                                   [](ActivityScreenProvider& host, MainWindowState&) {
                                       // Needs at least one seeded rule, because first() must not
                                       // be called on an empty list.
                                       AttributionRulesPageModel& rules = host.rulesPage()->page();
                                       rules.selectRule(rules.inputs().rules.first());
                                   });
         }},
        {QStringLiteral("Automação com o histórico de uma regra"),
         [](MainWindow& window, const DemoSeedingOutcome&) {
             return activityDetail(window, TaskFilter(ActivityPages::attributionRules),
                                   [](ActivityScreenProvider& host, MainWindowState&) {
                                       AttributionRulesPageModel& rules = host.rulesPage()->page();
                                       // The rules are applied before one is selected, so that its
                                       // detail opens with the results of that run behind it.
                                       rules.applyRules();
                                       rules.selectRule(rules.inputs().rules.first());
                                       // The detail has to be built before it can be cast to the
                                       // rule's view, hence the events between selecting and
                                       // reading it.
                                       QCoreApplication::processEvents();
                                       if (auto* detail =
                                               qobject_cast<RuleDetailView*>(host.shownDetail())) {
                                           // The history is toggled on the model, past the view's
                                           // own button, so the view is refreshed by hand to show
                                           // it.
                                           detail->model().toggleHistory();
                                           detail->refresh();
                                       }
                                   });
         }},
        {QStringLiteral("Atividade com um app"),
         [](MainWindow& window, const DemoSeedingOutcome&) {
             return activityDetail(window, TaskFilter(ActivityPages::activity),
                                   [](ActivityScreenProvider& host, MainWindowState&) {
                                       ActivityTimelinePageModel& page =
                                           host.activityPage()->page();
                                       // Selecting a card shows that app's detail. The seeded
                                       // activity has to provide at least one card.
                                       page.select(page.appCards().first());
                                   });
         }},
        {QStringLiteral("Atividade com um segmento"),
         [](MainWindow& window, const DemoSeedingOutcome&) {
             return activityDetail(
                 window, TaskFilter(ActivityPages::activity),
                 [](ActivityScreenProvider& host, MainWindowState& state) {
                     // The newest session of the first card, as its app's detail lists it.
                     ActivityTimelinePageModel& page = host.activityPage()->page();
                     // The segment is chosen in two steps. The app's detail must be on screen
                     // first, because the list of its segments is read from there, and selecting
                     // one of them then replaces the app's detail in the column.
                     page.select(page.appCards().first());
                     QCoreApplication::processEvents();
                     if (auto* app = dynamic_cast<ActivityAppDetailView*>(host.shownDetail()))
                         state.setSelectedActivitySegment(app->detail().periodSegments().first());
                 });
         }},
        {QStringLiteral("Configurações: Importar JSON"),
         [](MainWindow& window, const DemoSeedingOutcome&) -> QWidget* {
             if (!settingsEntry(window, SettingsSection::data))
                 return nullptr;
             SettingsView* view = window.settingsScreens()->view();
             // Asks the page's model for the import directly. What gets walked is the
             // confirmation, so no file is chosen or read.
             view->page().requestImport(ImportFormat::json);
             return windowOf(view->importConfirmation());
         }},
        {QStringLiteral("Todos os projetos com um projeto"),
         [](MainWindow& window, const DemoSeedingOutcome&) -> QWidget* {
             return projectDetail(window) ? &window : nullptr;
         }},
        {QStringLiteral("Um projeto com um repositório e um subprojeto"),
         [](MainWindow& window, const DemoSeedingOutcome&) -> QWidget* {
             ProjectDetailView* detail = projectDetail(window);
             if (!detail)
                 return nullptr;
             ProjectDetailPageModel& page = detail->page();
             // Each value is set on the model before the call that uses it, and the subproject's
             // creation has to be begun before it is named and created. The store is seeded once
             // for the whole test, so what this entry saves there remains for the places after it.
             page.setNewRepositoryURL(QStringLiteral("https://github.com/orv/velmo-desktop.git"));
             page.addRepository();
             page.beginSubprojectCreation();
             page.setNewSubprojectName(QStringLiteral("Rastreador"));
             page.createSubproject();
             QCoreApplication::processEvents();
             return &window;
         }},
        {QStringLiteral("Um projeto criando um subprojeto"),
         [](MainWindow& window, const DemoSeedingOutcome&) -> QWidget* {
             ProjectDetailView* detail = projectDetail(window);
             if (!detail)
                 return nullptr;
             // Stops while the creation form is open, so its fields and buttons are walked too.
             // The entry before this one finishes the creation and so shows the result instead.
             detail->page().beginSubprojectCreation();
             QCoreApplication::processEvents();
             return &window;
         }},
        {QStringLiteral("Etiquetas com uma etiqueta"),
         [](MainWindow& window, const DemoSeedingOutcome&) -> QWidget* {
             return tagEditor(window) ? &window : nullptr;
         }},
        {QStringLiteral("Excluir etiqueta"),
         [](MainWindow& window, const DemoSeedingOutcome&) -> QWidget* {
             TagDetailView* editor = tagEditor(window);
             if (!editor)
                 return nullptr;
             // Opens the confirmation and leaves it unanswered, so the tag is not deleted by this
             // place.
             editor->deleteButton()->click();
             return windowOf(editor->deletionConfirmation());
         }},
        {QStringLiteral("Comandos"),
         [](MainWindow& window, const DemoSeedingOutcome&) {
             window.commandPaletteAction()->trigger();
             return windowOf(window.commandPaletteSheet());
         }},
        {QStringLiteral("Comandos com uma busca"),
         [](MainWindow& window, const DemoSeedingOutcome&) {
             window.commandPaletteAction()->trigger();
             QWidget* sheet = windowOf(window.commandPaletteSheet());
             // The keys go to whatever has the focus once the palette is open, as a user's typing
             // would. Without a focused widget nothing is typed and the unfiltered palette is
             // walked.
             if (sheet && QApplication::focusWidget())
                 QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("pro"));
             // Called a second time for its events, so the results of the search are in place
             // before the walk.
             return windowOf(sheet);
         }},
    });
    using Kind = TaskFilter::Kind;
    // The titles are matched exactly against the buttons' text or accessible name. Renaming a
    // button in the interface makes its entry here fail as not found until the title is changed
    // too.
    all.append({
        sheetOf(TaskFilter(RoutinesPages::routines), QStringLiteral("Histórico")),
        sheetOf(TaskFilter(RoutinesPages::routines), QStringLiteral("Nova rotina")),
        sheetOf(TaskFilter(TasksPages::projectsOverview), QStringLiteral("+ Novo Projeto")),
        sheetOf(TaskFilter(TasksPages::tagsOverview), QStringLiteral("+ Nova Etiqueta")),
        sheetOf(TaskFilter(ActivityPages::dashboard), QStringLiteral("Período")),
        sheetOf(TaskFilter(ActivityPages::dashboard), QStringLiteral("Metodologia e limites")),
        sheetOf(TaskFilter(ActivityPages::attributionRules), QStringLiteral("Nova regra")),
        sheetOf(TaskFilter(Kind::today), QStringLiteral("Relatório do Velmo")),
        sheetOf(TaskFilter(Kind::upcoming), QStringLiteral("Visão geral do Velmo")),
        sheetOf(SettingsSection::account, QStringLiteral("Excluir dados locais")),
        sheetOf(SettingsSection::data, QStringLiteral("Restaurar padrões")),
        sheetOf(SettingsSection::legal, QStringLiteral("Ler Termos")),
        sheetOf(SettingsSection::legal, QStringLiteral("Ler Privacidade")),
        sheetOf(SettingsSection::legal, QStringLiteral("Fontes e licenças")),
    });
    return all;
}

// Adds nothing to the base fixture except a suite name of its own.
class FocusStopNamesWindowTest : public TestSupport::WindowTest {};

} // namespace

TEST_F(FocusStopNamesWindowTest, EveryFocusStopOfEveryPlaceHasAName)
{
    // Installed before the first window exists, so that popovers opened in any of the places are
    // covered.
    DesignSystem::AccessiblePopovers::install();
    // Seeded once, outside the loop. The places receive the outcome by reference and share the
    // tasks and projects it points to.
    const DemoSeedingOutcome seeded = DemoDataSeeding(store.context()).seedDemoData();
    ASSERT_EQ(seeded.saveErrorMessage, std::nullopt);
    window = shownWindow();
    // This first window serves only to list the sidebar's rows, and it is closed before the walk
    // begins.
    const QList<Place> table = places(SidebarItems::of(window->screens().sidebarPlaces()));
    window.reset();
    for (const Place& place : table) {
        SCOPED_TRACE(place.name.toStdString());
        // A new window for each place, so that selections, popovers and sheets left open by one
        // cannot show up in the next.
        window = shownWindow();
        QWidget* walked = place.open(*window, seeded);
        EXPECT_NE(walked, nullptr) << "not found";
        if (!walked)
            continue;
        // Gets both the widget to walk and the main window, as the two differ when a place is a
        // sheet or popover. Faults come back as text, and joining them shows every fault of a
        // place in a single failure.
        const QStringList faults = TestSupport::keyboardFaultsOfPlace(walked, window.get());
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        window.reset();
        // Widgets released with deleteLater() are not removed by processEvents(), so their
        // deletion is forced here. Otherwise old popovers would remain among the top-level widgets
        // that openedBy() and shownSheet() search for the next place.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Keeps the test from passing on a table that has lost most of its entries.
    EXPECT_GT(table.size(), 30);
}
