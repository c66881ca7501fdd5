// The toolbar's "Novo item" popover: the quick-create popover, whose task, capture and rule
// actions are the window's own; it closes when one of them made something. Every opening is a
// new popover, so every form starts from its initial values.
#pragma once

#include <QPointer>
#include <QWidget>

class AskVelmoTaskFormModel;
class MainWindowState;
class TaskCreator;
class NewTaskPopover;
class NewTaskPopoverModel;
namespace Assistant {
class VelmoSkillControl;
}
namespace Platform {
class LanguageModel;
}

class NewItemPopover : public QWidget {
    Q_OBJECT
public:
    NewItemPopover(MainWindowState& state, TaskCreator& taskCreator,
                   Platform::LanguageModel& languageModel, Assistant::VelmoSkillControl& skills,
                   QWidget* parent = nullptr);

    NewTaskPopover* popover() const { return m_popover; }
    // The capture form's model while the assistant form shows; none otherwise.
    AskVelmoTaskFormModel* captureModel() const;

signals:
    void finished();

private:
    NewTaskPopoverModel* m_model;
    NewTaskPopover* m_popover;
    QPointer<AskVelmoTaskFormModel> m_captureModel;
};
