/*
 * Maps priorities to menu values and a chosen id back to a priority. Both the constructor and
 * setSelection() go through priorityMenuValues(), so the selection and its tint change together.
 */
#include "Tasks/Widgets/Editing/TaskPriorityPicker.h"

#include "Model/Common/RawValueEnum.h"
#include "Tasks/Editing/TaskOrganizationChoices.h"
#include "Tasks/Widgets/Editing/EditingWidgetParts.h"

namespace {

DesignSystem::AppTaskFieldMenu::Values priorityMenuValues(TaskPriority priority)
{
    const DesignSystem::AdaptiveColor tint = TaskOrganizationChoices::priorityTint(priority);
    // The values are matched by position, so their order must follow the fields of Values. The raw
    // value serves as the selected entry's id.
    return {QStringLiteral("Prioridade"),
            TaskOrganizationChoices::priorityEntries(),
            rawValue(priority),
            std::nullopt,
            tint.withOpacity(0.15),
            tint,
            false};
}

} // namespace

TaskPriorityPicker::TaskPriorityPicker(std::function<void(TaskPriority)> select, QWidget* parent)
    : AppTaskFieldMenu(
          priorityMenuValues(TaskPriority::medium),
          [this](const QString& id) {
              if (const auto chosen = TaskOrganizationChoices::priorityChoice(id))
                  m_select(*chosen);
          },
          parent),
      m_select(std::move(select))
{
    setFixedWidth(104);
}

void TaskPriorityPicker::setSelection(TaskPriority priority)
{
    EditingWidgetParts::showValues(*this, priorityMenuValues(priority));
}
