// Where a load reads the sessions of a provider and saves a renewed one. Results arrive on the
// main thread.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskError.h"
#include "Integrations/ExternalTasks/ExternalTaskOAuthSession.h"

#include <QFuture>
#include <QList>

namespace Platform {
template <class T, class E> class Result;
}

class ExternalTaskSessionAccess {
public:
    using Sessions = Platform::Result<QList<ExternalTaskOAuthSession>, ExternalTaskError>;
    using Saved = Platform::Result<void, ExternalTaskError>;

    virtual ~ExternalTaskSessionAccess() = default;

    // By confirmed e-mail, ignoring case.
    virtual QFuture<Sessions> sessions(ExternalTaskProvider provider) = 0;
    virtual QFuture<Saved> save(const ExternalTaskOAuthSession& session) = 0;
    // Removing an account that has no session succeeds.
    virtual QFuture<Saved> remove(ExternalTaskProvider provider,
                                  const QString& remoteAccountID) = 0;
};
