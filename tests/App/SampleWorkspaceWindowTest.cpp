// The main window on the sample workspace as a user first meets it: every text of it (Today as
// a list and as the timeline) and of the Novo item popover is 4.5:1 against the surface it is
// drawn on in both appearances, and at 1024×700 nothing, popovers included, leaves the window.
#include "ActivityScreens/Demo/DemoDataSeeding.h"
#include "App/MainWindow/MainWindowState.h"
#include "App/Navigation/AppNavigator.h"
#include "App/Services/AppRuntimeServices.h"
#include "App/Widgets/DetailColumn.h"
#include "App/Widgets/MainWindow.h"
#include "App/Widgets/MainWindowSidebar.h"
#include "App/Widgets/MainWindowToolbar.h"
#include "App/Widgets/NewItemPopover.h"
#include "App/Widgets/SidebarDestinationRow.h"
#include "ContrastProbe.h"
#include "DesignSystem/Controls/AccessiblePopovers.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "FakeMeetingSubmission.h"
#include "Integrations/Services/ConnectedServices.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/LanguageModel/UnavailableLanguageModel.h"
#include "Platform/Notifications/RecordingNotificationCenter.h"
#include "Tasks/List/TaskListScreenModel.h"
#include "Tasks/Widgets/List/TaskListView.h"
#include "Tasks/Widgets/List/TodayViewModeButton.h"
#include "TestStore.h"
#include "WindowTest.h"

#include "ScreenRenders.h"
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QListView>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using TestSupport::lowContrast;

namespace {

// Whether `widget` is content that a scroll area shows a part of.
bool isScrolledContent(const QWidget* widget, const QWidget* window)
{
    // The walk starts at the parent, so a viewport is not taken for content of its own scroll area
    // and is still checked against the window. Depth does not matter: a label three levels below a
    // viewport counts as scrolled content, because one of its ancestors is that viewport.
    for (const QWidget* up = widget->parentWidget(); up && up != window; up = up->parentWidget())
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(up->parentWidget());
            area && area->viewport() == up)
            return true;
    return false;
}

// The shown widgets of `window` that reach past its edges, one line each.
QStringList outsideTheWindow(QWidget* window)
{
    // An empty list means that everything fits. Findings are gathered rather than asserted here,
    // so that one failing run names all the widgets that stick out.
    QStringList found;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        // Scrolled content may lie past the edges, since its scroll area cuts it off and can bring
        // it into view. Widgets without an area draw nothing, so their position does not matter.
        if (!widget->isVisibleTo(window) || widget->size().isEmpty() ||
            isScrolledContent(widget, window))
            continue;
        // Positions are relative to different parents, so the frame is first mapped to the
        // window's own coordinates, where rect() starts at 0,0. In a window 1024 wide, a widget at
        // x 1000 may be 24 wide, as its last pixel is then 1023; at 25 it is reported.
        const QRect frame(widget->mapTo(window, QPoint()), widget->size());
        if (!window->rect().contains(frame))
            found << QStringLiteral("%1 \"%2\" at %3,%4 %5×%6")
                         .arg(QLatin1String(widget->metaObject()->className()),
                              widget->accessibleName())
                         .arg(frame.x())
                         .arg(frame.y())
                         .arg(frame.width())
                         .arg(frame.height());
    }
    return found;
}

// The rows of `window`'s shown lists that reach past their list's width, and the lists that
// scroll sideways, one line each.
QStringList clippedRows(QWidget* window)
{
    QStringList found;
    // List rows are drawn by the view and are not widgets, so the widget check above cannot see
    // them. They are measured through the model and visualRect() instead.
    for (const QListView* list : window->findChildren<QListView*>()) {
        if (!list->isVisibleTo(window) || !list->model())
            continue;
        // A row that is too wide can also show up as a sideways scroll bar, which is reported once
        // for the list, apart from its rows.
        if (list->horizontalScrollBar()->isVisible())
            found << QStringLiteral("\"%1\" scrolls sideways").arg(list->accessibleName());
        for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
            const QRect rect = list->visualRect(list->model()->index(row, 0, list->rootIndex()));
            // QRect::right() is the last pixel inside the rectangle, not the one after it. In a
            // viewport 300 wide, a row 300 wide from x 0 has right() 299 and passes; one pixel
            // more gives 300 and is reported as "ends at 301 in 300".
            if (rect.right() >= list->viewport()->width())
                found << QStringLiteral("\"%1\" row %2 ends at %3 in %4")
                             .arg(list->accessibleName())
                             .arg(row)
                             .arg(rect.right() + 1)
                             .arg(list->viewport()->width());
        }
    }
    return found;
}

// The part of `widget` that its ancestors up to `window` leave in sight, in `window`'s
// coordinates.
QRect shownPart(const QWidget* widget, const QWidget* window)
{
    // Starts from the whole frame and is cut by one ancestor after another, the window itself
    // being the last. The window must be an ancestor of the widget, as mapTo() requires.
    QRect shown(widget->mapTo(window, QPoint()), widget->size());
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        // Once the parts no longer meet, the result stays empty. In a window 700 high, a widget 30
        // high at y 720 leaves nothing, while at y 690 a strip of 10 pixels remains and counts as
        // in sight.
        shown &= QRect(up->mapTo(window, QPoint()), up->size());
        if (up == window)
            break;
    }
    return shown;
}

// Every name and role under `node`, depth first, as a screen reader walking the tree meets them.
void collectTree(QAccessibleInterface* node, QList<QPair<QAccessible::Role, QString>>& found)
{
    // The node is added before its children, so the first entry is the node the walk began with.
    // The tests rely on this when they read a popover's own name from the first entry.
    found.append({node->role(), node->text(QAccessible::Name)});
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* child = node->child(i))
            collectTree(child, found);
}

// The popover `window`'s subtree, reached from the application root; empty when the root does
// not list it.
QList<QPair<QAccessible::Role, QString>> treeOfPopover(QWidget* popover)
{
    // The search goes down from the application and does not ask the popover for its interface
    // directly, because that would succeed even if a screen reader had no path to it.
    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    QList<QPair<QAccessible::Role, QString>> found;
    for (int i = 0; application && i < application->childCount(); ++i) {
        QAccessibleInterface* window = application->child(i);
        // The tree lists top-level windows, so the match is made on the window that holds the
        // popover and not on the popover widget itself.
        if (window && window->object() == popover->window())
            collectTree(window, found);
    }
    return found;
}

// The base fixture supplies the store and the window. A test that needs sample data seeds the
// store before it calls showWindow(); two tests here work without that data.
class SampleWorkspaceWindowTest : public TestSupport::WindowTest {
protected:
    std::unique_ptr<MainWindow> showWindow(QSize size = QSize(1280, 800))
    {
        return shownWindow(size);
    }
};

TEST_F(SampleWorkspaceWindowTest, TextsAndCheckBoxesOfTheSampleWorkspaceMeetTheMinimum)
{
    // An empty saveErrorMessage means the sample data was saved. Without it the later checks would
    // run on a workspace with little to measure, so the test stops here.
    ASSERT_EQ(DemoDataSeeding(store.context()).seedDemoData().saveErrorMessage, std::nullopt);
    auto window = showWindow();
    for (const auto scheme : {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark}) {
        window->setPalette(DesignSystem::appPalette(scheme));
        for (const char* mode : {"list", "timeline"}) {
            SCOPED_TRACE(
                std::string(scheme == DesignSystem::ColorScheme::dark ? "dark " : "light ") + mode);
            // The view mode is chosen through the stored preference and not by a click, and it is
            // written before the navigation to Today. Keep this order in the other tests that
            // switch modes too.
            Platform::UserDefaults::standard().setString(TaskListScreenModel::viewModeKey,
                                                         QString::fromLatin1(mode));
            window->state().navigateFromSidebar(TaskFilter(TaskFilter::Kind::today));
            // Layout and other work queued by the navigation has to run first, or the walk would
            // measure the state before it.
            QCoreApplication::processEvents();
            const TestSupport::ContrastWalk walk = lowContrast(window.get());
            // A walk that met nothing would also have no findings. These two counts make sure that
            // buttons and the selected sidebar row were really measured before the empty list is
            // taken as a pass.
            EXPECT_GT(walk.buttons, 0);
            EXPECT_GT(walk.gradientLabels, 0) << "the selected sidebar row is not measured";
            EXPECT_TRUE(walk.findings.isEmpty())
                << walk.findings.join(QLatin1Char('\n')).toStdString();
        }
        window->quickCaptureAction()->trigger();
        ASSERT_NE(window->newItemPopover(), nullptr);
        QCoreApplication::processEvents();
        // The popover is measured through its own window, in a walk separate from that of the main
        // window.
        const QStringList found = lowContrast(window->newItemPopover()->window()).findings;
        EXPECT_TRUE(found.isEmpty()) << "Novo item:\n"
                                     << found.join(QLatin1Char('\n')).toStdString();
        // Closing it here lets the action open the popover afresh under the second appearance.
        window->state().setNewTaskPresented(false);
    }
}

TEST_F(SampleWorkspaceWindowTest, EveryWidgetAndPopoverStaysInsideTheWindowAt1024By700)
{
    // The whole outcome is kept, not just its error, because the task it selected is what opens
    // the detail below.
    const DemoSeedingOutcome seeded = DemoDataSeeding(store.context()).seedDemoData();
    ASSERT_EQ(seeded.saveErrorMessage, std::nullopt);
    auto window = showWindow(QSize(1024, 700));
    for (const char* mode : {"list", "timeline", "board"}) {
        // The detail is closed first and then opened, so both widths of the task area are measured
        // in one view mode before the next. Selecting a null task is what closes it.
        for (const bool detail : {false, true}) {
            SCOPED_TRACE(std::string(mode) + (detail ? " with the detail" : ""));
            Platform::UserDefaults::standard().setString(TaskListScreenModel::viewModeKey,
                                                         QString::fromLatin1(mode));
            window->state().navigateFromSidebar(TaskFilter(TaskFilter::Kind::today));
            window->state().setSelectedTask(detail ? seeded.selectedTask.value_or(nullptr)
                                                   : nullptr);
            QCoreApplication::processEvents();
            // A window grows past the requested size when its contents demand a larger minimum.
            // The edge checks would then pass against the larger window, so the size is confirmed
            // first.
            ASSERT_EQ(window->size(), QSize(1024, 700));
            const QStringList found = outsideTheWindow(window.get()) + clippedRows(window.get());
            EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
        }
    }
    window->quickCaptureAction()->trigger();
    ASSERT_NE(window->newItemPopover(), nullptr);
    QCoreApplication::processEvents();
    // Both are top-level windows, whose geometry() is in screen coordinates, so the two rectangles
    // can be compared without mapping.
    EXPECT_TRUE(window->geometry().contains(window->newItemPopover()->window()->geometry()))
        << "Novo item";
    // The first popover is closed before the next opens, so the two are checked one at a time.
    window->state().setNewTaskPresented(false);
    window->state().setTagsPresented(true);
    ASSERT_NE(window->tagsPopover(), nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->geometry().contains(window->tagsPopover()->window()->geometry()))
        << "Etiquetas";
}

TEST_F(SampleWorkspaceWindowTest, AShortWindowScrollsTheSidebarToTheRowTabReaches)
{
    auto window = showWindow(QSize(1024, 700));
    MainWindowSidebar* sidebar = window->sidebar();
    QCoreApplication::processEvents();
    // This is the condition the test depends on: if all rows fitted, Tab would have nothing to
    // scroll and the final check would prove nothing.
    ASSERT_TRUE(sidebar->verticalScrollBar()->isVisible()) << "the rows below the fold are hidden";
    QList<SidebarDestinationRow*> rows = sidebar->findChildren<SidebarDestinationRow*>();
    // Disabled rows do not take the focus. If one were the last in the list, the loop below could
    // not reach it.
    rows.removeIf([](const SidebarDestinationRow* row) { return !row->isEnabled(); });
    ASSERT_FALSE(rows.isEmpty());
    // findChildren() returns rows in object tree order, which need not be the order on screen.
    // Sorting by height makes front() the top row and back() the bottom one.
    std::sort(rows.begin(), rows.end(),
              [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
    rows.front()->setFocus(Qt::TabFocusReason);
    // The number of presses is bounded so that a focus that is stuck or goes astray ends in a
    // failure and not in an endless loop. With 8 rows, 7 presses lead from the first to the last.
    for (int step = 0; step < rows.size() && !rows.back()->hasFocus(); ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(rows.back()->hasFocus()) << "Tab does not reach the last destination";
    // Mapped to the viewport, the position already includes the scrolling. The whole row has to
    // lie inside, so one that is cut in half fails.
    const QRect shown(rows.back()->mapTo(sidebar->viewport(), QPoint()), rows.back()->size());
    EXPECT_TRUE(sidebar->viewport()->rect().contains(shown)) << "the focused row is out of sight";
}

// The keyboard's place shows on the sidebar's rows and the view-mode buttons, selected or not,
// in both appearances; Return opens the focused row's page.
TEST_F(SampleWorkspaceWindowTest, TheKeyboardFocusShowsOnSidebarRowsAndViewModes)
{
    auto window = showWindow();
    // Opening Today makes its row the selected one while the completed row stays unselected, so
    // the pair covers both states.
    window->state().navigateFromSidebar(TaskFilter(TaskFilter::Kind::today));
    QCoreApplication::processEvents();
    QList<QAbstractButton*> buttons{window->sidebar()->row(QStringLiteral("today")),
                                    window->sidebar()->row(QStringLiteral("completed"))};
    for (TodayViewModeButton* mode : window->findChildren<TodayViewModeButton*>())
        if (mode->isVisibleTo(window.get()))
            buttons << mode;
    // Two sidebar rows and at least two view-mode buttons. Without this check, hidden mode buttons
    // would drop out of the test unnoticed.
    ASSERT_GE(buttons.size(), 4) << "the view-mode buttons are not shown";
    for (const auto scheme : {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark}) {
        window->setPalette(DesignSystem::appPalette(scheme));
        for (QAbstractButton* button : buttons) {
            SCOPED_TRACE(button->accessibleName().toStdString());
            // The focus is parked on a toolbar button, which is not in the list, so the first
            // picture shows the button without it. Both pictures are taken under the same palette,
            // which leaves the focus as the intended difference.
            window->toolbar()->findChild<DesignSystem::AppIconButton*>()->setFocus();
            const QImage unfocused = button->grab().toImage();
            button->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(button->hasFocus());
            EXPECT_NE(button->grab().toImage(), unfocused) << "the focus does not show";
        }
    }

    SidebarDestinationRow* completed = window->sidebar()->row(QStringLiteral("completed"));
    completed->setFocus(Qt::TabFocusReason);
    QTest::keyClick(completed, Qt::Key_Return);
    EXPECT_EQ(window->state().selectedFilter(), TaskFilter(TaskFilter::Kind::completed));
    EXPECT_TRUE(completed->isSelected());
}

TEST_F(SampleWorkspaceWindowTest, ScreenReadersFindTheOpenPopoversWithTheirFields)
{
    DesignSystem::AccessiblePopovers::install();
    ASSERT_EQ(DemoDataSeeding(store.context()).seedDemoData().saveErrorMessage, std::nullopt);
    auto window = showWindow();
    // Tells whether a role occurs anywhere in a collected tree, at whatever depth; an empty tree
    // gives false.
    const auto has = [](const QList<QPair<QAccessible::Role, QString>>& tree,
                        QAccessible::Role role) {
        return std::any_of(tree.begin(), tree.end(),
                           [role](const auto& node) { return node.first == role; });
    };

    // The count is taken while no popover is open, so that it can show after closing that the
    // popover has left the tree.
    const int windowsBefore = QAccessible::queryAccessibleInterface(qApp)->childCount();
    window->quickCaptureAction()->trigger();
    ASSERT_NE(window->newItemPopover(), nullptr);
    QCoreApplication::processEvents();
    const auto newItem = treeOfPopover(window->newItemPopover());
    ASSERT_FALSE(newItem.isEmpty()) << "Novo item is not in the tree";
    EXPECT_FALSE(newItem.first().second.isEmpty()) << "Novo item has no name";
    EXPECT_TRUE(has(newItem, QAccessible::EditableText)) << "Novo item has no field";
    EXPECT_TRUE(has(newItem, QAccessible::Button)) << "Novo item has no button";
    window->state().setNewTaskPresented(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(qApp)->childCount(), windowsBefore)
        << "a closed popover stays in the tree";

    window->state().setTagsPresented(true);
    ASSERT_NE(window->tagsPopover(), nullptr);
    QCoreApplication::processEvents();
    const auto tags = treeOfPopover(window->tagsPopover());
    EXPECT_TRUE(has(tags, QAccessible::EditableText)) << "Etiquetas";
    // value(0) gives an empty pair when the list is empty, so a popover absent from the tree fails
    // here as nameless, where first() would not be allowed.
    EXPECT_FALSE(tags.value(0).second.isEmpty()) << "Etiquetas has no name";
    window->state().setTagsPresented(false);

    window->state().setNotificationsPresented(true);
    ASSERT_NE(window->notificationsPopover(), nullptr);
    QCoreApplication::processEvents();
    const auto bell = treeOfPopover(window->notificationsPopover());
    ASSERT_FALSE(bell.isEmpty()) << "Notificações";
    EXPECT_FALSE(bell.first().second.isEmpty()) << "Notificações has no name";
}

TEST_F(SampleWorkspaceWindowTest, RendersTodayAtTheNarrowestAndAWideWindow)
{
    const DemoSeedingOutcome seeded = DemoDataSeeding(store.context()).seedDemoData();
    ASSERT_EQ(seeded.saveErrorMessage, std::nullopt);
    auto window = showWindow();
    // One flag serves all the pictures: the wait happens at the first timeline picture, which is
    // the light one at 1024 without the detail, and is skipped for the rest.
    bool scrolledToNow = false;
    for (const auto scheme : {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark}) {
        window->setPalette(DesignSystem::appPalette(scheme));
        // 1440 is where the board's four columns first fit beside the detail.
        for (const QSize size : {QSize(1024, 700), QSize(1440, 900), QSize(1920, 1080)}) {
            window->resize(size);
            for (const char* mode : {"list", "timeline", "board"}) {
                for (const bool detail : {false, true}) {
                    // Mode, detail, width and appearance all go into the name, so none of the 36
                    // pictures overwrites another. The board with the detail at 1440 in dark
                    // becomes sample-today-board-detail-1440-dark.png.
                    const QString name =
                        QStringLiteral("sample-today-%1%2-%3-%4.png")
                            .arg(QLatin1String(mode), detail ? "-detail" : "")
                            .arg(size.width())
                            .arg(scheme == DesignSystem::ColorScheme::dark ? "dark" : "light");
                    SCOPED_TRACE(name.toStdString());
                    Platform::UserDefaults::standard().setString(TaskListScreenModel::viewModeKey,
                                                                 QString::fromLatin1(mode));
                    window->state().navigateFromSidebar(TaskFilter(TaskFilter::Kind::today));
                    window->state().setSelectedTask(detail ? seeded.selectedTask.value_or(nullptr)
                                                           : nullptr);
                    QCoreApplication::processEvents();
                    // Every picture of the timeline shows the day as it stands once its first
                    // scroll has brought the current time into view.
                    if (!scrolledToNow && qstrcmp(mode, "timeline") == 0) {
                        ASSERT_TRUE(waitForTheTimelinesFirstScroll(*window));
                        scrolledToNow = true;
                    }
                    TestSupport::saveScreenRender(*window, name);
                }
            }
        }
    }
}

} // namespace

TEST_F(SampleWorkspaceWindowTest, TabFollowsTheScreenFromTheToolbarToTheDetail)
{
    const DemoSeedingOutcome seeded = DemoDataSeeding(store.context()).seedDemoData();
    ASSERT_EQ(seeded.saveErrorMessage, std::nullopt);
    auto window = showWindow();
    window->state().setSelectedTask(seeded.selectedTask.value_or(nullptr));
    QCoreApplication::processEvents();
    // The order of this list is the order Tab is expected to follow. The indexes are used below: 0
    // is the toolbar, 1 the sidebar, 2 the task list and 3 the detail.
    const QList<const QWidget*> regions{window->toolbar(), window->sidebar(), window->taskList(),
                                        window->detailColumn()};
    // Gives the index of the region that holds the widget, or -1 for one outside them all. A
    // widget is not its own ancestor, so a region that took the focus itself would also give -1.
    const auto regionOf = [&](const QWidget* widget) {
        for (int i = 0; i < regions.size(); ++i)
            if (regions[i]->isAncestorOf(widget))
                return i;
        return -1;
    };

    // Where each widget is before Tab scrolls anything.
    QHash<const QWidget*, int> topAtStart;
    // Tab scrolls the focused control into view, which moves its neighbours. Positions read during
    // the walk could not be compared with one another, so they are recorded beforehand.
    for (const QWidget* widget : window->findChildren<QWidget*>())
        topAtStart.insert(widget, widget->mapTo(window.get(), QPoint()).y());
    window->toolbar()->findChild<DesignSystem::AppIconButton*>()->setFocus();
    QList<QWidget*> visited{QApplication::focusWidget()};
    // The walk ends when the focus is back at its start, and the start is not added twice. The
    // limit of 200 stops a chain that circles without passing the start again.
    for (int step = 0; step < 200; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == visited.front())
            break;
        visited << QApplication::focusWidget();
    }
    // A Tab chain that closes after a few controls would pass the order checks, so a minimum
    // length is required.
    ASSERT_GT(visited.size(), 20);
    EXPECT_EQ(regionOf(visited.front()), 0) << "Tab starts in the toolbar";
    int region = 0;
    int lastTop = -1;
    for (QWidget* widget : visited) {
        const int now = regionOf(widget);
        if (now < 0)
            continue; // the detail's resize handle lies between the list and the detail
        SCOPED_TRACE(
            QStringLiteral("%1 \"%2\"")
                .arg(QLatin1String(widget->metaObject()->className()), widget->accessibleName())
                .toStdString());
        EXPECT_GE(now, region) << "Tab went back to an earlier part of the window";
        EXPECT_FALSE(
            QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).isEmpty())
            << "a screen reader meets a control without a name";
        const int top = topAtStart.value(widget);
        // Reading order from top to bottom is checked in the sidebar and the detail, and not on
        // entering a region. Half the height is allowed for controls that share a line: after a
        // top of 100, a control 24 high at 90 gives 102 and passes, while at 80 it gives 92 and
        // fails.
        if (now == region && (now == 1 || now == 3)) {
            EXPECT_GE(top + widget->height() / 2, lastTop) << "a column read upwards";
        }
        // Within a region the lowest top so far is kept, so small steps up along a line cannot add
        // up. A new region starts from its own first control.
        lastTop = now == region ? std::max(lastTop, top) : top;
        region = now;
    }
    EXPECT_EQ(region, 3) << "Tab never reached the detail";

    // When the walk has closed its circle, this is the toolbar button it began with. One step
    // forward and one back must end on the same widget.
    QWidget* here = QApplication::focusWidget();
    QTest::keyClick(here, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), here) << "Shift+Tab does not step back";
}

// Whatever Tab reaches is in sight, scrolled to where a scroll area holds it, on each of
// Today's views with the detail open, in the narrowest window and a wide one.
TEST_F(SampleWorkspaceWindowTest, TabReachesNoControlOutOfSight)
{
    const DemoSeedingOutcome seeded = DemoDataSeeding(store.context()).seedDemoData();
    ASSERT_EQ(seeded.saveErrorMessage, std::nullopt);
    auto window = showWindow();
    for (const QSize size : {QSize(1024, 700), QSize(1440, 900)}) {
        window->resize(size);
        for (const char* mode : {"list", "timeline", "board"}) {
            SCOPED_TRACE(std::string(mode) + " at " + std::to_string(size.width()));
            Platform::UserDefaults::standard().setString(TaskListScreenModel::viewModeKey,
                                                         QString::fromLatin1(mode));
            window->state().navigateFromSidebar(TaskFilter(TaskFilter::Kind::today));
            window->state().setSelectedTask(seeded.selectedTask.value_or(nullptr));
            QCoreApplication::processEvents();
            QWidget* first = window->toolbar()->findChild<DesignSystem::AppIconButton*>();
            first->setFocus(Qt::TabFocusReason);
            QStringList outOfSight;
            // Ends when the focus returns to the first button or is lost; 300 presses are the
            // limit if neither happens.
            for (int step = 0; step < 300; ++step) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QWidget* focused = QApplication::focusWidget();
                if (!focused || focused == first)
                    break;
                // A control passes if some part of it is in sight, so one that is partly cut off
                // is accepted. Misses are collected to report them together for this mode and
                // size.
                if (shownPart(focused, window.get()).isEmpty())
                    outOfSight << QStringLiteral("%1 \"%2\"")
                                      .arg(QLatin1String(focused->metaObject()->className()),
                                           focused->accessibleName());
            }
            EXPECT_TRUE(outOfSight.isEmpty()) << outOfSight.join(QLatin1Char('\n')).toStdString();
        }
    }
}

TEST_F(SampleWorkspaceWindowTest, TheAccountMenuOpensTheSettingsAndTheSignInSheet)
{
    ASSERT_EQ(DemoDataSeeding(store.context()).seedDemoData().saveErrorMessage, std::nullopt);
    auto window = showWindow(QSize(1024, 700));
    for (const auto scheme : {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark}) {
        window->setPalette(DesignSystem::appPalette(scheme));
        // This toggle has to find the menu closed, which is why the loop closes it at the end of
        // each round.
        window->state().toggleAccountMenu();
        QCoreApplication::processEvents();
        QWidget* menu = window->accountMenuPopover();
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(window->geometry().contains(menu->window()->geometry()));
        // The app's palette follows the appearance; a test window's does not reach its popups.
        menu->window()->setPalette(DesignSystem::appPalette(scheme));
        QCoreApplication::processEvents();
        // One call both saves the picture of the menu and returns its contrast findings, after the
        // palette change above has been processed.
        const QStringList found =
            TestSupport::savedScreenWalk(
                *menu->window(),
                QStringLiteral("account-menu-%1.png").arg(TestSupport::appearanceName(scheme)))
                .findings;
        EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
        window->state().setAccountMenuPresented(false);
        QCoreApplication::processEvents();
    }

    window->state().toggleAccountMenu();
    QCoreApplication::processEvents();
    // Finds the button with this text but does not click it; null means there is none. It looks in
    // the menu that is open at the time of the call, so it still works after the menu is reopened,
    // but it needs an open menu.
    const auto pressed = [&](const QString& title) {
        for (QAbstractButton* button :
             window->accountMenuPopover()->findChildren<QAbstractButton*>())
            if (button->text() == title)
                return button;
        return static_cast<QAbstractButton*>(nullptr);
    };
    // The button's existence is asserted first, because the next line dereferences it. No sign-in
    // has taken place in this test, and the entry is expected to be disabled.
    ASSERT_NE(pressed(QStringLiteral("Remover identidade deste computador")), nullptr);
    EXPECT_FALSE(pressed(QStringLiteral("Remover identidade deste computador"))->isEnabled());
    pressed(QStringLiteral("Configurações"))->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->state().selectedFilter(), TaskFilter(TaskFilter::Kind::settings));
    EXPECT_FALSE(window->state().isAccountMenuPresented());
    EXPECT_EQ(window->accountMenuPopover(), nullptr);

    DesignSystem::AccessiblePopovers::install();
    // Counted with the menu closed, so the same number serves both for the open sheet, which must
    // exceed it, and for the closed one, which must return to it.
    const int windowsBefore = QAccessible::queryAccessibleInterface(qApp)->childCount();
    window->state().toggleAccountMenu();
    QCoreApplication::processEvents();
    pressed(QStringLiteral("Iniciar sessão…"))->click();
    // The click has to close the menu and open the sheet; two turns of the event loop run before
    // either result is checked.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->state().isAccountMenuPresented());
    EXPECT_TRUE(window->state().isSignInPresented()) << "the sign-in sheet did not open";
    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    EXPECT_GT(application->childCount(), windowsBefore) << "the open sheet is not in the tree";
    for (int i = 0; i < application->childCount(); ++i)
        EXPECT_FALSE(application->child(i)->text(QAccessible::Name).isEmpty())
            << "a window without a name: "
            << application->child(i)->object()->metaObject()->className();
    window->state().setSignInPresented(false);
    QCoreApplication::processEvents();
    // processEvents() does not by itself deliver deferred deletions when no event loop is running.
    // They are sent explicitly, so that objects released with deleteLater() are gone before the
    // windows are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(qApp)->childCount(), windowsBefore)
        << "a closed sheet stays in the tree";
}
