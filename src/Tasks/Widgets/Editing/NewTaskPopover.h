// The quick-create popover's content: "Novo item", the "Tarefa" / "Automação" tabs and the
// form of the current choice: the manual task form, the assistant's capture form (made by the
// host each time it shows) or the automation form. It closes (finished) only after the
// window's action created something.
#pragma once

#include "Model/Rules/AttributionRuleField.h"

#include <QWidget>
#include <functional>

class AutomationQuickCreateForm;
class NewTaskPopoverModel;
class QuickTaskManualForm;
class QVBoxLayout;
namespace DesignSystem {
class AppHeaderTabs;
}

class NewTaskPopover final : public QWidget {
    Q_OBJECT
public:
    using CreateRule = std::function<bool(const QString& name, AttributionRuleField field,
                                          const QString& matchText)>;
    // A new capture form whose add action ends in `finished` when the window made the task,
    // and whose "Voltar" calls `back`.
    using MakeCaptureForm = std::function<QWidget*(std::function<void()> back)>;

    NewTaskPopover(NewTaskPopoverModel& model, CreateRule createRule,
                   MakeCaptureForm makeCaptureForm, QWidget* parent = nullptr);

    NewTaskPopoverModel& model() { return m_model; }
    DesignSystem::AppHeaderTabs* tabs() const { return m_tabs; }
    QuickTaskManualForm* manualForm() const { return m_manual; }
    AutomationQuickCreateForm* automationForm() const { return m_automation; }
    QWidget* captureForm() const { return m_capture; }

signals:
    void finished();

private:
    void refresh();

    NewTaskPopoverModel& m_model;
    CreateRule m_createRule;
    MakeCaptureForm m_makeCaptureForm;
    DesignSystem::AppHeaderTabs* m_tabs;
    QVBoxLayout* m_forms;
    QuickTaskManualForm* m_manual;
    AutomationQuickCreateForm* m_automation = nullptr;
    QWidget* m_capture = nullptr;
};
