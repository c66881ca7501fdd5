/*
 * Exercises the rules that choose, search, order and describe tasks: the fixed lists, project and
 * tag lists, search, the queue for today, the schedule route, calendar mirrors, tags, durations
 * and chips. Most cases share a fixture that owns a store and a record maker, build tasks through
 * its helpers and hand them to TaskLogic as a plain list. Now is fixed at a Saturday morning in
 * São Paulo, so "today" is 2026-03-07 in every dated case. The default locale is fixed as well,
 * because search and tag sorting depend on it.
 */
#include "Model/Tasks/TaskLogic.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Model/Tasks/TaskFilter.h"
#include "Model/Tasks/TaskFilterChip.h"
#include "ScopedDefaultLocale.h"
#include "TestRecords.h"
#include "TestStore.h"

#include "TestCalendar.h"
#include <QSet>
#include <gtest/gtest.h>

using K = TaskFilter::Kind;
using P = TaskFilterParameter;

using TestSupport::inSaoPauloMarch2026;
using TestSupport::saoPaulo;
using TestSupport::saoPauloCalendar;

namespace {

// Saturday 7 March 2026, 10:00 in São Paulo.
const QDateTime logicNow = inSaoPauloMarch2026(7, 10);

// Turns tasks into titles, so that a failed comparison prints readable names instead of pointers.
QStringList titles(const QList<IssueTask*>& tasks)
{
    QStringList result;
    for (const IssueTask* task : tasks)
        result << task->title();
    return result;
}

// The order of the members matters. The locale is set before anything else is built, and the
// records are made on the store, so the store must be declared first. Destruction runs the other
// way, so the records go before the store and the locale is restored last.
class TaskLists : public ::testing::Test {
protected:
    // The status is stored as raw text, so a case can also give one that no enumeration case has.
    IssueTask* task(const QString& title, const QString& status = "Inbox",
                    Project* project = nullptr)
    {
        IssueTask* t = m_records.task(title, project);
        t->setStatusRawValue(status);
        return t;
    }
    // Schedules by day key alone, with no time of day. Its counterpart timed() stores an instant,
    // whose day depends on the calendar's time zone.
    IssueTask* dated(const QString& title, const QString& status, const QString& dayKey)
    {
        IssueTask* t = task(title, status);
        t->setScheduledDayKey(dayKey);
        return t;
    }
    IssueTask* timed(const QString& title, const QString& status, const QDateTime& start)
    {
        IssueTask* t = task(title, status);
        t->setScheduledAt(start);
        return t;
    }
    // Fixes the calendar and now for every list check, so cases differ only in tasks, filter and
    // search.
    QList<IssueTask*> listed(const QList<IssueTask*>& tasks, const TaskFilter& filter,
                             const QString& search = {})
    {
        return TaskLogic::filteredTasks(tasks, filter, search, saoPauloCalendar, logicNow);
    }

    TestSupport::ScopedDefaultLocale m_locale{QLocale(QLocale::Portuguese, QLocale::Brazil)};
    TestSupport::TestStore m_store;
    TestSupport::TestRecords m_records{m_store, logicNow};
};

} // namespace

TEST_F(TaskLists, FixedListsFollowTheListStatusAndTheScheduleOfToday)
{
    struct Case {
        IssueTask* task;
        QSet<K> lists;
    };
    // Status and day would put this task in three lists. The source link alone, despite its
    // leading blank, makes it a calendar mirror and keeps it out of all of them.
    IssueTask* mirror = dated("calendar mirror", "Inbox", "2026-03-07");
    mirror->setSourceLink(" ovvelmo://calendar/ABC");
    IssueTask* meetingWithoutLink = task("meeting note");
    meetingWithoutLink->setDetail("Reunião: planejamento");
    // Inbox and completed go by status, while today and upcoming go by the schedule of open tasks.
    // A task with status "Hoje" but no schedule is therefore upcoming, and an inbox task dated
    // today is in both inbox and today. Upcoming takes every open task not scheduled for today,
    // even one timed yesterday. An unknown status reads as inbox. Settings holds all the open
    // tasks here except the mirror.
    const Case cases[] = {
        {task("in Hoje, no schedule", "Hoje"), {K::upcoming, K::settings}},
        {dated("inbox, dated today", "Inbox", "2026-03-07"), {K::inbox, K::today, K::settings}},
        {dated("completed, dated today", "Concluidos", "2026-03-07"), {K::completed}},
        {timed("timed yesterday 23:30", "Proximos", inSaoPauloMarch2026(6, 23, 30)),
         {K::upcoming, K::settings}},
        {dated("dated tomorrow", "Inbox", "2026-03-08"), {K::inbox, K::upcoming, K::settings}},
        {timed("timed today 00:30, yesterday in UTC", "Hoje", inSaoPauloMarch2026(7, 0, 30)),
         {K::today, K::settings}},
        {timed("timed later today", "Proximos", inSaoPauloMarch2026(7, 22)),
         {K::today, K::settings}},
        {task("unknown status", "Arquivado"), {K::inbox, K::upcoming, K::settings}},
        {mirror, {}},
        {meetingWithoutLink, {K::inbox, K::upcoming, K::settings}},
    };
    // All tasks are filtered in one list, so each kind is checked for what it leaves out as well
    // as for what it keeps.
    QList<IssueTask*> tasks;
    for (const Case& c : cases)
        tasks << c.task;
    for (const K kind : {K::inbox, K::today, K::upcoming, K::completed, K::settings}) {
        const QList<IssueTask*> result = listed(tasks, TaskFilter(kind));
        for (const Case& c : cases) {
            SCOPED_TRACE(TaskFilter(kind).id().toStdString() + ": " +
                         c.task->title().toStdString());
            EXPECT_EQ(result.contains(c.task), c.lists.contains(kind));
        }
    }
}

TEST_F(TaskLists, ListsKeepTheGivenOrderAndApplyTheSearch)
{
    IssueTask* b = task("b relatório");
    IssueTask* a = task("a relatório");
    IssueTask* other = task("c outro");
    EXPECT_EQ(listed({b, other, a}, TaskFilter(K::inbox)), (QList<IssueTask*>{b, other, a}));
    // Blanks around the query and its letter case are ignored, and the matches keep the order they
    // were given in.
    EXPECT_EQ(listed({b, other, a}, TaskFilter(K::inbox), " RELATÓRIO "),
              (QList<IssueTask*>{b, a}));
}

TEST_F(TaskLists, AProjectListHoldsTheOpenTasksOfItsWholeSubtree)
{
    Project* root = m_records.project("Raiz");
    Project* client = m_records.project("Cliente", root);
    Project* site = m_records.project("Site", client);
    Project* blog = m_records.project("Blog", site);
    Project* posts = m_records.project("Posts", blog);
    // Shares its name with the project being listed but lies outside its subtree, which shows that
    // the name isn't what decides.
    Project* sameName = m_records.project("Cliente");

    IssueTask* ofRoot = task("of root", "Inbox", root);
    IssueTask* ofClient = task("of client", "Hoje", client);
    IssueTask* threeBelow = task("three levels below", "Proximos", posts);
    IssueTask* completedBelow = task("completed below", "Concluidos", site);
    IssueTask* ofSameName = task("of another Cliente", "Inbox", sameName);
    IssueTask* loose = task("no project");
    const QList<IssueTask*> tasks{ofRoot, ofClient, threeBelow, completedBelow, ofSameName, loose};

    // The outdated name passed here has no effect; the list follows the identifier. "Posts" lies
    // three levels down, through "Site" and "Blog", so the whole chain of parents has to be
    // walked.
    EXPECT_EQ(listed(tasks, TaskFilter::project(client->stableID(), "old name")),
              (QList<IssueTask*>{ofClient, threeBelow}));
    // An empty identifier must not be read as "no project", or the loose task would be listed.
    EXPECT_TRUE(listed(tasks, TaskFilter::project("", "")).isEmpty());
}

TEST_F(TaskLists, ATagListMatchesTheNormalisedTagIgnoringLetterCaseOnly)
{
    IssueTask* tagged = task("tagged");
    tagged->setTagsText("trabalho, #urgente");
    IssueTask* done = task("done", "Concluidos");
    done->setTagsText("urgente");
    IssueTask* semicolon = task("semicolon");
    // A semicolon doesn't separate tags, so this is the single tag "trabalho;urgente" and doesn't
    // match "urgente".
    semicolon->setTagsText("trabalho;urgente");
    const QList<IssueTask*> tasks{tagged, done, semicolon};

    EXPECT_EQ(listed(tasks, TaskFilter::tag("Urgente")), QList<IssueTask*>{tagged});
    EXPECT_EQ(listed(tasks, TaskFilter::tag(" #URGENTE")), QList<IssueTask*>{tagged});
    EXPECT_TRUE(listed(tasks, TaskFilter::tag("Urgénte")).isEmpty());
}

TEST_F(TaskLists, SearchLooksInEveryTextOfTheTaskWithTheLocalesCaseRulesAndNoAccents)
{
    Project* project = m_records.project("Cliente Ômega");
    IssueTask* api = task("Integrar a API");
    IssueTask* detail = task("sem título");
    detail->setDetail("Revisar contrato");
    IssueTask* link = task("link");
    link->setSourceLink("https://example.com/Pedido-42");
    IssueTask* inProject = task("tarefa", "Inbox", project);
    IssueTask* tagged = task("etiquetada");
    tagged->setTagsText("#Financeiro, casa");
    IssueTask* accented = task("Reunião semanal");
    // Here "ã" is a plain "a" followed by a combining tilde. It looks the same as the letter in
    // the task above but is stored as other characters, and search must find both.
    IssueTask* decomposed = task(QString::fromUtf8("Reunia\u0303o mensal"));
    const QList<IssueTask*> tasks{api, detail, link, inProject, tagged, accented, decomposed};

    struct Case {
        QString query;
        QList<IssueTask*> found;
    };
    // A blank query keeps everything. The query is looked up as one piece of text, not word by
    // word, so "semanal reunião" doesn't find "Reunião semanal". Tags are searched in their
    // normalised form, so "financeiro" matches and "#financeiro" doesn't.
    const Case cases[] = {
        {"   ", tasks},
        {"  api ", {api}},
        {"contrato", {detail}},
        {"pedido-42", {link}},
        {"ômega", {inProject}},
        {"omega", {inProject}},
        {"FINANCEIRO", {tagged}},
        {"#financeiro", {}},
        {"reuniao", {accented, decomposed}},
        {"REUNIÃO", {accented, decomposed}},
        {"semanal reunião", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        EXPECT_EQ(TaskLogic::applySearch(c.query, tasks), c.found);
    }
}

TEST_F(TaskLists, SearchFoldsLetterCaseByTheCurrentLocale)
{
    IssueTask* city = task("istanbul");
    IssueTask* street = task("Straße");
    const QList<IssueTask*> tasks{city, street};
    EXPECT_EQ(TaskLogic::applySearch("ISTANBUL", tasks), QList<IssueTask*>{city});
    // One letter against two: "ß" has to equal "SS", which a comparison letter by letter would
    // miss.
    EXPECT_EQ(TaskLogic::applySearch("STRASSE", tasks), QList<IssueTask*>{street});
    // Replaces the fixture's locale until the end of this case. In Turkish the small form of "I"
    // is the dotless "ı", so "ISTANBUL" no longer matches "istanbul", while the dotted "İ" does
    // become "i".
    const TestSupport::ScopedDefaultLocale turkish(QLocale(QLocale::Turkish, QLocale::Turkey));
    EXPECT_TRUE(TaskLogic::applySearch("ISTANBUL", tasks).isEmpty());
    EXPECT_EQ(TaskLogic::applySearch("İSTANBUL", tasks), QList<IssueTask*>{city});
}

TEST_F(TaskLists, TheTodayQueueHoldsTodaysTasksToDoByBoardOrderThenNewestFirst)
{
    // Each task made here is dated today and open, so only board order, creation time and the
    // changes made below decide its place in the queue.
    const auto today = [&](const QString& title, double boardOrder, const QDateTime& createdAt) {
        IssueTask* t = dated(title, "Inbox", "2026-03-07");
        t->setBoardOrder(boardOrder);
        t->setCreatedAt(createdAt);
        return t;
    };
    IssueTask* second = today("board 2", 2.0, inSaoPauloMarch2026(1, 9));
    IssueTask* first = today("board 1", 1.0, inSaoPauloMarch2026(1, 9));
    IssueTask* older = today("board 3, older", 3.0, inSaoPauloMarch2026(1, 9));
    IssueTask* newer = today("board 3, newer", 3.0, inSaoPauloMarch2026(2, 9));
    // Equal to the task above in both board order and creation time, so only the given order can
    // separate them. The sort has to be stable.
    IssueTask* twin = today("board 3, newer twin", 3.0, inSaoPauloMarch2026(2, 9));
    IssueTask* doing = today("in progress", 0.0, inSaoPauloMarch2026(1, 9));
    // With board order 0 this task would come first if it were let in, and so would the blocked
    // one below. Their absence shows that they are filtered out, not merely sorted late.
    doing->setExecutionStatusRawValue("Em progresso");
    IssueTask* blocker = task("open blocker");
    IssueTask* blocked = today("blocked", 0.0, inSaoPauloMarch2026(1, 9));
    blocked->setBlockedBy(blocker);
    IssueTask* doneBlocker = task("done blocker", "Concluidos");
    IssueTask* unblocked = today("blocked by a completed task", 4.0, inSaoPauloMarch2026(1, 9));
    // A blocker that is completed no longer blocks, so this task stays in the queue.
    unblocked->setBlockedBy(doneBlocker);
    IssueTask* tomorrow = dated("tomorrow", "Inbox", "2026-03-08");

    // The input is deliberately out of order. Among the tasks with board order 3, the two created
    // on 2 March come before the one from 1 March.
    const QList<IssueTask*> queue = TaskLogic::todayTodoQueue(
        {second, older, newer, twin, doing, blocked, unblocked, tomorrow, first, blocker},
        saoPauloCalendar, logicNow);
    EXPECT_EQ(titles(queue),
              QStringList({"board 1", "board 2", "board 3, newer", "board 3, newer twin",
                           "board 3, older", "blocked by a completed task"}));
}

TEST_F(TaskLists, TheScheduleRoutePlacesATaskInOneFixedList)
{
    struct Case {
        IssueTask* task;
        TaskScheduleRoute route;
    };
    // Completion is decided first, so a completed task dated today is still routed to completed.
    // After that only the schedule counts: today goes to today, and everything else, whether past,
    // future or unscheduled, goes to upcoming. The stored status "Hoje" doesn't change that.
    const Case cases[] = {
        {dated("completed, dated today", "Concluidos", "2026-03-07"), TaskScheduleRoute::completed},
        {dated("dated today", "Proximos", "2026-03-07"), TaskScheduleRoute::today},
        {timed("timed today", "Inbox", inSaoPauloMarch2026(7, 23, 59)), TaskScheduleRoute::today},
        {timed("timed yesterday", "Hoje", inSaoPauloMarch2026(6, 23, 30)),
         TaskScheduleRoute::upcoming},
        {dated("dated tomorrow", "Hoje", "2026-03-08"), TaskScheduleRoute::upcoming},
        {task("unscheduled", "Hoje"), TaskScheduleRoute::upcoming},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task->title().toStdString());
        EXPECT_EQ(TaskLogic::scheduleRoute(*c.task, saoPauloCalendar, logicNow), c.route);
    }
}

TEST_F(TaskLists, CalendarMirrorsNeedASourceLink)
{
    struct Case {
        std::optional<QString> link;
        QString detail;
        bool mirror;
    };
    const Case cases[] = {
        {std::nullopt, "Reunião: planejamento", false},
        {"  \n", "Reunião da agenda (Equipe)", false},
        {" ovvelmo://calendar/ABC \n", "", true},
        {"ovvelmo://calendar/", "qualquer", true},
        {"OVVELMO://calendar/ABC", "", false},
        {"ovvelmo://calendar", "", false},
        {"https://example.com", "  Reunião da agenda (Equipe)", true},
        {"https://example.com", "\nReunião:x", true},
        {"https://example.com", "reunião: planejamento", false},
        {"https://example.com", "Reuniao: planejamento", false},
        {"https://example.com", "Nota. Reunião: planejamento", false},
    };
    QList<IssueTask*> tasks;
    QList<IssueTask*> items;
    for (const Case& c : cases) {
        IssueTask* t = task(c.detail);
        t->setSourceLink(c.link);
        t->setDetail(c.detail);
        SCOPED_TRACE(c.link.value_or("none").toStdString() + " | " + c.detail.toStdString());
        EXPECT_EQ(TaskLogic::isCalendarEventRepresentation(*t), c.mirror);
        tasks << t;
        if (!c.mirror)
            items << t;
    }
    // The item list is exactly the tasks that aren't mirrors, in the order given.
    EXPECT_EQ(TaskLogic::taskItems(tasks), items);
}

TEST(TaskLogic, TagTextIsSplitAtCommasNormalisedAndDeduplicatedIgnoringCase)
{
    // Leading marks and blanks are stripped in any mixture, so "# # #" ends up empty. A mark
    // inside the text stays, as in "a#b", and letter case is kept.
    const std::pair<QString, QString> normalized[] = {
        {"  ##  urgente ", "urgente"}, {"# # #", ""}, {"Urgente", "Urgente"}, {"a#b", "a#b"},
        {"\n#\tcasa\n", "casa"},
    };
    for (const auto& [text, expected] : normalized) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(TaskLogic::normalizedTag(text), expected);
    }

    // Only commas split. "a, ,A,#b,,b" gives a, blank, A, b, blank, b; blanks are dropped and
    // repeats ignoring case are skipped, leaving a and b. The first spelling is the one kept, and
    // an accent makes a different tag.
    const std::pair<QString, QStringList> split[] = {
        {"a, ,A,#b,,b", {"a", "b"}},
        {"", {}},
        {"# , ##,", {}},
        {"x;y z, w\nv", {"x;y z", "w\nv"}},
        {"Ábaco, ábaco, abaco", {"Ábaco", "abaco"}},
        {"Casa,#casa,CASA", {"Casa"}},
    };
    for (const auto& [text, expected] : split) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(TaskLogic::tags(text), expected);
    }
}

TEST_F(TaskLists, AllTagsKeepsTheFirstFormAndSortsByTheLocaleIgnoringCase)
{
    IssueTask* beta = task("beta");
    beta->setTagsText("beta");
    IssueTask* zidav = task("Zidav");
    zidav->setTagsText("Zidav, BETA");
    IssueTask* alpha = task("alpha");
    alpha->setTagsText("alpha, éclair, Eclair, Ábaco");
    // "BETA" comes after "beta" and is dropped as a repeat. Sorting by code point would put
    // "Ábaco" and "éclair" behind "Zidav"; the locale puts them beside their plain letters.
    // "Eclair" goes before "éclair" although it was given later.
    EXPECT_EQ(TaskLogic::allTags({beta, zidav, alpha}),
              QStringList({"Ábaco", "alpha", "beta", "Eclair", "éclair", "Zidav"}));
    EXPECT_TRUE(TaskLogic::allTags({}).isEmpty());
}

TEST(TaskLogic, DurationsAreShortTexts)
{
    // At most two units are shown and the rest is cut off, not rounded: 3725 s is 1 h, 2 min and 5
    // s, so "1h 2m". Negative counts show as zero, and hours aren't carried into days.
    const std::pair<qint64, QString> cases[] = {
        {3725, "1h 2m"}, {7200, "2h 0m"}, {3600, "1h 0m"},     {3599, "59m 59s"},
        {125, "2m 5s"},  {60, "1m 0s"},   {59, "59s"},         {7, "7s"},
        {0, "0s"},       {-5, "0s"},      {360000, "100h 0m"},
    };
    for (const auto& [seconds, expected] : cases) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(TaskLogic::formatDuration(seconds), expected);
    }
}

TEST_F(TaskLists, ChipsOfOneParameterAreAlternativesAndParametersMustAllHold)
{
    // Sets every field that the chips below look at, so each task's match can be read off its
    // single line.
    const auto make = [&](const QString& title, const QString& priority, const QString& status,
                          const QString& tags, const std::optional<QDateTime>& due) {
        IssueTask* t = task(title, status);
        t->setPriorityRawValue(priority);
        t->setTagsText(tags);
        t->setDueAt(due);
        return t;
    };
    IssueTask* highClient =
        make("high client", "Alta", "Inbox", "cliente", inSaoPauloMarch2026(7, 18));
    IssueTask* urgentClient = make("urgent client", "Urgente", "Hoje", "Cliente, casa", {});
    IssueTask* highOther = make("high other", "Alta", "Proximos", "casa", {});
    IssueTask* lowClient = make("low client", "Baixa", "Hoje", "#cliente", {});
    IssueTask* urgentDone = make("urgent done", "Urgente", "Concluidos", "cliente", {});
    const QList<IssueTask*> tasks{highClient, urgentClient, highOther, lowClient, urgentDone};

    struct Case {
        const char* name;
        QList<TaskFilterChip> chips;
        QStringList kept;
    };
    // Chips are grouped by parameter wherever they stand in the list. With "Inbox", "Sem prazo"
    // and "Hoje", the status may be either of the two, which leaves three tasks; "high client"
    // then drops out because it has a deadline. Completed tasks aren't removed here, so "urgent
    // done" stays when its priority and tag match. A group in which nothing matches empties the
    // result.
    const Case cases[] = {
        {"no chips", {}, titles(tasks)},
        {"priorities or, and a tag",
         {{P::priority, "Alta"}, {P::tag, "cliente"}, {P::priority, "Urgente"}},
         {"high client", "urgent client", "urgent done"}},
        {"two statuses",
         {{P::status, "Inbox"}, {P::status, "Hoje"}},
         {"high client", "urgent client", "low client"}},
        {"two statuses and no deadline",
         {{P::status, "Inbox"}, {P::due, "Sem prazo"}, {P::status, "Hoje"}},
         {"urgent client", "low client"}},
        {"a value that matches nothing", {{P::priority, "Média"}}, {}},
        {"one group matching nothing", {{P::tag, "cliente"}, {P::due, "Amanhã"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(titles(TaskLogic::applyChips(c.chips, tasks, saoPauloCalendar, logicNow)),
                  c.kept);
    }
}

TEST_F(TaskLists, AProjectChipMatchesEveryProjectOfThatNameButNoSubproject)
{
    Project* client = m_records.project("Cliente");
    // The same name under another parent. A chip carries only the name, so it can't tell the two
    // projects apart and matches both.
    Project* nested = m_records.project("Cliente", m_records.project("Raiz"));
    Project* site = m_records.project("Site", client);
    IssueTask* ofClient = task("of client", "Inbox", client);
    IssueTask* ofSite = task("of site", "Inbox", site);
    IssueTask* ofNested = task("of nested", "Concluidos", nested);
    IssueTask* loose = task("no project");
    // Unlike the project list, a chip doesn't reach into subprojects, so the task of "Site" is
    // left out, while the completed task stays. The result follows the input order.
    EXPECT_EQ(TaskLogic::applyChips({{P::project, "Cliente"}}, {ofSite, ofNested, loose, ofClient},
                                    saoPauloCalendar, logicNow),
              (QList<IssueTask*>{ofNested, ofClient}));
}
