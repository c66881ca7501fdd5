// The words the sign-in sheet and the account settings section show for the session: the
// identity's title and subtitle, the footer, the card of an unavailable account, the notice
// over the sign-in button, the button's hint, the line a deletion leaves and the warning before
// a sign-out that leaves a provisional account out of this program's reach.
#pragma once

#include "Integrations/ForumIdentity/AccountDeletionOutcome.h"
#include "Model/Account/AccountSessionPhase.h"

#include <QString>
#include <optional>

namespace AccountSessionTexts {

// Why an account control waits.
inline const QString busyReason = QStringLiteral("Aguarde a operação da conta terminar");

enum class Tone { danger, info, warning };
enum class CardRole { standard, accent, warning };

struct Notice {
    QString title;
    QString message;
    QString systemImage;
    Tone tone = Tone::info;
    CardRole role = CardRole::standard;
};

QString identityTitle(const AccountSessionPhase& phase);
QString identitySubtitle(const AccountSessionPhase& phase);
// `applePath`: this build can sign in with Apple (natively or in the browser); without it the
// way in is the public name.
QString settingsFooter(const AccountSessionPhase& phase, bool applePath);
// The line under a signed-in name: the profile's role on the forum.
QString roleLine(const AccountIdentitySummary& summary);
// The title and the message of the card of an unavailable account.
Notice unavailableCard(AccountUnavailableReason reason);
// The notice over the sign-in button in the expired, failed, revoked and transferred phases;
// `webFlow`: the browser's sign-in, not a native one.
std::optional<Notice> signInNotice(const AccountSessionPhase& phase, bool webFlow);
QString signInHint(bool isPerformingAction, bool isEnabled, bool webFlow);
QString deletionMessage(const AccountDeletionOutcome& outcome);

// The hint of the sign-out of a provisional identity, which deletes its device secret.
QString provisionalSignOutHint(bool signedIn);
// Asked before a provisional identity's sign-out: without its secret this program can never
// reach that forum account again.
struct SignOutWarning {
    QString title;
    QString message;
    QString confirm;
};
SignOutWarning provisionalSignOutWarning(bool signedIn, const QString& name);

// The phases in which the sign-in button acts.
bool signInIsEnabled(AccountSessionPhase::Kind phase);

} // namespace AccountSessionTexts
