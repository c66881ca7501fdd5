/*
 * Falls back from the identity's own name to the profile's; a name of only spaces trims to empty
 * and is skipped.
 */
#include "Model/Account/AccountIdentitySummary.h"

QString AccountIdentitySummary::presentedName() const
{
    if (const QString own = displayName.value_or(QString()).trimmed(); !own.isEmpty())
        return own;
    if (profile) {
        if (const QString fromProfile = profile->displayName.trimmed(); !fromProfile.isEmpty())
            return fromProfile;
    }
    return QStringLiteral("Conta Apple");
}
