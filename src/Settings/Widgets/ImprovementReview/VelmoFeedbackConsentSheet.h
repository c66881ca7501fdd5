// The window-modal sheet the user accepts before conversations are analysed for improvement
// ideas: the versioned explanation in full, the read-and-accept tick and the acceptance, which
// closes the sheet once the consent is recorded. "Fechar", Escape and "Agora não" close it and
// change nothing. A new sheet starts unticked and without an error.
#pragma once

#include "Assistant/Feedback/VelmoFeedbackConsentSheetModel.h"

#include <QDialog>

class QCheckBox;
class QLabel;
namespace DesignSystem {
class AppActionButton;
class TintedLabel;
} // namespace DesignSystem

class VelmoFeedbackConsentSheet : public QDialog {
public:
    static constexpr int minimumSheetWidth = 650;
    static constexpr int minimumSheetHeight = 560;

    VelmoFeedbackConsentSheet(Assistant::VelmoFeedbackCaptureService& service,
                              const Platform::Clock& clock, QWidget* parent = nullptr);

    QCheckBox* acceptance() const { return m_acceptance; }
    DesignSystem::AppActionButton* acceptButton() const { return m_accept; }
    QLabel* errorLabel() const;

private:
    void refresh();

    Assistant::VelmoFeedbackConsentSheetModel m_model;
    QCheckBox* m_acceptance;
    DesignSystem::TintedLabel* m_error;
    DesignSystem::AppActionButton* m_accept;
};
