// The inspector's blocking-task field: the candidates the host offers after a blank clearing
// item. It only hands the chosen stable ID (or "") back to the host, which writes it.
#pragma once

#include "DesignSystem/Fields/AppTaskFieldControls.h"

class IssueTask;

class TaskDependencyPicker final : public DesignSystem::AppTaskFieldMenu {
public:
    explicit TaskDependencyPicker(std::function<void(const QString& stableID)> select,
                                  QWidget* parent = nullptr);
    void setSelection(const QString& stableID, QList<IssueTask*> candidates);

private:
    std::function<void(const QString&)> m_select;
    QList<IssueTask*> m_candidates;
};
