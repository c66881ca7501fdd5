// The personal cloud identity of this build: the desktop has no personal cloud account, so
// every question answers that none is signed in.
#pragma once

#include "Sync/PersonalCloud/PersonalCloudAccountIdentityProviding.h"

class NoPersonalCloudAccountIdentity final : public PersonalCloudAccountIdentityProviding {
public:
    static QString noAccountText();
    QFuture<Platform::Result<QString, QString>> currentRecordName() override;
};
