// What the local-account deletion managed after the store was erased, and the message that
// tells the user which kinds of data may remain.
#pragma once

#include "Model/Account/LocalDataErasure.h"

#include <QString>
#include <QStringList>

struct LocalAccountDeletionOutcome {
    // Every token store, the messaging connections and the Apple identity are gone, and so is
    // every area's sign-in and connection.
    bool integrationsCleared = true;
    bool backupsRemoved = true;
    bool meetingFileRemoved = true;
    // What the areas said may remain, in the order they said it.
    QStringList remainders;

    // Adds what one area managed.
    void add(const LocalDataErasure& erasure);
    QString message() const;
};
