// Carries out the method of a message's plan once the user confirmed it, and gives the text
// the inbox shows: the one-click POST is sent here; a page or a mailto address goes to the
// desktop's default handler for the user's review.
#pragma once

#include "Inbox/UnsubscribeExecutor.h"

#include <functional>

namespace UnsubscribeActionRunner {

// Hands a URL to the desktop; false when nothing took it.
using UrlOpener = std::function<bool(const QUrl&)>;

QFuture<Platform::Result<QString, UnsubscribeError>>
perform(const UnsubscribeMethod& method, const UnsubscribeNetwork& network, const UrlOpener& open);

} // namespace UnsubscribeActionRunner
