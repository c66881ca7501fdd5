// Which Google accounts the feed reads: the calendar tokens' e-mails, trimmed, each account
// once (compared in lower case; the first spelling stored is kept), in the store's order.
#pragma once

#include "Integrations/Google/GoogleToken.h"

#include <QList>
#include <QStringList>

namespace ExternalCalendarFeedAccountLogic {

QStringList googleCalendarAccounts(const QList<GoogleToken>& tokens);

} // namespace ExternalCalendarFeedAccountLogic
