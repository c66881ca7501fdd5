#include "App/MainWindow/AccountMenuContent.h"

#include "Timeline/Creation/MeetingSaveLock.h"

AccountMenuContent AccountMenuContent::make(TimelineMeetingSubmissionPhase meetingPhase,
                                            AccountMenuOwnerDirectory ownerDirectory)
{
    const bool meetingOpen = MeetingSaveLock::isLocked(meetingPhase);
    const QString meetingReason = MeetingSaveLock::reason(meetingPhase);

    AccountMenuContent menu;
    menu.identityTitle = QStringLiteral("Indisponível neste build");
    menu.identitySubtitle = QStringLiteral("Serviço do Fórum não configurado");

    menu.items.append({AccountMenuItem::Kind::settings, QStringLiteral("Configurações"),
                       QStringLiteral("gearshape")});
    if (ownerDirectory.isShown) {
        AccountMenuItem directory{AccountMenuItem::Kind::ownerDirectory,
                                  QStringLiteral("Administração"), QStringLiteral("lock.shield")};
        directory.isEnabled = ownerDirectory.isAllowed;
        directory.disabledReason =
            ownerDirectory.isAllowed ? QString() : QStringLiteral("Conferindo acesso no servidor");
        menu.items.append(directory);
    }

    AccountMenuItem signIn{AccountMenuItem::Kind::signIn, QStringLiteral("Iniciar sessão…"),
                           QStringLiteral("person.crop.circle.badge.checkmark")};
    signIn.startsGroup = true;
    signIn.isEnabled = !meetingOpen;
    signIn.disabledReason = meetingOpen ? meetingReason : QString();
    signIn.accessibilityHint =
        QStringLiteral("Abre a folha de sessão; este build ainda não pode concluir o login.");
    menu.items.append(signIn);

    // Nothing is ever kept to remove, so the item only says why.
    AccountMenuItem signOut{AccountMenuItem::Kind::signOut,
                            QStringLiteral("Remover identidade deste computador"),
                            QStringLiteral("rectangle.portrait.and.arrow.right")};
    signOut.isDestructive = true;
    signOut.isEnabled = false;
    signOut.disabledReason = meetingOpen
                                 ? meetingReason
                                 : QStringLiteral("Não há identidade salva neste computador para remover");
    signOut.accessibilityHint =
        QStringLiteral("Disponível enquanto houver identidade guardada neste computador");
    menu.items.append(signOut);
    return menu;
}
