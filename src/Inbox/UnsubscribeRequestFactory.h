// The one-click unsubscribe request: a form POST of "List-Unsubscribe=One-Click" to an address
// that passes the plan's rules again, with exactly its two headers and a 20-second limit.
#pragma once

#include "Platform/Http/HttpRequest.h"

#include <optional>

namespace UnsubscribeRequestFactory {

std::optional<Platform::HttpRequest> oneClickRequest(const QUrl& address);

} // namespace UnsubscribeRequestFactory
