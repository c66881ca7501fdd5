// Where tokens may be sent: https, or plain http to this machine's own loopback, where only
// the tests' local servers listen.
#pragma once

#include <QUrl>

namespace ExternalTaskSecureScheme {

bool carriesTokens(const QUrl& url);

} // namespace ExternalTaskSecureScheme
