/*
 * Exercises the widgets that edit a task, in the inspector and in the quick-create popover, from
 * typed keys and menu picks to the task, draft or rule that results. The fixture fills a store
 * with the demonstration workspace and fixes the clocks, so stamps can be compared exactly.
 * Inspector edits change the task at once and are stored by a debounced save, which a test
 * releases by advancing a fake clock. Quick-create forms pass their draft to a recording creator
 * that refuses until told to accept. The final test lays the editors out in both colour schemes
 * and saves renders.
 */
#include "Assistant/VelmoSkillControl.h"
#include "Commands/ProjectStructureCommands.h"
#include "Commands/TagCommands.h"
#include "Commands/TaskScheduleCommands.h"
#include "DesignSystem/Controls/AppHeaderTabs.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Fields/AppTaskTextField.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "FakeDebounceClock.h"
#include "FakeTaskDetailHost.h"
#include "KeyboardOrder.h"
#include "Model/Demo/DemoDataFactory.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Projects/ProjectStructurePolicy.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TagDefinition.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/LanguageModel/ScriptedLanguageModel.h"
#include "RecordingTaskCreator.h"
#include "Tasks/Capture/AskVelmoTaskFormModel.h"
#include "Tasks/Editing/NewTaskPopoverModel.h"
#include "Tasks/Editing/TaskDateInput.h"
#include "Tasks/Editing/TaskOrganizationChoices.h"
#include "Tasks/Widgets/AskVelmoTaskForm.h"
#include "Tasks/Widgets/Detail/TaskDetailSectionContents.h"
#include "Tasks/Widgets/Detail/TaskDetailView.h"
#include "Tasks/Widgets/Editing/AutomationQuickCreateForm.h"
#include "Tasks/Widgets/Editing/NewTaskPopover.h"
#include "Tasks/Widgets/Editing/QuickTaskManualForm.h"
#include "Tasks/Widgets/Editing/TaskDateTimeField.h"
#include "Tasks/Widgets/Editing/TaskDependencyPicker.h"
#include "Tasks/Widgets/Editing/TaskDetailFieldRow.h"
#include "Tasks/Widgets/Editing/TaskDurationPicker.h"
#include "Tasks/Widgets/Editing/TaskPriorityPicker.h"
#include "Tasks/Widgets/Editing/TaskProjectPicker.h"
#include "Tasks/Widgets/Editing/TaskRepositoryPicker.h"
#include "Tasks/Widgets/Editing/TaskScheduleField.h"
#include "Tasks/Widgets/Editing/TaskTagPicker.h"
#include "Tasks/Widgets/Editing/TaskTagPickerPopover.h"
#include "TestScreenContext.h"
#include "TestStore.h"
#include "TestTime.h"

#include "ScreenRenders.h"
#include "UnnamedFocusStops.h"
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using DesignSystem::ColorScheme;

namespace {

const QDateTime editingDemoNow = TestSupport::utc(2026, 3, 10, 14, 30);

void saveEditingRender(QWidget& widget, const QString& name, ColorScheme scheme)
{
    // Laying out one widget can post a new layout request for its parent, so requests and events
    // are worked through several times before the render is taken.
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
    const QString suffix =
        scheme == ColorScheme::dark ? QStringLiteral("-dark") : QStringLiteral("-light");
    TestSupport::saveScreenRender(widget, name + suffix + QStringLiteral(".png"));
}

// The demonstration workspace in a store, with two tag definitions of its tags.
class TaskEditingWidgetsTest : public ::testing::Test {
protected:
    // The order matters: sample and tags go in first, the fetched lists then feed the repository
    // step, and the save leaves nothing pending. Both lists are snapshots, so a record that a test
    // inserts later is not in them.
    TaskEditingWidgetsTest()
    {
        (void)std::move(
            DemoDataFactory::makeFoundationSample(editingDemoNow, store.context().clock()))
            .insertInto(store.context());
        // The planning task starts with the first two of these names; the third is left for tests
        // to tick. The literals hold accented letters, so they are read as UTF-8.
        for (const auto& [name, color] :
             {std::pair{"planejamento", "green"}, std::pair{"foco", "purple"},
              std::pair{"integrações", "orange"}})
            store.context().insert(
                IssueCommands::makeTag(QString::fromUtf8(name), QString::fromUtf8(color), {}));
        tasks = store.context().fetch<IssueTask>();
        projects = store.context().fetch<Project>();
        // As the start-up upkeep leaves it: each project's address as a repository record.
        ProjectStructureCommands::materializeLegacyStructure(projects, {}, tasks, store.context(),
                                                             editingDemoNow);
        EXPECT_TRUE(store.context().save().ok());
        // The title lookup searches `tasks`, so it has to come after the fetch.
        task = taskTitled(DemoDataFactory::planningTaskTitle);
    }

    // Finds a task by its exact title. When none matches it records a failure and returns the
    // first task, because ADD_FAILURE does not end the test and callers use the result at once;
    // `tasks` must not be empty.
    IssueTask* taskTitled(const QString& title) const
    {
        for (IssueTask* candidate : tasks)
            if (candidate->title() == title)
                return candidate;
        ADD_FAILURE() << title.toStdString();
        return tasks.first();
    }

    // Sets the store's clock a minute past editingDemoNow before the model is built, so an edit
    // gets a stamp of 14:31 UTC where the demonstration data was made for 14:30. The debounce wait
    // comes from `clock`, so the delayed save falls due when a test advances it.
    std::unique_ptr<TaskDetailView> makeInspector(IssueTask& shown)
    {
        store.context().setClock(inspectorClock);
        TaskDetailModel::Services services;
        services.waitForDebounce = clock.wait();
        auto model =
            std::make_unique<TaskDetailModel>(screen.context, shown, inspectorHost, services);
        auto view = std::make_unique<TaskDetailView>(std::move(model));
        view->resize(440, 1500);
        return view;
    }

    // Fixes both the time and the time zone, so that the form does not depend on the machine the
    // test runs on. What it creates goes to `creator`.
    std::unique_ptr<NewTaskPopoverModel> makePopoverModel(NewTaskPopoverModel::TaskMode mode)
    {
        NewTaskPopoverModel::Services services{.clock = quickCreateClock,
                                               .timeZone = TestSupport::saoPaulo};
        return std::make_unique<NewTaskPopoverModel>(projects, mode, creator, services);
    }

    // The inspector's edits, the tag pickers' and the quick-create forms' instants.
    const Platform::ManualClock inspectorClock{editingDemoNow.addSecs(60)};
    // The clocks stand before the store they are set on, so they are destroyed after it.
    const Platform::ManualClock pickerClock{editingDemoNow};
    // 11:30 in São Paulo is 14:30 UTC, the same instant as editingDemoNow.
    const Platform::ManualClock quickCreateClock{TestSupport::inSaoPaulo(2026, 3, 10, 11, 30)};
    TestSupport::TestStore store;
    TestSupport::TestScreenContext screen{store.context()};
    TestSupport::FakeDebounceClock clock;
    TestSupport::FakeTaskDetailHost inspectorHost{store.context(), [] { return editingDemoNow; }};
    QList<IssueTask*> tasks;
    QList<Project*> projects;
    IssueTask* task = nullptr;
    // Starts out refusing; a test sets `accepts` when creation should go through.
    TestSupport::RecordingTaskCreator creator{false};
};

} // namespace

TEST_F(TaskEditingWidgetsTest, ARefusedTypedDateKeepsTheSavedScheduleAndSaysSo)
{
    const TaskSchedule saved = TaskSchedule::dateOnly(TaskScheduleDay(2026, 3, 20));
    // Stored before the inspector opens, so there is a saved date for the field to fall back on.
    IssueCommands::setSchedule(saved, std::nullopt, *task, editingDemoNow);
    ASSERT_TRUE(store.context().save().ok());
    auto view = makeInspector(*task);
    view->show();
    // The test moves the focus in and out of the date field, and focus changes reach widgets only
    // in an active window.
    QApplication::setActiveWindow(view.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no field's menu opens by itself";
    TaskScheduleField* field = view->contents()->scheduleField();
    DesignSystem::AppTaskTextField* date = field->dateField();
    EXPECT_EQ(date->text(), QStringLiteral("20/03/2026"));

    date->setFocus();
    date->selectAll();
    QTest::keyClicks(date, QStringLiteral("15/3/2026"));
    // The field keeps the digits and groups them as dd/mm/aaaa by position. The typed slashes do
    // not count, so 1532026 is read as day 15, month 32: a one-digit month needs its leading zero.
    EXPECT_EQ(date->text(), QStringLiteral("15/32/026"));
    // The draft is kept apart from the task, which holds its last valid schedule while the field
    // shows something else.
    EXPECT_EQ(task->taskSchedule(), saved);
    // The refusal is also given as the field's accessible description, so it does not rest on the
    // visible warning alone.
    EXPECT_EQ(date->accessibleDescription(),
              QStringLiteral("Informe dd/mm/aaaa válido. Não salvo."));
    EXPECT_TRUE(field->warning()->isVisibleTo(view.get()));
    EXPECT_TRUE(view->model().hasInvalidDateDraft());

    // Leaving the field drops the refused draft: the saved date returns and the warning goes.
    view->titleField()->setFocus();
    EXPECT_EQ(date->text(), QStringLiteral("20/03/2026"));
    EXPECT_FALSE(field->warning()->isVisibleTo(view.get()));
    EXPECT_FALSE(view->model().hasInvalidDateDraft());

    date->setFocus();
    date->selectAll();
    // Eight digits group into 15/03/2026, a valid date, so the task takes it without the field
    // losing focus.
    QTest::keyClicks(date, QStringLiteral("15032026"));
    EXPECT_EQ(task->taskSchedule(), TaskSchedule::dateOnly(TaskScheduleDay(2026, 3, 15)));
    EXPECT_TRUE(store.context().hasChanges());
    // Ends the debounce wait; until here the new date was on the task but not yet stored.
    clock.advance(300);
    EXPECT_FALSE(store.context().hasChanges()) << "the inspector's debounced save stored it";
}

TEST_F(TaskEditingWidgetsTest, TheTagPopoverTogglesInPlaceAndGivesTheFocusBack)
{
    auto view = makeInspector(*task);
    view->show();
    QApplication::setActiveWindow(view.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    TaskTagPicker* picker = view->contents()->tagPicker();
    EXPECT_EQ(picker->chips().size(), 2);
    QTest::mouseClick(picker->addButton(), Qt::LeftButton);
    ASSERT_NE(picker->popover(), nullptr);
    TaskTagPickerPopover* content = picker->popoverContent();
    // The rows are in the same order as the model's names, so an index into one serves for the
    // other.
    const QStringList offered = picker->model().names();
    const qsizetype row = offered.indexOf(QStringLiteral("integrações"));
    ASSERT_GE(row, 0);
    QTest::mouseClick(content->rows()[row], Qt::LeftButton);
    // The click leaves the toggle to the next turn of the event loop, so the task is not changed
    // until events are processed.
    QCoreApplication::processEvents();
    EXPECT_EQ(task->tagsText(), QStringLiteral("planejamento, foco, integrações"));
    // Exactly the inspector clock's time, which shows that the tag was written with the store's
    // clock and not with the machine's.
    EXPECT_EQ(task->updatedAt(), editingDemoNow.addSecs(60));
    EXPECT_NE(picker->popover(), nullptr) << "the popover stays open";
    EXPECT_EQ(picker->chips().size(), 3);
    picker->popover()->close();
    // Closing finishes through events too; only then is the popover gone and the focus back on the
    // button that opened it.
    QCoreApplication::processEvents();
    EXPECT_EQ(picker->popover(), nullptr);
    EXPECT_TRUE(picker->addButton()->hasFocus());
}

// A tag ticked in the popover rebuilds the chips beside it and the popover's own rows: Tab and a
// screen reader meet every one of them as soon as the tick returns.
TEST_F(TaskEditingWidgetsTest, ATickedTagsChipsAndRowsAreReachableAsSoonAsTheTickReturns)
{
    auto view = makeInspector(*task);
    view->show();
    QApplication::setActiveWindow(view.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    TaskTagPicker* picker = view->contents()->tagPicker();
    QTest::mouseClick(picker->addButton(), Qt::LeftButton);
    ASSERT_NE(picker->popover(), nullptr);
    TaskTagPickerPopover* content = picker->popoverContent();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(content->window()));

    // What a row's click asks for on its next turn.
    picker->model().toggle(QStringLiteral("integrações"));
    // No events are processed between the toggle and these checks, so chips and rows are examined
    // just as the call left them.
    ASSERT_EQ(picker->chips().size(), 3);
    const auto names = [](const auto& controls) {
        QStringList listed;
        for (const QWidget* control : controls)
            listed << KeyboardOrder::controlName(control);
        return listed;
    };
    // Takes the reading order of everything under `root` and keeps the wanted names in that order.
    // The comparisons below therefore fail for a control that is missing as well as for one read
    // out of turn.
    const auto readAmong = [](QWidget* root, const QStringList& wanted) {
        QStringList read = KeyboardOrder::readingOrder(root);
        read.removeIf([&wanted](const QString& name) { return !wanted.contains(name); });
        return read;
    };
    const QStringList chips = names(picker->chips());
    EXPECT_EQ(KeyboardOrder::lines(readAmong(picker, chips)), KeyboardOrder::lines(chips));
    const QStringList rows = names(content->rows());
    // With no rows the comparison below would set two empty lists side by side and pass.
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(KeyboardOrder::lines(readAmong(content, rows)), KeyboardOrder::lines(rows));
    picker->popover()->close();
    QCoreApplication::processEvents();
}

// The tag popover is a window of its own over the picker's model: an inspector that goes while
// it is open (another task selected, the task changed elsewhere) takes it along at once.
TEST_F(TaskEditingWidgetsTest, AnInspectorThatGoesWithItsTagPopoverOpenTakesThePopoverAlong)
{
    auto view = makeInspector(*task);
    view->show();
    TaskTagPicker* picker = view->contents()->tagPicker();
    QTest::mouseClick(picker->addButton(), Qt::LeftButton);
    // The QPointer turns null when the widget is destroyed, so it can still be asked about after
    // the view has gone.
    const QPointer<QWidget> popover = picker->popover();
    ASSERT_NE(popover, nullptr);
    view.reset();
    // Checked before events are delivered, so a popover that was merely scheduled for deletion
    // would fail here.
    EXPECT_EQ(popover, nullptr);
    // Delivers what was still posted, so work left behind for the destroyed widgets would run
    // within this test.
    TestSupport::deliverPostedEvents();
}

TEST_F(TaskEditingWidgetsTest, EstimatesAreWrittenThroughTheCommandAndBlockedWithAReason)
{
    auto view = makeInspector(*task);
    view->show();
    TaskDurationPicker* estimate = view->contents()->estimatePicker();
    EXPECT_EQ(estimate->faceText(), QStringLiteral("0h30"));
    estimate->nativeMenu().selectItem(7); // 0h45: the title is item 0
    // 45 minutes, in seconds.
    EXPECT_EQ(task->originalEstimateSeconds(), 2700);
    EXPECT_EQ(estimate->faceText(), QStringLiteral("0h45"));

    estimate->nativeMenu().selectItem(1); // the empty entry clears
    auto* item = store.insert<TaskChecklistItem>();
    item->setTask(task);
    item->setOriginalEstimateSeconds(600);
    // The checklist item went straight into the store, past the model, so the model has to be told
    // and the view refreshed before the picker can know of it.
    view->model().noticeTaskChanged();
    view->refresh();
    // The estimate was cleared above and the item's 600 seconds now block the picker. With no
    // value of its own left to clear, it offers nothing and is disabled.
    EXPECT_FALSE(estimate->isEnabled()) << "blocked with nothing to clear";
    EXPECT_EQ(
        estimate->choices().blockedReason,
        QStringLiteral("Remova as estimativas das subtarefas para estimar a tarefa principal."));
    // The same pick wrote 2700 earlier. Made directly on the menu it gets past the disabled face,
    // so the refusal has to hold behind the widget too.
    estimate->nativeMenu().selectItem(7);
    EXPECT_EQ(task->originalEstimateSeconds(), 0);
}

TEST_F(TaskEditingWidgetsTest, MenuChoicesWriteTheTaskAndTheInspectorSavesThem)
{
    ASSERT_NE(task->project(), nullptr);
    auto view = makeInspector(*task);
    view->show();
    TaskDetailSectionContents* contents = view->contents();
    contents->priorityPicker()->nativeMenu().selectItem(4); // Urgente: the title is item 0
    EXPECT_EQ(task->priority(), TaskPriority::urgent);
    EXPECT_EQ(contents->priorityPicker()->faceText(), QStringLiteral("Urgente"));
    contents->projectPicker()->nativeMenu().selectItem(1); // the blank clearing item
    EXPECT_EQ(task->project(), nullptr);
    // Clearing the project takes the repository with it, and the repository picker is hidden as a
    // result.
    EXPECT_EQ(task->repository(), nullptr);
    EXPECT_EQ(task->updatedAt(), editingDemoNow.addSecs(60));
    EXPECT_FALSE(contents->repositoryPicker()->isVisibleTo(view.get()));
    // Both picks were made without moving the clock, so this one wait covers them together.
    clock.advance(300);
    EXPECT_FALSE(store.context().hasChanges());
}

TEST(TaskDetailFieldRow, ADisabledRowOnlyDimsItsTitle)
{
    auto* control = new TaskPriorityPicker([](TaskPriority) {});
    TaskDetailFieldRow row(QStringLiteral("Prioridade"), false, control);
    // The row fades the title through the opacity of its colour and does not disable widgets, so
    // the control beside it can still be used.
    EXPECT_EQ(row.titleLabel()->color(), DesignSystem::SystemColor::primaryLabel().withOpacity(
                                             TaskDetailFieldRow::disabledOpacity));
    EXPECT_TRUE(control->isEnabled());
    EXPECT_LE(control->maximumWidth(), 210);
    row.setRowEnabled(true);
    EXPECT_EQ(row.titleLabel()->color(), DesignSystem::SystemColor::primaryLabel());
}

TEST_F(TaskEditingWidgetsTest, TheManualFormHandsTheRequestOverAndStaysOpenOnARefusal)
{
    auto model = makePopoverModel(NewTaskPopoverModel::TaskMode::manual);
    int finished = 0;
    // Declared after the model it refers to, so the popover is destroyed first.
    NewTaskPopover popover(
        *model, [](const QString&, AttributionRuleField, const QString&) { return true; }, {});
    QObject::connect(&popover, &NewTaskPopover::finished, [&finished] { ++finished; });
    popover.show();
    QuickTaskManualForm* form = popover.manualForm();
    EXPECT_FALSE(form->createButton()->isEnabled());
    QTest::keyClicks(form->titleField(), QStringLiteral("  Ligar para o banco "));
    EXPECT_TRUE(form->createButton()->isEnabled());
    QTest::keyClick(form->titleField(), Qt::Key_Return);
    // A refused draft has still reached the creator, so the count shows the request was handed
    // over. Its title has lost the surrounding blanks.
    ASSERT_EQ(creator.drafts.size(), 1);
    EXPECT_EQ(creator.drafts[0].title, QStringLiteral("Ligar para o banco"));
    EXPECT_EQ(finished, 0);
    // After a refusal the field keeps the text just as it was typed, blanks included, so the user
    // can try again.
    EXPECT_EQ(form->titleField()->text(), QStringLiteral("  Ligar para o banco "));
    // Turns the date off. The picker hides, and the draft accepted below carries no schedule.
    form->dateSwitch()->click();
    EXPECT_FALSE(form->datePicker()->isVisibleTo(&popover));
    EXPECT_EQ(form->helpLine()->text(), NewTaskPopoverModel::undatedHelp);
    creator.accepts = true;
    // The creator now accepts, and that is what lets the popover report that it has finished.
    QTest::mouseClick(form->createButton(), Qt::LeftButton);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(creator.drafts.last().schedule, TaskSchedule::none());
}

TEST_F(TaskEditingWidgetsTest, TheAutomationFormCreatesARuleAndClosesThePopover)
{
    auto model = makePopoverModel(NewTaskPopoverModel::TaskMode::manual);
    QList<QStringList> rules;
    int finished = 0;
    // The callback records each rule by its raw field value and returns true for success, which
    // lets the popover finish.
    NewTaskPopover popover(
        *model,
        [&rules](const QString& name, AttributionRuleField field, const QString& text) {
            rules.push_back({name, rawValue(field), text});
            return true;
        },
        {});
    QObject::connect(&popover, &NewTaskPopover::finished, [&finished] { ++finished; });
    popover.show();
    QTest::mouseClick(popover.tabs()->tabs()[1], Qt::LeftButton);
    AutomationQuickCreateForm* form = popover.automationForm();
    // The form exists only while its tab is chosen, so it is fetched after the click and checked
    // before use.
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisibleTo(&popover));
    EXPECT_FALSE(form->createButton()->isEnabled());
    QTest::keyClicks(form->nameField(), QStringLiteral("Regra do GitHub"));
    QTest::keyClicks(form->matchField(), QStringLiteral("github.com"));
    // The menu's own title is item 0, as in the other pickers, so 4 is the fourth field. The
    // sentence and the raw value \"domain\" below confirm which one it is.
    form->fieldMenu()->nativeMenu().selectItem(4);
    EXPECT_EQ(form->sentence()->text(),
              QStringLiteral("Regra determinística: quando o domínio contiver o texto."));
    QTest::mouseClick(form->createButton(), Qt::LeftButton);
    ASSERT_EQ(rules.size(), 1);
    EXPECT_EQ(rules[0], (QStringList{"Regra do GitHub", "domain", "github.com"}));
    EXPECT_EQ(finished, 1);
    // Going back to the first tab makes the popover give up the automation form, so `form` must
    // not be used from here on.
    QTest::mouseClick(popover.tabs()->tabs()[0], Qt::LeftButton);
    EXPECT_EQ(popover.automationForm(), nullptr) << "made afresh the next time it shows";
}

// The quick-create popover on each of its forms, and the inspector's tag popover, take the
// keyboard, keep Tab inside and name every place Tab stops at.
TEST_F(TaskEditingWidgetsTest, ThePopoversNameEveryTabStop)
{
    using Mode = NewTaskPopoverModel::TaskMode;
    // The assistant's form is a mode of the first tab, not a tab of its own, so it is reached
    // through the mode with tab 0. Only the automation form needs the second tab.
    for (const auto& [name, mode, tab] :
         {std::tuple{"tarefa", Mode::manual, 0}, std::tuple{"pedir ao Velmo", Mode::askVelmo, 0},
          std::tuple{"automação", Mode::manual, 1}}) {
        SCOPED_TRACE(name);
        auto model = makePopoverModel(mode);
        NewTaskPopover popover(
            *model, [](const QString&, AttributionRuleField, const QString&) { return true; }, {});
        popover.show();
        QTest::mouseClick(popover.tabs()->tabs()[tab], Qt::LeftButton);
        const QStringList faults = TestSupport::keyboardFaultsOfShown(popover);
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    }

    auto view = makeInspector(*task);
    view->show();
    // The popover is opened by a click in the inspector, whose window has to be active first for
    // the keyboard checks to mean anything.
    QApplication::setActiveWindow(view.get());
    ASSERT_TRUE(TestSupport::waitFor([&] { return view->isActiveWindow(); }));
    TaskTagPicker* picker = view->contents()->tagPicker();
    QTest::mouseClick(picker->addButton(), Qt::LeftButton);
    const QStringList faults = TestSupport::keyboardFaultsOfOpened(picker->popover());
    EXPECT_TRUE(faults.isEmpty()) << "etiquetas: " << faults.join('\n').toStdString();
}

TEST_F(TaskEditingWidgetsTest, RendersTheFieldEditorsAndTheQuickCreatePopover)
{
    // Replaces the store's clock with one fixed at editingDemoNow, as makeInspector is not called
    // here to set one.
    store.context().setClock(pickerClock);
    IssueTask* blocker = taskTitled(DemoDataFactory::modelsTaskTitle);
    task->setBlockedBy(blocker);
    task->setDueAt(TaskDateInput::parse(QStringLiteral("12/03/2026"), QStringLiteral("18:00"),
                                        QTimeZone::systemTimeZone()));
    // The parsed value is used without a check because the text is a fixed, complete date and
    // time.
    IssueCommands::setSchedule(
        TaskSchedule::timed(*TaskDateInput::parse(
            QStringLiteral("10/03/2026"), QStringLiteral("09:30"), QTimeZone::systemTimeZone())),
        std::nullopt, *task, editingDemoNow);
    Project* project = task->project();
    ASSERT_NE(project, nullptr);
    const auto repositories = ProjectStructurePolicy::availableRepositories(*project);
    EXPECT_FALSE(repositories.isEmpty());
    // The tag picker reports changes through this callback; nothing is to be stored while drawing.
    const auto noSave = [] {};
    const std::optional<QString> blockedByItems =
        QStringLiteral("Remova as estimativas das subtarefas para estimar a tarefa principal.");
    // With the model scripted as unavailable, the defaults kept in memory and the skill check
    // fixed, the assistant's form draws the same way on every machine and leaves the user's
    // settings alone.
    Platform::ScriptedLanguageModel languageModel;
    languageModel.setAvailability(Platform::LanguageModelAvailability::unavailable(
        Platform::LanguageModelUnavailableReason::frameworkUnavailable));
    auto defaults = Platform::UserDefaults::makeInMemory();
    Assistant::VelmoSkillControl skills{*defaults, [] { return false; }};

    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        // Created anew for each scheme. The rows added to its layout become its children and are
        // deleted with it at the end of the round.
        QWidget fields;
        fields.setPalette(DesignSystem::appPalette(scheme));
        fields.setAutoFillBackground(true);
        auto* column = new QVBoxLayout(&fields);
        column->setContentsMargins(16, 16, 16, 16);
        column->setSpacing(10);
        auto* priority = new TaskPriorityPicker([](TaskPriority) {});
        priority->setSelection(TaskPriority::high);
        column->addWidget(new TaskDetailFieldRow(QStringLiteral("Prioridade"), true, priority));
        auto* projectPicker = new TaskProjectPicker([](const QString&) {});
        projectPicker->setSelection(project->stableID(), projects);
        column->addWidget(new TaskDetailFieldRow(QStringLiteral("Projeto"), true, projectPicker));
        auto* dependency = new TaskDependencyPicker([](const QString&) {});
        dependency->setSelection(blocker->stableID(), {blocker});
        column->addWidget(
            new TaskDetailFieldRow(QStringLiteral("Bloqueada por"), true, dependency));
        column->addWidget(new TaskDetailFieldRow(QStringLiteral("Etiquetas"), true,
                                                 new TaskTagPicker(screen.context, *task, noSave)));
        auto* repository = new TaskRepositoryPicker([](const QString&) {});
        repository->setSelection(
            repositories.isEmpty() ? QString() : repositories.first()->stableID(), repositories);
        column->addWidget(new TaskDetailFieldRow(QStringLiteral("Repositório"), true, repository));
        column->addWidget(new TaskDetailFieldRow(
            QStringLiteral("Prazo"), true,
            new TaskDateTimeField(QStringLiteral("Prazo"),
                                  {[this] { return task->dueAt(); }, [](const auto&) {}}, false,
                                  {})));
        column->addWidget(new TaskDetailFieldRow(
            QStringLiteral("Data de execução"), true,
            new TaskScheduleField(QStringLiteral("Execução"),
                                  {[this] { return task->taskSchedule(); }, [](const auto&) {}},
                                  {})));
        // Reads an empty schedule and ignores writes, so the row below shows the draft alone.
        auto* invalid = new TaskScheduleField(
            QStringLiteral("Execução"), {[] { return TaskSchedule(); }, [](const auto&) {}}, {});
        // Three digits do not make a full dd/mm/aaaa date, so the field stays in its refused state
        // for the render.
        invalid->model().editDate(QStringLiteral("150"));
        column->addWidget(new TaskDetailFieldRow(QStringLiteral("Data inválida"), true, invalid));
        auto* estimate = new TaskDurationPicker([](qint64) {});
        // 5400 seconds is one hour and a half.
        estimate->setChoices({QStringLiteral("Tempo de execução estimado"), 5400, {}, true});
        column->addWidget(
            new TaskDetailFieldRow(QStringLiteral("Tempo de execução estimado"), true, estimate));
        auto* blocked = new TaskDurationPicker([](qint64) {});
        // A value of 0 together with a reason leaves nothing to clear, so this picker is drawn
        // disabled.
        blocked->setChoices(
            {QStringLiteral("Tempo de execução estimado"), 0, blockedByItems, true});
        column->addWidget(
            new TaskDetailFieldRow(QStringLiteral("Estimativa bloqueada"), false, blocked));
        auto* preserved = new TaskDurationPicker([](qint64) {});
        // 1500 seconds, or 25 minutes, is not among the fixed durations, so it shows how an
        // existing value outside the list is kept.
        preserved->setChoices({QStringLiteral("Tempo estimado da subtarefa"), 1500, {}, true});
        column->addWidget(
            new TaskDetailFieldRow(QStringLiteral("Valor preservado"), true, preserved));
        // The height comes from the size hint, so it is read once all the rows are in.
        fields.resize(420, fields.sizeHint().height());
        fields.show();
        saveEditingRender(fields, QStringLiteral("task-editing-fields"), scheme);

        TaskTagPickerModel tagModel(screen.context, *task);
        // Opens the entry for a new tag before the name is filled in, so the popover is drawn in
        // its adding state.
        tagModel.startAdding();
        tagModel.setNewName(QStringLiteral("Sprint 12"));
        TaskTagPickerPopover tagPopover(tagModel);
        tagPopover.setPalette(DesignSystem::appPalette(scheme));
        tagPopover.show();
        saveEditingRender(tagPopover, QStringLiteral("task-tag-picker-popover"), scheme);

        for (const auto& [mode, name] :
             {std::pair{NewTaskPopoverModel::TaskMode::manual, "quick-create-manual"},
              std::pair{NewTaskPopoverModel::TaskMode::askVelmo, "quick-create-assistant"},
              std::pair{NewTaskPopoverModel::TaskMode::manual, "quick-create-automation"}}) {
            auto model = makePopoverModel(mode);
            // Two of the entries share the manual mode, so the name is what tells the automation
            // form apart.
            const bool automation = QString::fromUtf8(name).endsWith(u"automation");
            // Declared before the popover, which is therefore destroyed first. The assistant's
            // form inside it refers to this model and must not outlive it.
            std::unique_ptr<AskVelmoTaskFormModel> capture;
            NewTaskPopover popover(
                *model, [](const QString&, AttributionRuleField, const QString&) { return false; },
                [&](std::function<void()> back) -> QWidget* {
                    // Runs when the popover asks for the assistant's form. The model is stored
                    // outside the callback because the returned widget keeps using it after the
                    // callback ends.
                    capture = std::make_unique<AskVelmoTaskFormModel>(
                        CaptureProjectOption::of(projects), creator, std::move(back),
                        AskVelmoTaskFormModel::Services{skills, languageModel, quickCreateClock,
                                                        TestSupport::saoPaulo});
                    capture->start();
                    capture->setText(QStringLiteral("revisar PR amanhã 15h #backend urgente"));
                    return new AskVelmoTaskForm(*capture);
                });
            popover.setPalette(DesignSystem::appPalette(scheme));
            if (automation) {
                // Has to come before automationForm(), which gives nullptr while the popover is on
                // its other tab.
                model->setItemKind(NewTaskPopoverModel::ItemKind::automation);
                QTest::keyClicks(popover.automationForm()->nameField(),
                                 QStringLiteral("Regra do GitHub"));
            } else {
                // The assistant's popover passes through here too; the text its form shows was set
                // in the callback above.
                model->setTaskTitle(QStringLiteral("Revisar contrato"));
                model->setHasScheduledTime(true);
            }
            popover.show();
            QCoreApplication::processEvents();
            saveEditingRender(popover, QString::fromUtf8(name), scheme);
        }
    }
}
