// One action of a rule as a row of the new-rule form or of a rule's editor: its kind, then the
// task, project and confidence of an assignment, the review status to set, the tag, the task
// to create, or the notification's message. The row edits its own copy of the draft and emits
// it after every change. Picking a kind is a signal of its own: what else changes with the
// kind differs between a draft and a stored action, and the owner draws the row afresh after it.
#pragma once

#include "ActivityScreens/Widgets/RuleRowFrame.h"
#include "Model/Rules/RuleActionDraft.h"

#include <QList>

class RuleActionRow final : public RuleRowFrame {
    Q_OBJECT
public:
    // The pickers offer `tasks` (but the completed ones) and `projects`.
    RuleActionRow(RuleActionDraft draft, const QList<IssueTask*>& tasks,
                  const QList<Project*>& projects, RuleRowLook look, QWidget* parent = nullptr);

    const RuleActionDraft& draft() const { return m_draft; }

signals:
    // Each pick, the shown kind included.
    void kindPicked(RuleActionKind kind);
    void actionEdited(const RuleActionDraft& draft);

private:
    QComboBox* taskPicker(const QList<IssueTask*>& tasks);
    QComboBox* projectPicker(const QList<Project*>& projects);
    void addConfidenceSlider();
    // A control's edit: writes its value into the draft and emits the draft.
    template <class V> auto editing(V RuleActionDraft::*field)
    {
        return [this, field](const V& value) {
            m_draft.*field = value;
            emit actionEdited(m_draft);
        };
    }

    RuleActionDraft m_draft;
};
