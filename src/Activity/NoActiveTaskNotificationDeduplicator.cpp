#include "Activity/NoActiveTaskNotificationDeduplicator.h"

bool NoActiveTaskNotificationDeduplicator::reserve(NoActiveTaskNotificationTrigger trigger,
                                                   const QDateTime& now,
                                                   double duplicateWindowSeconds)
{
    if (lastTrigger == trigger && lastAcceptedAt) {
        const double elapsedSeconds = double(lastAcceptedAt->msecsTo(now)) / 1000.0;
        if (elapsedSeconds >= 0 && elapsedSeconds < duplicateWindowSeconds)
            return false;
    }
    lastTrigger = trigger;
    lastAcceptedAt = now;
    return true;
}
