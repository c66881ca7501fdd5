// What the toolbar's account menu shows: the identity row of the account session's phase and
// its items in order, each with whether it may be pressed now and why not. It is made again from
// the session, the owner's directory and the timeline's meeting attempt whenever one changes.
#pragma once

#include "Model/Account/AccountSessionPhase.h"
#include "Timeline/Creation/TimelineMeetingSubmission.h"

#include <QList>
#include <QString>

class AccountSession;

struct AccountMenuItem {
    enum class Kind { settings, ownerDirectory, signIn, signOut };

    Kind kind;
    QString title;
    QString symbol;
    bool isEnabled = true;
    QString disabledReason;
    QString accessibilityHint;
    // A caption under the title.
    QString detail;
    // Drawn in the danger colour.
    bool isDestructive = false;
    // A divider comes before it.
    bool startsGroup = false;

    bool operator==(const AccountMenuItem&) const = default;
};

// The owner's directory as the menu offers it: shown to the owner the backend confirmed, open
// while that confirmation is fresh.
struct AccountMenuOwnerDirectory {
    bool isShown = false;
    bool isAllowed = false;
};

// What the menu reads of the account session.
struct AccountMenuSession {
    AccountSessionPhase phase =
        AccountSessionPhase::unavailable(AccountUnavailableReason::backendNotConfigured);
    // The forum's backend is configured in this build.
    bool isAvailable = false;
    // An identity is kept on this computer: there is something to remove.
    bool hasLocalIdentity = false;
    bool isPerformingAction = false;
    // The identity is a provisional one, whose sign-out deletes its only secret.
    bool usesProvisionalIdentity = false;

    static AccountMenuSession of(const AccountSession& session);
};

struct AccountMenuContent {
    QString identityTitle;
    QString identitySubtitle;
    bool isSignedIn = false;
    QList<AccountMenuItem> items;

    // `meetingPhase` is the timeline's meeting attempt, which locks the account's actions.
    static AccountMenuContent make(const AccountMenuSession& session,
                                   TimelineMeetingSubmissionPhase meetingPhase,
                                   AccountMenuOwnerDirectory ownerDirectory = {});

    bool operator==(const AccountMenuContent&) const = default;
};
