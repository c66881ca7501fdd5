// The sheet in which the user accepts the private sending of reviewed ideas: the versioned
// disclosure in full, the read-and-accept tick, the version, "Agora não" and "Aceitar", and the
// sharing service's message in the warning colour. A new sheet starts unticked; it closes once
// sending is on for the settled profile, and stays open, ticked, when enabling failed.
#pragma once

#include "Sharing/VelmoInsightConsentSheetModel.h"

#include <QDialog>

class QCheckBox;
namespace DesignSystem {
class AppActionButton;
class TintedLabel;
} // namespace DesignSystem

class VelmoInsightConsentSheet : public QDialog {
public:
    static constexpr int minimumSheetWidth = 650;
    static constexpr int minimumSheetHeight = 520;

    VelmoInsightConsentSheet(VelmoInsightSharing& sharing, AccountSessionController& session,
                             QWidget* parent = nullptr);

    VelmoInsightConsentSheetModel& model() { return m_model; }
    QCheckBox* acceptance() const { return m_acceptance; }
    DesignSystem::AppActionButton* acceptButton() const { return m_accept; }
    QLabel* messageLabel() const;

private:
    void refresh();

    VelmoInsightConsentSheetModel m_model;
    VelmoInsightSharing& m_sharing;
    QCheckBox* m_acceptance;
    DesignSystem::AppActionButton* m_accept;
    DesignSystem::TintedLabel* m_message;
};
