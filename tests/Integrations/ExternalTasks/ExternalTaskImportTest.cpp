/*
 * Checks how remote records become local tasks: the importer filters them against one connection,
 * normalizes their fields, drops duplicates and sorts the rest. The filter and field tests start
 * from a sample record that is importable and alter it, so a changed count or field can be traced
 * to that alteration. E-mail comparison, deduplication across connections and repository links are
 * also checked by calling their helpers directly. No state is shared between the tests.
 */
#include "ExternalTaskSamples.h"
#include "Integrations/ExternalTasks/ExternalTaskDeduplicator.h"
#include "Integrations/ExternalTasks/ExternalTaskEmail.h"
#include "Integrations/ExternalTasks/ExternalTaskImporter.h"
#include "Integrations/ExternalTasks/ExternalTaskRepositoryAutomation.h"

#include <functional>
#include <gtest/gtest.h>

namespace ExternalTaskImportTestCases {

using Record = ExternalTaskRemoteRecord;
using ExternalTaskSamples::jiraConnection;
using ExternalTaskSamples::record;

TEST(ExternalTaskImportTest, OnlyOpenTasksProvablyTheUsersWithUsableDatesAreImported)
{
    // A date-time that is present but blank or unreadable rejects the record. It is not treated as
    // missing, since the sample imports even with its whole timing cleared.
    const struct {
        const char* name;
        std::function<void(Record&)> change;
        bool imported;
    } cases[] = {
        {"as it stands", [](Record&) {}, true},
        {"another provider",
         [](Record& r) {
             // The connection is a Jira one, so a record identified as Asana's does not belong to
             // it.
             r.identity = ExternalTaskSamples::remoteIdentity(QStringLiteral("1"),
                                                              ExternalTaskProvider::asana);
         },
         false},
        {"completed", [](Record& r) { r.state = Record::State::completed; }, false},
        {"unknown state", [](Record& r) { r.state = Record::State::unknown; }, false},
        {"unconfirmed e-mail beside the account",
         [](Record& r) { r.assignee.email = QStringLiteral("ana@exemplo.com.br"); }, false},
        {"confirmed e-mail alone",
         [](Record& r) {
             // The braces set the account, the e-mail and its confirmation, in that order. Without
             // an account the confirmed e-mail decides, compared without regard to case or outer
             // spaces.
             r.assignee = {std::nullopt, QStringLiteral(" ANA@exemplo.com.br "), true};
         },
         true},
        {"confirmed e-mail, blank account",
         [](Record& r) {
             // A blank account counts as none, so the e-mail decides here too.
             r.assignee = {QStringLiteral("  "), QStringLiteral("ana@exemplo.com.br"), true};
         },
         true},
        {"other account, matching e-mail",
         [](Record& r) {
             // An account that is present and different is final; even a confirmed, matching
             // e-mail does not make up for it.
             r.assignee = {QStringLiteral("u8"), QStringLiteral("ana@exemplo.com.br"), true};
         },
         false},
        {"no assignee", [](Record& r) { r.assignee = {}; }, false},
        {"no dates, status A Fazer",
         [](Record& r) {
             // With no date at all the status decides: the sample's own status is enough to
             // import, while this one or a missing one is not. With a date, even Backlog gets in.
             r.timing = {};
             r.statusName = QStringLiteral("A Fázer");
         },
         false},
        {"no dates, status Em andamento", [](Record& r) { r.timing = {}; }, true},
        {"no dates, no status",
         [](Record& r) {
             r.timing = {};
             r.statusName.reset();
         },
         false},
        {"a day and status Backlog", [](Record& r) { r.statusName = QStringLiteral("Backlog"); },
         true},
        {"fractional date-time",
         [](Record& r) { r.timing.dateTimeISO8601 = QStringLiteral("2026-05-04T10:00:00.250Z"); },
         true},
        {"blank date-time", [](Record& r) { r.timing.dateTimeISO8601 = QStringLiteral(" "); },
         false},
        {"unreadable date-time",
         [](Record& r) { r.timing.dateTimeISO8601 = QStringLiteral("amanhã"); }, false},
        {"impossible day", [](Record& r) { r.timing.dateKey = QStringLiteral("2026-02-30"); },
         false},
        {"zero estimate",
         [](Record& r) {
             // Zero is an invalid estimate, not another way of saying that there is none.
             r.timing.estimate = Record::Duration{Record::Duration::Unit::seconds, 0};
         },
         false},
        {"negative estimate",
         [](Record& r) {
             r.timing.estimate = Record::Duration{Record::Duration::Unit::seconds, -5};
         },
         false},
        {"estimate past 366 days",
         [](Record& r) {
             // One second past the limit: 366 × 86,400 = 31,622,400.
             r.timing.estimate = Record::Duration{Record::Duration::Unit::seconds, 31'622'401};
         },
         false},
        {"366 days in minutes",
         [](Record& r) {
             // Exactly the limit, since 527,040 × 60 = 31,622,400; the unit is applied before the
             // comparison.
             r.timing.estimate = Record::Duration{Record::Duration::Unit::minutes, 527'040};
         },
         true},
        {"blank title", [](Record& r) { r.title = QStringLiteral("  "); }, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // A new sample for each row, so that changes do not pile up.
        Record candidate = record(QStringLiteral("1"), QStringLiteral("Revisar contrato"));
        row.change(candidate);
        const auto imported = ExternalTaskImporter::normalizedTasks({candidate}, jiraConnection());
        EXPECT_EQ(imported.tasks.size(), row.imported ? 1 : 0);
        // The record is either imported or counted as rejected, so the two numbers always add up
        // to one.
        EXPECT_EQ(imported.rejectedCount, row.imported ? 0 : 1);
    }
}

TEST(ExternalTaskImportTest, TheTaskKeepsTrimmedTextsTrustedLinksAndTheProvidersSchedule)
{
    Record candidate = record(QStringLiteral("1"), QStringLiteral("  Revisar contrato "));
    candidate.details = QStringLiteral(" \n ");
    candidate.projectName = QStringLiteral(" Jurídico ");
    // 13:30 at -03:00 is the 16:30 UTC expected in the schedule below.
    candidate.timing.dateTimeISO8601 = QStringLiteral("2026-05-04T13:30:00-03:00");
    candidate.timing.estimate = Record::Duration{Record::Duration::Unit::minutes, 90};
    // The first and last entries name one repository in two spellings, and the middle one is on a
    // host that is not recognized. One URL remains, in the spelling that came first.
    candidate.repositoryURLs = {QUrl(QStringLiteral("https://github.com/Owner/Repo.git")),
                                QUrl(QStringLiteral("https://example.com/a/b")),
                                QUrl(QStringLiteral("https://github.com/owner/repo"))};
    // A link is kept only with https, the expected host, the default port and neither query nor
    // fragment; writing out :443 still means the default port. A refused link costs the task its
    // link and nothing else, so each row must still give one task.
    const struct {
        const char* link;
        bool kept;
    } links[] = {
        {"https://acme.atlassian.net/browse/ABC-1", true},
        {"https://acme.atlassian.net:443/browse/ABC-1", true},
        {"http://acme.atlassian.net/browse/ABC-1", false},
        {"https://acme.atlassian.net/browse/ABC-1?x=1", false},
        {"https://acme.atlassian.net/browse/ABC-1#x", false},
        {"https://evil.example/browse/ABC-1", false},
        {"https://acme.atlassian.net:8443/browse/ABC-1", false},
    };
    for (const auto& row : links) {
        SCOPED_TRACE(row.link);
        candidate.webURL = QUrl(QString::fromLatin1(row.link));
        const auto imported = ExternalTaskImporter::normalizedTasks({candidate}, jiraConnection());
        ASSERT_EQ(imported.tasks.size(), 1);
        const ExternalTask& task = imported.tasks.front();
        EXPECT_EQ(task.webURL.has_value(), row.kept);
        EXPECT_EQ(task.title, QStringLiteral("Revisar contrato"));
        // Details made of white space alone become absent rather than blank.
        EXPECT_FALSE(task.details);
        EXPECT_EQ(task.projectName, QStringLiteral("Jurídico"));
        EXPECT_EQ(task.providerSchedule,
                  TaskSchedule::timed(QDateTime(QDate(2026, 5, 4), QTime(16, 30), Qt::UTC)));
        // 90 minutes × 60.
        EXPECT_EQ(task.estimatedDurationSeconds, 5400);
        EXPECT_EQ(task.repositoryURLs,
                  QList<QUrl>{QUrl(QStringLiteral("https://github.com/Owner/Repo.git"))});
        // Each part is written as its length, a colon and its text, and the groups are wrapped the
        // same way: "4:jira" and "2:u7" make the 10 characters after "10:", and "4:jira", "2:w1"
        // and "1:1" the 13 after "13:". The lengths keep the parts apart even if one contains a
        // colon or digits.
        EXPECT_EQ(task.id(), QStringLiteral("10:4:jira2:u713:4:jira2:w11:1"));
    }
}

TEST(ExternalTaskImportTest, EmailsCompareInOneForm)
{
    // The first spelling has é as one code point, the second as e plus a combining accent, in
    // capitals and with outer spaces. Compared character by character they would be two addresses.
    const QString composed = QStringLiteral("jos\u00e9@exemplo.com");
    const QString decomposed = QStringLiteral(" JOSE\u0301@Exemplo.com ");
    EXPECT_EQ(ExternalTaskEmail::normalized(composed), ExternalTaskEmail::normalized(decomposed));
    // An address needs exactly one @, text on both sides of it and no space inside.
    for (const char* refused :
         {"", "  ", "a@b@c", "@exemplo.com", "ana@", "ana maria@exemplo.com"}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(ExternalTaskEmail::normalized(QString::fromUtf8(refused)));
    }
}

TEST(ExternalTaskImportTest, DuplicatesKeepTheNewestThenRichestThenFirstAndSortByTitle)
{
    const QDateTime earlier(QDate(2026, 5, 1), QTime(9, 0), Qt::UTC);
    // The variants share one remote identity: rich adds only a project name and newer only an
    // update time, so each comparison below isolates one tie-break.
    Record plain = record(QStringLiteral("1"), QStringLiteral("beta"));
    Record rich = plain;
    rich.projectName = QStringLiteral("Projeto");
    Record newer = plain;
    newer.remoteUpdatedAt = earlier;
    Record other = record(QStringLiteral("2"), QStringLiteral("Alfa"));

    auto import = [](const QList<Record>& records) {
        return ExternalTaskImporter::normalizedTasks(records, jiraConnection());
    };
    // Neither copy is newer, so the one with more filled in wins although it comes second. The
    // dropped copy counts as rejected.
    auto same = import({plain, rich});
    ASSERT_EQ(same.tasks.size(), 1);
    EXPECT_EQ(same.tasks.front().projectName, QStringLiteral("Projeto"));
    EXPECT_EQ(same.rejectedCount, 1);

    // The update time is weighed before richness: newer wins although it lacks the project name
    // and comes last.
    auto dated = import({rich, newer});
    ASSERT_EQ(dated.tasks.size(), 1);
    EXPECT_EQ(dated.tasks.front().remoteUpdatedAt, earlier);

    // With nothing to choose between them one copy stays, and the other is still counted.
    auto identical = import({plain, plain});
    EXPECT_EQ(identical.tasks.size(), 1);
    EXPECT_EQ(identical.rejectedCount, 1);

    // Ordered by title, not by input.
    auto sorted = import({plain, other});
    ASSERT_EQ(sorted.tasks.size(), 2);
    EXPECT_EQ(sorted.tasks[0].title, QStringLiteral("Alfa"));
    EXPECT_EQ(sorted.tasks[1].title, QStringLiteral("beta"));

    // The same remote task through a second account stays a task of its own.
    auto second = jiraConnection();
    // The connection and the assignee have to change together; otherwise the record would be
    // refused as another account's.
    second.remoteAccountID = QStringLiteral("u9");
    Record throughSecond = plain;
    throughSecond.assignee.remoteAccountID = QStringLiteral("u9");
    auto both = import({plain});
    // The importer takes one connection per call, so duplicates across connections can only show
    // once the lists are joined and handed to the deduplicator.
    both.tasks += ExternalTaskImporter::normalizedTasks({throughSecond}, second).tasks;
    EXPECT_EQ(ExternalTaskDeduplicator::deduplicate(both.tasks).size(), 2);
}

TEST(ExternalTaskImportTest, RepositoryLinksReduceToOneKeyPerRepository)
{
    const struct {
        const char* text;
        std::optional<QString> key;
    } keys[] = {
        {"https://github.com/Owner/Repo.git", QStringLiteral("github.com/owner/repo")},
        {"git@github.com:owner/repo", QStringLiteral("github.com/owner/repo")},
        {"ssh://git@bitbucket.org/team/project.git", QStringLiteral("bitbucket.org/team/project")},
        {"  github.com/owner/repo/ ", QStringLiteral("github.com/owner/repo")},
        {"https://github.com/owner/repo.GIT", QStringLiteral("github.com/owner/repo")},
        {"https://github.com/owner/repo/tree/main", QStringLiteral("github.com/owner/repo")},
        {"git@github.com", std::nullopt},
        {"https://github.com/owner", std::nullopt},
        {"https://gitlab.com/owner/repo", std::nullopt},
        {"https://www.github.com/owner/repo", std::nullopt},
    };
    for (const auto& row : keys) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(ExternalTaskRepositoryAutomation::repositoryKey(QString::fromLatin1(row.text)),
                  row.key);
    }
    // Four links give two repositories: the first two are the same one and the GitLab link is
    // ignored. The comma after the second link must not become part of its name, and the Bitbucket
    // link is cut back from its pull request to the repository.
    const auto found = ExternalTaskRepositoryAutomation::repositoryURLs(QStringLiteral(
        "Ver https://github.com/Owner/Repo.git e depois git@github.com:owner/repo, além de "
        "HTTPS://BITBUCKET.ORG/Team/Project/pull-requests/7 e https://gitlab.com/a/b."));
    ASSERT_EQ(found.size(), 2);
    // Compared through the key, so the test does not fix how the returned URL is spelled.
    EXPECT_EQ(ExternalTaskRepositoryAutomation::repositoryKey(found[0].toString()),
              QStringLiteral("github.com/owner/repo"));
    EXPECT_EQ(ExternalTaskRepositoryAutomation::repositoryKey(found[1].toString()),
              QStringLiteral("bitbucket.org/team/project"));
    EXPECT_TRUE(ExternalTaskRepositoryAutomation::repositoryURLs(std::nullopt).isEmpty());
    EXPECT_TRUE(ExternalTaskRepositoryAutomation::repositoryURLs(QString()).isEmpty());
}

} // namespace ExternalTaskImportTestCases
