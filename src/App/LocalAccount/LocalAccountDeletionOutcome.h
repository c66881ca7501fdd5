// What the local-account deletion managed after the store was erased, and the message that
// tells the user which kinds of data may remain.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskLocalAccountDeletion.h"

#include <QString>

struct LocalAccountDeletionOutcome {
    // Every token store, the messaging connections and the Apple identity are gone, and so
    // are the Jira and Asana sign-ins.
    bool integrationsCleared = true;
    bool calendarDisconnected = true;
    bool backupsRemoved = true;
    ExternalTaskLocalAccountDeletionReport externalTasks;
    bool remoteUsageDeletionPending = false;
    bool remoteInsightDeletionPending = false;
    bool notesDraftsRemoved = true;
    bool feedbackQueueRemoved = true;
    bool meetingFileRemoved = true;

    QString message() const;
};
