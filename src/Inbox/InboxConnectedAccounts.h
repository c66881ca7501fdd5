// The e-mail accounts connected now, as the account services list them: Gmail's, then
// Outlook's, each in its token store's order. A load fetches them in that order; a digest's
// cache scope and the screen's account scope are made of their keys.
#pragma once

#include "Assistant/VelmoDigestCacheScope.h"

#include <QFuture>
#include <QStringList>

class InboxMailAccess;
class QObject;

struct InboxConnectedAccounts {
    QStringList gmail;
    QStringList outlook;

    bool isEmpty() const { return gmail.isEmpty() && outlook.isEmpty(); }
    // "google:" and each Gmail address, then "microsoft:" and each Outlook one.
    QStringList scopeKeys() const;
    // An empty fingerprint gives the scope of the accounts alone; isolated, of no account.
    Assistant::VelmoDigestCacheScope scope(const QString& fingerprint,
                                           const ProcessFlags& flags) const;

    // Gmail's accounts are asked first, then Outlook's, on `context`'s thread; nothing comes
    // once `context` is gone.
    static QFuture<InboxConnectedAccounts> read(InboxMailAccess& access, QObject* context);
};
