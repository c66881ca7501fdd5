// The row of one queued improvement idea: its header and status, the title field, the text
// editor and the category picker, the row's status line, its actions and the detection line.
// Authorising, sending and discarding ask first in a window-modal confirmation.
#pragma once

#include "Assistant/Feedback/VelmoFeedbackCandidateEditorModel.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
namespace DesignSystem {
class AppActionButton;
class SymbolLabel;
class TintedLabel;
} // namespace DesignSystem

class VelmoFeedbackCandidateEditor : public QWidget {
public:
    VelmoFeedbackCandidateEditor(const Assistant::VelmoFeedbackCandidate& candidate,
                                 Assistant::VelmoFeedbackCaptureService& service,
                                 const Platform::Clock& clock,
                                 std::optional<QUuid> settledProfileID,
                                 Assistant::VelmoFeedbackSending* sending = nullptr,
                                 QWidget* parent = nullptr);

    Assistant::VelmoFeedbackCandidateEditorModel& model() { return m_model; }
    QLineEdit* titleField() const { return m_title; }
    QPlainTextEdit* improvementField() const { return m_improvement; }
    QComboBox* categoryPicker() const { return m_category; }
    DesignSystem::AppActionButton* saveButton() const { return m_save; }
    DesignSystem::AppActionButton* authorizeButton() const { return m_authorize; }
    DesignSystem::AppActionButton* withdrawButton() const { return m_withdraw; }
    DesignSystem::AppActionButton* discardButton() const { return m_discard; }
    DesignSystem::AppActionButton* sendButton() const { return m_send; }
    QLabel* messageLabel() const;
    // The confirmation shown now, if any.
    QMessageBox* confirmation() const { return m_confirmation; }

private:
    void refresh();
    void confirm(const QString& question, const QString& explanation, const QString& confirmTitle,
                 bool isDestructive, std::function<void()> confirmed);

    Assistant::VelmoFeedbackCandidateEditorModel m_model;
    DesignSystem::SymbolLabel* m_symbol;
    QLabel* m_header;
    DesignSystem::TintedLabel* m_status;
    QLineEdit* m_title;
    QPlainTextEdit* m_improvement;
    QComboBox* m_category;
    DesignSystem::TintedLabel* m_message;
    DesignSystem::AppActionButton* m_save;
    DesignSystem::AppActionButton* m_authorize;
    DesignSystem::AppActionButton* m_withdraw;
    DesignSystem::AppActionButton* m_discard;
    DesignSystem::AppActionButton* m_send;
    DesignSystem::TintedLabel* m_detection;
    QPointer<QMessageBox> m_confirmation;
};
