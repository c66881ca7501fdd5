/*
 * Reads the connected accounts of both providers and turns them into the keys a digest's cache
 * scope is made of.
 */
#include "Inbox/InboxConnectedAccounts.h"

#include "Inbox/InboxMailAccess.h"

#include <QObject>

QStringList InboxConnectedAccounts::scopeKeys() const
{
    QStringList keys;
    // The prefix keeps providers apart, so one address connected at both gives two different keys.
    for (const QString& email : gmail)
        keys.push_back(QStringLiteral("google:") + email);
    for (const QString& email : outlook)
        keys.push_back(QStringLiteral("microsoft:") + email);
    return keys;
}

Assistant::VelmoDigestCacheScope InboxConnectedAccounts::scope(const QString& fingerprint,
                                                               const ProcessFlags& flags) const
{
    // The keys are passed as a function, so they are built only if the scope asks for them.
    return Assistant::VelmoDigestCacheScope::current(
        fingerprint, [this] { return scopeKeys(); }, flags);
}

QFuture<InboxConnectedAccounts> InboxConnectedAccounts::read(InboxMailAccess& access,
                                                             QObject* context)
{
    InboxMailAccess* const source = &access;
    return access.gmailAccounts()
        .then(context,
              [source, context](const QStringList& gmail) {
                  // Outlook is asked only once Gmail's list is there. The inner continuation
                  // carries that list by copy, and unwrap flattens the nested future into one.
                  return source->outlookAccounts().then(
                      context, [gmail](const QStringList& outlook) {
                          return InboxConnectedAccounts{gmail, outlook};
                      });
              })
        .unwrap();
}
