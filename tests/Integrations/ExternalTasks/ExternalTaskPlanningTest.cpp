/*
 * Checks how a local plan overrides a provider's schedule, from a single overlay up to the file
 * that stores them, and then how imported tasks are searched. Overlays are built through make() or
 * as hand-altered JSON, merged by ExternalTaskLocalPlanning, and written and reread by a file
 * store inside a temporary folder. The helpers at the top fix the account and the time, so
 * overlays differ only in what a test passes in. The file tests share a fixture that can also
 * write raw bytes to the store's path, which is how damaged, oversized or linked files are set up.
 */
#include "ExternalTaskSamples.h"
#include "FileContents.h"
#include "Integrations/ExternalTasks/ExternalTaskImporter.h"
#include "Integrations/ExternalTasks/ExternalTaskLocalPlanning.h"
#include "Integrations/ExternalTasks/ExternalTaskPlanningResolution.h"
#include "Integrations/ExternalTasks/ExternalTaskSearch.h"
#include "Integrations/ExternalTasks/FileExternalTaskScheduleOverlayStore.h"
#include "Platform/Core/Result.h"
#include "TempFolder.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace ExternalTaskPlanningTestCases {

using Overlay = ExternalTaskScheduleOverlay;

// Serves as the default update time, so overlays made without one tie on age.
const QDateTime morning(QDate(2026, 5, 4), QTime(9, 0), Qt::UTC);

// The provider and account are fixed, so two calls with the same task id name the same task, and
// deduplication treats their overlays as rivals.
ExternalTaskScopedIdentity identity(const QString& task)
{
    return *ExternalTaskScopedIdentity::make(
        *ExternalTaskConnectionScope::make(ExternalTaskProvider::jira, QStringLiteral("u7")),
        ExternalTaskSamples::remoteIdentity(task));
}

// The start is an hour after "morning", at 10:00, which keeps it distinct from the default update
// time.
Overlay timed(const QString& task, std::optional<qint64> duration,
              const QDateTime& updatedAt = morning)
{
    return Overlay::make(identity(task), TaskSchedule::timed(morning.addSecs(3600)), duration,
                         updatedAt);
}

// Begins with the JSON of a valid overlay and changes only the scheduling fields, so a refusal
// must come from those. An empty day key stays in the object as an empty string.
QJsonObject stored(const char* dayKey, std::optional<double> scheduledAt,
                   std::optional<double> duration)
{
    QJsonObject json = timed(QStringLiteral("1"), std::nullopt).toJson();
    json.insert(QStringLiteral("scheduledDayKey"), QString::fromLatin1(dayKey));
    // The starting overlay is a timed one, so its start has to go before a row can leave it out.
    json.remove(QStringLiteral("scheduledAt"));
    if (scheduledAt)
        json.insert(QStringLiteral("scheduledAt"), *scheduledAt);
    if (duration)
        json.insert(QStringLiteral("plannedDurationSeconds"), *duration);
    return json;
}

// An overlay is a start with an optional duration, a day alone, or nothing scheduled.
TEST(ExternalTaskPlanningTest, OverlaysHaveOneOfThreeShapes)
{
    // The longest duration allowed is 366 days: 366 × 86,400 = 31,622,400 seconds.
    EXPECT_EQ(timed(QStringLiteral("1"), 31'622'400).plannedDurationSeconds(), 31'622'400);
    // make() drops a duration that is out of range and still returns an overlay, whereas
    // fromJson() below refuses the same values.
    for (const qint64 unsafe : {qint64(0), qint64(-5), qint64(31'622'401)})
        EXPECT_FALSE(timed(QStringLiteral("1"), unsafe).plannedDurationSeconds());
    // 600 seconds would be a valid duration, but it is dropped because a day without a start time
    // cannot have one.
    const Overlay day =
        Overlay::make(identity(QStringLiteral("1")),
                      TaskSchedule::dateOnly(TaskScheduleDay(2026, 5, 6)), 600, morning);
    EXPECT_EQ(day.scheduledDayKey(), QStringLiteral("2026-05-06"));
    EXPECT_FALSE(day.plannedDurationSeconds());
    EXPECT_EQ(Overlay::fromJson(day.toJson()).value(), day);

    // Starts are stored as milliseconds since the epoch, held in a double as JSON numbers are.
    const double start = double(morning.toMSecsSinceEpoch());
    // The exact message shows which check fired. "A start and a day" also has a duration of 0, yet
    // the conflict is what gets reported, so that check comes before the range check.
    const struct {
        const char* name;
        QJsonObject json;
        QString error;
    } refused[] = {
        {"duration 0", stored("", start, 0),
         QStringLiteral("plannedDurationSeconds: Overlay duration is outside the safe range.")},
        {"duration past 366 days", stored("", start, 31'622'401),
         QStringLiteral("plannedDurationSeconds: Overlay duration is outside the safe range.")},
        {"a day with a duration", stored("2026-05-06", std::nullopt, 60),
         QStringLiteral("scheduledDayKey: Date-only overlay is invalid.")},
        {"a one-digit month", stored("2026-5-06", std::nullopt, std::nullopt),
         QStringLiteral("scheduledDayKey: Date-only overlay is invalid.")},
        {"the thirtieth of February", stored("2026-02-30", std::nullopt, std::nullopt),
         QStringLiteral("scheduledDayKey: Date-only overlay is invalid.")},
        {"a start and a day", stored("2026-05-06", start, 0),
         QStringLiteral("scheduledDayKey: Timed overlay cannot also contain a civil day.")},
        {"unscheduled with a duration", stored("", std::nullopt, 60),
         QStringLiteral("plannedDurationSeconds: Unscheduled overlay cannot contain a duration.")},
    };
    for (const auto& row : refused) {
        SCOPED_TRACE(row.name);
        const auto decoded = Overlay::fromJson(row.json);
        ASSERT_FALSE(decoded.ok());
        EXPECT_EQ(decoded.error(), row.error);
    }
}

TEST(ExternalTaskPlanningTest, TheLocalPlanDecidesTheSchedule)
{
    const auto imported = ExternalTaskImporter::normalizedTasks(
        {ExternalTaskSamples::record(QStringLiteral("1"), QStringLiteral("Revisar"))},
        ExternalTaskSamples::jiraConnection());
    const ExternalTask task = imported.tasks.front();
    // Without an overlay the provider's schedule stands.
    EXPECT_EQ((ExternalTaskPlanningResolution{task, std::nullopt}).effectiveSchedule(),
              task.providerSchedule);
    // An overlay that schedules nothing is a decision, not a gap: it hides the provider's date,
    // unlike the missing overlay above.
    const ExternalTaskPlanningResolution unscheduled{
        task, Overlay::make(task.scopedIdentity, TaskSchedule::none(), std::nullopt, morning)};
    EXPECT_EQ(unscheduled.effectiveSchedule(), TaskSchedule::none());
    EXPECT_TRUE(unscheduled.usesLocalSchedule());
    const ExternalTaskPlanningResolution placed{
        task,
        Overlay::make(task.scopedIdentity, TaskSchedule::timed(morning), std::nullopt, morning)};
    EXPECT_EQ(placed.effectiveSchedule(), TaskSchedule::timed(morning));

    // All but "other" concern the same task. The durations differ so that the comparisons show
    // which overlay survived.
    const Overlay first = timed(QStringLiteral("1"), 60);
    const Overlay sameTime = timed(QStringLiteral("1"), 120);
    const Overlay later = timed(QStringLiteral("1"), 180, morning.addSecs(1));
    const Overlay other = timed(QStringLiteral("0"), 60);
    // On equal update times the overlay that comes first in the list is kept.
    EXPECT_EQ(ExternalTaskLocalPlanning::deduplicate({first, sameTime}), QList<Overlay>{first});
    // The newer overlay wins over "first", and the result is sorted by task: "0" precedes "1"
    // although it was passed last.
    EXPECT_EQ(ExternalTaskLocalPlanning::deduplicate({later, first, other}),
              (QList<Overlay>{other, later}));
    EXPECT_TRUE(ExternalTaskLocalPlanning::deduplicate({}).isEmpty());
    // Upserting ignores age: "first" is one second older than "later" and still replaces it, where
    // deduplicate() would keep the newer one.
    EXPECT_EQ(ExternalTaskLocalPlanning::upserting(first, {later}), QList<Overlay>{first});
    EXPECT_EQ(ExternalTaskLocalPlanning::upserting(first, {}), QList<Overlay>{first});
}

// GoogleTest builds a new fixture for each test, so every test starts with its own application
// folder.
class ExternalTaskOverlayFileTest : public ::testing::Test {
protected:
    TestSupport::TempFolder application;
    // Members are initialized in declaration order, so "application" has to stay above this line.
    FileExternalTaskScheduleOverlayStore store =
        FileExternalTaskScheduleOverlayStore::inApplicationFolder(application.path());
    // These paths repeat the names the store uses. If the store's names change, they must change
    // too, or the tests will prepare a file it does not read.
    QString folder() const { return application.file(QStringLiteral("external-task-planning")); }
    QString file() const { return folder() + QStringLiteral("/schedule-overlays-v2.json"); }
    // Returns void because ASSERT_TRUE needs that. The file is closed when "out" goes out of
    // scope, so the bytes are on disk before the store reads them.
    void writeFile(const QByteArray& bytes) const
    {
        QDir().mkpath(folder());
        QFile out(file());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    // QJsonObject keeps its keys sorted, so equal content gives equal bytes and the link test can
    // compare files directly.
    static QByteArray envelope(const QJsonArray& overlays, int version = 2)
    {
        return QJsonDocument(QJsonObject{{QStringLiteral("overlays"), overlays},
                                         {QStringLiteral("schemaVersion"), version}})
            .toJson(QJsonDocument::Compact);
    }
};

TEST_F(ExternalTaskOverlayFileTest, PlansSurviveARestartInAnOwnerOnlyFile)
{
    // A missing file means an empty plan, and loading must not create the folder as a side effect.
    EXPECT_TRUE(store.loadOverlays()->isEmpty());
    EXPECT_FALSE(QDir(folder()).exists());
    // Given out of order on purpose: the list read back has task 1 before task 2, as deduplicate()
    // sorts it.
    const QList<Overlay> planned{timed(QStringLiteral("2"), 1800),
                                 timed(QStringLiteral("1"), std::nullopt)};
    ASSERT_TRUE(store.saveOverlays(planned).ok());
    // A second store object has to read from disk, so nothing held in memory by "store" can
    // satisfy the comparison.
    const auto reread =
        FileExternalTaskScheduleOverlayStore::inApplicationFolder(application.path())
            .loadOverlays();
    ASSERT_TRUE(reread.ok()) << reread.error().message.toStdString();
    EXPECT_EQ(reread.value(), ExternalTaskLocalPlanning::deduplicate(planned));
    // Octal modes: 0600 lets only the owner read and write the file, and 0700 lets only the owner
    // use the folder.
    EXPECT_EQ(TestSupport::permissionsOf(file()), 0600u);
    EXPECT_EQ(TestSupport::permissionsOf(folder()), 0700u);
    // Pins the layout on disk, compact with sorted keys, which a round trip alone would not notice
    // changing.
    const QByteArray text = TestSupport::contentsOf(file());
    EXPECT_TRUE(text.startsWith("{\"overlays\":[{\"scheduledAt\""));
    EXPECT_TRUE(text.endsWith("\"schemaVersion\":2}"));
    ASSERT_TRUE(store.saveOverlays({}).ok());
    EXPECT_TRUE(store.loadOverlays()->isEmpty());
}

TEST_F(ExternalTaskOverlayFileTest, RefusesFilesPastItsLimitsOrInAnotherFormat)
{
    const QString tooLarge =
        QStringLiteral("O arquivo local de agendamentos externos excede o limite seguro.");
    // Spaces after a JSON document are legal, so padding brings the file to exactly the limit
    // without making it invalid. One more byte must then be refused for size alone.
    QByteArray exact = envelope({});
    exact.append(QByteArray(FileExternalTaskScheduleOverlayStore::largestFile - exact.size(), ' '));
    writeFile(exact);
    EXPECT_TRUE(store.loadOverlays().ok());
    writeFile(exact + ' ');
    EXPECT_EQ(store.loadOverlays().error().message, tooLarge);

    // Both an older and a newer version than 2 are refused, with the same message.
    for (const int version : {1, 3}) {
        writeFile(envelope({timed(QStringLiteral("1"), 60).toJson()}, version));
        EXPECT_EQ(store.loadOverlays().error().message,
                  QStringLiteral(
                      "O arquivo local de agendamentos externos usa um formato desconhecido."));
    }
    // Two faults at once: a bad overlay in a file of version 3. The overlay's error is the one
    // reported, so entries are decoded before the version is judged.
    writeFile(envelope({stored("2026-02-30", std::nullopt, std::nullopt)}, 3));
    EXPECT_TRUE(store.loadOverlays().error().message.contains(
        QStringLiteral("Date-only overlay is invalid.")));

    // 10,001 different task ids, so deduplication cannot bring the number down before the limit is
    // applied.
    QList<Overlay> many;
    for (int index = 0; index < 10'001; ++index)
        many.push_back(timed(QString::number(index), std::nullopt));
    // Puts a good file in place first; the refused save has to leave its bytes untouched.
    ASSERT_TRUE(store.saveOverlays({}).ok());
    const QByteArray before = TestSupport::contentsOf(file());
    EXPECT_EQ(store.saveOverlays(many).error().message, tooLarge);
    EXPECT_EQ(TestSupport::contentsOf(file()), before);
}

TEST_F(ExternalTaskOverlayFileTest, NeverReadsOrWritesThroughALink)
{
    const QString unsafe =
        QStringLiteral("O arquivo local de agendamentos externos aponta para um local inseguro.");
    const QString target = application.file(QStringLiteral("alvo.json"));
    // The link will point to a valid file, so the link itself is the only reason to refuse.
    writeFile(envelope({}));
    QFile::rename(file(), target);
    ASSERT_TRUE(QFile::link(target, file()));
    EXPECT_EQ(store.loadOverlays().error().message, unsafe);
    EXPECT_EQ(store.saveOverlays({}).error().message, unsafe);
    // The refused save must neither replace the link nor write through it to the target.
    EXPECT_TRUE(QFileInfo(file()).isSymLink());
    EXPECT_EQ(TestSupport::contentsOf(target), envelope({}));

    // With its target gone, the link is treated like a missing file: loading gives an empty plan,
    // and saving puts a regular file in the link's place without recreating the target.
    QFile::remove(target);
    EXPECT_TRUE(store.loadOverlays()->isEmpty());
    ASSERT_TRUE(store.saveOverlays({timed(QStringLiteral("1"), 60)}).ok());
    EXPECT_FALSE(QFileInfo(file()).isSymLink());
    EXPECT_FALSE(QFile::exists(target));
}

TEST(ExternalTaskSearchTest, RanksTitlesThatMatchTheQueryBest)
{
    // Runs each record through the importer so that the search sees tasks in their normal form.
    // Without a project argument the sample's own project name stays.
    auto task = [](const char* id, const char* title, const char* project = nullptr) {
        auto record =
            ExternalTaskSamples::record(QString::fromLatin1(id), QString::fromUtf8(title));
        if (project)
            record.projectName = QString::fromUtf8(project);
        return ExternalTaskImporter::normalizedTasks({record},
                                                     ExternalTaskSamples::jiraConnection())
            .tasks.front();
    };
    // Each of the first four tasks matches "relatorio" in a different way; the fifth does not
    // match it.
    const QList<ExternalTask> tasks{
        task("1", "Relatório mensal"), task("2", "RELATÓRIO"), task("3", "Enviar relatorio"),
        task("4", "Contrato", "Relatório fiscal"), task("5", "Jira: migração")};
    auto titles = [](const QList<ExternalTask>& found) {
        QStringList list;
        for (const auto& each : found)
            list.push_back(each.title);
        return list;
    };
    // Accents and case are ignored. The whole title ranks first, then a title that starts with the
    // query, then one that contains it, and last a task that matches only through its project
    // name.
    EXPECT_EQ(titles(ExternalTaskSearch::search(QStringLiteral("relatorio"), tasks)),
              (QStringList{QStringLiteral("RELATÓRIO"), QStringLiteral("Relatório mensal"),
                           QStringLiteral("Enviar relatorio"), QStringLiteral("Contrato")}));
    // Full-width letters match plain ones, and every word has to be found: "Relatório mensal"
    // lacks "fiscal", so only task 4 remains.
    EXPECT_EQ(titles(ExternalTaskSearch::search(QStringLiteral("ＲＥＬＡＴÓＲＩＯ fiscal"), tasks)),
              QStringList{QStringLiteral("Contrato")});
    // All five match, although only one title contains the word, so another field matches too. The
    // title match still has to come first.
    EXPECT_EQ(ExternalTaskSearch::search(QStringLiteral("JIRA"), tasks).size(), 5);
    EXPECT_EQ(ExternalTaskSearch::search(QStringLiteral("JIRA"), tasks).front().title,
              QStringLiteral("Jira: migração"));
    // A blank query returns everything, but the doubled list of ten still gives five, so repeated
    // tasks are merged.
    EXPECT_EQ(ExternalTaskSearch::search(QStringLiteral("  "), tasks + tasks).size(), 5);
    // An empty provider set allows no provider. It differs from leaving the argument out, which
    // applies no such limit in the calls above.
    EXPECT_TRUE(
        ExternalTaskSearch::search(QString(), tasks, QSet<ExternalTaskProvider>{}).isEmpty());
    EXPECT_TRUE(
        ExternalTaskSearch::search(QString(), tasks, QSet{ExternalTaskProvider::asana}).isEmpty());
}

} // namespace ExternalTaskPlanningTestCases
