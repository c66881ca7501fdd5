/*
 * Shows the projects in a menu whose width stays between 104 and 190. The host's callback goes
 * straight to the base menu, so a chosen id is passed on without being looked up here, and the
 * picker keeps no list of its own.
 */
#include "Tasks/Widgets/Editing/TaskProjectPicker.h"

#include "Tasks/Editing/TaskOrganizationChoices.h"
#include "Tasks/Widgets/Editing/EditingWidgetParts.h"

TaskProjectPicker::TaskProjectPicker(std::function<void(const QString&)> select, QWidget* parent)
    : AppTaskFieldMenu(EditingWidgetParts::fieldMenuValues(QStringLiteral("Projeto"), {}, {}),
                       std::move(select), parent)
{
    setMinimumWidth(104);
    setMaximumWidth(190);
}

void TaskProjectPicker::setSelection(const QString& projectID, const QList<Project*>& projects)
{
    EditingWidgetParts::showValues(*this, EditingWidgetParts::fieldMenuValues(
                                              QStringLiteral("Projeto"),
                                              TaskOrganizationChoices::projectEntries(projects),
                                              projectID));
}
