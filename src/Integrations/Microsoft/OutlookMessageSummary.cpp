/*
 * Hashes an inbox message over the same fields its equality compares, so equal messages get equal
 * hashes for one seed.
 */
#include "Integrations/Microsoft/OutlookMessageSummary.h"

#include <QHashFunctions>

size_t qHash(const OutlookMessageSummary& message, size_t seed)
{
    return qHashMulti(seed, message.id, message.conversationId, message.from, message.subject,
                      message.snippet, message.date, message.webLink, message.unread,
                      message.unsubscribe, message.unsubscribePost);
}
