// Once the backend has confirmed the deletion of a forum account, that profile's sharing
// records on this computer go too: its usage receipt and pending usage deletion, and its
// insight receipt, pending revocation and pending deletions (nothing is sent, the backend
// deleted everything with the account).
#pragma once

class AccountSession;
class ProfileUsageSharing;
class VelmoInsightSharing;

// The services must outlive the session's connection.
void forgetSharingOfDeletedAccounts(AccountSession& session, ProfileUsageSharing& usage,
                                    VelmoInsightSharing& insights);
