#include "Tasks/Projects/ProjectTile.h"

#include "Model/Projects/Project.h"

namespace {

QString counted(int count, const QString& one, const QString& many)
{
    if (count <= 0)
        return {};
    return count == 1 ? one : QString::number(count) + many;
}

} // namespace

QString ProjectTile::descriptionText() const
{
    return project->detail().isEmpty() ? QStringLiteral("Sem descrição") : project->detail();
}

QString ProjectTile::openWord() const
{
    return openTaskCount == 1 ? QStringLiteral("aberta") : QStringLiteral("abertas");
}

QString ProjectTile::subprojectText() const
{
    return counted(childCount, QStringLiteral("1 subprojeto"), QStringLiteral(" subprojetos"));
}

QString ProjectTile::repositoryText() const
{
    return counted(repositoryCount, QStringLiteral("1 repositório"),
                   QStringLiteral(" repositórios"));
}

QString ProjectTile::accessibilityValue() const
{
    return openTaskCount == 1 ? QStringLiteral("1 tarefa aberta")
                              : QString::number(openTaskCount) + QStringLiteral(" tarefas abertas");
}

QString ProjectTile::pinTooltip() const
{
    return project->isPinned() ? QStringLiteral("Desafixar da barra lateral")
                               : QStringLiteral("Fixar na barra lateral");
}

QString ProjectTile::pinAccessibilityLabel() const
{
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
    return project->isPinned() ? QStringLiteral("pin.slash") : QStringLiteral("pin");
}
