// The consent screen in front of the main window on first start: the three documents to read,
// the "read and accept" box, what the acceptance does not switch on, and "Aceitar e continuar".
// Drawn over the brand gradient in one rounded card at most 650 px wide.
#pragma once

#include "DesignSystem/Layout/GateScreen.h"
#include "Settings/LegalDocument.h"

#include <QPointer>
#include <QWidget>

class LegalConsentModel;
class LegalDocumentSheet;
class QCheckBox;
class QLabel;

namespace DesignSystem {
class AppActionButton;
class TintedLabel;
} // namespace DesignSystem

class LegalConsentView final : public DesignSystem::GateScreen {
public:
    explicit LegalConsentView(LegalConsentModel& model, QWidget* parent = nullptr);

    QCheckBox* acceptBox() const { return m_acceptBox; }
    DesignSystem::AppActionButton* acceptButton() const { return m_acceptButton; }
    QLabel* saveErrorLabel() const;
    // The document sheet while one is open.
    LegalDocumentSheet* presentedSheet() const;
    void present(LegalDocument document);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void refresh();

    LegalConsentModel& m_model;
    QCheckBox* m_acceptBox;
    DesignSystem::TintedLabel* m_saveError;
    DesignSystem::AppActionButton* m_acceptButton;
    QPointer<LegalDocumentSheet> m_sheet;
};
