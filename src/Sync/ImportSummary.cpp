#include "Sync/ImportSummary.h"

QString ImportSummary::message() const
{
    const int skipped = projectsSkipped + repositoriesSkipped + tagsSkipped + tasksSkipped +
                        checklistItemsSkipped + bibleStudyNotesSkipped +
                        bibleVerseHighlightsSkipped;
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
