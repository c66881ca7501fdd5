// Archive, spam, trash and read state of one message, done at its provider, and the loading of
// its readable text. Nothing changes locally: the caller edits its list after a success. An
// isolated process refuses before any token or request.
#pragma once

#include "Inbox/InboxMailAccess.h"
#include "Inbox/InboxMailError.h"
#include "Inbox/InboxMessage.h"
#include "Platform/Core/ProcessFlags.h"

namespace EmailTriage {

template <class T> using Outcome = QFuture<Platform::Result<T, InboxMailError>>;

// The process and the accounts an operation runs against.
struct Context {
    InboxMailAccess& access;
    ProcessFlags flags = ProcessFlags::current();
};

Outcome<void> archive(const InboxMessage& message, const Context& context);
Outcome<void> trash(const InboxMessage& message, const Context& context);
Outcome<void> reportSpam(const InboxMessage& message, const Context& context);
// Sent whatever the message's read state is now.
Outcome<void> setRead(const InboxMessage& message, bool read, const Context& context);
// Plain text, possibly empty; the snippet is no stand-in for it.
Outcome<QString> body(const InboxMessage& message, const Context& context);

} // namespace EmailTriage
