#include "Sync/ImportSummary.h"

namespace {

int skippedCount(const ImportSummary& summary)
{
    return summary.projectsSkipped + summary.repositoriesSkipped + summary.tagsSkipped +
           summary.tasksSkipped + summary.checklistItemsSkipped + summary.bibleStudyNotesSkipped +
           summary.bibleVerseHighlightsSkipped;
}

} // namespace

QString ImportSummary::message() const
{
    const int skipped = skippedCount(*this);
    return QStringLiteral(
               "Importação concluída: %1 projetos, %2 repositórios, %3 etiquetas, %4 tarefas, %5 subtarefas, %6 notas e %7 marcações bíblicas criadas. Ignorados: %8.")
        .arg(projectsCreated)
        .arg(repositoriesCreated)
        .arg(tagsCreated)
        .arg(tasksCreated)
        .arg(checklistItemsCreated)
        .arg(bibleStudyNotesCreated)
        .arg(bibleVerseHighlightsCreated)
        .arg(skipped);
}

QString ImportSummary::restoreMessage() const
{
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
