/*
 * Builds the consent dialog and ties its tick and accept button to m_model, which decides whether
 * acceptance is possible and carries it out. Ticking updates the model, and refresh() then sets
 * the accept button and the error line. Nothing here listens for model changes, so refresh() must
 * follow each call that alters the model while the sheet stays open. The dialog ends as accepted
 * only after the model reports success.
 */
#include "Settings/Widgets/ImprovementReview/VelmoFeedbackConsentSheet.h"

#include "Assistant/Feedback/VelmoFeedbackDisclosureContent.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/ControlOutlineStyle.h"
#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Settings/Widgets/ConsentSheetLayout.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace DesignSystem;
using SheetModel = Assistant::VelmoFeedbackConsentSheetModel;

VelmoFeedbackConsentSheet::VelmoFeedbackConsentSheet(
    Assistant::VelmoFeedbackCaptureService& service, const Platform::Clock& clock, QWidget* parent)
    : QDialog(parent), m_model(service, clock)
{
    setWindowTitle(SheetModel::title);
    setWindowModality(Qt::WindowModal);
    setMinimumSize(minimumSheetWidth, minimumSheetHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(14);

    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(
        new SymbolLabel(QStringLiteral("hand.raised"), SystemColor::primaryLabel(), 22));
    auto* title = new QLabel(SheetModel::title);
    title->setFont(textFont(TextStyle::title2, QFont::Bold));
    title->setAccessibleName(SheetModel::title);
    header->addWidget(title);
    header->addStretch(1);
    header->addWidget(new AppActionButton(QStringLiteral("Fechar"),
                                          {.systemImage = QStringLiteral("xmark"),
                                           .variant = AppActionButtonVariant::quiet,
                                           .controlSize = ControlSize::small},
                                          [this] { reject(); }));
    layout->addLayout(header);
    layout->addWidget(new Divider);

    auto* content = new QWidget;
    auto* body = new QVBoxLayout(content);
    // The right margin keeps the text off the scroll bar, which is always shown.
    body->setContentsMargins(0, 0, 8, 0);
    body->setSpacing(16);
    body->addWidget(ConsentSheetLayout::disclosureLabel(
        Assistant::VelmoFeedbackDisclosureContent::text(), SheetModel::title));

    m_acceptance = new QCheckBox(SheetModel::checkboxLabel);
    m_acceptance->setAccessibleName(SheetModel::checkboxLabel);
    ControlOutlineStyle::apply(m_acceptance);
    body->addWidget(m_acceptance);

    m_error = new TintedLabel(QString(), textFont(TextStyle::caption), SemanticColor::danger());
    m_error->setWordWrap(true);
    m_error->hide();
    body->addWidget(m_error);

    // The actions belong to the scrolled body, below the text and the tick, while the header with
    // its close button stays in view.
    auto* actions = new QHBoxLayout;
    actions->setSpacing(10);
    actions->addWidget(ConsentSheetLayout::versionLabel(SheetModel::versionLine()));
    actions->addStretch(1);
    actions->addWidget(new AppActionButton(SheetModel::notNowTitle, {}, [this] { reject(); }));
    m_accept = new AppActionButton(SheetModel::acceptTitle,
                                   {.variant = AppActionButtonVariant::primary,
                                    .isEnabled = false,
                                    .disabledReason = SheetModel::acceptDisabledReason},
                                   [this] {
                                       // The model's accept() does the recording; the dialog's own
                                       // accept() closes the sheet. On failure the sheet stays
                                       // open with its tick as it was, and refresh() shows the
                                       // model's error.
                                       if (m_model.accept())
                                           accept();
                                       else
                                           refresh();
                                   });
    actions->addWidget(m_accept);
    body->addLayout(actions);
    body->addStretch(1);

    auto* scroll = new QScrollArea;
    scroll->setWidget(content);
    // The content follows the viewport's width instead of keeping its own. The missing horizontal
    // bar relies on this, as there would be no way to scroll to text beyond the edge.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab stops at the text, the tick and the buttons inside; the area follows them.
    scroll->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(scroll, 1);

    // toggled fires for mouse, keyboard and setChecked() alike, so the model follows the box
    // however it changes.
    connect(m_acceptance, &QCheckBox::toggled, this, [this](bool ticked) {
        m_model.setDidReadAndAccept(ticked);
        refresh();
    });
    refresh();
    // The keyboard starts at the tick, so Space can set it at once.
    m_acceptance->setFocus();
}

// Lives here because the header only declares TintedLabel, and the conversion to QLabel needs its
// definition.
QLabel* VelmoFeedbackConsentSheet::errorLabel() const
{
    return m_error;
}

// Without an error the line is both cleared and hidden, so the message of a failed attempt goes at
// the first refresh after the model drops it.
void VelmoFeedbackConsentSheet::refresh()
{
    m_accept->setAvailability(m_model.canAccept(), std::nullopt, SheetModel::acceptDisabledReason);
    m_error->setText(m_model.saveError().value_or(QString()));
    m_error->setVisible(m_model.saveError().has_value());
}
