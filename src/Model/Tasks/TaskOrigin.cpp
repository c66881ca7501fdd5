/*
 * Builds each kind of origin; a meeting with both links empty gets no link, while an email stores
 * its URL's text unexamined.
 */
#include "Model/Tasks/TaskOrigin.h"

TaskOrigin TaskOrigin::email(const std::optional<QUrl>& messageWebURL)
{
    return {Kind::email, messageWebURL ? std::optional(messageWebURL->toString()) : std::nullopt};
}

TaskOrigin TaskOrigin::meeting(const QString& eventLink, const QString& meetLink)
{
    const QString& link = eventLink.isEmpty() ? meetLink : eventLink;
    return {Kind::meeting, link.isEmpty() ? std::nullopt : std::optional(link)};
}
