/*
 * Works out the reason for a refusal from the typed name alone, after normalising it, so the
 * length judged is that of the normalised name.
 */
#include "Tasks/Tags/TagToolbarTexts.h"

#include "Commands/TagCommands.h"
#include "Model/Tasks/TaskLogic.h"
#include "Platform/Core/CountPhrase.h"
#include "Tasks/Tags/TagNameFieldModel.h"

namespace TagToolbarTexts {

QString refusalOf(const QString& typedName)
{
    const QString name = TaskLogic::normalizedTag(typedName);
    if (name.isEmpty())
        return emptyName;
    if (IssueCommands::tagNameLength(name) > IssueCommands::maximumTagNameLength)
        return TagNameFieldModel::limitMessage;
    // No tag list is consulted: this is what remains once empty and too long are ruled out, so ask
    // only after a refusal.
    return nameTaken;
}

QString tagCountText(int count)
{
    return CountPhrase::of(count, QStringLiteral("etiqueta"), QStringLiteral("etiquetas"));
}

} // namespace TagToolbarTexts
