/*
 * Drives the surface store through refreshes, planning, restarts and resets, with scripted
 * provider answers and a real overlay file in a temporary folder. The store asks the loader for
 * Jira first and for Asana once Jira has answered, so answers must be given in that order. Tasks
 * come from the snapshots while plans come from the file, and the store joins the two into
 * timeline items and descriptors. Tests in this fixture therefore refresh before they place a
 * task, and a rebuilt store needs a refresh before it shows anything.
 */
#include "Integrations/ExternalTasks/ExternalTaskSurfaceStore.h"
#include "ExternalTaskSamples.h"
#include "FutureResult.h"
#include "Integrations/ExternalTasks/ExternalTaskImporter.h"
#include "Integrations/ExternalTasks/FileExternalTaskScheduleOverlayStore.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "TempFolder.h"

#include <QDir>
#include <QFile>
#include <QPromise>
#include <functional>
#include <gtest/gtest.h>

namespace ExternalTaskSurfaceStoreTestCases {

namespace States = ExternalTaskProviderSurfaceStates;
namespace Outcomes = ExternalTaskProviderLoadOutcomes;
using Provider = ExternalTaskProvider;

// A loader whose answers the test gives, one provider at a time.
class ScriptedLoader final : public ExternalTaskSurfaceLoading {
public:
    QFuture<Reply> load(Provider provider) override
    {
        asked.push_back(provider);
        // QPromise can be moved but not copied, so a shared pointer lets it sit in a QList. The
        // list also keeps it alive: a promise destroyed before it finishes cancels its future.
        auto promise = std::make_shared<QPromise<Reply>>();
        promise->start();
        pending.push_back(promise);
        return promise->future();
    }
    // Answers the oldest open request. One must be pending, because takeFirst on an empty list is
    // an error. Finishing the promise lets the store go on at once, and it may call load again
    // before this method returns.
    void answer(Reply reply)
    {
        auto promise = pending.takeFirst();
        promise->addResult(std::move(reply));
        promise->finish();
    }

    QList<Provider> asked;
    QList<std::shared_ptr<QPromise<Reply>>> pending;
};

const QDateTime now(QDate(2026, 5, 4), QTime(9, 0), Qt::UTC);

// Builds a successful answer by running the records through the real importer, so the store gets
// tasks normalised as in use. The Jira sample connection is relabelled for the given provider, and
// Asana's origin is added to its trusted ones. `rejected` is passed on as given; the importer's
// own refusals are not added to it.
ExternalTaskSurfaceLoading::Reply
snapshot(Provider provider, const QList<ExternalTaskRemoteRecord>& records, qint64 rejected = 0)
{
    auto connection = ExternalTaskSamples::jiraConnection();
    connection.provider = provider;
    connection.trustedWebOrigins.insert(
        ExternalTaskTrustedWebOrigin::of(QStringLiteral("app.asana.com")));
    return ExternalTaskSurfaceLoading::Reply(ExternalTaskProviderLoadOutcome(
        ExternalTaskSyncSnapshot{provider,
                                 ExternalTaskImporter::normalizedTasks(records, connection).tasks,
                                 1,
                                 rejected,
                                 {},
                                 now}));
}

// Swaps the sample's day for a start time and leaves the other timing fields empty, so the task
// has a place on the timeline but no length of its own.
ExternalTaskRemoteRecord timedRecord(const char* id, const char* title, const char* start)
{
    auto record = ExternalTaskSamples::record(QString::fromLatin1(id), QString::fromUtf8(title));
    record.timing = {std::nullopt, QString::fromLatin1(start), std::nullopt};
    return record;
}

class ExternalTaskSurfaceStoreTest : public ::testing::Test {
protected:
    // Declaration order matters here. The store is built from the loader, the overlays and the
    // clock, so they are declared before it and destroyed after it.
    TestSupport::TempFolder application;
    FileExternalTaskScheduleOverlayStore overlays =
        FileExternalTaskScheduleOverlayStore::inApplicationFolder(application.path());
    Platform::ManualClock clock{now};
    ScriptedLoader loader;
    std::unique_ptr<ExternalTaskSurfaceStore> store =
        std::make_unique<ExternalTaskSurfaceStore>(loader, overlays, clock);
    const QTimeZone utc = QTimeZone::utc();

    // Runs one whole refresh. The second answer can follow directly because the first one makes
    // the store ask for Asana. A failed ASSERT leaves just this helper, not the test that called
    // it.
    void refreshWith(ExternalTaskSurfaceLoading::Reply jira,
                     ExternalTaskSurfaceLoading::Reply asana)
    {
        const auto done = store->refresh();
        loader.answer(std::move(jira));
        loader.answer(std::move(asana));
        ASSERT_TRUE(TestSupport::waitUntilFinished(done));
    }
    // Looks a task up by title and returns its timeline ID, or an empty string if no task has that
    // title. Titles must be unique within a test, as the first match wins.
    QString idOf(const char* title) const
    {
        for (const auto& resolution : store->resolvedTasks())
            if (resolution.task.title == QString::fromUtf8(title))
                return ExternalTaskSurfaceStore::timelineID(resolution.task);
        return {};
    }
};

TEST_F(ExternalTaskSurfaceStoreTest, EachProviderEndsInItsOwnStateAndKeepsItsLastGoodTasks)
{
    // Before the first refresh nothing is known about the providers, so the overview can't count
    // as complete.
    EXPECT_FALSE(store->overviewDataIsComplete());
    refreshWith(
        snapshot(Provider::jira,
                 {ExternalTaskSamples::record(QStringLiteral("1"), QStringLiteral("Revisar"))}, 1),
        ExternalTaskSurfaceLoading::Reply(Outcomes::Disconnected{}));
    EXPECT_EQ(store->resolvedTasks().size(), 1);
    // The one rejected record turns the completeness flag to false, though the task itself
    // arrived.
    EXPECT_EQ(store->statusItems()[0].state,
              ExternalTaskProviderSurfaceState(States::Ready{1, now, false, 1}));
    EXPECT_EQ(store->statusItems()[1].message(),
              QStringLiteral("Desconectado. Nenhuma tarefa foi carregada."));

    // Jira fails, but its task from the first refresh stays. Asana's turn is answered with a
    // snapshot marked as Jira's, which the store must refuse and not file under either provider.
    refreshWith(Platform::failure(ExternalTaskError(ExternalTaskOAuthError::identityUnavailable)),
                snapshot(Provider::jira, {}));
    EXPECT_EQ(store->resolvedTasks().size(), 1);
    EXPECT_EQ(
        store->statusItems()[0].message(),
        QStringLiteral(
            "Não foi possível atualizar; 1 em cache nesta sessão. O provedor não confirmou uma "
            "conta com e-mail utilizável."));
    // Asana has no earlier tasks, so its line says that loading failed, where Jira's says that
    // updating failed and gives the number kept.
    EXPECT_EQ(
        store->statusItems()[1].message(),
        QStringLiteral(
            "Não foi possível carregar. A conexão Jira não pode ser usada na integração com Asana."));

    // A refresh made stale by a credentials change writes nothing.
    const auto stale = store->refresh();
    // Has to fall between the refresh and its answer: that is what makes the answer late.
    store->credentialsDidChange(Provider::jira);
    // One answer is enough. The stale refresh ends here without asking Asana, and the check of
    // pending requests at the end of the test relies on that.
    loader.answer(snapshot(Provider::jira, {ExternalTaskSamples::record(QStringLiteral("2"),
                                                                        QStringLiteral("Outra"))}));
    EXPECT_TRUE(TestSupport::waitUntilFinished(stale));
    // Empty for two reasons: the change dropped the Jira task kept so far, and the late answer
    // added none.
    EXPECT_TRUE(store->resolvedTasks().isEmpty());
    EXPECT_EQ(store->statusItems()[0].state,
              ExternalTaskProviderSurfaceState(States::Disconnected{}));

    store->resetAfterLocalAccountDeletion();
    // This finishes although nobody answers the loader, so after a reset the store did not wait on
    // any provider. A plain refresh() still loads after a reset, as the next test shows.
    EXPECT_TRUE(TestSupport::waitUntilFinished(store->refreshIfNeeded()));
    EXPECT_EQ(loader.pending.size(), 0);
}

// A listener of the tasks hears of a change of the tasks or of their plans, once, and of nothing
// else: most refreshes read the same tasks again.
TEST_F(ExternalTaskSurfaceStoreTest, TheTasksSignalTellsOnlyOfAChangeOfTheTasks)
{
    int tasksSignals = 0;
    int changes = 0;
    QObject::connect(store.get(), &ExternalTaskSurfaceStore::resolvedTasksChanged,
                     [&] { ++tasksSignals; });
    QObject::connect(store.get(), &ExternalTaskSurfaceStore::changed, [&] { ++changes; });
    const auto jira = [] {
        return snapshot(Provider::jira, {timedRecord("1", "Revisar", "2026-05-04T10:00:00Z")});
    };
    const auto disconnected = [] {
        return ExternalTaskSurfaceLoading::Reply(Outcomes::Disconnected{});
    };
    // The plan starts at 14:00 UTC, four hours after the provider's own start, so it is a real
    // change of the task's schedule.
    const QDateTime ten(QDate(2026, 5, 4), QTime(14, 0), Qt::UTC);
    struct Step {
        const char* name;
        std::function<void()> run;
        int tasksSignals;
    };
    // The steps share one store and depend on their order: each starts from what the one before
    // left. The numbers are the signals expected in that step alone, not a running total.
    const Step steps[] = {
        {"the first tasks read", [&] { refreshWith(jira(), disconnected()); }, 1},
        {"the same tasks read again", [&] { refreshWith(jira(), disconnected()); }, 0},
        {"a failed read keeps the tasks",
         [&] {
             refreshWith(
                 Platform::failure(ExternalTaskError(ExternalTaskOAuthError::identityUnavailable)),
                 disconnected());
         },
         0},
        {"a plan",
         [&] { EXPECT_TRUE(store->assignTimelineTask(idOf("Revisar"), ten, ten.addSecs(600))); },
         1},
        {"a plan refused",
         [&] { EXPECT_FALSE(store->assignTimelineTask(idOf("Revisar"), ten, ten.addSecs(30))); },
         0},
        {"a sign-in removed", [&] { store->credentialsDidChange(Provider::jira); }, 1},
        {"the same sign-in removed again", [&] { store->credentialsDidChange(Provider::jira); }, 0},
        {"a reset without tasks", [&] { store->resetAfterLocalAccountDeletion(); }, 0},
        {"the tasks read after the reset", [&] { refreshWith(jira(), disconnected()); }, 1},
        {"a reset with tasks", [&] { store->resetAfterLocalAccountDeletion(); }, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Both counters start again from zero, so a missing signal in one step can't be hidden by
        // an extra one in another.
        tasksSignals = 0;
        changes = 0;
        step.run();
        EXPECT_EQ(tasksSignals, step.tasksSignals);
        // A change of the tasks must also reach listeners of the general signal, which may fire
        // more often because it covers the status rows too.
        EXPECT_GE(changes, tasksSignals);
    }
}

// The status rows follow a refresh as it goes, also when every provider reads the same tasks
// again: each provider shows that it is refreshing, then its own answer before the next one's.
TEST_F(ExternalTaskSurfaceStoreTest, EachProviderStateIsToldAsTheRefreshGoes)
{
    const auto jira = [] {
        return snapshot(Provider::jira, {ExternalTaskSamples::record(QStringLiteral("1"),
                                                                     QStringLiteral("Revisar"))});
    };
    // The first refresh fills the cache with one task before the listener is connected. The next
    // refresh then starts as Refreshing{1} for Jira, and its signals are the ones recorded.
    refreshWith(jira(), ExternalTaskSurfaceLoading::Reply(Outcomes::Disconnected{}));

    QList<QList<ExternalTaskProviderSurfaceState>> told;
    // Copies the states at the moment of the signal. Reading them after the refresh would show
    // just the final ones.
    QObject::connect(store.get(), &ExternalTaskSurfaceStore::changed, [&] {
        QList<ExternalTaskProviderSurfaceState> states;
        for (const auto& item : store->statusItems())
            states.push_back(item.state);
        told.push_back(states);
    });
    const auto done = store->refresh();
    // The signal has to arrive before any answer is given, so it is sent while refresh() itself
    // runs.
    ASSERT_FALSE(told.isEmpty());
    EXPECT_EQ(told.last()[0], ExternalTaskProviderSurfaceState(States::Refreshing{1}));

    loader.answer(jira());
    // The one open request is now Asana's, made as soon as Jira's answer came in.
    ASSERT_EQ(loader.pending.size(), 1);
    EXPECT_EQ(told.last()[0], ExternalTaskProviderSurfaceState(States::Ready{1, now, true, 0}));
    // Asana has no cached tasks, so it refreshes with 0 while Jira's row is already done.
    EXPECT_EQ(told.last()[1], ExternalTaskProviderSurfaceState(States::Refreshing{0}));

    loader.answer(ExternalTaskSurfaceLoading::Reply(Outcomes::Disconnected{}));
    ASSERT_TRUE(TestSupport::waitUntilFinished(done));
    EXPECT_EQ(told.last()[1], ExternalTaskProviderSurfaceState(States::Disconnected{}));
}

TEST_F(ExternalTaskSurfaceStoreTest, TasksArePlacedMovedAndKeptAcrossARestart)
{
    auto asana = timedRecord("7", "Pagar boleto", "2026-05-04T11:00:00Z");
    asana.identity = ExternalTaskSamples::remoteIdentity(QStringLiteral("7"), Provider::asana);
    // A script address must not become a link on the timeline; the marker below is expected to
    // have none.
    asana.webURL = QUrl(QStringLiteral("javascript:alert(1)"));
    const auto jira =
        snapshot(Provider::jira,
                 {timedRecord("1", "Revisar contrato", "2026-05-04T10:00:00Z"),
                  ExternalTaskSamples::record(QStringLiteral("2"), QStringLiteral("Sem hora"))});
    refreshWith(jira, snapshot(Provider::asana, {asana}));
    const QDate today(2026, 5, 4);
    auto markers = store->todayTimelineItems(today, utc);
    // Three tasks were imported, but "Sem hora" has a day and no time, so it gets no marker until
    // it is planned.
    ASSERT_EQ(markers.size(), 2);
    EXPECT_EQ(markers[0].label, QStringLiteral("Jira · Revisar contrato"));
    // With no end given, a block is drawn 1800 seconds long, here 10:00 to 10:30. The missing
    // declared duration tells this default from a length someone chose.
    EXPECT_EQ(markers[0].endDate, markers[0].date.addSecs(1800));
    EXPECT_FALSE(markers[0].hasDeclaredDuration);
    EXPECT_FALSE(markers[1].link);

    const QString contract = idOf("Revisar contrato");
    const QDateTime ten(today, QTime(14, 0), Qt::UTC);
    // 59.6 seconds is too short, even though rounding to whole seconds would make it 60.
    EXPECT_FALSE(store->assignTimelineTask(contract, ten, ten.addMSecs(59'600)));
    // The ID has the right prefix but belongs to no imported task, so no plan is made for it.
    EXPECT_FALSE(
        store->assignTimelineTask(QStringLiteral("external-task:outra"), ten, ten.addSecs(600)));
    ASSERT_TRUE(store->assignTimelineTask(contract, ten, ten.addSecs(2700)));
    // Runs from 13:00:00 to 13:01:30.5. The 90.5 seconds are kept as 91, which the end date below
    // checks.
    ASSERT_TRUE(store->assignTimelineTask(idOf("Sem hora"), ten.addSecs(-3600),
                                          ten.addMSecs(-3600'000 + 90'500)));
    markers = store->todayTimelineItems(today, utc);
    // Now in order of time: Asana's task at 11:00, "Sem hora" at 13:00 and the contract at 14:00.
    // The contract left its place at 10:00, because a plan replaces the provider's time and adds
    // no second marker.
    ASSERT_EQ(markers.size(), 3);
    EXPECT_EQ(markers.back().id, contract);
    EXPECT_EQ(markers.back().endDate, ten.addSecs(2700));
    EXPECT_TRUE(markers.back().hasDeclaredDuration);
    EXPECT_EQ(markers[1].endDate, markers[1].date.addSecs(91));

    // Moved: the newer plan replaces the older one. Removed from the day: placed elsewhere.
    ASSERT_TRUE(store->assignTimelineTask(contract, ten.addDays(1), ten.addDays(1).addSecs(600)));
    // The contract is on the next day now and does not fall back to the provider's 10:00 today.
    EXPECT_EQ(store->todayTimelineItems(today, utc).size(), 2);

    // A restart reads the plans back from the file.
    store = std::make_unique<ExternalTaskSurfaceStore>(loader, overlays, clock);
    // Plans are kept on disk but tasks are not, so the new store has to load the tasks again
    // before a plan has anything to attach to.
    refreshWith(jira, snapshot(Provider::asana, {asana}));
    // The contract shows on the next day; Asana's task and the planned "Sem hora" make up the two
    // left today.
    EXPECT_EQ(store->todayTimelineItems(today.addDays(1), utc).size(), 1);
    EXPECT_EQ(store->todayTimelineItems(today, utc).size(), 2);
}

TEST_F(ExternalTaskSurfaceStoreTest, AnUnreadableFileRefusesPlanningUntilItReadsAgain)
{
    // The folder and file name must match those the overlay store uses, and the file has to exist
    // before the first refresh.
    const QString folder = application.file(QStringLiteral("external-task-planning"));
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/schedule-overlays-v2.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Valid JSON, but with a schema version the store does not know. It has to report this and not
    // treat the file as empty, or the next save could overwrite plans it can't read.
    file.write(R"({"overlays":[],"schemaVersion":3})");
    // Closing flushes the buffered text; without it the store could find an empty file.
    file.close();
    refreshWith(
        snapshot(Provider::jira, {timedRecord("1", "Revisar contrato", "2026-05-04T10:00:00Z")}),
        ExternalTaskSurfaceLoading::Reply(Outcomes::ConfigurationMissing{}));
    EXPECT_EQ(
        store->planningErrorMessage(),
        QStringLiteral("O arquivo local de agendamentos externos usa um formato desconhecido."));
    const QDateTime ten(QDate(2026, 5, 4), QTime(14, 0), Qt::UTC);
    // The task was imported and the length is fine, so the unreadable file is what stops the plan.
    EXPECT_FALSE(store->assignTimelineTask(idOf("Revisar contrato"), ten, ten.addSecs(600)));
    EXPECT_FALSE(store->overviewDataIsComplete());

    // Mended on disk: the next placement reads it and plans, with nothing lost.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(R"({"overlays":[],"schemaVersion":2})");
    file.close();
    // No refresh is needed in between: placing a task reads the file again, and the success also
    // clears the error message.
    EXPECT_TRUE(store->assignTimelineTask(idOf("Revisar contrato"), ten, ten.addSecs(600)));
    EXPECT_FALSE(store->planningErrorMessage());
}

} // namespace ExternalTaskSurfaceStoreTestCases

namespace ExternalTaskSurfaceStoreTestCases {

// A dragged block's popover is offered every imported task with the schedule it has now: a
// planned length, or none known, and the oldest date when the provider gave no update time.
TEST_F(ExternalTaskSurfaceStoreTest, EveryTaskIsOfferedToABlockWithItsScheduleBefore)
{
    // Three kinds of schedule: a day without a time, a start without a length and, below, no date
    // at all. Just this record has an update time.
    auto dated = ExternalTaskSamples::record(QStringLiteral("2"), QStringLiteral("Com dia"));
    dated.timing = {QStringLiteral("2026-05-06"), std::nullopt, std::nullopt};
    dated.remoteUpdatedAt = now.addDays(-1);
    auto undated = ExternalTaskSamples::record(QStringLiteral("3"), QStringLiteral("Sem data"));
    undated.timing = {std::nullopt, std::nullopt, std::nullopt};
    refreshWith(snapshot(Provider::jira,
                         {timedRecord("1", "Com hora", "2026-05-04T10:00:00Z"), dated, undated}),
                ExternalTaskSurfaceLoading::Reply(Outcomes::Disconnected{}));
    const auto descriptors = store->timelineTaskDescriptors();
    ASSERT_EQ(descriptors.size(), 3);
    // "Com dia" was given second but comes first, so the descriptors do not keep the order of the
    // records.
    EXPECT_EQ(descriptors[0].title, QStringLiteral("Com dia"));
    EXPECT_EQ(descriptors[0].origin, QStringLiteral("Jira"));
    // Comparing variants also compares which alternative they hold, so a timed schedule on the
    // same day would not pass for this plain date.
    EXPECT_EQ(descriptors[0].previousSchedule.schedule,
              (std::variant<std::monostate, QDate, TimelinePreviousTaskSchedule::Timed>(
                  QDate(2026, 5, 6))));
    EXPECT_EQ(descriptors[0].createdAt, now.addDays(-1));
    EXPECT_EQ(descriptors[1].id, idOf("Com hora"));
    // The length 0 stands for "not known". The 1800 seconds drawn on the timeline are a display
    // default and must not be offered as the task's real length.
    EXPECT_EQ(descriptors[1].previousSchedule.schedule,
              (std::variant<std::monostate, QDate, TimelinePreviousTaskSchedule::Timed>(
                  TimelinePreviousTaskSchedule::Timed{
                      QDateTime(QDate(2026, 5, 4), QTime(10, 0), Qt::UTC), 0})));
    // With no update time from the provider, the date falls back to the first day of year 1, so
    // such a task counts as older than dated ones.
    EXPECT_EQ(descriptors[1].createdAt, QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(descriptors[2].previousSchedule, TimelinePreviousTaskSchedule{});
}

// Each task links to the project repositories its text names, whatever form either link takes
// (https with ".git", "git@host:owner/repo", ssh), in the catalogue's order; a repository the
// projects do not have links nothing.
TEST_F(ExternalTaskSurfaceStoreTest, TasksLinkToTheProjectRepositoriesTheyName)
{
    auto named = ExternalTaskSamples::record(QStringLiteral("1"), QStringLiteral("Corrigir login"));
    // Written with capitals and ".git" on purpose: it has to match "owner/repo" in the catalogue
    // below.
    named.repositoryURLs = {QUrl(QStringLiteral("https://github.com/Owner/Repo.git"))};
    auto elsewhere = ExternalTaskSamples::record(QStringLiteral("2"), QStringLiteral("Outro"));
    elsewhere.repositoryURLs = {QUrl(QStringLiteral("https://bitbucket.org/team/ausente"))};
    refreshWith(snapshot(Provider::jira, {named, elsewhere,
                                          ExternalTaskSamples::record(QStringLiteral("3"),
                                                                      QStringLiteral("Sem link"))}),
                ExternalTaskSurfaceLoading::Reply(Outcomes::Disconnected{}));
    // The catalogue arrives after the tasks, so the store has to work out the links again for
    // tasks it already holds. "r1" and "r3" are the same repository in two notations, and both are
    // linked.
    store->updateRepositoryCatalog(
        {{QStringLiteral("r1"), QStringLiteral("App"), QStringLiteral("git@github.com:owner/repo")},
         {QStringLiteral("r2"), QStringLiteral("Web"),
          QStringLiteral("https://github.com/outro/web")},
         {QStringLiteral("r3"), QStringLiteral("Cópia"),
          QStringLiteral("ssh://git@github.com/owner/repo.git")}});
    // The links are stored under the task's key without the timeline prefix, so the prefix is cut
    // off the ID first.
    const auto keyOf = [this](const char* title) {
        return idOf(title).mid(ExternalTaskSurfaceStore::timelinePrefix.size());
    };
    const auto& links = store->repositoryIDsByTaskID();
    EXPECT_EQ(links.value(keyOf("Corrigir login")),
              (QStringList{QStringLiteral("r1"), QStringLiteral("r3")}));
    // value() returns an empty list for a missing key too, so this check is what shows that the
    // task has an entry, if an empty one.
    EXPECT_TRUE(links.contains(keyOf("Outro")));
    EXPECT_TRUE(links.value(keyOf("Outro")).isEmpty());
    EXPECT_TRUE(links.value(keyOf("Sem link")).isEmpty());
    // An empty catalogue takes the links away again. The map is fetched anew below, so the check
    // does not depend on the earlier reference following the change.
    store->updateRepositoryCatalog({});
    EXPECT_TRUE(store->repositoryIDsByTaskID().value(keyOf("Corrigir login")).isEmpty());
}

} // namespace ExternalTaskSurfaceStoreTestCases
