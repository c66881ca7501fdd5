/*
 * Exercises the exchange of tasks as CSV text, from splitting and quoting single fields up to
 * whole imports into a store. The plain tests call the row parser and the field writer directly.
 * The fixture's tests fill a temporary store through its record helper, encode its tasks or write
 * CSV by hand, import the text and compare the returned counts and the tasks the store then holds.
 * Two tests import into a second, empty store, where nothing can match and the rows have to be
 * created. Tests that reopen a store save its context first, so they read back what was stored.
 */
#include "Model/Tasks/TaskSchedule.h"
#include "Sync/TaskCSV.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TagDefinition.h"
#include "Platform/Core/Result.h"
#include "Sync/CSVRows.h"
#include "SyncTestTimes.h"
#include "TempFolder.h"
#include "TestRecords.h"
#include "TestStore.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace LocalDataTransfer;

namespace {

// Tests below read cells by position, counting from 0: title is 1, tags 9, originalEstimateSeconds
// 14, sourceLink 16, branchName 17 and blockedBy 21. Moving or inserting a column means
// renumbering those checks.
const QString header = QStringLiteral(
    "stableID,title,status,priority,projectStableID,project,repositoryStableID,repository,"
    "repositoryURL,tags,dueAt,scheduledDayKey,scheduledAt,plannedDurationSeconds,"
    "originalEstimateSeconds,actualSeconds,sourceLink,branchName,pullRequestURL,commitHash,"
    "blockedByStableID,blockedBy");

// A parse failure is recorded without stopping the test and gives an empty list, so a caller that
// indexes into the result has to assert its size first.
QList<QStringList> rows(const QString& text)
{
    auto parsed = parseCSVRows(text);
    EXPECT_TRUE(parsed.ok());
    return parsed.ok() ? parsed.value() : QList<QStringList>();
}

class TaskCSVTest : public ::testing::Test {
protected:
    // Projects, repositories and tasks are fetched afresh on each call, so a second import in one
    // test is matched against what the first one made. A failed import is recorded and gives a
    // default summary.
    ImportSummary import(const QString& text)
    {
        auto summary = importCSV(text, store.context().fetch<Project>(),
                                 store.context().fetch<ProjectRepository>(),
                                 store.context().fetch<IssueTask>(), store.context(), transferTime);
        EXPECT_TRUE(summary.ok());
        return summary.ok() ? summary.value() : ImportSummary{};
    }
    // Compares the title exactly, case included, unlike the importer's own matching. Null means
    // that no task has the title; of several, the first in fetch order is returned.
    IssueTask* titled(const QString& title)
    {
        for (IssueTask* t : store.context().fetch<IssueTask>()) {
            if (t->title() == title)
                return t;
        }
        return nullptr;
    }

    // The order of these members matters: the store opens a file inside the folder and the records
    // go into the store, so each is built after what it needs and the store is destroyed before
    // its folder.
    TestSupport::TempFolder folder;
    TestSupport::TestStore store{folder.file(QStringLiteral("store.sqlite"))};
    TestSupport::TestRecords records{store, recordsCreated};
};

} // namespace

TEST(CSVRowsTest, quotedFieldsCommasQuotesAndLineEnds)
{
    // A quote opens quoting even in mid-field, so ab"c,d"e is one field, abc,de. A doubled quote
    // inside quotes stands for one. CR LF inside quotes is read as a line feed. An empty line is a
    // row with one empty field, while a line end after the last row adds no row.
    struct Case {
        const char* text;
        QList<QStringList> rows;
    } cases[] = {
        {"a,\"b,c\",d", {{"a", "b,c", "d"}}},
        {"\"he said \"\"hi\"\"\"", {{"he said \"hi\""}}},
        {"ab\"c,d\"e", {{"abc,de"}}},
        {"\"one\"", {{"one"}}},
        {"a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"\"x\r\ny\"", {{"x\ny"}}},
        {"a\n\nb\n", {{"a"}, {""}, {"b"}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(rows(QString::fromUtf8(c.text)), c.rows);
    }
    // The second case opens its quote at the very end of the text. In the third the last two
    // quotes are an escaped pair, so the field opened at the start is still open.
    for (const char* unclosed : {"\"abc", "a,b\"", "\"ab\"\""}) {
        SCOPED_TRACE(unclosed);
        auto parsed = parseCSVRows(QString::fromUtf8(unclosed));
        ASSERT_FALSE(parsed.ok());
        EXPECT_EQ(description(parsed.error()), QStringLiteral("CSV com aspas sem fechamento."));
    }
}

TEST(CSVRowsTest, fieldsAreQuotedOnlyForCommasQuotesAndLineEnds)
{
    // Quoting wraps the whole field and doubles each quote in it: a,"b" is written as "a,""b""". A
    // space alone is no reason to quote.
    EXPECT_EQ(csvField(QStringLiteral("a,\"b\"")), QStringLiteral("\"a,\"\"b\"\"\""));
    EXPECT_EQ(csvField(QStringLiteral("a\nb")), QStringLiteral("\"a\nb\""));
    EXPECT_EQ(csvField(QStringLiteral("a\rb")), QStringLiteral("\"a\rb\""));
    EXPECT_EQ(csvField(QStringLiteral("a b")), QStringLiteral("a b"));
}

TEST(CSVRowsTest, aCarriageReturnInsideQuotesStaysInItsField)
{
    // A lone carriage return is kept as it is, unlike the CR LF pair. The CR LF after c stands
    // outside quotes, so it ends the row.
    EXPECT_EQ(rows(QStringLiteral("\"a\rb\",c\r\nd")),
              (QList<QStringList>{{QStringLiteral("a\rb"), QStringLiteral("c")}, {"d"}}));
}

TEST_F(TaskCSVTest, everyLineOfACellIsGuardedAndACarriageReturnNeverSplitsTheRow)
{
    // Each of the three values hides a formula start after a different line end: a lone CR here, a
    // line feed in the tags and CR LF in the branch name. The branch's last line already begins
    // with an apostrophe, which has to survive the round trip.
    const QString title = QStringLiteral("total\r=2*21");
    IssueTask::Fields f = records.taskFields(title);
    f.tagsText = QStringLiteral("casa\n@SUM(1)");
    f.branchName = QStringLiteral("x\r\n+1\n'-2");
    records.task(f);
    const QString text = encodeCSV(store.context().fetch<IssueTask>());

    ASSERT_EQ(rows(text).size(), 2) << "one header, one task";
    static const QRegularExpression formula(QStringLiteral("^[=+\\-@]"));
    // Splits at each CR and LF without regard to quotes, the way a careless reader would. CR LF
    // gives an empty piece between its two characters, which the pattern doesn't match.
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\r\n]")))) {
        SCOPED_TRACE(line.toStdString());
        EXPECT_FALSE(formula.match(line).hasMatch()) << "a reader splitting here runs it";
    }

    TestSupport::TempFolder otherFolder;
    TestSupport::TestStore other(otherFolder.file(QStringLiteral("other.sqlite")));
    // With empty lists of projects, repositories and tasks there is nothing to match, so the row
    // is created.
    ASSERT_TRUE(importCSV(text, {}, {}, {}, other.context(), transferTime).ok());
    ASSERT_TRUE(other.context().save().ok());
    const QList<IssueTask*> read = other.reopen().fetch<IssueTask>();
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read.first()->title(), title);
    EXPECT_EQ(read.first()->tagsText(), QStringLiteral("casa\n@SUM(1)"));
    EXPECT_EQ(read.first()->branchName(), QStringLiteral("x\n+1\n'-2"))
        << "CR LF reads as a line feed";
}

TEST_F(TaskCSVTest, noTasksGiveTheHeaderAloneWithoutALineEnd)
{
    EXPECT_EQ(encodeCSV({}), header);
}

TEST_F(TaskCSVTest, cellsThatASpreadsheetWouldRunAreGuardedAndComeBackUnchanged)
{
    // The guard is one apostrophe put before a cell that starts with =, +, - or @. It applies to
    // text cells, so the estimate of -30 stays a number a spreadsheet can read.
    IssueTask::Fields f = records.taskFields(QStringLiteral("=HYPERLINK(\"x\")"));
    f.tagsText = QStringLiteral("+tag");
    f.sourceLink = QStringLiteral("@link");
    f.branchName = QStringLiteral("-branch");
    f.originalEstimateSeconds = -30;
    // This title already looks guarded. It must get a second apostrophe, or the import, which
    // takes one off, would turn '=already guarded into =already guarded. The task is also made
    // first, as row 2 of the export is read below as the task it blocks.
    IssueTask* blocker = records.task(QStringLiteral("'=already guarded"));
    f.blockedBy = blocker;
    records.task(f);
    const QString text = encodeCSV(store.context().fetch<IssueTask>());
    const QList<QStringList> written = rows(text);
    ASSERT_EQ(written.size(), 3);
    const QStringList& row = written[2];
    EXPECT_EQ(row[1], QStringLiteral("'=HYPERLINK(\"x\")"));
    EXPECT_EQ(row[9], QStringLiteral("'+tag"));
    EXPECT_EQ(row[14], QStringLiteral("-30")) << "numbers are written as they are";
    EXPECT_EQ(row[16], QStringLiteral("'@link"));
    EXPECT_EQ(row[17], QStringLiteral("'-branch"));
    EXPECT_EQ(row[21], QStringLiteral("''=already guarded"));

    TestSupport::TestStore other;
    auto summary = importCSV(text, {}, {}, {}, other.context(), transferTime);
    ASSERT_TRUE(summary.ok());
    EXPECT_EQ(summary->tasksCreated, 2);
    for (IssueTask* t : other.context().fetch<IssueTask>()) {
        if (t->title() != QStringLiteral("=HYPERLINK(\"x\")"))
            continue;
        EXPECT_EQ(t->tagsText(), QStringLiteral("+tag"));
        EXPECT_EQ(t->sourceLink(), QStringLiteral("@link"));
        EXPECT_EQ(t->branchName(), QStringLiteral("-branch"));
        EXPECT_EQ(t->originalEstimateSeconds(), -30);
        ASSERT_TRUE(t->blockedBy());
        EXPECT_EQ(t->blockedBy()->title(), QStringLiteral("'=already guarded"));
    }
}

TEST_F(TaskCSVTest, anExportOfTheSameStoreImportsNothing)
{
    // The title holds a comma, quotes and a line feed, and the task has a project and a
    // repository, so the second reading has every chance to differ from the first.
    Project* p = records.project(QStringLiteral("P"));
    records.task(records.taskFields(QStringLiteral("a, \"b\"\nc"), p,
                                    records.repository(p, QStringLiteral("https://x/p.git"))));
    records.task(QStringLiteral("d"));
    // Saving first leaves the context without changes, so hasChanges at the end reports what the
    // import did and nothing else.
    ASSERT_TRUE(store.context().save().ok());
    const ImportSummary summary = import(encodeCSV(store.context().fetch<IssueTask>()));
    EXPECT_EQ(summary.tasksCreated, 0);
    EXPECT_EQ(summary.tasksSkipped, 2);
    EXPECT_FALSE(store.context().hasChanges());
}

TEST_F(TaskCSVTest, theTagsOfCreatedTasksAreDefinedAndCounted)
{
    store.insert<TagDefinition>(QStringLiteral("TAG-L"), QStringLiteral("leitura"),
                                QStringLiteral("purple"), recordsCreated, recordsCreated);
    records.task(records.taskFields(QStringLiteral("Existente")));
    // The first row defines casa and trabalho. In the second, Trabalho and Leitura match known
    // names whatever their case, and ação is new, which makes three. Existente is already a task,
    // so its row is skipped and ignorada is not defined.
    const ImportSummary summary = import(QStringLiteral("title,tags\n"
                                                        "Um,\"casa, trabalho\"\n"
                                                        "Dois,\"Trabalho, Leitura, ação\"\n"
                                                        "Existente,ignorada\n"));
    EXPECT_EQ(summary.tagsCreated, 3) << "casa, trabalho and ação; a skipped row defines none";
    QStringList names;
    for (const TagDefinition* tag : store.context().fetch<TagDefinition>())
        names << tag->name();
    // Sorted because the order in which tags are fetched is not what is being checked.
    names.sort();
    EXPECT_EQ(names, QStringList({QStringLiteral("ação"), QStringLiteral("casa"),
                                  QStringLiteral("leitura"), QStringLiteral("trabalho")}));
    EXPECT_TRUE(summary.message().contains(u"3 etiquetas")) << summary.message().toStdString();
}

TEST_F(TaskCSVTest, rowsAreMatchedByStableIDAndByTitleOnlyWithoutOne)
{
    records.task(QStringLiteral("Existente"));
    // Header names are trimmed. EXISTENTE and nova match titles already there, ID-3 has no title
    // and the second ID-2 repeats an ID, which makes the four skipped rows. The row ID-2,Nova is
    // created although a Nova exists, because a row with an ID is not matched by title. The blank
    // line and the lone comma are empty rows and count as neither.
    const ImportSummary summary = import(QStringLiteral(" stableID , title\r\n"
                                                        ",EXISTENTE\r\n"
                                                        ",Nova\r\n"
                                                        "\r\n"
                                                        ",\r\n"
                                                        ",nova\r\n"
                                                        "ID-2,Nova\r\n"
                                                        "ID-3,\r\n"
                                                        "ID-2,Outra\r\n"));
    EXPECT_EQ(summary.tasksCreated, 2);
    EXPECT_EQ(summary.tasksSkipped, 4);
    EXPECT_EQ(summary.message(),
              QStringLiteral("Importação concluída: 0 projetos, 0 repositórios, 0 etiquetas, 2 "
                             "tarefas, 0 subtarefas, 0 notas e 0 marcações bíblicas criadas. "
                             "Ignorados: 4."));
}

TEST_F(TaskCSVTest, headerNamesAreExactAndAByteOrderMarkHidesTheFirst)
{
    // Without a column named exactly title the row has no title to import and counts as skipped.
    // Trimming doesn't remove the byte order mark, so it stays part of the first name.
    EXPECT_EQ(import(QStringLiteral("Title\nx")).tasksSkipped, 1);
    EXPECT_EQ(import(QStringLiteral("\uFEFFtitle\nx")).tasksSkipped, 1);
    // Columns are found by name, so their order is free and an unknown one is passed over.
    EXPECT_EQ(import(QStringLiteral("other,title\nz,y")).tasksCreated, 1);
}

TEST_F(TaskCSVTest, projectsAreFoundOrCreatedAndRepositoriesMustBeAvailable)
{
    Project* existing = records.project(QStringLiteral("Casa"));
    Project* other = records.project(QStringLiteral("Outro"));
    ProjectRepository* foreign = records.repository(other, QStringLiteral("https://x/o.git"));
    // Row c finds the project and repository that row b made, whatever the case of name and URL.
    // Row d names a repository of Outro while its project is Casa, and row e has a URL but no
    // project, so both end without a repository. Creating one needs a project to hold it.
    const ImportSummary summary = import(
        QStringLiteral("title,project,projectStableID,repositoryStableID,repositoryURL,repository\n"
                       "a,CASA,,,,\n"
                       "b,Novo,,,https://x/n.git,nrepo\n"
                       "c,novo,,,HTTPS://X/N.GIT,\n"
                       "d,Casa,,%1,,\n"
                       "e,,,,https://x/e.git,\n"
                       "f,Casa,PID-NEW,,,\n")
            .arg(foreign->stableID()));
    EXPECT_EQ(summary.projectsCreated, 1);
    EXPECT_EQ(summary.repositoriesCreated, 1);
    EXPECT_EQ(titled(QStringLiteral("a"))->project(), existing);
    Project* made = titled(QStringLiteral("b"))->project();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->name(), QStringLiteral("Novo"));
    EXPECT_EQ(titled(QStringLiteral("c"))->project(), made);
    ASSERT_TRUE(titled(QStringLiteral("b"))->repository());
    EXPECT_EQ(titled(QStringLiteral("b"))->repository()->name(), QStringLiteral("nrepo"));
    EXPECT_EQ(titled(QStringLiteral("c"))->repository(), titled(QStringLiteral("b"))->repository());
    EXPECT_EQ(titled(QStringLiteral("d"))->repository(), nullptr);
    EXPECT_EQ(titled(QStringLiteral("e"))->repository(), nullptr);
    EXPECT_EQ(titled(QStringLiteral("f"))->project(), existing)
        << "an unknown ID with a root's name joins that root";
}

TEST_F(TaskCSVTest, anUnknownProjectIDJoinsTheRootOfThatNameButNotADeeperOne)
{
    Project* work = records.project(QStringLiteral("Obra"));
    Project* client = records.project(QStringLiteral("Cliente"));
    // A project of the same name below Cliente, which must not be taken for the root that rows c
    // and d ask for.
    records.project(QStringLiteral("Docs"), client);
    ASSERT_TRUE(store.context().save().ok());
    // Kept as a string, since the ID is what can be compared with the objects fetched after the
    // reopen.
    const QString workID = work->stableID();
    // Rows a and b join Obra, the second after trimming. Row c finds no root called Docs and
    // creates one under the ID it carries; row d then finds that one, so a single project is
    // created.
    const ImportSummary summary = import(QStringLiteral("title,project,projectStableID\n"
                                                        "a,Obra,OTHER-STORE\n"
                                                        "b, obra ,OTHER-STORE\n"
                                                        "c,DOCS,DOCS-ID\n"
                                                        "d,docs,DOCS-ID\n"));
    EXPECT_EQ(summary.projectsCreated, 1);
    ASSERT_TRUE(store.context().save().ok());
    store.reopen();

    // Grouping IDs by lower-case name makes a duplicate root visible: it would add a second ID to
    // the list and the comparison would fail.
    QHash<QString, QStringList> rootsByName;
    for (Project* p : store.context().fetch<Project>()) {
        if (!p->parent())
            rootsByName[p->name().toLower()].append(p->stableID());
    }
    EXPECT_EQ(rootsByName.value(QStringLiteral("obra")), QStringList{workID});
    EXPECT_EQ(rootsByName.value(QStringLiteral("docs")), QStringList{QStringLiteral("DOCS-ID")})
        << "the other Docs is not a root";
    for (const char* title : {"a", "b"}) {
        SCOPED_TRACE(title);
        ASSERT_NE(titled(QLatin1String(title))->project(), nullptr);
        EXPECT_EQ(titled(QLatin1String(title))->project()->stableID(), workID);
    }
    EXPECT_EQ(titled(QStringLiteral("d"))->project(), titled(QStringLiteral("c"))->project());
}

TEST_F(TaskCSVTest, valuesFallBackToDefaultsAndSchedulesFollowTheirRules)
{
    import(QStringLiteral(
        "title,status,priority,scheduledAt,plannedDurationSeconds,scheduledDayKey,"
        "originalEstimateSeconds,actualSeconds,dueAt,sourceLink\n"
        "timed,Concluidos,Urgente,2026-03-08T10:00:00Z,-60,,-5, 7,2026-03-09T00:00:00+01:00,  \n"
        "day,???,baixa,,,2026-03-09,1.5,,nope,https://a\n"
        "bad day,,,,,2026-02-30,,,,\n"));
    // Status and priority are kept when the value is known. The status alone sets no completion
    // date, and a negative duration becomes 0 while a negative estimate stays.
    IssueTask* timed = titled(QStringLiteral("timed"));
    EXPECT_EQ(timed->statusRawValue(), QStringLiteral("Concluidos"));
    EXPECT_FALSE(timed->completedAt());
    EXPECT_EQ(timed->priorityRawValue(), QStringLiteral("Urgente"));
    EXPECT_EQ(timed->scheduledAt(), QDateTime(QDate(2026, 3, 8), QTime(10, 0), Qt::UTC));
    EXPECT_EQ(timed->plannedDurationSeconds(), 0);
    EXPECT_EQ(timed->originalEstimateSeconds(), -5);
    EXPECT_EQ(timed->actualSeconds(), 0) << "a leading space is no number";
    // Midnight on 9 March at +01:00 is 23:00 on 8 March in UTC.
    EXPECT_EQ(timed->dueAt(), QDateTime(QDate(2026, 3, 8), QTime(23, 0), Qt::UTC));
    EXPECT_FALSE(timed->sourceLink());
    EXPECT_EQ(timed->createdAt(), transferTime);
    IssueTask* day = titled(QStringLiteral("day"));
    // An unknown status becomes Inbox. Priority names are case sensitive, so baixa is unknown too
    // and becomes Media. An estimate of 1.5 is no whole number and gives 0.
    EXPECT_EQ(day->statusRawValue(), QStringLiteral("Inbox"));
    EXPECT_EQ(day->priorityRawValue(), QStringLiteral("Media"));
    EXPECT_EQ(day->scheduledDayKey(), QStringLiteral("2026-03-09"));
    EXPECT_EQ(day->originalEstimateSeconds(), 0);
    EXPECT_FALSE(day->dueAt());
    // 30 February is no date, so the task is created without a schedule instead of being refused.
    EXPECT_EQ(titled(QStringLiteral("bad day"))->taskSchedule().kind(), TaskSchedule::Kind::none);
}

TEST_F(TaskCSVTest, blockersAreLinkedAfterTheLastRowByStableIDOrElseByTitle)
{
    const ImportSummary summary =
        import(QStringLiteral("stableID,title,blockedByStableID,blockedBy\n"
                              "A,a,,later\n"
                              "B,b,C,a\n"
                              "C,later,,\n"
                              "D,self,,SELF\n"));
    EXPECT_EQ(summary.tasksCreated, 4);
    EXPECT_EQ(titled(QStringLiteral("a"))->blockedBy(), titled(QStringLiteral("later")));
    EXPECT_EQ(titled(QStringLiteral("b"))->blockedBy(), titled(QStringLiteral("later")))
        << "the stable ID names the blocker";
    EXPECT_EQ(titled(QStringLiteral("self"))->blockedBy(), nullptr);
}

TEST_F(TaskCSVTest, aBlockerWhoseStableIDIsUnknownIsFoundByItsTitle)
{
    records.task(QStringLiteral("Fundação"));
    ASSERT_TRUE(store.context().save().ok());
    const struct {
        const char* title;
        const char* blocker; // nullptr: none
    } cases[] = {
        {"laje", "Fundação"},
        {"telhado", "parede"},
        {"parede", nullptr},
        {"reboco", nullptr},
    };
    import(QStringLiteral("stableID,title,blockedByStableID,blockedBy\n"
                          "L,laje,GONE,fundação\n"
                          "T,telhado,OTHER-STORE,PAREDE\n"
                          "P,parede,,\n"
                          "R,reboco,GONE,\n"));
    ASSERT_TRUE(store.context().save().ok());
    store.reopen();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        IssueTask* task = titled(QString::fromUtf8(c.title));
        ASSERT_NE(task, nullptr);
        if (c.blocker) {
            ASSERT_NE(task->blockedBy(), nullptr);
            EXPECT_EQ(task->blockedBy()->title(), QString::fromUtf8(c.blocker));
        } else {
            EXPECT_EQ(task->blockedBy(), nullptr);
        }
    }
}
