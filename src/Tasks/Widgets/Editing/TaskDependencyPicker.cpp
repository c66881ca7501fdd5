/*
 * Offers a list of tasks in a menu and reports the chosen one by its stable ID. setSelection()
 * supplies both the entries and the list against which a later choice is resolved.
 */
#include "Tasks/Widgets/Editing/TaskDependencyPicker.h"

#include "Tasks/Editing/TaskOrganizationChoices.h"
#include "Tasks/Widgets/Editing/EditingWidgetParts.h"

TaskDependencyPicker::TaskDependencyPicker(std::function<void(const QString&)> select,
                                           QWidget* parent)
    : AppTaskFieldMenu(
          EditingWidgetParts::fieldMenuValues(QStringLiteral("Bloqueada por"), {}, {}),
          [this](const QString& id) {
              // Tests whether there is a choice, not whether the ID is blank: an empty ID still
              // reaches the host and clears the field.
              if (const auto chosen = TaskOrganizationChoices::dependencyChoice(id, m_candidates))
                  m_select(*chosen);
          },
          parent),
      m_select(std::move(select))
{
    setMinimumWidth(104);
    setMaximumWidth(190);
}

void TaskDependencyPicker::setSelection(const QString& stableID, QList<IssueTask*> candidates)
{
    // Stored first, because the entries are built from m_candidates and the parameter is empty
    // after the move. The list holds plain pointers, so the tasks must stay alive while it is in
    // use.
    m_candidates = std::move(candidates);
    EditingWidgetParts::showValues(
        *this, EditingWidgetParts::fieldMenuValues(
                   QStringLiteral("Bloqueada por"),
                   TaskOrganizationChoices::dependencyEntries(m_candidates), stableID));
}
