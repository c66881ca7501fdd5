// Finished futures of the external-task replies.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskError.h"
#include "Platform/Core/Result.h"

#include <QFuture>

namespace ExternalTaskFutures {

// The reply is taken by value and moved into the future, so a type that can only be moved works
// too.
template <class Reply> QFuture<Reply> ready(Reply reply)
{
    return QtFuture::makeReadyFuture(std::move(reply));
}

template <class Reply> QFuture<Reply> failed(ExternalTaskError error)
{
    // The bare failure is wrapped in Reply first, so that the future's type is QFuture<Reply> and
    // not a future of the failure itself.
    return QtFuture::makeReadyFuture(Reply(Platform::failure(std::move(error))));
}

template <class Reply> QFuture<Reply> cancelled()
{
    return failed<Reply>(ExternalTaskError::cancelled());
}

} // namespace ExternalTaskFutures
