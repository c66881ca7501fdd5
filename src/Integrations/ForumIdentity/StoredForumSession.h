// The forum session bound to a stored Apple identity: its bearer token, whose identity it was
// issued for, the forum profile and when it ends.
#pragma once

#include "Integrations/ForumIdentity/StoredForumIdentity.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

struct StoredForumSession {
    QString token;
    QString appleUserIdentifier;
    QUuid profileID;
    QDateTime expiresAt;

    // Still running at `now`, issued for this identity, with a token that is not blank.
    bool isUsable(const StoredForumIdentity& identity, const QDateTime& now) const;

    bool operator==(const StoredForumSession&) const = default;
};
