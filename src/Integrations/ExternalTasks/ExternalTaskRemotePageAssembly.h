// How the Jira and Asana clients finish a page: the next position as an opaque cursor, the
// items that map to records, the rate limit of the answer, and the items dropped.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskCursorCodec.h"
#include "Integrations/ExternalTasks/ExternalTaskError.h"
#include "Integrations/ExternalTasks/ExternalTaskRateLimitHeaders.h"
#include "Integrations/ExternalTasks/ExternalTaskRemotePage.h"
#include "Platform/Core/Result.h"

#include <algorithm>

namespace ExternalTaskRemotePageAssembly {

// `map` gives an item's record, or none for an item that names no task.
template <class Item, class Map>
Platform::Result<ExternalTaskRemotePage, ExternalTaskError>
page(const std::optional<QJsonObject>& nextPosition, const QList<Item>& items, Map map,
     const Platform::HttpResponse& response, qint64 carriedRejections)
{
    ExternalTaskRemotePage page;
    if (nextPosition) {
        const auto encoded = ExternalTaskCursorCodec::encode(*nextPosition);
        if (!encoded)
            return Platform::failure(ExternalTaskError(encoded.error()));
        page.nextCursor = encoded.value();
    }
    for (const Item& item : items)
        if (auto mapped = map(item))
            page.records.push_back(std::move(*mapped));
    page.rateLimit = ExternalTaskRateLimitHeaders::snapshot(response);
    page.transportRejectedRecordCount =
        std::max<qint64>(items.size() + carriedRejections - page.records.size(), 0);
    return page;
}

} // namespace ExternalTaskRemotePageAssembly
