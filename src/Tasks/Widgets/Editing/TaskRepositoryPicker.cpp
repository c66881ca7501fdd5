/*
 * Shows the repositories as a field menu that is built with no entries and an empty selected id,
 * so the host has to call setSelection before the menu lists a repository, and again whenever the
 * task's link or the list changes.
 */
#include "Tasks/Widgets/Editing/TaskRepositoryPicker.h"

#include "Tasks/Editing/TaskOrganizationChoices.h"
#include "Tasks/Widgets/Editing/EditingWidgetParts.h"

TaskRepositoryPicker::TaskRepositoryPicker(std::function<void(const QString&)> select,
                                           QWidget* parent)
    : AppTaskFieldMenu(EditingWidgetParts::fieldMenuValues(QStringLiteral("Repositório"), {}, {}),
                       std::move(select), parent)
{
    setMinimumWidth(150);
    setMaximumWidth(260);
}

void TaskRepositoryPicker::setSelection(const QString& repositoryID,
                                        const QList<ProjectRepository*>& repositories)
{
    EditingWidgetParts::showValues(
        *this, EditingWidgetParts::fieldMenuValues(
                   QStringLiteral("Repositório"),
                   TaskOrganizationChoices::repositoryEntries(repositories), repositoryID));
}
