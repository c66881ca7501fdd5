// The web links of inbox messages: the provider's own web mail, accepted only on its hosts,
// and the prefilled Google Calendar event made from a Gmail message.
#pragma once

#include "Inbox/InboxProvider.h"

#include <QUrl>
#include <optional>

namespace InboxLinks {

// An https link whose host is the provider's web mail; none for anything else.
std::optional<QUrl> validProviderURL(const QString& link, InboxProvider provider);
// Where a Gmail message opens for the account it came from (the browser's first account when
// the account is not known).
QString gmailWebLink(const QString& accountEmail, const QString& messageId);
std::optional<QUrl> calendarDraftURL(const QString& subject, const QString& from,
                                     const QString& snippet, const QString& webLink);

} // namespace InboxLinks
