/*
 * Builds the two Portuguese sentences that report an import, one for a merge or CSV import and one
 * for a restore. Both take their total of ignored records from skippedCount, so a new kind of
 * record has to be added there as well as to the sentences.
 */
#include "Sync/ImportSummary.h"

#include "Platform/Core/CountPhrase.h"

namespace {

int skippedCount(const ImportSummary& summary)
{
    // alreadyPresent is left out because those records are already among the skipped ones; adding
    // it would count them twice.
    return summary.projectsSkipped + summary.repositoriesSkipped + summary.tagsSkipped +
           summary.tasksSkipped + summary.checklistItemsSkipped + summary.bibleStudyNotesSkipped +
           summary.bibleVerseHighlightsSkipped;
}

} // namespace

QString ImportSummary::message() const
{
    using CountPhrase::of;
    return QStringLiteral("Importação concluída: ") +
           of(projectsCreated, QStringLiteral("projeto"), QStringLiteral("projetos")) +
           QStringLiteral(", ") +
           of(repositoriesCreated, QStringLiteral("repositório"), QStringLiteral("repositórios")) +
           QStringLiteral(", ") +
           of(tagsCreated, QStringLiteral("etiqueta"), QStringLiteral("etiquetas")) +
           QStringLiteral(", ") +
           of(tasksCreated, QStringLiteral("tarefa"), QStringLiteral("tarefas")) +
           QStringLiteral(", ") +
           of(checklistItemsCreated, QStringLiteral("subtarefa"), QStringLiteral("subtarefas")) +
           QStringLiteral(", ") +
           of(bibleStudyNotesCreated, QStringLiteral("nota"), QStringLiteral("notas")) +
           QStringLiteral(" e ") +
           of(bibleVerseHighlightsCreated, QStringLiteral("marcação bíblica"),
              QStringLiteral("marcações bíblicas")) +
           QStringLiteral(" criadas. Ignorados: ") + QString::number(skippedCount(*this)) +
           QLatin1Char('.');
}

QString ImportSummary::restoreMessage() const
{
    // Each arg call fills the lowest numbered marker left, so the calls must follow the order of
    // the numbers. Qt reads two digits, so %10 is not taken for %1.
    return QStringLiteral(
               "Backup restaurado. Tarefas atualizadas com os dados do backup: %1. Criados — projetos: %2, repositórios: %3, etiquetas: %4, tarefas: %5, subtarefas: %6, notas: %7, marcações bíblicas: %8. Mantidos como estão, por já existirem: %9. Ignorados por falta de nome, título ou do registro a que pertencem: %10.")
        .arg(tasksUpdated)
        .arg(projectsCreated)
        .arg(repositoriesCreated)
        .arg(tagsCreated)
        .arg(tasksCreated)
        .arg(checklistItemsCreated)
        .arg(bibleStudyNotesCreated)
        .arg(bibleVerseHighlightsCreated)
        .arg(alreadyPresent)
        .arg(skippedCount(*this) - alreadyPresent);
}
