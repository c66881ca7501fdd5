/*
 * Builds a snapshot of the connected calendar accounts. load() decides on the calling side whether
 * the Keychain may be read at all and fetches the chosen Google account from the defaults; the
 * rest runs in the function handed to onKeychain, which reads the tokens and returns only their
 * e-mails.
 */
#include "Calendar/Screen/CalendarCredentialAccess.h"

#include "Integrations/Connections/ConnectedAppCredentials.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Platform/Defaults/UserDefaults.h"

#include <QCollator>
#include <algorithm>

CalendarCredentialAccess::CalendarCredentialAccess(ConnectedAppCredentials& credentials,
                                                   const Platform::UserDefaults& defaults,
                                                   ProcessFlags flags)
    : m_credentials(credentials), m_defaults(defaults), m_flags(flags)
{
}

QFuture<CalendarCredentialSnapshot> CalendarCredentialAccess::load() const
{
    if (m_flags.isIsolated() || LocalAccountLifecycle::isResetting())
        return QtFuture::makeReadyFuture(CalendarCredentialSnapshot::isolated());
    const std::optional<QString> chosen = m_defaults.stringValue(googleAccountKey);
    // Captures the chosen account by value and neither this object nor the defaults, so the work
    // does not depend on either staying alive.
    return m_credentials.onKeychain([chosen](Platform::Keychain& keychain) {
        const GoogleTokenStore google(keychain, GoogleToken::keychainService());
        const auto feature = ConnectedAppFeature::calendar;
        std::optional<GoogleToken> googleToken;
        if (chosen)
            googleToken = google.token(*chosen, feature);
        // Also taken when the chosen account has no calendar token, so a stale choice does not
        // hide another connected account.
        if (!googleToken)
            googleToken = google.token(std::nullopt, feature);

        QList<MicrosoftToken> microsoft =
            MicrosoftTokenStore(keychain, MicrosoftToken::keychainService()).tokens(feature);
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        // Stable, so e-mails that differ only in letter case keep the store's order.
        std::stable_sort(microsoft.begin(), microsoft.end(),
                         [&](const MicrosoftToken& a, const MicrosoftToken& b) {
                             return collator.compare(a.email, b.email) < 0;
                         });
        CalendarCredentialSnapshot snapshot;
        if (googleToken)
            snapshot.googleAccountEmail = googleToken->email;
        for (const MicrosoftToken& token : microsoft)
            snapshot.microsoftAccountEmails.append(token.email);
        return snapshot;
    });
}
