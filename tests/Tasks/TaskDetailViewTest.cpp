/*
 * Exercises the task inspector as a shown widget: which sections it displays, how its indicator
 * follows the debounced save, where typed keys end up, and how it leaves the screen. The fixture
 * stores one richly filled task and builds views whose model waits on a fake clock, so a test
 * decides when a pending save falls due. Key and mouse events go through the view to its model and
 * on to the task, some of them by way of a fake host that counts calls or reacts to them. Tests
 * that loop over the colour schemes also save renders.
 */
#include "Tasks/Widgets/Detail/TaskDetailView.h"
#include "Commands/ChecklistCommands.h"
#include "Commands/TaskCommands.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "FakeDebounceClock.h"
#include "FakeTaskDetailHost.h"
#include "Model/Tasks/IssueEventLog.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Model/Tasks/TaskComment.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Screens/Widgets/LeavingDetails.h"
#include "Tasks/Widgets/Board/ExecutionStatusMenuButton.h"
#include "Tasks/Widgets/Board/ExecutionStatusPopover.h"
#include "Tasks/Widgets/Detail/TaskDetailSaveIndicator.h"
#include "Tasks/Widgets/Detail/TaskDetailSectionContents.h"
#include "Tasks/Widgets/List/TaskDetailSection.h"
#include "Tasks/Widgets/List/TaskStateBanner.h"
#include "TestRecords.h"
#include "TestScreenContext.h"
#include "TestStore.h"
#include "TestTime.h"

#include "ScreenRenders.h"
#include "TestWait.h"
#include <QAccessible>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using DesignSystem::ColorScheme;
using SectionID = TaskDetailModel::SectionID;

namespace {

class TaskDetailViewTest : public ::testing::Test {
protected:
    // Gives the sections something to show: project and repository, planning values, checklist,
    // links, comments and history. The save at the end leaves nothing pending, so changes seen in
    // a test come from that test.
    TaskDetailViewTest()
    {
        Project* project = records.project(QStringLiteral("Orv-Velmo"));
        ProjectRepository* repository =
            records.repository(project, QStringLiteral("git@github.com:ana/orv-velmo.git"));
        // Only created here, not linked, so `task` starts unblocked; the test of the blocked
        // banner sets the dependency on a task of its own.
        blocker = records.task(QStringLiteral("Aprovar o layout com o time"));
        task = records.task(QStringLiteral("Publicar a versão 1.2"), project, repository);
        task->setDetail(QStringLiteral("Revisar notas de versão e subir o pacote."));
        task->setPriority(TaskPriority::high);
        // 5400 seconds is one hour and a half.
        task->setActualSeconds(5400);
        task->setBranchName(QStringLiteral("release/1.2"));
        task->setPullRequestURL(QStringLiteral("https://github.com/ana/orv-velmo/pull/42"));
        task->setCommitHash(QStringLiteral("0123456"));
        task->setPullRequestState(QStringLiteral("open"));
        task->setChecksState(QStringLiteral("success"));
        task->setSourceLink(QStringLiteral("https://mail.exemplo.com/mensagem/88"));
        const QDateTime moment = records.stamp();
        // The insert takes the items already there: none for this one, and for the next the task's
        // own list, read after this insert.
        IssueCommands::insertChecklistItem(QStringLiteral("Atualizar o changelog"), task, {},
                                           store.context());
        auto* done = IssueCommands::insertChecklistItem(QStringLiteral("Rodar os testes"), task,
                                                        task->checklistItems(), store.context());
        IssueCommands::toggleChecklistItem(*done, moment);
        store.insert<TaskComment>(QStringLiteral("Falta só o changelog."), LogActor::user,
                                  moment.addSecs(600), task);
        store.insert<TaskComment>(QStringLiteral("Posso resumir as mudanças para você."),
                                  LogActor::assistant, moment.addSecs(900), task);
        // Inserted last but stamped earliest, at 300 seconds against 600 and 900 for the comments,
        // so insertion order and time order differ.
        store.insert<IssueEventLog>(IssueLogKind::statusChanged, LogActor::user,
                                    QStringLiteral("Moveu para Em progresso"), moment.addSecs(300),
                                    task);
        EXPECT_TRUE(store.context().save().ok());
    }

    // Builds an inspector that owns its model. The model is given the fixture's screen, host and
    // debounce wait, so the view has to be gone before the fixture is. A test that needs another
    // height resizes the view again.
    std::unique_ptr<TaskDetailView> makeView(IssueTask& shown, ColorScheme scheme)
    {
        TaskDetailModel::Services services;
        services.waitForDebounce = clock.wait();
        auto model = std::make_unique<TaskDetailModel>(screen.context, shown, host, services);
        auto view = std::make_unique<TaskDetailView>(std::move(model));
        view->setPalette(DesignSystem::appPalette(scheme));
        view->resize(440, 1900);
        return view;
    }

    static void saveDetailRender(QWidget& widget, const QString& name, ColorScheme scheme)
    {
        // Layout requests cascade from the sections up to the scroll area; let them all land.
        for (int pass = 0; pass < 4; ++pass) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }
        // The scheme becomes part of the file name, so the two renders of one name do not
        // overwrite each other: task-detail-history gives task-detail-history-light.png and
        // task-detail-history-dark.png.
        const QString suffix =
            scheme == ColorScheme::dark ? QStringLiteral("-dark") : QStringLiteral("-light");
        TestSupport::saveScreenRender(widget, name + suffix + QStringLiteral(".png"));
    }

    TestSupport::TestStore store;
    TestSupport::TestScreenContext screen{store.context()};
    TestSupport::TestRecords records{store, TestSupport::utc(2026, 3, 10, 12, 0)};
    TestSupport::FakeDebounceClock clock;
    // Takes its time from `records` at each call; `records` is declared above and so outlives the
    // host.
    TestSupport::FakeTaskDetailHost host{store.context(), [this] { return records.stamp(); }};
    IssueTask* task = nullptr;
    IssueTask* blocker = nullptr;
};

TEST_F(TaskDetailViewTest, ShowsEverySectionAndSavesOnOpening)
{
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        auto view = makeView(*task, scheme);
        view->show();
        // The fake clock has not moved yet, so this text does not depend on a debounce running
        // out.
        EXPECT_EQ(view->saveIndicator()->indicator().text, QStringLiteral("Salvo"));
        for (const SectionID id :
             {SectionID::organization, SectionID::planning, SectionID::checklist,
              SectionID::reference, SectionID::repository, SectionID::activity})
            EXPECT_TRUE(view->section(id)->isVisibleTo(view.get()));
        EXPECT_FALSE(view->failureNotice()->isVisibleTo(view.get()));
        EXPECT_FALSE(view->banner()->isVisibleTo(view.get()));
        saveDetailRender(*view, QStringLiteral("task-detail-sections"), scheme);
        // The tab is switched on the model, not by a click, so refresh() follows to bring the
        // widgets in line before the second render.
        view->model().setDetailTab(TaskDetailModel::DetailTab::history);
        view->refresh();
        saveDetailRender(*view, QStringLiteral("task-detail-history"), scheme);
    }
}

TEST_F(TaskDetailViewTest, ABlockedTaskShowsTheBannerAndNoRepositorySection)
{
    // Made without a project or repository, unlike the fixture's task, which is why its repository
    // section stays hidden.
    IssueTask* plain = records.task(QStringLiteral("Enviar o convite da reunião"));
    IssueCommands::setDependency(*plain, blocker, records.stamp());
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        auto view = makeView(*plain, scheme);
        view->resize(440, 1100);
        view->show();
        EXPECT_TRUE(view->banner()->isVisibleTo(view.get()));
        EXPECT_FALSE(view->section(SectionID::repository)->isVisibleTo(view.get()));
        view->model().updateExecutionStatus(ExecutionStatus::doing); // offered disabled; refused
        saveDetailRender(*view, QStringLiteral("task-detail-blocked"), scheme);
    }
}

TEST_F(TaskDetailViewTest, AFailedSaveShowsNotSavedAndTheRetryNotice)
{
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        // The view sees an edit by its new stamp: a minute passes after the last one.
        store.fixtureClock().advance(60);
        auto view = makeView(*task, scheme);
        view->resize(440, 700);
        view->show();
        QTest::keyClicks(view->titleField(), QStringLiteral(" final"));
        // The task takes the typed title at once; what waits for the debounce is storing it, hence
        // the saving text on the next line.
        EXPECT_EQ(task->title(), QStringLiteral("Publicar a versão 1.2 final"));
        EXPECT_EQ(view->saveIndicator()->indicator().text, QStringLiteral("Salvando"));
        // Set up after the typing and before the wait ends, so the failure falls on the debounced
        // save.
        store.context().failNextSave(QStringLiteral("disco cheio"));
        clock.advance(300);
        EXPECT_EQ(view->saveIndicator()->indicator().text, QStringLiteral("Não salvo"));
        EXPECT_TRUE(view->failureNotice()->isVisibleTo(view.get()));
        saveDetailRender(*view, QStringLiteral("task-detail-unsaved"), scheme);
        // The failure was meant for one save, so the retry goes through and the notice disappears.
        view->model().retrySave();
        EXPECT_FALSE(view->failureNotice()->isVisibleTo(view.get()));
        // Without this the second round would type onto the longer title and end in \"final
        // final\".
        task->setTitle(QStringLiteral("Publicar a versão 1.2"));
    }
}

TEST_F(TaskDetailViewTest, CollapsingASectionHidesItsContentForThisInspectorOnly)
{
    auto view = makeView(*task, ColorScheme::light);
    view->show();
    view->section(SectionID::planning)->headerButton()->click();
    EXPECT_FALSE(view->model().isExpanded(SectionID::planning));
    EXPECT_FALSE(view->contents()->planning()->isVisibleTo(view.get()));
    // A second inspector on the same task has a model of its own. Its section is open while the
    // first one's is closed, so the collapsed state is neither kept on the task nor shared between
    // views.
    auto fresh = makeView(*task, ColorScheme::light);
    fresh->show();
    EXPECT_TRUE(fresh->contents()->planning()->isVisibleTo(fresh.get()));
}

TEST_F(TaskDetailViewTest, ReturnInTheChecklistFieldAddsThroughTheHost)
{
    TaskDetailModel::Services services;
    services.waitForDebounce = clock.wait();
    TaskDetailView view(std::make_unique<TaskDetailModel>(screen.context, *task, host, services));
    view.show();
    QTest::keyClicks(view.contents()->newChecklistField(), QStringLiteral("  Avisar o suporte "));
    QTest::keyClick(view.contents()->newChecklistField(), Qt::Key_Return);
    EXPECT_EQ(host.checklistAdds, 1);
    EXPECT_TRUE(view.contents()->newChecklistField()->text().isEmpty());
    // The blanks around the typed text are cut off, and the new item comes after the two the
    // fixture made.
    EXPECT_EQ(view.model().checklistItems().back()->title(), QStringLiteral("Avisar o suporte"));
}

// Tab moves on from the inspector's text boxes; it never writes a tab into the task.
TEST_F(TaskDetailViewTest, TabLeavesTheDescriptionAndTheComment)
{
    auto view = makeView(*task, ColorScheme::light);
    view->show();
    // A widget gets keyboard focus only in the active window, and the checks below depend on
    // hasFocus().
    QApplication::setActiveWindow(view.get());
    const QList<QPlainTextEdit*> boxes = view->findChildren<QPlainTextEdit*>();
    // Guards the loop: with no boxes found it would check nothing and still pass.
    ASSERT_GE(boxes.size(), 2);
    for (QPlainTextEdit* box : boxes) {
        SCOPED_TRACE(box->placeholderText().toStdString());
        box->setFocus();
        ASSERT_TRUE(TestSupport::waitFor([&] { return box->hasFocus(); }));
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_FALSE(box->toPlainText().contains(u'\t'));
        EXPECT_FALSE(box->hasFocus());
    }
    // The boxes were checked for the character above; this checks what reached the task itself.
    EXPECT_FALSE(task->detail().contains(u'\t'));
}

} // namespace

// As the window does when the completed task leaves the list: the status chosen in the
// inspector's own menu takes the inspector off the column, and it goes only once the choice has
// run to its end.
TEST_F(TaskDetailViewTest, AStatusChosenInItsMenuMayTakeTheInspectorAway)
{
    LeavingDetails leaving;
    // release() ends the unique_ptr's ownership, so deleting the view is now up to `leaving`. The
    // QPointer turns null once that happens, which lets the test ask whether the view still
    // exists.
    const QPointer<TaskDetailView> view = makeView(*task, ColorScheme::light).release();
    view->show();
    bool choosing = true;
    bool goneWhileChoosing = false;
    // Notes a destruction only while `choosing` is true, that is, while the clicks are still being
    // handled.
    QObject::connect(view, &QObject::destroyed,
                     [&] { goneWhileChoosing = goneWhileChoosing || choosing; });
    // Runs from within the handling of the menu click, when the view's own widgets are still in
    // use, so the view may be taken away but not yet deleted.
    host.afterStatusChange = [&] { leaving.dropLater(view.data()); };

    auto* status = view->findChild<ExecutionStatusMenuButton*>();
    ASSERT_NE(status, nullptr);
    // What a screen reader says of the button: its action and the status it shows.
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(status);
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("Alterar estado"));
    EXPECT_EQ(spoken->text(QAccessible::Description), QStringLiteral("A fazer"));
    QTest::mouseClick(status, Qt::LeftButton);
    ASSERT_NE(status->popover(), nullptr);
    // The popover's rows are indexed by the enum's value, so their order has to match
    // ExecutionStatus.
    QTest::mouseClick(status->popover()->rows()[int(ExecutionStatus::done)], Qt::LeftButton);
    choosing = false;

    EXPECT_FALSE(goneWhileChoosing);
    EXPECT_EQ(task->executionStatus(), ExecutionStatus::done);
    // Still alive after the click has returned: taken off the screen, with its deletion waiting
    // for the event loop.
    ASSERT_FALSE(view.isNull());
    EXPECT_TRUE(view->isHidden());
    EXPECT_FALSE(store.context().hasChanges()) << "hidden, it saved what was pending";
    // No event loop runs here to carry out deferred deletes, so the test delivers them itself.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(view.isNull());
}
