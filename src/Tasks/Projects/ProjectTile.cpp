/*
 * Words a tile's figures and pin state for display and for accessibility. Texts built on the
 * description, name or pin state read the record when called, so project must be set before they
 * are used; the count texts need only the numbers stored in the tile.
 */
#include "Tasks/Projects/ProjectTile.h"

#include "Model/Projects/Project.h"
#include "Platform/Core/CountPhrase.h"

namespace {

// Nothing for none.
QString counted(int count, const QString& singular, const QString& plural)
{
    // Zero gives an empty string instead of a phrase such as "0 subprojetos".
    return count <= 0 ? QString() : CountPhrase::of(count, singular, plural);
}

} // namespace

QString ProjectTile::descriptionText() const
{
    return project->detail().isEmpty() ? QStringLiteral("Sem descrição") : project->detail();
}

QString ProjectTile::openWord() const
{
    return CountPhrase::word(openTaskCount, QStringLiteral("aberta"), QStringLiteral("abertas"));
}

QString ProjectTile::subprojectText() const
{
    return counted(childCount, QStringLiteral("subprojeto"), QStringLiteral("subprojetos"));
}

QString ProjectTile::repositoryText() const
{
    return counted(repositoryCount, QStringLiteral("repositório"), QStringLiteral("repositórios"));
}

QString ProjectTile::accessibilityValue() const
{
    // Skips counted, so zero open tasks still produce a phrase here.
    return CountPhrase::of(openTaskCount, QStringLiteral("tarefa aberta"),
                           QStringLiteral("tarefas abertas"));
}

QString ProjectTile::pinTooltip() const
{
    return project->isPinned() ? QStringLiteral("Desafixar da barra lateral")
                               : QStringLiteral("Fixar na barra lateral");
}

QString ProjectTile::pinAccessibilityLabel() const
{
    // The label names the action a press performs, while pinAccessibilityValue names the present
    // state: a pinned project reads "Desafixar …" with the value "Fixado".
    return project->isPinned()
               ? QStringLiteral("Desafixar ") + project->name() +
                     QStringLiteral(" da barra lateral")
               : QStringLiteral("Fixar ") + project->name() + QStringLiteral(" na barra lateral");
}

QString ProjectTile::pinAccessibilityValue() const
{
    return project->isPinned() ? QStringLiteral("Fixado") : QStringLiteral("Não fixado");
}

QString ProjectTile::pinMenuTitle() const
{
    return pinTooltip();
}

QString ProjectTile::pinMenuSymbol() const
{
    // Like the tooltip, the symbol stands for the action, so a pinned project gets the slashed
    // pin.
    return project->isPinned() ? QStringLiteral("pin.slash") : QStringLiteral("pin");
}
