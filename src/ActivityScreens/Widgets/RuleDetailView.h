// The detail column of a selected rule: the mode button, then either the editor (name, switch,
// triggers, actions, usage figures and advice, all written straight into the stored rule) or
// the rule's execution history as a list of painted cards.
#pragma once

#include "ActivityScreens/RuleDetailModel.h"

#include <QWidget>
#include <memory>

class IssueTask;
class Project;
class RuleAction;
class RuleTrigger;
class QListView;
class QStackedWidget;
class ItemRowListModel;
class QVBoxLayout;
namespace DesignSystem {
class AppIconButton;
}

class RuleDetailView final : public QWidget {
    Q_OBJECT
public:
    RuleDetailView(std::unique_ptr<RuleDetailModel> model, QWidget* parent = nullptr);
    ~RuleDetailView() override;

    RuleDetailModel& model() const { return *m_model; }
    // Reads the model again, and rebuilds the editor when the tasks or projects changed.
    void reload();
    // New steps or counters: the figures, the advice and the history follow.
    void refresh();
    // The editor afresh, after a trigger or action was added, removed or changed its kind.
    void rebuildEditor();
    QListView* historyList() const { return m_history; }
    DesignSystem::AppIconButton* modeButton() const
    {
        return m_model->showsHistory() ? m_backToRule : m_mode;
    }

private:
    void rebuildEditorLater();
    QWidget* editorContent();
    // The editor's rows edit a draft of the stored trigger or action and write it back.
    QWidget* triggerRow(RuleTrigger& trigger);
    QWidget* actionRow(RuleAction& action);
    QWidget* historyContent();
    void refreshHistory();

    std::unique_ptr<RuleDetailModel> m_model;
    QList<IssueTask*> m_tasks;
    QList<Project*> m_projects;
    DesignSystem::AppIconButton* m_mode;
    DesignSystem::AppIconButton* m_backToRule;
    QStackedWidget* m_pages;
    QVBoxLayout* m_editorColumn;
    QWidget* m_historyEmpty;
    QListView* m_history;
    ItemRowListModel* m_historyRows;
    QList<RuleExecutionGroup> m_groups;
    QWidget* m_figures = nullptr;
};
