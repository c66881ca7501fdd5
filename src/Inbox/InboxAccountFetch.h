// The newest messages of one connected account, as the inbox lists them: a fresh token of that
// account, then one page of its provider's inbox. An account whose token went away meanwhile
// gives no message and no failure.
#pragma once

#include "Inbox/InboxMailAccess.h"
#include "Inbox/InboxMailError.h"
#include "Inbox/InboxMessage.h"

#include <QList>

namespace InboxAccountFetch {

inline constexpr int messageLimit = 25;

using Outcome = QFuture<Platform::Result<QList<InboxMessage>, InboxMailError>>;

Outcome messages(InboxProvider provider, const QString& account, InboxMailAccess& access);

} // namespace InboxAccountFetch
