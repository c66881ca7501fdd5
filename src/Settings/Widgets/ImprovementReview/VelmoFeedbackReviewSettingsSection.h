// The local-AI entry's section of the review of improvement ideas: the detection switch and its
// consent, the private sending switch (off and locked in this build, which has no forum
// account), and the queue with one editor row per idea, newest first. The queue is read again
// from its file each time it comes into view.
#pragma once

#include "Assistant/Feedback/VelmoFeedbackReviewSectionModel.h"

#include <QHash>
#include <QPointer>
#include <QUuid>
#include <QWidget>

class QCheckBox;
class QLabel;
class QVBoxLayout;
class SettingsPageModel;
class SettingsSectionRegistry;
class VelmoFeedbackCandidateEditor;
class VelmoFeedbackConsentSheet;
namespace DesignSystem {
class ContentUnavailableView;
class TintedLabel;
} // namespace DesignSystem

class VelmoFeedbackReviewSettingsSection : public QWidget {
    Q_OBJECT
public:
    VelmoFeedbackReviewSettingsSection(SettingsPageModel& page,
                                       Assistant::VelmoFeedbackCaptureService& service,
                                       QWidget* parent = nullptr);

    // Adds the section over the process-wide capture service.
    static void addTo(SettingsSectionRegistry& registry);

    Assistant::VelmoFeedbackReviewSectionModel& model() { return m_model; }
    QCheckBox* captureSwitch() const { return m_captureSwitch; }
    QCheckBox* sendingSwitch() const { return m_sendingSwitch; }
    QLabel* queueFailureLabel() const;
    QLabel* queueCountLabel() const { return m_count; }
    QList<VelmoFeedbackCandidateEditor*> editors() const;
    // The consent sheet shown now, if any.
    VelmoFeedbackConsentSheet* consentSheet() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeCaptureGroup(SettingsPageModel& page);
    QWidget* makeSendingGroup(SettingsPageModel& page);
    QWidget* makeQueueGroup(SettingsPageModel& page);
    void refresh();
    void refreshQueue();
    void presentConsent();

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
    QLabel* m_count = nullptr;
    QVBoxLayout* m_rows = nullptr;
    DesignSystem::ContentUnavailableView* m_empty = nullptr;
    QList<QWidget*> m_dividers;
    QHash<QUuid, QPointer<VelmoFeedbackCandidateEditor>> m_editors;
    QList<QUuid> m_order;
    QPointer<VelmoFeedbackConsentSheet> m_sheet;
};
