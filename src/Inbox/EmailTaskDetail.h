// The detail texts the e-mail task review fills in: the sender line, then the snippet when the
// review opens, or the loaded body once it came.
#pragma once

#include "Inbox/InboxMessage.h"

namespace EmailTaskDetail {

// "De: " and the sender, then a blank line and the snippet when it is not blank.
QString initialDetail(const InboxMessage& message);
// The same with the loaded body in place of the snippet.
QString detail(const InboxMessage& message, const QString& body);

} // namespace EmailTaskDetail
