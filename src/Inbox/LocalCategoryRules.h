// The rule-based category of a message, from its Gmail labels and then from whole terms of its
// sender, subject and snippet; no model and no network. The first list with a hit decides, so
// a no-reply sender's invoice is finance, not system.
#pragma once

#include "Inbox/EmailCategory.h"

#include <QStringList>

namespace LocalCategoryRules {

EmailCategory categoryOf(const QStringList& labelIds, const QString& from, const QString& subject,
                         const QString& snippet);

} // namespace LocalCategoryRules
