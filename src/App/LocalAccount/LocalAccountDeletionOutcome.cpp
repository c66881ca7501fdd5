#include "App/LocalAccount/LocalAccountDeletionOutcome.h"

namespace {

QString deletionBaseMessage(const LocalAccountDeletionOutcome& outcome)
{
    const bool everythingCleared = outcome.integrationsCleared && outcome.calendarDisconnected &&
                                   outcome.externalTasks.failures.isEmpty();
    if (everythingCleared) {
        return outcome.backupsRemoved
                   ? QStringLiteral(
                         "Conta local excluída deste Mac, incluindo integrações, notificações e backups automáticos.")
                   : QStringLiteral(
                         "Conta local e integrações excluídas; não foi possível confirmar a remoção dos backups automáticos.");
    }
    return outcome.backupsRemoved
               ? QStringLiteral(
                     "Dados locais e backups excluídos, mas não foi possível confirmar a remoção completa das integrações deste Mac. Revise Apps conectados.")
               : QStringLiteral(
                     "Dados locais excluídos, mas ainda é preciso revisar integrações e backups automáticos.");
}

} // namespace

QString LocalAccountDeletionOutcome::message() const
{
    QString text = deletionBaseMessage(*this);
    if (remoteUsageDeletionPending)
        text += QStringLiteral(
            " A exclusao dos totais de uso remotos sera repetida no proximo login da mesma conta.");
    if (remoteInsightDeletionPending)
        text += QStringLiteral(
            " A exclusao das ideias remotas sera repetida no proximo login da mesma conta.");
    if (!externalTasks.failures.isEmpty())
        text += QStringLiteral(" Não foi possível confirmar a remoção de ") +
                externalTasks.failedComponentsDescription() + QLatin1Char('.');
    if (!notesDraftsRemoved)
        text += QStringLiteral(" Não foi possível remover todos os rascunhos locais de Anotações.");
    if (!feedbackQueueRemoved)
        text += QStringLiteral(" Não foi possível remover a fila local de melhorias do Velmo.");
    if (!meetingFileRemoved)
        text +=
            QStringLiteral(" Não foi possível confirmar a remoção da proteção local de reuniões.");
    return text;
}
