#include "Sharing/SharingAccountDeletion.h"

#include "Integrations/AccountSession/AccountSession.h"
#include "Sharing/ProfileUsageSharing.h"

void forgetSharingOfDeletedAccounts(AccountSession& session, ProfileUsageSharing& usage)
{
    QObject::connect(&session, &AccountSession::forumAccountDeleted, &usage,
                     [&usage](const QUuid& profileID) {
                         usage.removeReceipt(profileID);
                         usage.clearPendingRevocation(profileID);
                     });
}
