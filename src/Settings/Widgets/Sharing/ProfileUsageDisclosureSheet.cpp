#include "Settings/Widgets/Sharing/ProfileUsageDisclosureSheet.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/ControlOutlineStyle.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "Sharing/ProfileUsageSharingSectionModel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace DesignSystem;
using UsageModel = ProfileUsageSharingSectionModel;

ProfileUsageDisclosureSheet::ProfileUsageDisclosureSheet(UsageModel& model, QWidget* parent)
    : QDialog(parent), m_model(model)
{
    setWindowTitle(UsageModel::sheetTitle);
    setWindowModality(Qt::WindowModal);
    setMinimumSize(minimumSheetWidth, minimumSheetHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(16);

    auto* title = new QLabel(UsageModel::sheetTitle);
    title->setFont(textFont(TextStyle::title2, QFont::Bold));
    layout->addWidget(title);

    auto* disclosure = new QLabel(UsageModel::disclosureText);
    disclosure->setWordWrap(true);
    disclosure->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    disclosure->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    disclosure->setFocusPolicy(Qt::StrongFocus);
    disclosure->setAccessibleName(UsageModel::sheetTitle);
    disclosure->setAccessibleDescription(UsageModel::disclosureText);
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

    m_consent = new QCheckBox(UsageModel::consentLabel);
    m_consent->setAccessibleName(UsageModel::consentLabel);
    m_consent->setChecked(m_model.didRead());
    ControlOutlineStyle::apply(m_consent);
    layout->addWidget(m_consent);

    auto* actions = new QHBoxLayout;
    auto* version = new QLabel(UsageModel::versionLine());
    version->setFont(monospacedFont(textStyleSize(TextStyle::caption), QFont::Normal));
    version->setForegroundRole(QPalette::PlaceholderText);
    actions->addWidget(version, 0, Qt::AlignVCenter);
    actions->addStretch(1);
    actions->addWidget(new AppActionButton(
        UsageModel::notNowTitle, std::nullopt, AppActionButtonVariant::secondary, true,
        ControlSize::regular, std::nullopt, std::nullopt, [this] { reject(); }));
    m_activate = new AppActionButton(UsageModel::activateTitle, std::nullopt,
                                     AppActionButtonVariant::primary, false, ControlSize::regular,
                                     std::nullopt, UsageModel::activateReason, [this] {
                                         if (!m_model.canActivate())
                                             return;
                                         m_model.activate();
                                         accept();
                                     });
    actions->addWidget(m_activate);
    layout->addLayout(actions);

    connect(m_consent, &QCheckBox::toggled, this,
            [this](bool ticked) { m_model.setDidRead(ticked); });
    connect(&m_model, &UsageModel::changed, this, &ProfileUsageDisclosureSheet::refresh);
    connect(this, &QDialog::finished, this, [this] { m_model.closeDisclosure(); });
    refresh();
    m_consent->setFocus();
}

void ProfileUsageDisclosureSheet::refresh()
{
    m_activate->setAvailability(m_model.canActivate(), std::nullopt, UsageModel::activateReason);
}
