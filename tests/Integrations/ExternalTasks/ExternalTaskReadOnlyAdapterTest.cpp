/*
 * Checks that the read-only adapter turns a loader's remote page into an imported page, or into a
 * typed error. The fixture owns the page, the clock and a load counter, and the loader lambda
 * reads the page through the captured fixture at call time. A test can therefore change `remote`
 * between two fetches and the next answer follows it. The counter tells a refusal made before the
 * loader ran from one made after it.
 */
#include "Integrations/ExternalTasks/ExternalTaskReadOnlyAdapter.h"
#include "ExternalTaskSamples.h"
#include "FutureResult.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"

#include <gtest/gtest.h>

namespace ExternalTaskReadOnlyAdapterTestCases {

using AdapterKind = ExternalTaskAdapterError::Kind;
using ExternalTaskSamples::jiraConnection;

class ExternalTaskReadOnlyAdapterTest : public ::testing::Test {
protected:
    Platform::ManualClock clock{QDateTime(QDate(2026, 5, 4), QTime(9, 0), Qt::UTC)};
    // The second record has a blank title and is refused. Added to the 3 rejections the page
    // already reports, it gives the 4 the first test expects, with one task left.
    ExternalTaskRemotePage remote{
        {ExternalTaskSamples::record(QStringLiteral("1"), QStringLiteral("A")),
         ExternalTaskSamples::record(QStringLiteral("2"), QStringLiteral("  "))},
        QStringLiteral(" next "),
        ExternalTaskRateLimit{5, std::nullopt},
        3};
    int loads = 0;

    ExternalTaskReadOnlyAdapter adapter(bool configured = true)
    {
        // An empty function in the loader's place is what makes the adapter count as not
        // configured.
        if (!configured)
            return {ExternalTaskProvider::jira, {}, clock};
        return {ExternalTaskProvider::jira,
                [this](const ExternalTaskConnectionIdentity&,
                       const std::optional<ExternalTaskPageCursor>&) {
                    ++loads;
                    return QtFuture::makeReadyFuture(
                        ExternalTaskReadOnlyAdapter::RemotePageResult(remote));
                },
                clock};
    }
    static ExternalTaskPageCursor cursor(ExternalTaskProvider provider, const char* account)
    {
        // Both optionals are dereferenced unchecked, so `account` must not be blank: a blank one
        // yields no scope.
        return *ExternalTaskPageCursor::make(
            *ExternalTaskConnectionScope::make(provider, QString::fromLatin1(account)),
            QStringLiteral("c"));
    }
};

TEST_F(ExternalTaskReadOnlyAdapterTest, ImportsThePageAndBindsTheNextCursorToTheAccount)
{
    const auto page = resultOf(adapter().fetchOpenTasks(jiraConnection(), std::nullopt));
    ASSERT_TRUE(page.ok());
    EXPECT_EQ(page->tasks.size(), 1);
    EXPECT_EQ(page->rejectedRecordCount, 4);
    EXPECT_EQ(page->nextCursor->value(), QStringLiteral("next"));
    // The page carries just the cursor's text. The account "u7" comes from the connection, which
    // ties the cursor to it.
    EXPECT_EQ(page->nextCursor->connectionScope().remoteAccountID(), QStringLiteral("u7"));
    EXPECT_EQ(page->fetchedAt, clock.now());
    EXPECT_EQ(page->rateLimit, (ExternalTaskRateLimit{5, std::nullopt}));

    // Spaces trim to nothing, and 4097 bytes is one over a cursor's limit. Either one fails the
    // whole fetch, even though the page's tasks are good.
    for (const QString& refused : {QStringLiteral("   "), QString(4097, QLatin1Char('c'))}) {
        remote.nextCursor = refused;
        EXPECT_EQ(resultOf(adapter().fetchOpenTasks(jiraConnection(), std::nullopt)).error(),
                  ExternalTaskError(ExternalTaskAdapterError::of(AdapterKind::invalidNextCursor)));
    }
    // A missing cursor, unlike a bad one, is no error: the page simply has no successor.
    remote.nextCursor.reset();
    EXPECT_FALSE(resultOf(adapter().fetchOpenTasks(jiraConnection(), std::nullopt))->nextCursor);
}

TEST_F(ExternalTaskReadOnlyAdapterTest, RefusesOtherProvidersAndAccountsBeforeAnyRead)
{
    auto asana = jiraConnection();
    asana.provider = ExternalTaskProvider::asana;
    // Rows that break more than one rule fix the order of the checks. The first is both for Asana
    // and not configured, and the provider mismatch is the error reported. The third shares
    // account "u7", so just its provider can be at fault.
    const struct {
        const char* name;
        ExternalTaskConnectionIdentity connection;
        std::optional<ExternalTaskPageCursor> cursor;
        bool configured;
        ExternalTaskAdapterError error;
    } cases[] = {
        {"asana connection", asana, cursor(ExternalTaskProvider::asana, "x"), false,
         ExternalTaskAdapterError::providerMismatch(ExternalTaskProvider::jira,
                                                    ExternalTaskProvider::asana)},
        {"other account", jiraConnection(), cursor(ExternalTaskProvider::jira, "u8"), true,
         ExternalTaskAdapterError::of(AdapterKind::cursorConnectionMismatch)},
        {"other provider", jiraConnection(), cursor(ExternalTaskProvider::asana, "u7"), true,
         ExternalTaskAdapterError::of(AdapterKind::cursorProviderMismatch)},
        {"not configured", jiraConnection(), cursor(ExternalTaskProvider::jira, "u7"), false,
         ExternalTaskAdapterError::notConfigured(ExternalTaskProvider::jira)},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const auto refused =
            resultOf(adapter(row.configured).fetchOpenTasks(row.connection, row.cursor));
        ASSERT_FALSE(refused.ok());
        EXPECT_EQ(refused.error(), ExternalTaskError(row.error));
    }
    // The two configured rows give this count its meaning, as their loader would have raised it.
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(ExternalTaskAdapterError::providerMismatch(ExternalTaskProvider::jira,
                                                         ExternalTaskProvider::asana)
                  .errorDescription(),
              QStringLiteral("A conexão Asana não pode ser usada na integração com Jira."));
    EXPECT_EQ(
        ExternalTaskAdapterError::notConfigured(ExternalTaskProvider::asana).errorDescription(),
        QStringLiteral("A leitura do Asana ainda não foi configurada."));
}

} // namespace ExternalTaskReadOnlyAdapterTestCases
