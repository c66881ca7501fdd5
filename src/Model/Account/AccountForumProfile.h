// What the account session keeps of the forum profile of an identity: its id, which the
// sharing services upload for, and the name the account shows when the identity gave none.
#pragma once

#include <QString>
#include <QUuid>

struct AccountForumProfile {
    QUuid id;
    QString displayName;

    bool operator==(const AccountForumProfile&) const = default;
};
