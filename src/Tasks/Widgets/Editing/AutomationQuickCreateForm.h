// The "Automação" form of the quick-create popover: rule name, field, match text, the
// sentence that reads the rule back, and "Criar". It is made afresh, empty, each time it shows.
#pragma once

#include "Tasks/Editing/AutomationQuickCreateFormModel.h"

#include <QWidget>

class QLabel;
namespace DesignSystem {
class AppTaskFieldMenu;
class AppTaskTextField;
class StyledButton;
} // namespace DesignSystem

class AutomationQuickCreateForm final : public QWidget {
public:
    AutomationQuickCreateForm(AutomationQuickCreateFormModel::Create create,
                              QList<AttributionRuleField> textFields, QWidget* parent = nullptr);

    AutomationQuickCreateFormModel& model() { return m_model; }
    DesignSystem::AppTaskTextField* nameField() const { return m_name; }
    DesignSystem::AppTaskTextField* matchField() const { return m_match; }
    DesignSystem::AppTaskFieldMenu* fieldMenu() const { return m_field; }
    QLabel* sentence() const { return m_sentence; }
    DesignSystem::StyledButton* createButton() const { return m_create; }

private:
    void refresh();

    AutomationQuickCreateFormModel m_model;
    DesignSystem::AppTaskTextField* m_name;
    DesignSystem::AppTaskFieldMenu* m_field;
    DesignSystem::AppTaskTextField* m_match;
    QLabel* m_sentence;
    DesignSystem::StyledButton* m_create;
};
