// Sends the one-click unsubscribe of a plan. The sender's host is resolved once; the request
// goes only when every address it resolves to is public, and then to the address checked, with
// the name kept for the "Host" header and the certificate. No cookie, cache or redirect: a
// 3xx answer is a refusal like any status outside 2xx.
#pragma once

#include "Inbox/UnsubscribeError.h"
#include "Inbox/UnsubscribeMethod.h"
#include "Inbox/UnsubscribeNetwork.h"

#include <QFuture>

namespace Platform {
template <class T, class E> class Result;
}

namespace UnsubscribeExecutor {

using Outcome = QFuture<Platform::Result<void, UnsubscribeError>>;

Outcome performOneClick(const UnsubscribeMethod& method, const UnsubscribeNetwork& network);

} // namespace UnsubscribeExecutor
