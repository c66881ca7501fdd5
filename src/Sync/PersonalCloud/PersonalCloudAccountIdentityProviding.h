// Who is signed in to the personal cloud on this computer, as the sync asks before it ties the
// local data to an account: the account's record name, or why it cannot be known.
#pragma once

#include <QFuture>
#include <QString>

namespace Platform {
template <class T, class E> class Result;
}

class PersonalCloudAccountIdentityProviding {
public:
    virtual ~PersonalCloudAccountIdentityProviding() = default;
    virtual QFuture<Platform::Result<QString, QString>> currentRecordName() = 0;
};
