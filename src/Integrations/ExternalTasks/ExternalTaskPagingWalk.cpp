/*
 * Reads an account's open tasks page by page and joins them into one snapshot. read checks the
 * limits and creates the shared Walk; readFrom fetches a page, adds it to the Walk and calls
 * itself with the next cursor, so pages are requested strictly in turn. A failed page, an exceeded
 * limit or a repeated cursor ends the walk with an error, and the tasks gathered so far are
 * dropped.
 */
#include "Integrations/ExternalTasks/ExternalTaskPagingWalk.h"

#include "Integrations/ExternalTasks/ExternalTaskDeduplicator.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"

#include <QSet>
#include <memory>

using Platform::failure;

namespace {

struct Walk {
    ExternalTaskReadOnlyAdapter adapter;
    ExternalTaskConnectionIdentity connection;
    ExternalTaskReadLimits limits;
    // Held by reference, so the clock must outlive the returned future's work.
    const Platform::Clock& clock;
    QSet<ExternalTaskPageCursor> seen;
    QList<ExternalTask> tasks;
    std::optional<ExternalTaskRateLimit> rateLimit;
    // Pages finished before the current one, hence the "+ 1" where the current page counts.
    qint64 pagesRead = 0;
    qint64 rejected = 0;
};

ExternalTaskPagingWalk::Reply refused(ExternalTaskAdapterError::Kind kind)
{
    return failure(ExternalTaskError(ExternalTaskAdapterError::of(kind)));
}

QFuture<ExternalTaskPagingWalk::Reply> readFrom(std::shared_ptr<Walk> walk,
                                                std::optional<ExternalTaskPageCursor> cursor)
{
    using Reply = ExternalTaskPagingWalk::Reply;
    using Kind = ExternalTaskAdapterError::Kind;
    // The continuation owns a share of the Walk, which keeps it alive between pages; unwrap
    // flattens the nested future.
    return walk->adapter.fetchOpenTasks(walk->connection, cursor)
        .then(QtFuture::Launch::Sync,
              [walk](const ExternalTaskReadOnlyAdapter::PageResult& page) -> QFuture<Reply> {
                  if (!page)
                      return QtFuture::makeReadyFuture(Reply(failure(page.error())));
                  walk->rejected += page->rejectedRecordCount;
                  // A page without a rate limit keeps the last one reported.
                  if (page->rateLimit)
                      walk->rateLimit = page->rateLimit;
                  walk->tasks += page->tasks;
                  // Counted before duplicates are removed: with maxTasks 100, pages of 60 and 50
                  // are refused even if 20 tasks repeat.
                  if (walk->tasks.size() > walk->limits.maxTasks)
                      return QtFuture::makeReadyFuture(refused(Kind::resultLimitExceeded));
                  if (!page->nextCursor)
                      return QtFuture::makeReadyFuture(Reply(ExternalTaskSyncSnapshot{
                          walk->adapter.provider(),
                          ExternalTaskDeduplicator::deduplicate(walk->tasks), walk->pagesRead + 1,
                          walk->rejected, walk->rateLimit, walk->clock.now()}));
                  // With maxPages 2, a second page that ends the list succeeds, but one with
                  // another cursor is refused here.
                  if (walk->pagesRead + 1 == walk->limits.maxPages)
                      return QtFuture::makeReadyFuture(refused(Kind::paginationLimitExceeded));
                  // A cursor already followed would lead back to the same pages.
                  if (walk->seen.contains(*page->nextCursor))
                      return QtFuture::makeReadyFuture(refused(Kind::paginationCycle));
                  walk->seen.insert(*page->nextCursor);
                  ++walk->pagesRead;
                  return readFrom(walk, page->nextCursor);
              })
        .unwrap();
}

} // namespace

bool ExternalTaskReadLimits::areValid() const
{
    // The lower bound matters to readFrom, whose equality test would never match a maxPages of 0.
    return maxPages >= 1 && maxPages <= pagesAllowed && maxTasks >= 1 && maxTasks <= tasksAllowed;
}

namespace ExternalTaskPagingWalk {

QFuture<Reply> read(const ExternalTaskReadOnlyAdapter& adapter,
                    const ExternalTaskConnectionIdentity& connection, ExternalTaskReadLimits limits,
                    const Platform::Clock& clock)
{
    if (!limits.areValid())
        return QtFuture::makeReadyFuture(refused(ExternalTaskAdapterError::Kind::invalidLimits));
    return readFrom(
        std::make_shared<Walk>(Walk{adapter, connection, limits, clock, {}, {}, {}, 0, 0}),
        std::nullopt);
}

} // namespace ExternalTaskPagingWalk
