// The screen of the step that asks for the public name of the forum, after the consent screen:
// the title, what the name is for, the field, what the registration sends, the message under
// the field and "Salvar e continuar" (with "Continuar só neste computador" once the name is
// kept here only). A thin view over its model.
#pragma once

#include "DesignSystem/Layout/GateScreen.h"

class ProvisionalIdentitySetupModel;
class QPushButton;

namespace DesignSystem {
class AppActionButton;
class AppTaskTextField;
class TintedLabel;
} // namespace DesignSystem

class ProvisionalIdentitySetupView final : public DesignSystem::GateScreen {
public:
    explicit ProvisionalIdentitySetupView(ProvisionalIdentitySetupModel& model,
                                          QWidget* parent = nullptr);

    DesignSystem::AppTaskTextField* nameField() const { return m_name; }
    DesignSystem::AppActionButton* submitButton() const { return m_submit; }
    DesignSystem::AppActionButton* continueLocallyButton() const { return m_continueLocally; }
    DesignSystem::TintedLabel* messageLabel() const { return m_message; }

private:
    void refresh();

    ProvisionalIdentitySetupModel& m_model;
    DesignSystem::AppTaskTextField* m_name;
    DesignSystem::TintedLabel* m_message;
    DesignSystem::AppActionButton* m_continueLocally;
    DesignSystem::AppActionButton* m_submit;
};
