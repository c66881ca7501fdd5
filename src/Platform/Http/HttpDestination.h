// Where a request may go: an absolute http or https address with a host, and https for every
// host but this machine's own loopback names (127.0.0.1, localhost, ::1), so that nothing
// leaves the machine in the clear. The transport asks before sending and before following
// each redirect.
#pragma once

#include "Platform/Http/HttpError.h"

#include <QUrl>
#include <optional>

namespace Platform::HttpDestination {

// True for 127.0.0.1, localhost and ::1 only.
bool isLoopbackHost(const QString& host);
// None when a request may go to `url`; else invalidUrl or tlsRequired.
std::optional<HttpError> refusal(const QUrl& url);
// True when a redirect from `from` to `to` gives up https.
bool isDowngrade(const QUrl& from, const QUrl& to);

} // namespace Platform::HttpDestination
