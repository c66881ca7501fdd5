/*
 * Gathers the stored sessions of every task provider from the keychain into one list and sorts it
 * for the page. It keeps no state: each call opens a store on the given keychain and reads again.
 */
#include "Integrations/ConnectedApps/ConnectedExternalTaskState.h"

#include "Integrations/ExternalTasks/ExternalTaskOAuthKeychainStore.h"
#include "Platform/Core/AppLocale.h"
#include "Platform/Core/Result.h"

#include <QCollator>

namespace ConnectedExternalTaskState {

QList<ExternalTaskOAuthSession> sessions(Platform::Keychain& keychain)
{
    ExternalTaskOAuthKeychainStore store(keychain,
                                         ExternalTaskOAuthKeychainStore::defaultServicePrefix);
    QList<ExternalTaskOAuthSession> found;
    for (const ExternalTaskProvider provider : ExternalTaskProviders::allCases)
        if (const auto stored = store.storedSessions(provider))
            found += stored.value();
    QCollator collator = Platform::AppLocale::collator();
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(found.begin(), found.end(),
                     [&collator](const ExternalTaskOAuthSession& a,
                                 const ExternalTaskOAuthSession& b) {
                         const QString left = ExternalTaskProviders::rawValue(a.provider());
                         const QString right = ExternalTaskProviders::rawValue(b.provider());
                         // Raw values are compared as plain text, outside the collator, so the
                         // provider order is the same in every locale.
                         if (left != right)
                             return left < right;
                         return collator.compare(a.confirmedEmail(), b.confirmedEmail()) < 0;
                     });
    return found;
}

} // namespace ConnectedExternalTaskState
