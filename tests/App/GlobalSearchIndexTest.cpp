// The global search over a real store: what the list holds and how a query ranks it.
#include "Screens/Search/GlobalSearchIndex.h"

#include "Model/Common/RawValueEnum.h"
#include "Model/Tasks/TaskLogic.h"
#include "TestCalendar.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "WindowSearchSubpages.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Tests fill `projects` and `tasks`, then search. Both lists start empty, so records created
// through `records` but not put in a list are not passed to the index.
class GlobalSearchIndexTest : public ::testing::Test {
protected:
    // Builds a fresh list on each call, so changes a test makes to `projects` or `tasks` show up
    // in the next search.
    QList<GlobalSearchItem> build() const
    {
        return GlobalSearchIndex::make(TestSupport::windowSearchPages(),
                                       TestSupport::windowSearchSubpages(), projects, tasks,
                                       TestSupport::saoPauloCalendar, now);
    }

    QStringList titlesFor(const QString& query, int limit = 18) const
    {
        QStringList titles;
        for (const GlobalSearchItem& item : GlobalSearchIndex::results(query, build(), limit))
            titles.append(item.title);
        return titles;
    }

    const QDateTime now = TestSupport::inSaoPauloMarch2026(10, 9);
    TestSupport::TestStore store;
    // Constructed from `store` and `now`, so it has to stay declared after both of them.
    TestSupport::TestRecords records{store, now};
    QList<Project*> projects;
    QList<IssueTask*> tasks;
};

TEST_F(GlobalSearchIndexTest, FoldsCaseAccentsAndBlanksOfTheQuery)
{
    // Each query differs from its title in case, accents or blanks. In the last one a line feed
    // and a double blank stand where the title has single blanks, while the middle dot is still
    // typed.
    const struct {
        const char* query;
        const char* first;
    } cases[] = {
        {"reunioes   e eventos", "Reuniões e Eventos"},
        {"  PROXIMAS \t", "Próximas"},
        {"proximas", "Próximas"},
        {"configuracoes", "Configurações"},
        {"hoje\n·  timeline", "Hoje · Timeline"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        const QStringList titles = titlesFor(QString::fromUtf8(c.query));
        ASSERT_FALSE(titles.isEmpty());
        EXPECT_EQ(titles.first(), QString::fromUtf8(c.first));
    }
}

TEST_F(GlobalSearchIndexTest, BlankQueriesAndNoLimitFindNothing)
{
    // Covers a null string as well as strings made of blanks, tabs and line breaks.
    for (const QString& query :
         {QString(), QStringLiteral("   "), QStringLiteral("\t\n"), QStringLiteral(" \r\n ")}) {
        SCOPED_TRACE(query.toStdString());
        EXPECT_TRUE(titlesFor(query).isEmpty());
    }
    // "hoje" does have matches, so the empty lists here come from the limit alone. Zero and
    // negative limits behave alike.
    EXPECT_TRUE(titlesFor(QStringLiteral("hoje"), 0).isEmpty());
    EXPECT_TRUE(titlesFor(QStringLiteral("hoje"), -3).isEmpty());
    // A limit above the number of matches just returns them all, here one.
    EXPECT_EQ(titlesFor(QStringLiteral("pelmar"), 100),
              QStringList{QStringLiteral("Fórum dos Pelmar")});
}

TEST_F(GlobalSearchIndexTest, HojeRanksThePageItsTabsTheDashboardTabAndThenTasks)
{
    IssueTask::Fields scheduled = records.taskFields(QStringLiteral("Escrever relatório"));
    scheduled.statusRawValue = rawValue(TaskStatus::upcoming);
    // Scheduled on the day of `now`. This is what lets "hoje" find the task, since its title lacks
    // the word; "Ler" has no such day set and stays out.
    scheduled.scheduledDayKey = TestSupport::saoPauloCalendar.day(now).rawValue();
    tasks = {records.task(QStringLiteral("Ler")), records.task(scheduled)};

    // The exact title comes first, then titles starting with the query, then a title containing it
    // further on, and last the task matched by something other than its title. The three "Hoje · "
    // tabs come out alphabetically, although their areas register Timeline, Quadro and Lista in
    // that order.
    EXPECT_EQ(titlesFor(QStringLiteral("HOJE")),
              (QStringList{"Hoje", "Hoje · Lista", "Hoje · Quadro", "Hoje · Timeline",
                           "Dashboard · Hoje", "Escrever relatório"}));
}

TEST_F(GlobalSearchIndexTest, KindsOrderEachRankWhateverTheTitles)
{
    // Both titles start with "Aaa", so ordering by title alone would put them ahead of other
    // matches.
    projects = {records.project(QStringLiteral("Aaa Projetos"))};
    tasks = {records.task(QStringLiteral("Aaa Projetos e mais"))};
    const QList<GlobalSearchItem> found =
        GlobalSearchIndex::results(QStringLiteral("projetos"), build(), 18);
    QList<GlobalSearchItem::Kind> kinds;
    for (const GlobalSearchItem& item : found)
        kinds.append(item.kind);
    ASSERT_GE(found.size(), 3);
    EXPECT_EQ(found[0].title, QStringLiteral("Projetos"));
    // Starts at the second entry because the exact match "Projetos" leads on its own rank. The
    // comparison uses the enumerator values, so the declared order of Kind matters here.
    EXPECT_TRUE(std::is_sorted(kinds.cbegin() + 1, kinds.cend()));
    EXPECT_EQ(found[1].kind, GlobalSearchItem::Kind::project);
    EXPECT_EQ(found[2].kind, GlobalSearchItem::Kind::task);
}

TEST_F(GlobalSearchIndexTest, EqualTitlesKeepTheTaskOrder)
{
    IssueTask* first = records.task(QStringLiteral("Revisar"));
    IssueTask* second = records.task(QStringLiteral("Revisar"));
    // Listed in the reverse of creation order, so the result shows that ties follow the list
    // passed in and not the age of the records.
    tasks = {second, first};
    const QList<GlobalSearchItem> found =
        GlobalSearchIndex::results(QStringLiteral("revisar"), build(), 18);
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].id, QStringLiteral("task:") + second->stableID());
    EXPECT_EQ(found[1].id, QStringLiteral("task:") + first->stableID());
}

TEST_F(GlobalSearchIndexTest, KeywordsReachWhatTheTitleDoesNotSay)
{
    Project* client = records.project(QStringLiteral("Cliente Ágil"));
    IssueTask::Fields fields = records.taskFields(QStringLiteral("Planejar"), client);
    fields.detail = QStringLiteral("orçamento anual");
    fields.tagsText = QStringLiteral("financas, urgente");
    fields.executionStatusRawValue = rawValue(ExecutionStatus::blocked);
    IssueTask* task = records.task(fields);
    projects = {client};
    tasks = {task};
    const auto ranks = [&](const char* query) {
        return GlobalSearchIndex::results(QString::fromUtf8(query), build(), 18);
    };
    // One query per source: the detail text, the tags, the name of the task's project and the
    // label of its execution status. None of these words is in the title "Planejar".
    for (const char* query : {"orcamento", "financas", "agil", "bloqueado"}) {
        SCOPED_TRACE(query);
        const QList<GlobalSearchItem> found = ranks(query);
        EXPECT_TRUE(std::any_of(found.cbegin(), found.cend(), [&](const GlobalSearchItem& item) {
            return item.id == QStringLiteral("task:") + task->stableID();
        }));
    }
    EXPECT_TRUE(ranks(task->stableID().toUtf8().constData()).isEmpty()) << "ids are not searched";
    EXPECT_EQ(titlesFor(QStringLiteral("comunidade")).value(0), QStringLiteral("Fórum dos Pelmar"));
    // The title has a middle dot between the two words, so this query matches through the tab's
    // keywords, "Hoje Timeline".
    EXPECT_EQ(titlesFor(QStringLiteral("hoje timeline")).value(0),
              QStringLiteral("Hoje · Timeline"));
}

TEST_F(GlobalSearchIndexTest, BuildsPagesTabsProjectsAndTasksInOrder)
{
    Project* parent = records.project(QStringLiteral("Casa"));
    Project* child = records.project(QStringLiteral("Cozinha"), parent);
    IssueTask::Fields done = records.taskFields(QStringLiteral("Pintar"), child);
    done.statusRawValue = rawValue(TaskStatus::completed);
    done.executionStatusRawValue = rawValue(ExecutionStatus::done);
    IssueTask::Fields mirror = records.taskFields(QStringLiteral("Reunião espelhada"));
    // This link is what makes the task count as a calendar event's representation, which the
    // assertion after build() confirms before the sizes are compared.
    mirror.sourceLink = QStringLiteral("ovvelmo://calendar/abc");
    IssueTask* mirrored = records.task(mirror);
    IssueTask* loose = records.task(QStringLiteral("Solta"));
    projects = {parent, child};
    tasks = {records.task(done), mirrored, loose};

    const QList<GlobalSearchItem> items = build();
    ASSERT_TRUE(TaskLogic::isCalendarEventRepresentation(*mirrored));
    // Counted from what the window's areas register, so an area that adds a page or a tab
    // changes no figure here.
    const qsizetype pages = qsizetype(TestSupport::windowSearchPages().size());
    const qsizetype tabs = TestSupport::windowSearchSubpages().size();
    // Two projects plus two of the three tasks, "Pintar" and "Solta".
    ASSERT_EQ(items.size(), pages + tabs + 2 + 2) << "the calendar mirror is left out";
    QList<GlobalSearchItem::Kind> kinds;
    for (const GlobalSearchItem& item : items)
        kinds.append(item.kind);
    EXPECT_TRUE(std::ranges::is_sorted(kinds)) << "pages, then tabs, projects and tasks";
    EXPECT_EQ(items[0].id, QStringLiteral("page:today"));
    const auto page = [&](const QString& title) {
        return std::ranges::find(items, title, &GlobalSearchItem::title);
    };
    ASSERT_NE(page(QStringLiteral("Fórum dos Pelmar")), items.end());
    EXPECT_EQ(page(QStringLiteral("Fórum dos Pelmar"))->keywords,
              QStringLiteral("Fórum dos Pelmar comunidade feedback bugs sugestões elogios"));
    // A position below `pages` shows that the entry is the page itself and not one of the settings
    // tabs.
    EXPECT_LT(page(QStringLiteral("Configurações")) - items.begin(), pages);

    // Pages fill positions 0 to pages - 1, so this is the first tab.
    const GlobalSearchItem& firstTab = items[pages];
    EXPECT_EQ(firstTab.id, QStringLiteral("subpage:todayTimeline"));
    EXPECT_EQ(firstTab.title, QStringLiteral("Hoje · Timeline"));
    EXPECT_EQ(firstTab.subtitle, QStringLiteral("Aba de Hoje"));
    EXPECT_EQ(firstTab.keywords, QStringLiteral("Hoje Timeline"));

    // From here on the positions are fixed by the lists above: Casa at +0, Cozinha at +1, Pintar
    // at +2 and Solta at +3.
    const qsizetype firstProject = pages + tabs;
    const GlobalSearchItem& sub = items[firstProject + 1];
    EXPECT_EQ(sub.title, QStringLiteral("Casa / Cozinha"));
    EXPECT_EQ(sub.subtitle, QStringLiteral("Subprojeto"));
    EXPECT_EQ(items[firstProject].subtitle, QStringLiteral("Projeto"));
    // The destination carries the child's own id together with the full path title, not the bare
    // name "Cozinha".
    EXPECT_EQ(sub.destination, GlobalSearchDestination(GlobalSearchProjectDestination{
                                   child->stableID(), QStringLiteral("Casa / Cozinha")}));

    const GlobalSearchItem& task = items[firstProject + 2];
    // Status, execution status and project are joined by middle dots. The project appears under
    // its own name, without the parent's.
    EXPECT_EQ(task.subtitle, QStringLiteral("Tarefa em Concluídas · Concluído · Cozinha"));
    EXPECT_EQ(task.iconName, QStringLiteral("checkmark.circle.fill"));
    // The three blanks fit a join by single blanks with two empty parts between title and project,
    // so dropping empty parts or trimming would change this string.
    EXPECT_EQ(task.keywords, QStringLiteral("Pintar   Cozinha Concluídas Concluído"));
    // A task without a project simply ends after the execution status, with no dangling separator.
    EXPECT_EQ(items.last().subtitle, QStringLiteral("Tarefa em Próximas · A fazer"));
    EXPECT_EQ(items.last().iconName, QStringLiteral("circle"));
}

} // namespace
