// What the external-task surface asks of a loader: everything the connected accounts of one
// provider hold now.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskError.h"
#include "Integrations/ExternalTasks/ExternalTaskProviderLoadOutcome.h"

#include <QFuture>

namespace Platform {
template <class T, class E> class Result;
}

class ExternalTaskSurfaceLoading {
public:
    using Reply = Platform::Result<ExternalTaskProviderLoadOutcome, ExternalTaskError>;

    virtual ~ExternalTaskSurfaceLoading() = default;

    virtual QFuture<Reply> load(ExternalTaskProvider provider) = 0;
};
