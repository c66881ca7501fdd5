/*
 * Checks the text a local account deletion ends with, by filling in an outcome and comparing its
 * composed message with the exact Portuguese wording. Each case starts from a fresh outcome, whose
 * defaults mean that all was removed, and changes just the parts that failed or are still pending.
 * The flags and added erasures choose one base text, and the leftover sentences follow it in a
 * fixed order, so a change of wording or order fails here.
 */
#include "App/LocalAccount/LocalAccountDeletionOutcome.h"
#include "Integrations/ExternalTasks/ExternalTaskLocalAccountDeletion.h"

#include <gtest/gtest.h>

namespace {

const QString outcomeAllCleared = QStringLiteral(
    "Conta local excluída deste computador, incluindo integrações, notificações e backups automáticos.");
const QString outcomeIntegrationsUnconfirmed =
    QStringLiteral("Dados locais e backups excluídos, mas não foi possível confirmar a remoção "
                   "completa das integrações deste computador. Revise Apps conectados.");
// This sentence and the ones below begin with a space because they are appended straight after a
// base text that ends in a full stop.
const QString outcomeUsagePending = QStringLiteral(
    " A exclusão dos totais de uso remotos será repetida no próximo login da mesma conta.");
const QString outcomeInsightPending =
    QStringLiteral(" A exclusao das ideias remotas sera repetida no proximo login da mesma conta.");
const QString notesDraftsRemain =
    QStringLiteral(" Não foi possível remover todos os rascunhos locais de Anotações.");
const QString feedbackQueueRemains =
    QStringLiteral(" Não foi possível remover a fila local de melhorias do Velmo.");

// Wraps a single failure in a report and takes its erasure, so the cases use the same conversion
// from failure to sentence as the external tasks area does.
LocalDataErasure externalTasksFailed(ExternalTaskLocalAccountDeletionFailure failure)
{
    return ExternalTaskLocalAccountDeletionReport{{failure}}.erasure();
}

} // namespace

TEST(LocalAccountDeletionOutcome, ComposesTheBaseTextAndTheSentencesInOrder)
{
    struct Case {
        const char* name;
        std::function<void(LocalAccountDeletionOutcome&)> arrange;
        QString message;
    };
    const QList<Case> cases{
        {"everything removed", [](auto&) {}, outcomeAllCleared},
        {"only the backups failed", [](auto& o) { o.backupsRemoved = false; },
         QStringLiteral("Conta local e integrações excluídas; não foi possível confirmar a "
                        "remoção dos backups automáticos.")},
        {"an area's connection not confirmed as ended",
         [](auto& o) {
             // False with an empty sentence: the base text changes to the unconfirmed one and
             // nothing is appended to it.
             o.add({false, QString()});
         },
         outcomeIntegrationsUnconfirmed},
        {"only the schedules failed",
         [](auto& o) {
             o.add(
                 externalTasksFailed(ExternalTaskLocalAccountDeletionFailure::planningOverlays()));
         },
         outcomeIntegrationsUnconfirmed +
             " Não foi possível confirmar a remoção de agendamentos locais de Jira e Asana."},
        {"both remote deletions pending",
         [](auto& o) {
             o.remainders = {outcomeUsagePending, outcomeInsightPending};
         },
         outcomeAllCleared + outcomeUsagePending + outcomeInsightPending},
        {"every local leftover",
         [](auto& o) {
             // Arranges all the leftovers at once to pin the order: credentials, drafts, feedback
             // queue, then the meeting file, although that last one is a flag and not an added
             // erasure.
             o.integrationsCleared = false;
             o.backupsRemoved = false;
             o.add(externalTasksFailed(ExternalTaskLocalAccountDeletionFailure::credentials(
                 ExternalTaskProvider::asana)));
             // True here means the integrations are not in doubt; the sentence is appended all the
             // same.
             o.add({true, notesDraftsRemain});
             o.add({true, feedbackQueueRemains});
             o.meetingFileRemoved = false;
         },
         QStringLiteral("Dados locais excluídos, mas ainda é preciso revisar integrações e backups "
                        "automáticos. Não foi possível confirmar a remoção de credenciais do "
                        "Asana. Não foi possível remover todos os rascunhos locais de Anotações. "
                        "Não foi possível remover a fila local de melhorias do Velmo. Não foi "
                        "possível confirmar a remoção da proteção local de reuniões.")},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        LocalAccountDeletionOutcome outcome;
        each.arrange(outcome);
        EXPECT_EQ(outcome.message(), each.message);
    }
}
