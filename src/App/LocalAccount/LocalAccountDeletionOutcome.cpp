/*
 * Gathers the result of each deletion step and turns it into one text. Two flags choose the base
 * sentence, then the areas' remainders and the meeting-file warning are appended to it.
 */
#include "App/LocalAccount/LocalAccountDeletionOutcome.h"

namespace {

QString deletionBaseMessage(const LocalAccountDeletionOutcome& outcome)
{
    // Integrations cleared with backups not confirmed, for example, gives the second text; both
    // flags false gives the last.
    if (outcome.integrationsCleared) {
        return outcome.backupsRemoved
                   ? QStringLiteral(
                         "Conta local excluída deste computador, incluindo integrações, notificações e backups automáticos.")
                   : QStringLiteral(
                         "Conta local e integrações excluídas; não foi possível confirmar a remoção dos backups automáticos.");
    }
    return outcome.backupsRemoved
               ? QStringLiteral(
                     "Dados locais e backups excluídos, mas não foi possível confirmar a remoção completa das integrações deste computador. Revise Apps conectados.")
               : QStringLiteral(
                     "Dados locais excluídos, mas ainda é preciso revisar integrações e backups automáticos.");
}

} // namespace

void LocalAccountDeletionOutcome::add(const LocalDataErasure& erasure)
{
    // Once false, the flag stays false: areas reporting true, false, true leave it false.
    integrationsCleared = integrationsCleared && erasure.integrationsCleared;
    if (!erasure.remainder.isEmpty())
        remainders.append(erasure.remainder);
}

QString LocalAccountDeletionOutcome::message() const
{
    // The parts are joined with nothing between them, so each remainder has to bring its own
    // leading space, as the meeting sentence below does.
    QString text = deletionBaseMessage(*this) + remainders.join(QString());
    if (!meetingFileRemoved)
        text +=
            QStringLiteral(" Não foi possível confirmar a remoção da proteção local de reuniões.");
    return text;
}
