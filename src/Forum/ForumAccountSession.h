// What the forum needs of the account session: the backend client every forum call goes
// through (the one the session signs in with) and who is signed in. A change of the signed-in
// identity (sign-in, sign-out, a restored session) is announced so the feed reloads under it.
#pragma once

#include <QObject>
#include <QUuid>
#include <optional>

class ForumRepository;

class ForumAccountSession : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Lives as long as the session.
    virtual const ForumRepository& repository() const = 0;
    // The forum profile signed in; none when signed out.
    virtual std::optional<QUuid> signedInProfileID() const = 0;

signals:
    void identityChanged();
};
