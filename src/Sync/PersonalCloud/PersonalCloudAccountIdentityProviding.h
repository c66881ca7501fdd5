// Who is signed in to the personal cloud on this computer, as the sync asks before it ties the
// local data to an account: the account's record name, or why it cannot be known.
#pragma once

#include "Platform/Core/Result.h"

#include <QFuture>
#include <QString>

class PersonalCloudAccountIdentityProviding {
public:
    virtual ~PersonalCloudAccountIdentityProviding() = default;
    virtual QFuture<Platform::Result<QString, QString>> currentRecordName() = 0;
};
