/*
 * Lays out three groups, for capture, sending and the queue of ideas, and redraws them from two
 * models: m_model, and m_sending, which exists only with both a sharing service and a session. A
 * moved switch only asks its model, which may call for a consent sheet, and refresh() shows the
 * outcome once a model signals. refreshQueue() keeps one editor per candidate id and reuses it, so
 * a row's widgets survive while its idea stays queued.
 */
#include "Settings/Widgets/ImprovementReview/VelmoFeedbackReviewSettingsSection.h"

#include "Assistant/Feedback/VelmoFeedbackCaptureService.h"
#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/ContentUnavailableView.h"
#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "Settings/SettingsPageModel.h"
#include "Settings/Widgets/ImprovementReview/VelmoFeedbackCandidateEditor.h"
#include "Settings/Widgets/ImprovementReview/VelmoFeedbackConsentSheet.h"
#include "Settings/Widgets/SettingsFormSection.h"
#include "Settings/Widgets/Sharing/VelmoInsightConsentSheet.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace DesignSystem;
using SectionModel = Assistant::VelmoFeedbackReviewSectionModel;

namespace {

// One group of the grouped form, built by this section and redrawn from its own model.
class FormGroup final : public SettingsFormSection {
public:
    using SettingsFormSection::addCaption;
    using SettingsFormSection::addRow;
    using SettingsFormSection::addSwitch;
    using SettingsFormSection::addValueRow;
    using SettingsFormSection::setRowVisible;
    using SettingsFormSection::SettingsFormSection;

    // Puts `header` above the card in place of a plain title.
    void setHeaderRow(QWidget* header)
    {
        // Index 0 puts it above what the base class laid out. The cast relies on the base using a
        // QVBoxLayout.
        static_cast<QVBoxLayout*>(layout())->insertWidget(0, header);
    }

protected:
    // Does nothing: the section's own refresh() fills the rows through the pointers that the make
    // functions store.
    void refresh() override {}
};

} // namespace

VelmoFeedbackReviewSettingsSection::VelmoFeedbackReviewSettingsSection(
    SettingsPageModel& page, Assistant::VelmoFeedbackCaptureService& service,
    VelmoInsightSharing* sharing, AccountSessionController* session, QObject* sessionSignals,
    QWidget* parent)
    : QWidget(parent), m_page(page), m_model(service)
{
    // This comes before the first refresh(), which hands m_sendingAccess to the editors it
    // creates; set up later, those editors would have received null. If either pointer is missing,
    // both members stay null, the sending switch is disabled and the editors get no sender.
    if (sharing && session) {
        m_sending =
            std::make_unique<VelmoInsightSendingSectionModel>(*sharing, *session, sessionSignals);
        m_sendingAccess = std::make_unique<VelmoInsightSendingAccess>(*sharing, *session);
        connect(m_sending.get(), &VelmoInsightSendingSectionModel::changed, this, [this] {
            // The section goes first: refresh() adds and drops editors, so the loop then reaches
            // the current ones. Each editor has a model of its own and must be told separately
            // that sending changed.
            refresh();
            for (const QPointer<VelmoFeedbackCandidateEditor>& editor : std::as_const(m_editors))
                if (editor)
                    editor->model().sendingChanged();
        });
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(22);
    layout->addWidget(makeCaptureGroup(page));
    layout->addWidget(makeSendingGroup(page));
    layout->addWidget(makeQueueGroup(page));
    // Connected and refreshed only after the groups exist, because refresh() uses their widgets
    // without null checks.
    connect(&m_model, &SectionModel::changed, this, [this] { refresh(); });
    refresh();
}

QWidget* VelmoFeedbackReviewSettingsSection::makeCaptureGroup(SettingsPageModel& page)
{
    auto* group = new FormGroup(page, SectionModel::captureHeader, SectionModel::captureFooter);
    m_captureGroup = group;
    m_captureSwitch = group->addSwitch(SectionModel::captureSwitchTitle, [this](bool on) {
        // The click has already moved the switch, so it is first put back to the model's state.
        // Say capture is off and the user turns it on: the switch returns to off,
        // requestCapture(true) runs, and if it answers true the consent sheet opens. The switch
        // shows on only when a refresh() finds isCaptureOn() true, so a cancelled sheet leaves no
        // switch to put back.
        setCheckedQuietly(m_captureSwitch, m_model.isCaptureOn());
        if (m_model.requestCapture(on))
            presentConsent();
    });
    // The parent of the value label stands for the row, so refresh() can hide the caption together
    // with the version.
    m_consentRow =
        group->addValueRow(SectionModel::captureConsentLabel, &m_consentVersion)->parentWidget();
    m_captureCaption = group->addCaption(QString());

    m_failureRow = new QWidget;
    auto* failure = new QHBoxLayout(m_failureRow);
    failure->setContentsMargins(0, 0, 0, 0);
    failure->setSpacing(6);
    failure->addWidget(new SymbolLabel(QStringLiteral("exclamationmark.triangle.fill"),
                                       SemanticColor::warning(), 14),
                       0, Qt::AlignTop);
    m_failure = new TintedLabel(QString(), textFont(TextStyle::caption), SemanticColor::warning());
    m_failure->setWordWrap(true);
    failure->addWidget(m_failure, 1);
    group->addRow(m_failureRow);
    return group;
}

QWidget* VelmoFeedbackReviewSettingsSection::makeSendingGroup(SettingsPageModel& page)
{
    auto* group = new FormGroup(page, SectionModel::sendingHeader, SectionModel::sendingFooter);
    m_sendingGroup = group;
    // The switch shows the service's state; moving it only asks.
    m_sendingSwitch = group->addSwitch(SectionModel::sendingSwitchTitle, [this](bool on) {
        // Without m_sending the switch falls back to off and the request is dropped.
        setCheckedQuietly(m_sendingSwitch, m_sending && m_sending->isSendingOn());
        if (m_sending && m_sending->requestSending(on))
            presentInsightConsent();
    });
    QLabel* version = nullptr;
    m_sendingConsentRow =
        group->addValueRow(VelmoInsightSendingSectionModel::consentLabel, &version)->parentWidget();
    version->setText(VelmoInsightSendingSectionModel::consentVersion());
    m_sendingCaption = group->addCaption(SectionModel::sendingOffCaption);
    m_sendingMessage = group->addCaption(QString());
    return group;
}

QWidget* VelmoFeedbackReviewSettingsSection::makeQueueGroup(SettingsPageModel& page)
{
    auto* group = new FormGroup(page, QString(), SectionModel::queueFooter);
    auto* header = new QWidget;
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 4, 0);
    auto* title = new QLabel(SectionModel::queueHeader);
    title->setFont(textFont(TextStyle::headline, QFont::DemiBold));
    headerLayout->addWidget(title);
    headerLayout->addStretch(1);
    m_count = new QLabel;
    // Digits of one width, so the count does not shift as it changes.
    m_count->setFont(monospacedFont(textStyleSize(TextStyle::caption), QFont::Normal));
    m_count->setForegroundRole(QPalette::PlaceholderText);
    headerLayout->addWidget(m_count);
    group->setHeaderRow(header);

    // The editors share this one form row; refreshQueue() rearranges m_rows inside it and leaves
    // the form itself as it is.
    auto* list = new QWidget;
    m_rows = new QVBoxLayout(list);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(8);
    m_empty = new ContentUnavailableView(QStringLiteral("lightbulb"), SectionModel::emptyTitle,
                                         SectionModel::emptyDescription);
    m_rows->addWidget(m_empty);
    group->addRow(list);
    return group;
}

QLabel* VelmoFeedbackReviewSettingsSection::queueFailureLabel() const
{
    return m_failure;
}

VelmoFeedbackConsentSheet* VelmoFeedbackReviewSettingsSection::consentSheet() const
{
    return m_sheet;
}

VelmoInsightConsentSheet* VelmoFeedbackReviewSettingsSection::insightConsentSheet() const
{
    return m_insightSheet;
}

QList<VelmoFeedbackCandidateEditor*> VelmoFeedbackReviewSettingsSection::editors() const
{
    QList<VelmoFeedbackCandidateEditor*> shown;
    // Follows the order on screen, which m_editors, keyed by id, does not give.
    for (const QUuid& id : m_order)
        shown.append(m_editors.value(id));
    return shown;
}

// Runs each time the section is shown, not just the first time, so queueShown() has to bear
// repeated calls.
void VelmoFeedbackReviewSettingsSection::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_model.queueShown();
}

void VelmoFeedbackReviewSettingsSection::refresh()
{
    const bool on = m_model.isCaptureOn();
    setCheckedQuietly(m_captureSwitch, on);
    auto* captureGroup = static_cast<FormGroup*>(m_captureGroup);
    captureGroup->setRowVisible(m_consentRow, on);
    m_consentVersion->setText(m_model.captureConsentVersion());
    m_captureCaption->setText(m_model.captureCaption());
    const std::optional<QString> failure = m_model.queueFailure();
    captureGroup->setRowVisible(m_failureRow, failure.has_value());
    m_failure->setText(failure.value_or(QString()));
    m_failureRow->setAccessibleName(m_model.queueFailureAccessibleName());
    m_failure->setAccessibleName(m_model.queueFailureAccessibleName());
    refreshSending();
    m_count->setText(m_model.queueCount());
    m_count->setAccessibleName(SectionModel::queueHeader + QStringLiteral(": ") +
                               m_model.queueCount());
    refreshQueue();
}

// Brings the rows in line with the service's candidates in three steps: update or create an editor
// for each candidate, drop the editors whose id is gone, then lay the rows out again if the order
// changed.
void VelmoFeedbackReviewSettingsSection::refreshQueue()
{
    const QList<Assistant::VelmoFeedbackCandidate>& candidates = m_model.service().candidates();
    QList<QUuid> order;
    for (const Assistant::VelmoFeedbackCandidate& candidate : candidates) {
        order.append(candidate.id);
        // operator[] adds a null entry for a new id, so a new candidate and one whose editor has
        // been destroyed take the same path and get a fresh editor.
        QPointer<VelmoFeedbackCandidateEditor>& editor = m_editors[candidate.id];
        if (editor)
            editor->model().setCandidate(candidate);
        else
            editor = new VelmoFeedbackCandidateEditor(candidate, m_model.service(), m_page.clock(),
                                                      std::nullopt, m_sendingAccess.get());
    }
    // A row may be the one whose confirmation removed its idea: it goes once that returns.
    for (auto it = m_editors.begin(); it != m_editors.end();) {
        if (order.contains(it.key())) {
            ++it;
            continue;
        }
        if (it.value())
            it.value()->deleteLater();
        it = m_editors.erase(it);
    }
    // An unchanged order needs no new layout: from [a, b] to [a, b] stops here, while [b] or [b,
    // a] goes on. An empty list goes on each time, which lets the first run, when m_order is empty
    // too, show m_empty.
    if (order == m_order && !order.isEmpty())
        return;
    m_order = order;
    while (m_rows->count() > 0)
        m_rows->takeAt(0);
    qDeleteAll(m_dividers);
    m_dividers.clear();
    m_empty->setVisible(m_order.isEmpty());
    m_rows->addWidget(m_empty);
    for (const QUuid& id : std::as_const(m_order)) {
        // m_empty is in the layout even when hidden, so the count is 1 before the first editor and
        // no divider goes above it. For ids a and b the items end up as m_empty, a, divider, b.
        if (m_rows->count() > 1) {
            auto* divider = new Divider;
            m_dividers.append(divider);
            m_rows->addWidget(divider);
        }
        VelmoFeedbackCandidateEditor* editor = m_editors.value(id);
        // New editors were created without a parent; adding them to the layout makes them children
        // of the list widget, which then owns them.
        m_rows->addWidget(editor);
    }
    DesignSystem::showLaidOutChildren(*m_rows);
}

void VelmoFeedbackReviewSettingsSection::presentConsent()
{
    if (m_sheet)
        return;
    // The top-level window is the parent, so the window-modal sheet blocks that whole window and
    // not just this section.
    m_sheet = new VelmoFeedbackConsentSheet(m_model.service(), m_page.clock(), window());
    m_sheet->setAttribute(Qt::WA_DeleteOnClose);
    m_sheet->open();
}

void VelmoFeedbackReviewSettingsSection::refreshSending()
{
    const bool on = m_sending && m_sending->isSendingOn();
    setCheckedQuietly(m_sendingSwitch, on);
    // Disabled in two cases, no sending model at all or a locked one, and both give the same
    // reason.
    appDisabled(m_sendingSwitch, !m_sending || m_sending->isLocked(),
                SectionModel::sendingLockedReason);
    auto* group = static_cast<FormGroup*>(m_sendingGroup);
    group->setRowVisible(m_sendingConsentRow, on);
    m_sendingCaption->setText(m_sending ? m_sending->caption() : SectionModel::sendingOffCaption);
    const std::optional<QString> message = m_sending ? m_sending->message() : std::nullopt;
    m_sendingMessage->setText(message.value_or(QString()));
    group->setRowVisible(m_sendingMessage, message.has_value());
}

void VelmoFeedbackReviewSettingsSection::presentInsightConsent()
{
    // m_sending is required as well, because the sheet is built from its sharing service and
    // session.
    if (m_insightSheet || !m_sending)
        return;
    m_insightSheet =
        new VelmoInsightConsentSheet(m_sending->sharing(), m_sending->session(), window());
    m_insightSheet->setAttribute(Qt::WA_DeleteOnClose);
    m_insightSheet->open();
}
