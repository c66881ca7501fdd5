// What the toolbar's account menu shows: the identity row of the account session's phase and
// its items in order, each with whether it may be pressed now and why not. This build has no
// account session service, so the phase is always "unavailable" for want of the forum's
// backend and no identity is ever kept on this computer.
#pragma once

#include "Timeline/Creation/TimelineMeetingSubmission.h"

#include <QList>
#include <QString>

struct AccountMenuItem {
    enum class Kind { settings, ownerDirectory, signIn, signOut };

    Kind kind;
    QString title;
    QString symbol;
    bool isEnabled = true;
    QString disabledReason;
    QString accessibilityHint;
    // Drawn in the danger colour.
    bool isDestructive = false;
    // A divider comes before it.
    bool startsGroup = false;
};

// The owner's directory as the menu offers it: shown to the owner the backend confirmed, open
// while that confirmation is fresh.
struct AccountMenuOwnerDirectory {
    bool isShown = false;
    bool isAllowed = false;
};

struct AccountMenuContent {
    QString identityTitle;
    QString identitySubtitle;
    bool isSignedIn = false;
    QList<AccountMenuItem> items;

    // `meetingPhase` is the timeline's meeting attempt, which locks the account's actions.
    static AccountMenuContent make(TimelineMeetingSubmissionPhase meetingPhase,
                                   AccountMenuOwnerDirectory ownerDirectory = {});
};
