// A meeting drawn on a timeline, as the block popover hands it over to be saved. The attempt
// id stays the same on every retry, so that a calendar never gets the meeting twice.
#pragma once

#include "App/MainWindow/BusyInterval.h"

#include <QStringList>
#include <QUuid>

struct TimelineMeetingDraft {
    QUuid creationAttemptID;
    QString title;
    QStringList guestEmails;
    QString location;
    QString meetingLink;
    BusyInterval interval;
    // "apple-calendar:" and a calendar identifier, or "google:" or "microsoft:" and an e-mail.
    QString destinationID;
};
