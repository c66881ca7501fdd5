// What the settings page says of each personal cloud sync state: a title, a sentence, a
// symbol and a tone; and, for a state that waits on open work, which blockers to list and
// whether the user must decide who owns the local data.
#pragma once

#include "Sync/PersonalCloud/PersonalCloudSyncState.h"

struct PersonalCloudStatePresentation {
    enum class Tone { neutral, info, success, warning, danger };

    QString title;
    QString detail;
    // The symbol's name in the design system's catalogue.
    QString systemImage;
    Tone tone = Tone::neutral;

    static PersonalCloudStatePresentation make(const PersonalCloudSyncState& state,
                                               const QList<PersonalCloudReadinessBlocker>& blockers);
    // For a migration that names them, the first blocker of each id, in the ids' order; else none.
    static QList<PersonalCloudReadinessBlocker>
    describableBlockers(const PersonalCloudSyncState& state,
                        const QList<PersonalCloudReadinessBlocker>& blockers);
    // A migration that names a changed or unreadable account.
    static bool requiresAccountAdoptionDecision(const PersonalCloudSyncState& state);

    bool operator==(const PersonalCloudStatePresentation&) const = default;
};
