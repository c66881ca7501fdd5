// Every way a confirmed unsubscribe can fail, each with the text the inbox shows.
#pragma once

#include "Inbox/InboxResourceIsolationError.h"
#include "Inbox/UnsubscribeExecutionError.h"
#include "Platform/Http/HttpError.h"

#include <variant>

using UnsubscribeError =
    std::variant<InboxResourceIsolationError, UnsubscribeExecutionError, Platform::HttpError>;

inline QString describe(const UnsubscribeError& error)
{
    return std::visit([](const auto& failure) { return failure.description(); }, error);
}
