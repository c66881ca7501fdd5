/*
 * Connects the session's account-deletion signal to the local records of both sharing services, so
 * one signal clears them together.
 */
#include "Sharing/SharingAccountDeletion.h"

#include "Integrations/AccountSession/AccountSession.h"
#include "Sharing/ProfileUsageSharing.h"
#include "Sharing/VelmoInsightSharing.h"

void forgetSharingOfDeletedAccounts(AccountSession& session, ProfileUsageSharing& usage,
                                    VelmoInsightSharing& insights)
{
    // The usage service is the context, so its destruction ends the connection; the insight
    // service is only captured by reference.
    QObject::connect(&session, &AccountSession::forumAccountDeleted, &usage,
                     [&usage, &insights](const QUuid& profileID) {
                         usage.removeReceipt(profileID);
                         usage.clearPendingRevocation(profileID);
                         insights.removeReceipt(profileID);
                         insights.clearPendingRevoke(profileID);
                         insights.clearPendingDeletes(profileID);
                     });
}
