#include "Settings/Widgets/Sharing/VelmoInsightConsentSheet.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/ControlOutlineStyle.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "Sharing/VelmoInsightSharing.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace DesignSystem;
using InsightSheetModel = VelmoInsightConsentSheetModel;

VelmoInsightConsentSheet::VelmoInsightConsentSheet(VelmoInsightSharing& sharing,
                                                   AccountSessionController& session,
                                                   QWidget* parent)
    : QDialog(parent), m_model(sharing, session), m_sharing(sharing)
{
    setWindowTitle(InsightSheetModel::title);
    setWindowModality(Qt::WindowModal);
    setMinimumSize(minimumSheetWidth, minimumSheetHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(16);

    auto* title = new QLabel(InsightSheetModel::title);
    title->setFont(textFont(TextStyle::title2, QFont::Bold));
    layout->addWidget(title);

    auto* disclosure = new QLabel(InsightSheetModel::disclosureText());
    disclosure->setWordWrap(true);
    disclosure->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    disclosure->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    disclosure->setFocusPolicy(Qt::StrongFocus);
    disclosure->setAccessibleName(InsightSheetModel::title);
    disclosure->setAccessibleDescription(InsightSheetModel::disclosureText());
    disclosure->setFont(textFont(TextStyle::body));
    auto* content = new QWidget;
    auto* body = new QVBoxLayout(content);
    body->setContentsMargins(0, 0, 8, 0);
    body->addWidget(disclosure);
    body->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(scroll, 1);

    m_acceptance = new QCheckBox(InsightSheetModel::checkboxLabel);
    m_acceptance->setAccessibleName(InsightSheetModel::checkboxLabel);
    ControlOutlineStyle::apply(m_acceptance);
    layout->addWidget(m_acceptance);

    auto* actions = new QHBoxLayout;
    auto* version = new QLabel(InsightSheetModel::versionLine());
    version->setFont(monospacedFont(textStyleSize(TextStyle::caption), QFont::Normal));
    version->setForegroundRole(QPalette::PlaceholderText);
    actions->addWidget(version, 0, Qt::AlignVCenter);
    actions->addStretch(1);
    actions->addWidget(new AppActionButton(
        InsightSheetModel::notNowTitle, std::nullopt, AppActionButtonVariant::secondary, true,
        ControlSize::regular, std::nullopt, std::nullopt, [this] { reject(); }));
    m_accept = new AppActionButton(InsightSheetModel::acceptTitle, std::nullopt,
                                   AppActionButtonVariant::primary, false, ControlSize::regular,
                                   std::nullopt, InsightSheetModel::acceptDisabledReason,
                                   [this] { m_model.accept(); });
    actions->addWidget(m_accept);
    layout->addLayout(actions);

    m_message = new TintedLabel(QString(), textFont(TextStyle::caption), SemanticColor::warning());
    m_message->setWordWrap(true);
    layout->addWidget(m_message);

    connect(m_acceptance, &QCheckBox::toggled, this,
            [this](bool ticked) { m_model.setDidAccept(ticked); });
    connect(&m_model, &InsightSheetModel::changed, this, &VelmoInsightConsentSheet::refresh);
    connect(&m_model, &InsightSheetModel::accepted, this, [this] { accept(); });
    refresh();
    m_acceptance->setFocus();
}

QLabel* VelmoInsightConsentSheet::messageLabel() const
{
    return m_message;
}

void VelmoInsightConsentSheet::refresh()
{
    m_accept->setAvailability(m_model.canAccept(), std::nullopt,
                              InsightSheetModel::acceptDisabledReason);
    m_message->setText(m_sharing.message().value_or(QString()));
    m_message->setVisible(m_sharing.message().has_value());
}
