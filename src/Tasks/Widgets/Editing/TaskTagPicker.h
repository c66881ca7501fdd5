// The inspector's tag field: the task's tags as coloured chips and an add button, in a flow
// between 104 and 190 points wide. Either opens the tag popover under the field; however the
// popover closes, the keyboard focus returns to the add button.
#pragma once

#include "Tasks/Editing/TaskTagPickerModel.h"

#include <QPointer>
#include <QWidget>

class TaskTagPickerPopover;
namespace DesignSystem {
class FlowLayout;
class StyledButton;
} // namespace DesignSystem

class TaskTagPicker final : public QWidget {
public:
    // `onEdited` runs after each change of the task's tags, for the host's save.
    TaskTagPicker(ScreenContext& context, IssueTask& task, std::function<void()> onEdited,
                  QWidget* parent = nullptr);
    ~TaskTagPicker() override;

    TaskTagPickerModel& model() { return m_model; }
    QList<DesignSystem::StyledButton*> chips() const { return m_chips; }
    DesignSystem::StyledButton* addButton() const { return m_add; }
    // The open popover's window; none while it is closed.
    QWidget* popover() const { return m_popover; }
    TaskTagPickerPopover* popoverContent() const { return m_content; }
    void refresh();

private:
    void setPresented(bool presented);

    TaskTagPickerModel m_model;
    DesignSystem::FlowLayout* m_flow;
    QList<DesignSystem::StyledButton*> m_chips;
    DesignSystem::StyledButton* m_add;
    QPointer<QWidget> m_popover;
    TaskTagPickerPopover* m_content = nullptr;
};
