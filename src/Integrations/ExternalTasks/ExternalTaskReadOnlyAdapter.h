// Reads one page of a connected account's open tasks from one provider, already imported. It
// refuses a connection of the other provider and a cursor of another provider or account, and
// binds the next cursor to the account before handing it back. Holds no state between pages.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskConnectionIdentity.h"
#include "Integrations/ExternalTasks/ExternalTaskError.h"
#include "Integrations/ExternalTasks/ExternalTaskPage.h"
#include "Integrations/ExternalTasks/ExternalTaskRemotePage.h"

#include <QFuture>
#include <functional>

namespace Platform {
template <class T, class E> class Result;
class Clock;
} // namespace Platform

class ExternalTaskReadOnlyAdapter {
public:
    using RemotePageResult = Platform::Result<ExternalTaskRemotePage, ExternalTaskError>;
    using PageResult = Platform::Result<ExternalTaskPage, ExternalTaskError>;
    // Reads the raw page of the account at the cursor (none for the first page).
    using Loader = std::function<QFuture<RemotePageResult>(
        const ExternalTaskConnectionIdentity&, const std::optional<ExternalTaskPageCursor>&)>;

    // No loader: the provider is not configured. `clock` must outlive the adapter.
    ExternalTaskReadOnlyAdapter(ExternalTaskProvider provider, Loader loader,
                                const Platform::Clock& clock);

    ExternalTaskProvider provider() const { return m_provider; }

    QFuture<PageResult> fetchOpenTasks(const ExternalTaskConnectionIdentity& connection,
                                       const std::optional<ExternalTaskPageCursor>& cursor) const;

private:
    std::optional<ExternalTaskAdapterError>
    refusal(const ExternalTaskConnectionIdentity& connection,
            const std::optional<ExternalTaskPageCursor>& cursor) const;

    ExternalTaskProvider m_provider;
    Loader m_loader;
    const Platform::Clock& m_clock;
};
