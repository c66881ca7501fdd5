// What the account session keeps of the forum profile of an identity: its id, which the
// sharing services upload for, the name the account shows when the identity gave none, and
// the role the sign-in sheet and the settings name.
#pragma once

#include <QString>
#include <QUuid>

enum class AccountForumRole { member, moderator, administrator, owner };

struct AccountForumProfile {
    QUuid id;
    QString displayName;
    AccountForumRole role = AccountForumRole::member;

    bool operator==(const AccountForumProfile&) const = default;
};
