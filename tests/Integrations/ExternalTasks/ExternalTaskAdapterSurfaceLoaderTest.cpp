/*
 * Checks how the surface loader turns a provider's registration into an outcome or an error. The
 * load() helper builds a new loader around the given registrations and limits, asks it for one
 * provider and waits for the reply. Connected registrations use a fake adapter that serves two
 * pages and counts the requests in loads, so the tests can tell a refusal before reading from one
 * that comes midway.
 */
#include "Integrations/ExternalTasks/ExternalTaskAdapterSurfaceLoader.h"
#include "ExternalTaskSamples.h"
#include "FutureResult.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"

#include <gtest/gtest.h>

namespace ExternalTaskAdapterSurfaceLoaderTestCases {

namespace Outcomes = ExternalTaskProviderLoadOutcomes;
using AdapterKind = ExternalTaskAdapterError::Kind;
using Provider = ExternalTaskProvider;

class ExternalTaskAdapterSurfaceLoaderTest : public ::testing::Test {
protected:
    Platform::ManualClock clock{QDateTime(QDate(2026, 5, 4), QTime(9, 0), Qt::UTC)};
    // Raised by the adapter's page callback through the captured fixture. A test that checks it in
    // stages must set it back to zero between them.
    int loads = 0;

    // An adapter of `provider` whose two pages bring one task each.
    ExternalTaskReadOnlyAdapter adapter(Provider provider)
    {
        return {provider,
                [this](const ExternalTaskConnectionIdentity&,
                       const std::optional<ExternalTaskPageCursor>& cursor) {
                    ++loads;
                    // No cursor means the first page: task "1" and the next cursor "p2". With a
                    // cursor, the page holds task "2" and ends the read. The closing 1 in each
                    // page is its rejected record count.
                    const bool first = !cursor;
                    return QtFuture::makeReadyFuture(
                        ExternalTaskReadOnlyAdapter::RemotePageResult(ExternalTaskRemotePage{
                            {ExternalTaskSamples::record(first ? QStringLiteral("1")
                                                               : QStringLiteral("2"),
                                                         QStringLiteral("Tarefa"))},
                            first ? std::optional(QStringLiteral("p2")) : std::nullopt,
                            std::nullopt,
                            1}));
                },
                clock};
    }
    ExternalTaskSurfaceLoading::Reply
    load(std::map<Provider, ExternalTaskProviderRegistration> registrations, Provider provider,
         ExternalTaskReadLimits limits = {})
    {
        // The loader is local to this call, so resultOf has to wait for the reply here, before the
        // loader is destroyed.
        ExternalTaskAdapterSurfaceLoader loader(std::move(registrations), limits, clock);
        return resultOf(loader.load(provider));
    }
};

// Without registrations (the isolated application) every provider answers that nothing is
// configured, and no adapter is asked; the other registrations answer as they say.
TEST_F(ExternalTaskAdapterSurfaceLoaderTest, RegistrationsSayHowEachProviderAnswers)
{
    for (const Provider provider : ExternalTaskProviders::allCases)
        EXPECT_EQ(load({}, provider).value(),
                  ExternalTaskProviderLoadOutcome(Outcomes::ConfigurationMissing{}));
    EXPECT_EQ(
        load({{Provider::jira, ExternalTaskProviderRegistrations::Disconnected{}}}, Provider::jira)
            .value(),
        ExternalTaskProviderLoadOutcome(Outcomes::Disconnected{}));
    EXPECT_EQ(load({{Provider::asana, ExternalTaskProviderRegistrations::ConfigurationMissing{}}},
                   Provider::asana)
                  .value(),
              ExternalTaskProviderLoadOutcome(Outcomes::ConfigurationMissing{}));
    EXPECT_EQ(loads, 0);
}

// A connected registration reads every page into one snapshot; the other provider's adapter
// or limits out of bounds are refused before any page is read.
TEST_F(ExternalTaskAdapterSurfaceLoaderTest, AConnectionIsReadThroughItsAdapter)
{
    const ExternalTaskConnectionIdentity jira = ExternalTaskSamples::jiraConnection();
    const auto ready =
        load({{Provider::jira, ExternalTaskReadConnection{jira, adapter(Provider::jira)}}},
             Provider::jira);
    ASSERT_TRUE(ready.ok()) << failureText(ready);
    const auto& snapshot = std::get<ExternalTaskSyncSnapshot>(ready.value());
    EXPECT_EQ(snapshot.provider, Provider::jira);
    // Two pages with one task and one rejected record each add up to 2 in all three totals.
    EXPECT_EQ(snapshot.tasks.size(), 2);
    EXPECT_EQ(snapshot.pagesRead, 2);
    EXPECT_EQ(snapshot.rejectedRecordCount, 2);
    EXPECT_EQ(snapshot.completedAt, clock.now());
    EXPECT_EQ(loads, 2);

    loads = 0;
    // The error carries the requested provider and the connection's provider. Here those agree, so
    // it reads jira and jira although the adapter is Asana's; in the next case the connection is
    // the odd one, which gives asana and jira.
    EXPECT_EQ(load({{Provider::jira, ExternalTaskReadConnection{jira, adapter(Provider::asana)}}},
                   Provider::jira)
                  .error(),
              ExternalTaskError(
                  ExternalTaskAdapterError::providerMismatch(Provider::jira, Provider::jira)));
    EXPECT_EQ(load({{Provider::asana, ExternalTaskReadConnection{jira, adapter(Provider::asana)}}},
                   Provider::asana)
                  .error(),
              ExternalTaskError(
                  ExternalTaskAdapterError::providerMismatch(Provider::asana, Provider::jira)));
    // Each pair has one value out of bounds: 0 or 101 for the first limit, 0 or 10001 for the
    // second. The other value is acceptable, so it cannot be the cause of the refusal.
    for (const ExternalTaskReadLimits limits :
         {ExternalTaskReadLimits{0, 10}, ExternalTaskReadLimits{101, 10},
          ExternalTaskReadLimits{1, 0}, ExternalTaskReadLimits{1, 10001}})
        EXPECT_EQ(
            load({{Provider::jira, ExternalTaskReadConnection{jira, adapter(Provider::jira)}}},
                 Provider::jira, limits)
                .error(),
            ExternalTaskError(ExternalTaskAdapterError::of(AdapterKind::invalidLimits)));
    EXPECT_EQ(loads, 0);
    // These limits are valid, but the first one allows a single page and the adapter's first page
    // announces "p2". The read then fails as a whole, with no snapshot of the one page; the second
    // limit of 10 is not reached by these tasks.
    EXPECT_EQ(
        load({{Provider::jira, ExternalTaskReadConnection{jira, adapter(Provider::jira)}}},
             Provider::jira, {1, 10})
            .error(),
        ExternalTaskError(ExternalTaskAdapterError::of(AdapterKind::paginationLimitExceeded)));
}

} // namespace ExternalTaskAdapterSurfaceLoaderTestCases
