// The command palette's destinations, their narrowing and the quick capture's schedule.
#include "Tasks/Palette/CommandPaletteAction.h"

#include "Calendar/CalendarPages.h"
#include "Tasks/TasksPages.h"
#include "TestCalendar.h"
#include "TestRecords.h"
#include "TestStore.h"

#include <gtest/gtest.h>

namespace {

// Checks the palette's logic without any widget: building the list of destinations, narrowing it
// by a query, and turning the capture's two switches and chosen moment into a schedule. The
// fixture supplies three fixed pages, and a test fills the project list before asking for actions.
// The narrowing test goes through a helper that builds and filters in one step and compares titles
// in order.
class CommandPaletteActionTest : public ::testing::Test {
protected:
    // Reads the project list at the time of the call, so a test must assign it first.
    QStringList titlesFor(const QString& query) const
    {
        QStringList titles;
        for (const CommandPaletteAction& action : CommandPaletteAction::filtered(
                 CommandPaletteAction::navigationActions(pages, projects), query))
            titles.append(action.title);
        return titles;
    }

    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, TestSupport::inSaoPauloMarch2026(10, 9)};
    const QList<CommandPaletteAction> pages{
        {QStringLiteral("Abrir Inbox"), QStringLiteral("E-mails conectados"),
         QStringLiteral("tray"), TaskFilter(TaskFilter::Kind::inbox)},
        {QStringLiteral("Abrir Projetos"), QStringLiteral("Visão de projetos"),
         QStringLiteral("folder"), TaskFilter(TasksPages::projectsOverview)},
        {QStringLiteral("Abrir Reuniões e Eventos"), QStringLiteral("Calendários externos"),
         QStringLiteral("calendar.badge.clock"), TaskFilter(CalendarPages::agenda)},
    };
    QList<Project*> projects;
};

TEST_F(CommandPaletteActionTest, ListsThePagesThenEveryProjectByItsPath)
{
    Project* home = records.project(QStringLiteral("Casa"));
    Project* kitchen = records.project(QStringLiteral("Cozinha"), home);
    projects = {home, kitchen};
    const QList<CommandPaletteAction> actions =
        CommandPaletteAction::navigationActions(pages, projects);
    // Three pages plus two projects make five, which puts Casa at index 3 and Cozinha at index 4.
    ASSERT_EQ(actions.size(), 5);
    EXPECT_EQ(actions.mid(0, 3), pages);
    EXPECT_EQ(actions[4].title, QStringLiteral("Casa / Cozinha"));
    EXPECT_EQ(actions[4].subtitle, QStringLiteral("Subprojeto"));
    // The filter's title is the whole path, not just the child's own name.
    EXPECT_EQ(actions[4].filter,
              TaskFilter::project(kitchen->stableID(), QStringLiteral("Casa / Cozinha")));
    EXPECT_EQ(actions[3].subtitle, QStringLiteral("Projeto"));
    EXPECT_EQ(actions[0].id(), QStringLiteral("E-mails conectados-Abrir Inbox-inbox"));
}

TEST_F(CommandPaletteActionTest, NarrowsByTitleOrSubtitleIgnoringCase)
{
    Project* home = records.project(QStringLiteral("Casa"));
    projects = {home, records.project(QStringLiteral("Cozinha"), home),
                records.project(QStringLiteral("Escola"))};
    // A query of spaces counts as no query: three pages and three projects all stay, giving six.
    EXPECT_EQ(titlesFor(QStringLiteral("   ")).size(), 6);
    EXPECT_EQ(titlesFor(QStringLiteral("INBOX")), QStringList{QStringLiteral("Abrir Inbox")});
    // Casa and Escola do not contain "proj" in their titles; they match through the subtitle
    // "Projeto", and the child through "Subprojeto".
    EXPECT_EQ(titlesFor(QStringLiteral("PROJ")),
              (QStringList{"Abrir Projetos", "Casa", "Casa / Cozinha", "Escola"}));
    // Spaces around the query are dropped, and the child matches because its title starts with its
    // parent's name.
    EXPECT_EQ(titlesFor(QStringLiteral(" casa ")), (QStringList{"Casa", "Casa / Cozinha"}));
    EXPECT_EQ(titlesFor(QStringLiteral("reuniões")),
              QStringList{QStringLiteral("Abrir Reuniões e Eventos")});
}

TEST_F(CommandPaletteActionTest, ScheduleFollowsTheSwitches)
{
    const QDateTime chosen = TestSupport::inSaoPauloMarch2026(12, 14, 37, 52);
    // With the date switch off, the time switch and the chosen moment are ignored.
    EXPECT_EQ(
        CommandPaletteAction::taskSchedule(false, true, chosen, TestSupport::saoPauloCalendar),
        TaskSchedule::none());
    EXPECT_EQ(
        CommandPaletteAction::taskSchedule(true, false, chosen, TestSupport::saoPauloCalendar),
        TaskSchedule::dateOnly(TaskScheduleDay(2026, 3, 12)));
    // The seconds are cut: 14:37:52 gives the schedule for 14:37.
    EXPECT_EQ(CommandPaletteAction::taskSchedule(true, true, chosen, TestSupport::saoPauloCalendar),
              TaskSchedule::timed(TestSupport::inSaoPauloMarch2026(12, 14, 37)));
}

} // namespace
