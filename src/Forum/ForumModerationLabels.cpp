/*
 * Words the moderation enums in Portuguese, in the namespace that also holds the general forum
 * labels. A command and the history entry of the same name are worded apart: the command is an
 * order still to be given, "Suspender perfil", and the entry a thing done, "Perfil suspenso". As
 * each switch ends in a shared return, a value without a case silently takes the last label.
 */
#include "Forum/ForumModerationLabels.h"

namespace ForumLabels {

QString reportStatus(ForumReportStatus status)
{
    switch (status) {
    case ForumReportStatus::open:
        return QStringLiteral("Aberta");
    case ForumReportStatus::reviewing:
        return QStringLiteral("Em análise");
    case ForumReportStatus::dismissed:
        return QStringLiteral("Dispensada");
    case ForumReportStatus::actioned:
        break;
    }
    // Reached by actioned, and by a status that has no case above.
    return QStringLiteral("Resolvida");
}

// The action form offers what the moderationCommands array lists, so a new command needs an entry
// there as well as a case here. Without the case it would read "Bloquear perfil", naming a
// different and destructive action to the moderator.
QString command(ForumModerationCommand command)
{
    switch (command) {
    case ForumModerationCommand::dismissReport:
        return QStringLiteral("Dispensar denúncia");
    case ForumModerationCommand::warnAuthor:
        return QStringLiteral("Advertir");
    case ForumModerationCommand::hideContent:
        return QStringLiteral("Ocultar conteúdo");
    case ForumModerationCommand::restoreContent:
        return QStringLiteral("Restaurar conteúdo");
    case ForumModerationCommand::lockComments:
        return QStringLiteral("Bloquear comentários");
    case ForumModerationCommand::unlockComments:
        return QStringLiteral("Liberar comentários");
    case ForumModerationCommand::removeContent:
        return QStringLiteral("Remover com tombstone");
    case ForumModerationCommand::suspendAuthor:
        return QStringLiteral("Suspender perfil");
    case ForumModerationCommand::reactivateAuthor:
        return QStringLiteral("Reativar perfil");
    case ForumModerationCommand::blockAuthor:
        break;
    }
    return QStringLiteral("Bloquear perfil");
}

QString actionKind(ForumModerationActionKind kind)
{
    switch (kind) {
    case ForumModerationActionKind::dismissReport:
        return QStringLiteral("Denúncia dispensada");
    case ForumModerationActionKind::warnAuthor:
        return QStringLiteral("Perfil advertido");
    case ForumModerationActionKind::hideContent:
        return QStringLiteral("Conteúdo ocultado");
    case ForumModerationActionKind::restoreContent:
        return QStringLiteral("Conteúdo restaurado");
    case ForumModerationActionKind::lockComments:
        return QStringLiteral("Comentários bloqueados");
    case ForumModerationActionKind::unlockComments:
        return QStringLiteral("Comentários liberados");
    case ForumModerationActionKind::removeContent:
        return QStringLiteral("Conteúdo removido");
    case ForumModerationActionKind::suspendAuthor:
        return QStringLiteral("Perfil suspenso");
    case ForumModerationActionKind::reactivateAuthor:
        return QStringLiteral("Perfil reativado");
    case ForumModerationActionKind::blockAuthor:
        return QStringLiteral("Perfil bloqueado");
    case ForumModerationActionKind::roleChange:
        // A role change has no counterpart among the commands labelled above; it appears only as a
        // kind of entry. A kind lacking its own case would be shown as this one.
        break;
    }
    return QStringLiteral("Função administrativa alterada");
}

} // namespace ForumLabels
