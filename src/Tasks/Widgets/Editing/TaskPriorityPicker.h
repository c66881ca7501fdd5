// The priority field: the four priorities, each in its tint, on the current priority's tint
// at low opacity. It hands the chosen priority back; the host writes it.
#pragma once

#include "DesignSystem/Fields/AppTaskFieldControls.h"
#include "Model/Tasks/TaskPriority.h"

class TaskPriorityPicker final : public DesignSystem::AppTaskFieldMenu {
public:
    explicit TaskPriorityPicker(std::function<void(TaskPriority)> select,
                                QWidget* parent = nullptr);
    void setSelection(TaskPriority priority);

private:
    std::function<void(TaskPriority)> m_select;
};
