// The inspector's project field: a menu of every project (tree order, each with its folder in
// the project's colour) after a blank clearing item. It hands the chosen entry's id to the
// host, which moves the task (TaskOrganizationChoices::chooseProject) and saves.
#pragma once

#include "DesignSystem/Fields/AppTaskFieldControls.h"

class Project;

class TaskProjectPicker final : public DesignSystem::AppTaskFieldMenu {
public:
    explicit TaskProjectPicker(std::function<void(const QString& id)> select,
                               QWidget* parent = nullptr);
    void setSelection(const QString& projectID, const QList<Project*>& projects);
};
