// A meeting drawn on a timeline, as the block popover hands it over to be saved. The attempt
// id stays the same on every retry, so that a calendar never gets the meeting twice.
#pragma once

#include "Timeline/TimelineInterval.h"

#include <QStringList>
#include <QUuid>

struct TimelineMeetingDraft {
    QUuid creationAttemptID;
    QString title;
    QStringList guestEmails;
    QString location;
    QString meetingLink;
    TimelineInterval interval;
    // "apple-calendar:" and a calendar identifier, or "google:" or "microsoft:" and an e-mail.
    QString destinationID;

    bool operator==(const TimelineMeetingDraft&) const = default;
};

// Whether the draft names one desktop calendar ("apple-calendar:" and at least one character):
// such an attempt is never sent again on its own, since that calendar cannot be asked about it.
bool usesPinnedSystemCalendar(const TimelineMeetingDraft& draft);
