/*
 * Builds a confirmed identity only from a usable account id and e-mail, so a caller of make never
 * gets a half-filled one.
 */
#include "Integrations/ExternalTasks/ExternalTaskConfirmedProviderIdentity.h"

#include "Integrations/ExternalTasks/ExternalTaskEmail.h"
#include "Integrations/ExternalTasks/ExternalTaskText.h"

std::optional<ExternalTaskConfirmedProviderIdentity> ExternalTaskConfirmedProviderIdentity::make(
    ExternalTaskProvider provider, const QString& remoteAccountID, const QString& confirmedEmail)
{
    QString account = ExternalTaskText::trimmed(remoteAccountID);
    const auto email = ExternalTaskEmail::normalized(confirmedEmail);
    // An id of spaces alone is empty after trimming and is refused too.
    if (account.isEmpty() || !email)
        return std::nullopt;
    return ExternalTaskConfirmedProviderIdentity{provider, std::move(account), *email};
}
