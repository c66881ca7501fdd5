/*
 * Fetches one page through the injected loader and turns it into imported tasks. `fetchOpenTasks`
 * first asks `refusal` whether the connection and cursor belong here, and only then calls the
 * loader. Its continuation imports the records, ties the raw continuation token to the account and
 * stamps the time. Refusals and loader errors come back in the result, inside the future.
 */
#include "Integrations/ExternalTasks/ExternalTaskReadOnlyAdapter.h"

#include "Integrations/ExternalTasks/ExternalTaskImporter.h"
#include "Integrations/ExternalTasks/ExternalTaskText.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"

using Platform::failure;

ExternalTaskReadOnlyAdapter::ExternalTaskReadOnlyAdapter(ExternalTaskProvider provider,
                                                         Loader loader,
                                                         const Platform::Clock& clock)
    : m_provider(provider), m_loader(std::move(loader)), m_clock(clock)
{
}

std::optional<ExternalTaskAdapterError>
ExternalTaskReadOnlyAdapter::refusal(const ExternalTaskConnectionIdentity& connection,
                                     const std::optional<ExternalTaskPageCursor>& cursor) const
{
    using Kind = ExternalTaskAdapterError::Kind;
    if (connection.provider != m_provider)
        return ExternalTaskAdapterError::providerMismatch(m_provider, connection.provider);
    // The cursor's account is compared only after its provider, because account identifiers mean
    // something only within one provider.
    if (cursor) {
        if (cursor->connectionScope().provider() != connection.provider)
            return ExternalTaskAdapterError::of(Kind::cursorProviderMismatch);
        if (!ExternalTaskText::canonicallyEqual(cursor->connectionScope().remoteAccountID(),
                                                connection.remoteAccountID))
            return ExternalTaskAdapterError::of(Kind::cursorConnectionMismatch);
    }
    // Calling an empty `std::function` throws, so this test must pass before the loader is used.
    // Coming last, it lets a mismatch be reported even when no loader is set.
    if (!m_loader)
        return ExternalTaskAdapterError::notConfigured(m_provider);
    return std::nullopt;
}

QFuture<ExternalTaskReadOnlyAdapter::PageResult> ExternalTaskReadOnlyAdapter::fetchOpenTasks(
    const ExternalTaskConnectionIdentity& connection,
    const std::optional<ExternalTaskPageCursor>& cursor) const
{
    if (auto refused = refusal(connection, cursor))
        return QtFuture::makeReadyFuture(PageResult(failure(ExternalTaskError(*refused))));
    // The continuation takes the clock's address instead of `this`, so it does not need the
    // adapter to live until the page arrives. The clock itself must. The connection is copied for
    // the same reason, as the caller's reference may be gone by then.
    const Platform::Clock* clock = &m_clock;
    return m_loader(connection, cursor)
        .then(QtFuture::Launch::Sync,
              [connection, clock](const RemotePageResult& loaded) -> PageResult {
                  if (!loaded)
                      return failure(loaded.error());
                  ExternalTaskImport imported =
                      ExternalTaskImporter::normalizedTasks(loaded->records, connection);
                  std::optional<ExternalTaskPageCursor> next;
                  if (loaded->nextCursor) {
                      const auto scope = ExternalTaskConnectionScope::make(
                          connection.provider, connection.remoteAccountID);
                      if (scope)
                          next = ExternalTaskPageCursor::make(*scope, *loaded->nextCursor);
                      // A token that cannot be bound fails the whole page. Returning the page
                      // without a cursor would make it look like the last one, and the remaining
                      // tasks would be missed silently.
                      if (!next)
                          return failure(ExternalTaskError(ExternalTaskAdapterError::of(
                              ExternalTaskAdapterError::Kind::invalidNextCursor)));
                  }
                  // Records lost at both stages are added up: 1 dropped by the client and 2
                  // refused by the importer give 3.
                  return ExternalTaskPage{
                      .tasks = std::move(imported.tasks),
                      .nextCursor = std::move(next),
                      .rateLimit = loaded->rateLimit,
                      .fetchedAt = clock->now(),
                      .rejectedRecordCount =
                          imported.rejectedCount + loaded->transportRejectedRecordCount,
                  };
              });
}
