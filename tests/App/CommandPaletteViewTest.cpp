// The command palette's sheet driven through its real widgets, offscreen.
#include "Tasks/Widgets/Palette/CommandPaletteView.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "Tasks/TasksPages.h"
#include "TestCalendar.h"
#include "TestRecords.h"
#include "TestStore.h"

#include "ScreenRenders.h"
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The window's side, recorded: every request answers as `accepts` says.
class RecordingPaletteHost final : public CommandPaletteHost {
public:
    struct Created {
        QString title;
        TaskPriority priority;
        TaskSchedule schedule;
    };

    bool navigate(const TaskFilter& filter) override
    {
        // Recorded before answering, so a refused request still counts; the refusal test depends
        // on that.
        navigated.append(filter);
        return accepts;
    }
    bool createTask(const QString& title, TaskPriority priority,
                    const TaskSchedule& schedule) override
    {
        created.append({title, priority, schedule});
        return accepts;
    }
    bool openNLCapture() override
    {
        ++captures;
        return accepts;
    }

    bool accepts = true;
    QList<TaskFilter> navigated;
    QList<Created> created;
    int captures = 0;
};

class CommandPaletteViewTest : public ::testing::Test {
protected:
    // The view is built from the projects as they stand, so a test assigns them before calling
    // this. The signal handler counts into the fixture, which outlives the view held by the test.
    std::unique_ptr<CommandPaletteView> makeView()
    {
        auto view = std::make_unique<CommandPaletteView>(pages, projects, host, now,
                                                         TestSupport::saoPauloCalendar);
        QObject::connect(view.get(), &CommandPaletteView::dismissRequested,
                         [this] { ++dismissals; });
        view->show();
        // Keyboard focus needs an active window, and the pending show and activation events must
        // be processed before a test can check focus or type.
        QApplication::setActiveWindow(view.get());
        QCoreApplication::processEvents();
        return view;
    }

    // The odd minute and seconds are deliberate input: the schedule test expects 14:37:52 to come
    // out as 14:37.
    const QDateTime now = TestSupport::inSaoPauloMarch2026(10, 14, 37, 52);
    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, now};
    const QList<CommandPaletteAction> pages{
        {QStringLiteral("Abrir Inbox"), QStringLiteral("E-mails conectados"),
         QStringLiteral("tray"), TaskFilter(TaskFilter::Kind::inbox)},
        {QStringLiteral("Abrir Projetos"), QStringLiteral("Visão de projetos"),
         QStringLiteral("folder"), TaskFilter(TasksPages::projectsOverview)},
    };
    // Empty unless a test fills it, in which case the project rows follow the two pages.
    QList<Project*> projects;
    RecordingPaletteHost host;
    // Shorthand for the host's own lists, so these references must stay declared after the host.
    QList<TaskFilter>& navigated = host.navigated;
    QList<RecordingPaletteHost::Created>& created = host.created;
    int dismissals = 0;
};

// Reads the rows through their accessible names, which also ties the shown titles to what a screen
// reader gets.
QStringList titles(const CommandPaletteView& view)
{
    QStringList shown;
    for (const QAbstractButton* row : view.rows())
        shown.append(row->accessibleName());
    return shown;
}

TEST_F(CommandPaletteViewTest, TypingNarrowsAndTheKeyboardOpensARow)
{
    projects = {records.project(QStringLiteral("Casa"))};
    const auto view = makeView();
    EXPECT_EQ(view->rows().size(), 3);
    ASSERT_TRUE(view->searchField()->hasFocus()) << "the search takes the keyboard at once";
    // "proj" keeps "Abrir Projetos" by its title and Casa by its subtitle "Projeto", and drops the
    // Inbox row.
    QTest::keyClicks(view->searchField(), QStringLiteral("proj"));
    EXPECT_EQ(titles(*view), (QStringList{"Abrir Projetos", "Casa"}));
    QTest::keyClick(view->searchField(), Qt::Key_Return);
    EXPECT_TRUE(navigated.isEmpty()) << "Return in the search does nothing";

    // Down leaves the search for the first row, and a second Down goes to the next one, which is
    // the last of the two.
    QTest::keyClick(view->searchField(), Qt::Key_Down);
    ASSERT_TRUE(view->rows().first()->hasFocus());
    // Sent to whichever widget holds the focus, since the search field no longer has it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    ASSERT_TRUE(view->rows().last()->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(navigated.size(), 1);
    // The opened row is Casa's, so the filter must carry that project's ID and not a page.
    EXPECT_EQ(navigated.first().projectID(), projects.first()->stableID());
    EXPECT_EQ(dismissals, 1);
}

TEST_F(CommandPaletteViewTest, ARefusedActionKeepsThePaletteAndItsInput)
{
    host.accepts = false;
    const auto view = makeView();
    // With no projects the first row is the Inbox page; the host records the request and then
    // refuses it.
    view->rows().first()->click();
    EXPECT_EQ(navigated.size(), 1);
    QTest::keyClicks(view->taskTitleField(), QStringLiteral("Ligar"));
    QTest::keyClick(view->taskTitleField(), Qt::Key_Return);
    ASSERT_EQ(created.size(), 1);
    EXPECT_EQ(view->taskTitleField()->text(), QStringLiteral("Ligar"));
    // Covers both refusals, the navigation and the creation: neither may ask to close the palette.
    EXPECT_EQ(dismissals, 0);
}

TEST_F(CommandPaletteViewTest, CreatesATrimmedTitleWithItsPriorityAndSchedule)
{
    const auto view = makeView();
    EXPECT_FALSE(view->createButton()->isEnabled());
    EXPECT_EQ(view->createButton()->accessibleDescription(),
              QStringLiteral("Informe um título para criar a tarefa"));
    // Tries Return as well as the button, because a title of spaces must be stopped on that path
    // too.
    QTest::keyClicks(view->taskTitleField(), QStringLiteral("   "));
    QTest::keyClick(view->taskTitleField(), Qt::Key_Return);
    EXPECT_TRUE(created.isEmpty()) << "a blank title never reaches the window";

    view->taskTitleField()->setText(QStringLiteral("  Ligar para Ana "));
    EXPECT_TRUE(view->createButton()->isEnabled());
    view->setSelectedPriority(TaskPriority::urgent);
    // Date before time: the time switch is hidden until the date is on, and turning the date off
    // clears it.
    view->dateSwitch()->setChecked(true);
    view->timeSwitch()->setChecked(true);
    view->createButton()->click();
    ASSERT_EQ(created.size(), 1);
    EXPECT_EQ(created[0].title, QStringLiteral("Ligar para Ana"));
    EXPECT_EQ(created[0].priority, TaskPriority::urgent);
    // No date was picked, so the schedule comes from the moment given to the view, 10 March at
    // 14:37, without its seconds.
    EXPECT_EQ(created[0].schedule,
              TaskSchedule::timed(TestSupport::inSaoPauloMarch2026(10, 14, 37)));
    // An accepted request clears the title and asks once to close, the reverse of what a refusal
    // does.
    EXPECT_TRUE(view->taskTitleField()->text().isEmpty());
    EXPECT_EQ(dismissals, 1);
}

TEST_F(CommandPaletteViewTest, TheDateSwitchTakesTheTimeSwitchWithIt)
{
    const auto view = makeView();
    // The steps run in order on one view, going from no date to a date and then to a date with a
    // time. Time without a date is left out, as the date switch governs the other.
    const struct {
        bool date;
        bool time;
        const char* explanation;
    } steps[] = {
        {false, false, "Sem data, a tarefa será criada em Próximas, na seção Sem data definida."},
        {true, false, "A data escolhida define o dia, sem inventar um horário."},
        {true, true, "A data e o horário escolhidos definem o planejamento da tarefa."},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.explanation);
        view->dateSwitch()->setChecked(step.date);
        view->timeSwitch()->setChecked(step.time);
        EXPECT_EQ(view->scheduleExplanation()->text(), QString::fromUtf8(step.explanation));
        EXPECT_EQ(view->scheduleExplanation()->accessibleName(),
                  QString::fromUtf8(step.explanation));
        // Asks about visibility relative to the view, so the answer follows the date switch and
        // not the state of the window on screen.
        EXPECT_EQ(view->timeSwitch()->isVisibleTo(view.get()), step.date);
    }
    // The last step left both switches on. Turning the date off must clear the time, and turning
    // it on again must not bring the time back.
    view->dateSwitch()->setChecked(false);
    EXPECT_FALSE(view->timeSwitch()->isChecked());
    view->dateSwitch()->setChecked(true);
    EXPECT_FALSE(view->timeSwitch()->isChecked());
    // With the date alone, the moment 10 March 14:37 is reduced to its day.
    EXPECT_EQ(view->taskSchedule(), TaskSchedule::dateOnly(TaskScheduleDay(2026, 3, 10)));
}

TEST_F(CommandPaletteViewTest, ControlsCarryTheirAccessibleNames)
{
    const auto view = makeView();
    QStringList names;
    // Searches all descendants at any depth, so names set on nested controls and on rows are
    // gathered as well.
    for (const QWidget* widget : view->findChildren<QWidget*>())
        if (!widget->accessibleName().isEmpty())
            names.append(widget->accessibleName());
    // A check for presence: further names may exist, and neither order nor repetition matters.
    for (const char* name :
         {"Comandos", "Fechar", "Pesquisar comandos, projetos e filtros", "Captura rápida",
          "Nova tarefa", "Prioridade", "Baixa", "Urgente", "Criar", "Pedir Velmo", "Abrir Inbox"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(names.contains(QString::fromUtf8(name)));
    }
}

TEST_F(CommandPaletteViewTest, RendersInBothAppearances)
{
    Project* home = records.project(QStringLiteral("Casa"));
    // A child with a longer name puts a full path, "Casa / Cozinha e lavanderia", in the picture.
    projects = {home, records.project(QStringLiteral("Cozinha e lavanderia"), home)};
    for (const auto scheme : {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark}) {
        const bool dark = scheme == DesignSystem::ColorScheme::dark;
        SCOPED_TRACE(dark ? "dark" : "light");
        // A new view for each scheme, so the typed query and the date switch do not carry over
        // from the light pass to the dark one.
        const auto view = makeView();
        // Set on this view and not on the application, which keeps the scheme from leaking into
        // other tests.
        view->setPalette(DesignSystem::appPalette(scheme));
        view->setAutoFillBackground(true);
        view->dateSwitch()->setChecked(true);
        QTest::keyClicks(view->searchField(), QStringLiteral("a"));
        QCoreApplication::processEvents();
        // Separate file names keep the dark picture from overwriting the light one.
        TestSupport::saveScreenRender(*view, dark ? "palette-dark.png" : "palette-light.png");
    }
}

} // namespace
