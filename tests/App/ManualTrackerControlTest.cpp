/*
 * Drives the manual timer control through its own buttons and menus, then compares the state it
 * reports, the elements on show, the sessions in the store and the remembered paused task. The
 * fixture gives each test one store, a window state over that store's context and the process-wide
 * preferences. Records and preferences written before the control is built test what it reads at
 * construction; those written afterwards test how it follows changes. The last tests place the
 * control inside the navigation controls and the full toolbar, where the automatic tracking
 * preference decides whether it is made and shown.
 */
#include "App/Widgets/ManualTrackerControl.h"
#include "Activity/TrackerPreferences.h"
#include "App/MainWindow/MainWindowState.h"
#include "App/Widgets/MainWindowToolbar.h"
#include "App/Widgets/NavigationTrackingControls.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Feedback/DelayedTooltip.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "MenuBarTestRecords.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Activity/ActiveTaskSession.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Settings/AppSettings.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "PointerEvents.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestTime.h"

#include "ScreenRenders.h"
#include <QDir>
#include <QLayout>
#include <QMenu>
#include <functional>
#include <gtest/gtest.h>

using ManualTimerKind = ManualTrackerControlState::Kind;

namespace {

// The menu's entries as it opens: it is built then.
QStringList manualTimerMenuTitles(QMenu& menu)
{
    // Emitting the signal by hand runs the directly connected slots before the call returns, so
    // the entries can be read at once with no pop-up on screen.
    emit menu.aboutToShow();
    QStringList titles;
    // Qt takes a single ampersand in an action's text as a mnemonic mark, so a literal one is held
    // doubled: an action text of "P&&D" is returned here as "P&D".
    for (const QAction* action : menu.actions())
        titles << action->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
    return titles;
}

// Triggers the first entry whose raw text equals the title, so a title with an ampersand would
// have to be passed doubled. It returns right after the trigger and touches no further action, as
// the trigger may change the menu. An absent title is recorded as a non-fatal failure, and the
// calling test goes on.
void chooseManualTimerMenuEntry(QMenu& menu, const QString& title)
{
    emit menu.aboutToShow();
    for (QAction* action : menu.actions()) {
        if (action->text() == title) {
            action->trigger();
            return;
        }
    }
    ADD_FAILURE() << "no menu entry " << title.toStdString();
}

// GoogleTest builds a new fixture for each test, so the store and the window state never carry
// over. The preferences do outlive the fixture, which is why they are cleared on both sides of a
// test.
class ManualTrackerControlWidgetTest : public ::testing::Test {
protected:
    // The standard suite is shared by the whole process: the tracker's keys start and end unset.
    ManualTrackerControlWidgetTest()
    {
        Platform::UserDefaults::useInMemoryStandardSuite();
        forgetTrackerPreferences();
    }
    ~ManualTrackerControlWidgetTest() override { forgetTrackerPreferences(); }
    static void forgetTrackerPreferences()
    {
        // Just these two keys are cleared. A test that writes another key to the suite has to
        // remove it as well, or later cases in the process may read it.
        defaults().remove(TrackerPreferences::automaticEnabledKey);
        defaults().remove(TrackerPreferences::pausedTaskStableIDKey);
    }

    static Platform::UserDefaults& defaults() { return Platform::UserDefaults::standard(); }
    // An empty optional means that no task is remembered. Where a test must prove that the key
    // itself is gone, it asks contains() instead.
    std::optional<QString> pausedStableID() const
    {
        return TrackerPreferences::pausedTaskStableID(defaults());
    }
    // The age decides the place in the menu: the tests expect the smaller age first, so a task of
    // age 10 is listed before one of age 20.
    IssueTask* todayTask(const QString& title, int age)
    {
        return MenuBarTestRecords::todayTask(store, title, age);
    }
    // The elements on show, in their order, by what they read.
    static QStringList shownElements(const ManualTrackerControl& control)
    {
        QStringList shown;
        // Each item in the row has to be a widget. A spacer or a nested layout would give a null
        // element here, and the next line would dereference it.
        for (int i = 0; i < control.layout()->count(); ++i) {
            const QWidget* element = control.layout()->itemAt(i)->widget();
            // isVisibleTo() tells whether the element would be visible if the control were, so the
            // control need not be on screen. The elapsed time gets a fixed marker because its text
            // changes with the clock.
            if (element->isVisibleTo(&control))
                shown << (element == control.elapsed() ? QStringLiteral("(tempo)")
                                                       : element->accessibleName());
        }
        return shown;
    }

    // The order of these members matters: the records and the window state are built from the
    // store, so it has to be constructed before them and destroyed after them.
    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, store.context().clock().now()};
    MainWindowState state{store.context(), nullptr};
};

const QString manualTimerNoTodayTask =
    QStringLiteral("Adicione uma tarefa não concluída ao quadro de Hoje para usar o modo manual");

} // namespace

// Start from the menu, pause, then clear: each step leaves the store's changes pending.
TEST_F(ManualTrackerControlWidgetTest, StartsPausesAndClearsThroughItsThreeStates)
{
    IssueTask* report = todayTask(QStringLiteral("Relatório"), 20);
    todayTask(QStringLiteral("P&D"), 10);
    ManualTrackerControl control(state, defaults());

    EXPECT_EQ(control.shown().kind, ManualTimerKind::idle);
    EXPECT_EQ(shownElements(control), QStringList{"Iniciar"});
    EXPECT_EQ(manualTimerMenuTitles(*control.startMenu()), (QStringList{"P&D", "Relatório"}));

    chooseManualTimerMenuEntry(*control.startMenu(), QStringLiteral("Relatório"));
    EXPECT_TRUE(store.context().hasChanges()) << "left for the autosave";
    // The fetch returns the new session although nothing has been saved, so pending inserts count
    // as running timers.
    const QList<ActiveTaskSession*> running = store.context().fetch<ActiveTaskSession>();
    ASSERT_EQ(running.size(), 1);
    EXPECT_EQ(running[0]->task(), report);
    EXPECT_EQ(control.shown().kind, ManualTimerKind::running);
    EXPECT_EQ(shownElements(control),
              (QStringList{"Relatório, tarefa em andamento", "(tempo)", "Pausar", "Parar"}));
    EXPECT_EQ(control.timerTitle()->text(), QStringLiteral("Relatório"));
    EXPECT_EQ(control.elapsed()->text(), QStringLiteral("0s"));
    EXPECT_EQ(control.pauseButton()->accessibleDescription(),
              QStringLiteral("Mantém a tarefa selecionada para retomada"));
    EXPECT_EQ(control.stopButton()->accessibleDescription(),
              QStringLiteral("Limpa a tarefa; o próximo início pede outra"));

    // Pausing removes the session and keeps just the task's stable ID in the preferences. The
    // paused state is therefore read from the preference and not from a record in the store.
    control.pauseButton()->click();
    EXPECT_TRUE(store.context().fetch<ActiveTaskSession>().isEmpty());
    EXPECT_EQ(pausedStableID(), report->stableID());
    EXPECT_EQ(control.shown().kind, ManualTimerKind::paused);
    EXPECT_EQ(shownElements(control),
              (QStringList{"Retomar Relatório", "Trocar", "Limpar a tarefa pausada"}));
    EXPECT_EQ(control.resumeButton()->accessibleDescription(),
              QStringLiteral("Retoma a tarefa pausada"));
    // The paused task stays in this menu, so it can be started again from here as well as with the
    // resume button.
    EXPECT_EQ(manualTimerMenuTitles(*control.startMenu()), (QStringList{"P&D", "Relatório"}));

    control.clearButton()->click();
    EXPECT_FALSE(defaults().contains(TrackerPreferences::pausedTaskStableIDKey));
    EXPECT_EQ(control.shown().kind, ManualTimerKind::idle);
    EXPECT_EQ(shownElements(control), QStringList{"Iniciar"});
}

// The running task's title and the note of a day without tasks are made when first shown, each
// in its place in the row and among the children, the order a screen reader reads them in.
TEST_F(ManualTrackerControlWidgetTest,
       TheTimerTitleAndTheEmptyDayNoteAreMadeWhenFirstShownInTheirPlace)
{
    // Returns the row's widgets twice, once in layout order and once in the order of the control's
    // children. Equal lists mean that the order on screen and the reading order agree.
    const auto childrenInRowOrder = [](const ManualTrackerControl& control) {
        QList<QWidget*> row;
        for (int i = 0; i < control.layout()->count(); ++i)
            row << control.layout()->itemAt(i)->widget();
        QList<QWidget*> children;
        // children() also holds objects that are not widgets, such as the layout. The cast is
        // valid because the pointer has already been found among the row's widgets.
        for (QObject* child : control.children())
            if (row.contains(child))
                children << static_cast<QWidget*>(child);
        return std::pair{row, children};
    };
    IssueTask* report = todayTask(QStringLiteral("Relatório"), 20);
    ManualTrackerControl control(state, defaults());
    EXPECT_EQ(control.timerLabel(), nullptr);
    EXPECT_EQ(control.emptyTodayLabel(), nullptr);

    chooseManualTimerMenuEntry(*control.startMenu(), QStringLiteral("Relatório"));
    ASSERT_EQ(control.shown().kind, ManualTimerKind::running);
    ASSERT_NE(control.timerLabel(), nullptr);
    EXPECT_EQ(shownElements(control),
              (QStringList{"Relatório, tarefa em andamento", "(tempo)", "Pausar", "Parar"}));

    // The timer has to stop first, since a running session would keep the control in its running
    // state. Completing the one task then leaves Today empty, and the save makes the control pick
    // its tasks again.
    control.stopButton()->click();
    report->setStatusRawValue(rawValue(TaskStatus::completed));
    ASSERT_TRUE(store.context().save().ok());
    ASSERT_NE(control.emptyTodayLabel(), nullptr);
    EXPECT_EQ(shownElements(control), QStringList{manualTimerNoTodayTask});
    const auto [row, children] = childrenInRowOrder(control);
    // Hidden elements keep their place in the layout, so the title made while the timer ran is
    // still found at index 0 although only the note is on show.
    EXPECT_EQ(row.indexOf(control.timerLabel()), 0);
    EXPECT_EQ(row.indexOf(control.emptyTodayLabel()), row.indexOf(control.clearButton()) - 1);
    EXPECT_EQ(children, row);
}

TEST_F(ManualTrackerControlWidgetTest, StopClearsTheTimerAndThePausedTask)
{
    IssueTask* report = todayTask(QStringLiteral("Relatório"), 20);
    IssueTask* other = todayTask(QStringLiteral("Revisão"), 10);
    // The session starts 90 seconds before the store's present time and is stopped at that same
    // time, so exactly 90 seconds are added to the task. The equality below holds only while the
    // clock stands still.
    records.session(report, store.context().clock().now().addSecs(-90));
    // Another task is remembered as paused while a session runs. The running session wins when the
    // control picks its state, and stopping must clear this leftover too, or the control would
    // fall to paused instead of idle.
    TrackerPreferences::setPausedTaskStableID(other->stableID(), defaults());
    ManualTrackerControl control(state, defaults());
    ASSERT_EQ(control.shown().kind, ManualTimerKind::running);

    control.stopButton()->click();
    EXPECT_TRUE(store.context().fetch<ActiveTaskSession>().isEmpty());
    EXPECT_EQ(report->actualSeconds(), 90);
    EXPECT_FALSE(defaults().contains(TrackerPreferences::pausedTaskStableIDKey));
    EXPECT_EQ(control.shown().kind, ManualTimerKind::idle);
}

// Starting another task from the switch menu of a paused one, and resuming a task that is no
// longer open, which starts nothing and forgets it.
TEST_F(ManualTrackerControlWidgetTest, SwitchingAndResumingForgetThePausedTask)
{
    IssueTask* report = todayTask(QStringLiteral("Relatório"), 20);
    IssueTask* review = todayTask(QStringLiteral("Revisão"), 10);
    TrackerPreferences::setPausedTaskStableID(report->stableID(), defaults());
    ManualTrackerControl control(state, defaults());
    ASSERT_EQ(control.shown().kind, ManualTimerKind::paused);

    chooseManualTimerMenuEntry(*control.startMenu(), QStringLiteral("Revisão"));
    ASSERT_EQ(control.shown().kind, ManualTimerKind::running);
    EXPECT_EQ(control.shown().session->task(), review);
    EXPECT_EQ(pausedStableID(), std::nullopt);

    control.pauseButton()->click();
    // Completing both tasks empties Today, yet the remembered ID still leads to Revisão. The
    // control stays paused and can name the task, while the note takes the place of the switch
    // button.
    review->setStatusRawValue(QStringLiteral("Concluidos"));
    report->setStatusRawValue(QStringLiteral("Concluidos"));
    ASSERT_TRUE(store.context().save().ok());
    ASSERT_EQ(control.shown().kind, ManualTimerKind::paused) << "found among all the tasks";
    EXPECT_EQ(shownElements(control),
              (QStringList{"Retomar Revisão", manualTimerNoTodayTask, "Limpar a tarefa pausada"}))
        << "no task left to switch to";

    control.resumeButton()->click();
    EXPECT_TRUE(store.context().fetch<ActiveTaskSession>().isEmpty());
    EXPECT_EQ(pausedStableID(), std::nullopt);
    EXPECT_EQ(shownElements(control), QStringList{manualTimerNoTodayTask});
}

TEST_F(ManualTrackerControlWidgetTest, ATimerWithoutATaskShowsItsOwnTitleAndPausesToIdle)
{
    records.session(nullptr, store.context().clock().now().addSecs(-30));
    // An ID is left over from an earlier pause. A timer without a task has nothing to remember, so
    // pausing must remove the key; if "anterior" stayed, a stale ID would outlive the pause.
    TrackerPreferences::setPausedTaskStableID(QStringLiteral("anterior"), defaults());
    ManualTrackerControl control(state, defaults());
    EXPECT_EQ(control.timerLabel()->accessibleName(),
              QStringLiteral("Cronômetro manual, tarefa em andamento"));

    control.pauseButton()->click();
    EXPECT_FALSE(defaults().contains(TrackerPreferences::pausedTaskStableIDKey));
    EXPECT_EQ(shownElements(control), QStringList{manualTimerNoTodayTask});
}

TEST_F(ManualTrackerControlWidgetTest, WritesNothingWhileTheLocalDataAreBeingDeleted)
{
    IssueTask* report = todayTask(QStringLiteral("Relatório"), 0);
    records.session(report, store.context().clock().now().addSecs(-30));
    ManualTrackerControl control(state, defaults());
    // The control is built before the reset begins, so its buttons belong to a running timer. The
    // lease has to be handed back at the end, because the reset state is not held by the fixture
    // and would reach later cases.
    auto lease = LocalAccountLifecycle::beginReset();
    ASSERT_TRUE(lease);

    // Both clicks have to be refused: the session survives, no paused task is stored and the
    // window state carries the message that explains why.
    control.pauseButton()->click();
    control.stopButton()->click();
    EXPECT_EQ(store.context().fetch<ActiveTaskSession>().size(), 1);
    EXPECT_EQ(pausedStableID(), std::nullopt);
    EXPECT_EQ(state.infoMessage(), LocalAccountLifecycle::resetInProgressMessage);
    LocalAccountLifecycle::finishReset(*lease);
}

TEST_F(ManualTrackerControlWidgetTest, TheElapsedTimeCountsWholeSecondsFromTheStart)
{
    const struct {
        // 3725 seconds are 1 hour, 2 minutes and 5 seconds, and the seconds are dropped once hours
        // are shown. A value of -20 puts the start 20 seconds in the future, which reads as "0s"
        // and not as a negative time.
        int secondsAgo;
        const char* shown;
    } cases[] = {{59, "59s"}, {3725, "1h 2m"}, {-20, "0s"}};
    for (const auto& example : cases) {
        SCOPED_TRACE(example.secondsAgo);
        auto* timer =
            records.session(nullptr, store.context().clock().now().addSecs(-example.secondsAgo));
        ManualTrackerControl control(state, defaults());
        EXPECT_EQ(control.elapsed()->text(), QString::fromUtf8(example.shown));
        // The timer is removed before the next round, so each new control finds one session and
        // not those of earlier examples.
        store.context().remove(timer);
    }
}

// Timers, tasks and the paused preference changed elsewhere, as by the status panel.
TEST_F(ManualTrackerControlWidgetTest, FollowsChangesMadeElsewhere)
{
    ManualTrackerControl control(state, defaults());
    EXPECT_EQ(shownElements(control), QStringList{manualTimerNoTodayTask});

    IssueTask* report = todayTask(QStringLiteral("Relatório"), 0);
    ASSERT_TRUE(store.context().save().ok());
    EXPECT_EQ(shownElements(control), QStringList{"Iniciar"});

    // No save follows here: the change of the preference alone has to move the control to paused.
    TrackerPreferences::setPausedTaskStableID(report->stableID(), defaults());
    EXPECT_EQ(control.shown().kind, ManualTimerKind::paused);

    report->setTitle(QStringLiteral("Relatório final"));
    // The paused ID is still stored when this session arrives from outside. After the save the
    // running session takes precedence, and the title shown is the task's new one.
    records.session(report, store.context().clock().now());
    ASSERT_TRUE(store.context().save().ok());
    EXPECT_EQ(control.shown().kind, ManualTimerKind::running);
    EXPECT_EQ(control.timerTitle()->text(), QStringLiteral("Relatório final"));
}

// Today's tasks are picked again after a saved change of the tasks, and at the next change of
// the window once the day is another; a search does not pick them again.
TEST_F(ManualTrackerControlWidgetTest, TheStartMenuFollowsSavedTasksAndTheDay)
{
    // The clock is set before any record is made, so the day keys and the control's idea of today
    // come from the same date.
    const QDateTime noon(TestSupport::fixtureMorning().date(), QTime(12, 0));
    Platform::ManualClock& clock = store.fixtureClock();
    clock.set(noon);
    // The day key is the date as yyyy-MM-dd text. It is what decides on which day a task appears
    // in the menu.
    const auto scheduled = [&](const QString& title, const QDate& day) {
        IssueTask::Fields fields = records.taskFields(title);
        fields.scheduledDayKey = day.toString(Qt::ISODate);
        return records.task(fields);
    };
    IssueTask* report = scheduled(QStringLiteral("Relatório"), noon.date());
    scheduled(QStringLiteral("Revisão"), noon.date().addDays(1));
    ASSERT_TRUE(store.context().save().ok());
    ManualTrackerControl control(state, defaults());
    EXPECT_EQ(manualTimerMenuTitles(*control.startMenu()), QStringList{"Relatório"});

    report->setTitle(QStringLiteral("Relatório final"));
    ASSERT_TRUE(store.context().save().ok());
    EXPECT_EQ(manualTimerMenuTitles(*control.startMenu()), QStringList{"Relatório final"})
        << "a saved rename";

    // "Rev" does not match "Relatório final", so a menu that obeyed the search would be empty
    // here.
    state.setTaskSearchText(QStringLiteral("Rev"));
    EXPECT_EQ(manualTimerMenuTitles(*control.startMenu()), QStringList{"Relatório final"})
        << "the search filters the lists, not the timer's menu";

    // Moving the clock does not by itself refresh the menu. The sidebar toggle has nothing to do
    // with tasks; it supplies the window change at which the new day is noticed. Revisão then
    // becomes today's task, and the one from the day before drops out.
    clock.set(noon.addDays(1));
    state.toggleSidebar();
    EXPECT_EQ(manualTimerMenuTitles(*control.startMenu()), QStringList{"Revisão"})
        << "the next day";

    report->setStatusRawValue(QStringLiteral("Concluidos"));
    scheduled(QStringLiteral("Pagar contas"), noon.date().addDays(1));
    ASSERT_TRUE(store.context().save().ok());
    QStringList titles = manualTimerMenuTitles(*control.startMenu());
    // Sorted because this check is about which tasks are listed, not about the order of two tasks
    // that share a day.
    titles.sort();
    EXPECT_EQ(titles, (QStringList{"Pagar contas", "Revisão"})) << "a task added";
}

TEST_F(ManualTrackerControlWidgetTest, ButtonsPointAndTheClearButtonExplainsItselfAfterADelay)
{
    todayTask(QStringLiteral("Relatório"), 0);
    ManualTrackerControl control(state, defaults());
    control.show();
    // Buttons that the idle state hides are checked too: the control has all five from
    // construction, unlike the two labels it makes on demand.
    for (DesignSystem::StyledButton* button :
         {control.pauseButton(), control.stopButton(), control.resumeButton(),
          control.startMenuButton(), control.clearButton()}) {
        SCOPED_TRACE(button->accessibleName().toStdString());
        EXPECT_EQ(button->buttonStyle(), DesignSystem::ButtonStyle::brandPill);
        // The cursor is read after an enter event, so a shape that is set on hover is seen as
        // well.
        TestSupport::enter(*button);
        EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
    }
    // The tooltip is found by type among the button's children. Reading its delay avoids waiting
    // half a second for it to appear.
    const auto* tooltip = control.clearButton()->findChild<DesignSystem::DelayedTooltip*>();
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(tooltip->text(), QStringLiteral("Limpar a tarefa pausada"));
    EXPECT_EQ(tooltip->delayMs(), 500);
    EXPECT_FALSE(tooltip->allowsDuringPresentation());
    EXPECT_EQ(control.startMenuButton()->height(), 30);
}

TEST_F(ManualTrackerControlWidgetTest, TheToolbarShowsItOnlyWhileAutomaticTrackingIsOff)
{
    NavigationTrackingControls controls(state, store.context());
    EXPECT_EQ(controls.manualTimer(), nullptr) << "automatic tracking reads as on: none made";
    // Writing the preference is enough for the timer to be made at once, with no save and no event
    // loop in between.
    TrackerPreferences::setAutomaticTrackingEnabled(false, defaults());
    const ManualTrackerControl* control = controls.manualTimer();
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(control->isVisibleTo(&controls));
    EXPECT_EQ(controls.layout()->indexOf(control), controls.layout()->count() - 1);
    EXPECT_EQ(controls.children().last(), control) << "last among the children, as it reads";
    // Turning automatic tracking on again hides the timer but keeps it, so the pointer taken above
    // still refers to the same object.
    TrackerPreferences::setAutomaticTrackingEnabled(true, defaults());
    EXPECT_FALSE(control->isVisibleTo(&controls));
    EXPECT_EQ(controls.manualTimer(), control);
}

// Pictures of the toolbar for a person to look at, in both appearances, with the manual timer
// idle, running and paused.
TEST_F(ManualTrackerControlWidgetTest, RendersTheToolbarWithTheTimerInEachState)
{
    records.settings();
    IssueTask* report = todayTask(QStringLiteral("Relatório mensal"), 10);
    todayTask(QStringLiteral("Revisar contrato"), 0);
    ASSERT_TRUE(store.context().save().ok());
    TrackerPreferences::setAutomaticTrackingEnabled(false, defaults());

    MainWindowToolbar toolbar(state, store.context());
    toolbar.resize(1300, 44);
    toolbar.show();
    // The preference has to be off before this call. With automatic tracking on, no timer would
    // have been made and the pointer would be null.
    ManualTrackerControl* control = toolbar.trackingControls()->manualTimer();
    // The menu starts the session at the present time, so its start is moved back afterwards. The
    // save then lets the control follow the changed record.
    const auto startReport = [&] {
        chooseManualTimerMenuEntry(*control->startMenu(), report->title());
        // Started a minute and five seconds ago.
        control->shown().session->setStartedAt(store.context().clock().now().addSecs(-65));
        ASSERT_TRUE(store.context().save().ok());
    };
    // The steps build on one another: the pause needs the timer that the running step started, so
    // they cannot be reordered or run alone.
    const struct {
        const char* name;
        std::function<void()> reach;
        ManualTimerKind kind;
    } steps[] = {{"idle", [] {}, ManualTimerKind::idle},
                 {"running", startReport, ManualTimerKind::running},
                 {"paused", [&] { control->pauseButton()->click(); }, ManualTimerKind::paused}};
    for (const auto& step : steps) {
        step.reach();
        ASSERT_EQ(control->shown().kind, step.kind) << step.name;
        for (const auto scheme :
             {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark}) {
            toolbar.setPalette(DesignSystem::appPalette(scheme));
            // Pending events are delivered before the picture is taken, so the palette change has
            // reached the widgets.
            QCoreApplication::processEvents();
            const QString name =
                QStringLiteral("toolbar-manual-timer-%1-%2.png")
                    .arg(QString::fromLatin1(step.name),
                         scheme == DesignSystem::ColorScheme::dark ? "dark" : "light");
            // The state and the scheme both go into the name, as in
            // toolbar-manual-timer-idle-light.png, so the six pictures do not overwrite one
            // another.
            TestSupport::saveScreenRender(toolbar, name);
        }
    }
}
