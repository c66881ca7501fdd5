/*
 * Turns a snapshot of the account session, the timeline's meeting phase and the owner directory's
 * state into a menu value, without changing any of them. AccountMenuSession::of takes the snapshot
 * and make builds the rows from it; the result is a plain value that can be compared with an
 * earlier one. The rows come in a fixed order: settings, the directory if shown, sign-in unless
 * signed in, then sign-out.
 */
#include "App/MainWindow/AccountMenuContent.h"

#include "Integrations/AccountSession/AccountSession.h"
#include "Integrations/AccountSession/AccountSessionTexts.h"
#include "Timeline/Creation/MeetingSaveLock.h"

using PhaseKind = AccountSessionPhase::Kind;

namespace {

// The provisional case comes first because it overrides both the signed-in and the signed-out
// wording. The last text is left for a session that is neither signed in nor holding an identity,
// when the item is disabled anyway.
QString signOutHint(bool signedIn, const AccountMenuSession& session)
{
    if (session.hasLocalIdentity && session.usesProvisionalIdentity)
        return AccountSessionTexts::provisionalSignOutHint(signedIn);
    if (signedIn)
        return QStringLiteral(
            "Remove a identidade deste computador e revoga a sessão do Fórum. Dados locais permanecem.");
    if (session.hasLocalIdentity)
        return QStringLiteral(
            "Remove a identidade guardada neste computador. A autorização da Apple continua em appleid.apple.com › Iniciar sessão com a Apple.");
    return QStringLiteral("Disponível enquanto houver identidade guardada neste computador");
}

QString signInHint(const AccountMenuSession& session, bool waits)
{
    if (waits)
        return AccountSessionTexts::busyReason;
    if (session.isAvailable)
        return QStringLiteral("Abre a folha de sessão do Fórum. Não altera as contas do sistema.");
    return QStringLiteral("Abre a folha de sessão; este build ainda não pode concluir o login.");
}

} // namespace

AccountMenuSession AccountMenuSession::of(const AccountSession& session)
{
    // The values are matched to the struct's members by position; the four booleans would swap
    // without a compile error if either order changed alone.
    return {session.phase(), session.isAvailable(), session.hasLocalIdentity(),
            session.isPerformingAction(), session.isUsingProvisionalIdentity()};
}

AccountMenuContent AccountMenuContent::make(const AccountMenuSession& session,
                                            TimelineMeetingSubmissionPhase meetingPhase,
                                            AccountMenuOwnerDirectory ownerDirectory)
{
    const bool meetingOpen = MeetingSaveLock::isLocked(meetingPhase);
    const QString meetingReason = MeetingSaveLock::reason(meetingPhase);
    const PhaseKind phase = session.phase.kind();
    const bool signedIn = phase == PhaseKind::signedIn;

    AccountMenuContent menu;
    menu.identityTitle = AccountSessionTexts::identityTitle(session.phase);
    menu.identitySubtitle = AccountSessionTexts::identitySubtitle(session.phase);
    menu.isSignedIn = signedIn;

    // Settings is always at index 0 and the directory, when shown, at 1. The group start chosen at
    // the end of this function counts on that: with the directory and signed out, index 2 is
    // sign-in; without it and signed in, index 1 is sign-out.
    menu.items.append({AccountMenuItem::Kind::settings, QStringLiteral("Configurações"),
                       QStringLiteral("gearshape")});
    if (ownerDirectory.isShown) {
        AccountMenuItem directory{AccountMenuItem::Kind::ownerDirectory,
                                  QStringLiteral("Administração"), QStringLiteral("lock.shield")};
        directory.isEnabled = ownerDirectory.isAllowed;
        if (!ownerDirectory.isAllowed) {
            directory.disabledReason = QStringLiteral("Conferindo acesso no servidor");
            directory.detail = QStringLiteral("Conferindo acesso…");
        }
        menu.items.append(directory);
    }

    if (!signedIn) {
        // Sign-in waits on the session's phase, whereas sign-out below waits on
        // isPerformingAction.
        const bool accountBusy = phase == PhaseKind::checking || phase == PhaseKind::authorizing;
        AccountMenuItem signIn{AccountMenuItem::Kind::signIn, QStringLiteral("Iniciar sessão…"),
                               QStringLiteral("person.crop.circle.badge.checkmark")};
        signIn.isEnabled = !accountBusy && !meetingOpen;
        if (meetingOpen)
            signIn.disabledReason = meetingReason;
        else if (accountBusy)
            signIn.disabledReason = AccountSessionTexts::busyReason;
        signIn.accessibilityHint = signInHint(session, accountBusy);
        menu.items.append(signIn);
    }

    AccountMenuItem signOut{AccountMenuItem::Kind::signOut,
                            signedIn ? QStringLiteral("Encerrar sessão")
                                     : QStringLiteral("Remover identidade deste computador"),
                            QStringLiteral("rectangle.portrait.and.arrow.right")};
    signOut.isDestructive = true;
    signOut.isEnabled = session.hasLocalIdentity && !session.isPerformingAction && !meetingOpen;
    // These branches mirror the three conditions of isEnabled, so a condition added there needs
    // its reason here. With several at once the open meeting is named first, then the running
    // action.
    if (meetingOpen)
        signOut.disabledReason = meetingReason;
    else if (session.isPerformingAction)
        signOut.disabledReason = AccountSessionTexts::busyReason;
    else if (!session.hasLocalIdentity)
        signOut.disabledReason =
            QStringLiteral("Não há identidade salva neste computador para remover");
    signOut.accessibilityHint = signOutHint(signedIn, session);
    menu.items.append(signOut);
    // The account's items are a group of their own.
    menu.items[ownerDirectory.isShown ? 2 : 1].startsGroup = true;
    return menu;
}
