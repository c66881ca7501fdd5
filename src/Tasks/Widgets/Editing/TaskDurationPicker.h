// The estimate menu, 104 points wide with monospaced digits: the fixed durations and any
// stored value outside them; blocked, it explains why and may still let the user clear. It
// hands the seconds to write to the host, which writes them through setEstimate.
#pragma once

#include "DesignSystem/Fields/AppTaskFieldControls.h"
#include "Tasks/Editing/TaskDurationChoices.h"

class TaskDurationPicker final : public DesignSystem::AppTaskFieldMenu {
public:
    explicit TaskDurationPicker(std::function<void(qint64 seconds)> write,
                                QWidget* parent = nullptr);
    void setChoices(TaskDurationChoices choices);
    const TaskDurationChoices& choices() const { return m_choices; }

private:
    std::function<void(qint64)> m_write;
    TaskDurationChoices m_choices;
};
