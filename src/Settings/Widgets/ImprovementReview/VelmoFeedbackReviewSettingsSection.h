// The local-AI entry's section of the review of improvement ideas: the detection switch and its
// consent, the private sending switch with its own consent sheet (off and locked without the
// insight sharing and an account session), and the queue with one editor row per idea, newest
// first, each offering the send of its idea. The queue is read again from its file each time
// it comes into view.
#pragma once

#include "Assistant/Feedback/VelmoFeedbackReviewSectionModel.h"
#include "Sharing/VelmoInsightSendingAccess.h"
#include "Sharing/VelmoInsightSendingSectionModel.h"

#include <QHash>
#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <memory>

class QCheckBox;
class QLabel;
class QVBoxLayout;
class SettingsPageModel;
class SettingsSectionRegistry;
class VelmoFeedbackCandidateEditor;
class VelmoFeedbackConsentSheet;
class VelmoInsightConsentSheet;
namespace DesignSystem {
class ContentUnavailableView;
class TintedLabel;
} // namespace DesignSystem

class VelmoFeedbackReviewSettingsSection : public QWidget {
public:
    // Sending needs both `sharing` and `session` (which must outlive the section);
    // `sessionSignals` is the session's object whose `changed()` redraws it.
    VelmoFeedbackReviewSettingsSection(SettingsPageModel& page,
                                       Assistant::VelmoFeedbackCaptureService& service,
                                       VelmoInsightSharing* sharing = nullptr,
                                       AccountSessionController* session = nullptr,
                                       QObject* sessionSignals = nullptr,
                                       QWidget* parent = nullptr);

    Assistant::VelmoFeedbackReviewSectionModel& model() { return m_model; }
    QCheckBox* captureSwitch() const { return m_captureSwitch; }
    QCheckBox* sendingSwitch() const { return m_sendingSwitch; }
    QLabel* queueFailureLabel() const;
    QLabel* queueCountLabel() const { return m_count; }
    QList<VelmoFeedbackCandidateEditor*> editors() const;
    // The consent sheet shown now, if any.
    VelmoFeedbackConsentSheet* consentSheet() const;
    VelmoInsightConsentSheet* insightConsentSheet() const;
    QLabel* sendingCaption() const { return m_sendingCaption; }
    QLabel* sendingMessage() const { return m_sendingMessage; }
    QWidget* sendingConsentRow() const { return m_sendingConsentRow; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeCaptureGroup(SettingsPageModel& page);
    QWidget* makeSendingGroup(SettingsPageModel& page);
    QWidget* makeQueueGroup(SettingsPageModel& page);
    void refresh();
    void refreshQueue();
    void refreshSending();
    void presentConsent();
    void presentInsightConsent();

    SettingsPageModel& m_page;
    Assistant::VelmoFeedbackReviewSectionModel m_model;
    QWidget* m_captureGroup = nullptr;
    QCheckBox* m_captureSwitch = nullptr;
    QWidget* m_consentRow = nullptr;
    QLabel* m_consentVersion = nullptr;
    QLabel* m_captureCaption = nullptr;
    DesignSystem::TintedLabel* m_failure = nullptr;
    QWidget* m_failureRow = nullptr;
    QCheckBox* m_sendingSwitch = nullptr;
    QWidget* m_sendingGroup = nullptr;
    QWidget* m_sendingConsentRow = nullptr;
    QLabel* m_sendingCaption = nullptr;
    QLabel* m_sendingMessage = nullptr;
    std::unique_ptr<VelmoInsightSendingSectionModel> m_sending;
    std::unique_ptr<VelmoInsightSendingAccess> m_sendingAccess;
    QPointer<VelmoInsightConsentSheet> m_insightSheet;
    QLabel* m_count = nullptr;
    QVBoxLayout* m_rows = nullptr;
    DesignSystem::ContentUnavailableView* m_empty = nullptr;
    QList<QWidget*> m_dividers;
    QHash<QUuid, QPointer<VelmoFeedbackCandidateEditor>> m_editors;
    QList<QUuid> m_order;
    QPointer<VelmoFeedbackConsentSheet> m_sheet;
};
