// The inspector's repository field: the repositories the task's project may use, nearest
// first, after a blank clearing item. It hands the chosen entry's id to the host, which links
// the task (TaskOrganizationChoices::chooseRepository) and saves.
#pragma once

#include "DesignSystem/Fields/AppTaskFieldControls.h"

class ProjectRepository;

class TaskRepositoryPicker final : public DesignSystem::AppTaskFieldMenu {
public:
    explicit TaskRepositoryPicker(std::function<void(const QString& id)> select,
                                  QWidget* parent = nullptr);
    void setSelection(const QString& repositoryID, const QList<ProjectRepository*>& repositories);
};
