/*
 * Shows two status lines that `present` rewrites from the metrics, above an entry whose
 * explanation opens and closes by its own toggle. The toggle's state lives in the button alone, so
 * new metrics leave an open explanation open.
 */
#include "ActivityScreens/Widgets/Dashboard/DashboardStatusCard.h"

#include "ActivityScreens/Dashboard/DashboardTexts.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardLabels.h"

#include <QBoxLayout>
#include <QToolButton>

using namespace DesignSystem;
namespace Texts = DashboardTexts;

namespace {

// Caps both the toggle and its text.
constexpr int focusWidth = 440;

} // namespace

DashboardStatusCard::DashboardStatusCard(QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    m_completed = DashboardLabels::primary(QString(), TextStyle::subheadline);
    m_completed->setAccessibleDescription(Texts::completedHint);
    m_current = DashboardLabels::secondary(QString(), TextStyle::subheadline);
    column->addWidget(m_completed);
    column->addWidget(m_current);

    // Collapsed at first; the expansion is remembered nowhere.
    m_focusToggle = new QToolButton;
    m_focusToggle->setText(Texts::focusTitle);
    m_focusToggle->setFont(textFont(TextStyle::caption));
    m_focusToggle->setCheckable(true);
    m_focusToggle->setAutoRaise(true);
    m_focusToggle->setArrowType(Qt::RightArrow);
    m_focusToggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_focusToggle->setMaximumWidth(focusWidth);
    m_focusToggle->setCursor(Qt::PointingHandCursor);
    m_focusText = DashboardLabels::secondary(Texts::focusText, TextStyle::caption);
    m_focusText->setMaximumWidth(focusWidth);
    // Hidden explicitly, so that showing the card later does not show it along with the other
    // children.
    m_focusText->setVisible(false);
    // Arrow and text both follow the button's checked state, so a click and a `setChecked` from
    // code have the same effect.
    connect(m_focusToggle, &QToolButton::toggled, this, [this](bool open) {
        m_focusToggle->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        m_focusText->setVisible(open);
    });
    auto* focus = new QVBoxLayout;
    focus->setSpacing(4);
    // Aligned left, the button keeps its own width instead of stretching across the column.
    focus->addWidget(m_focusToggle, 0, Qt::AlignLeft);
    focus->addWidget(m_focusText);
    column->addLayout(focus);
    // Takes up spare height, so the lines stay together at the top when the card is made taller
    // than its content.
    column->addStretch();
}

// Both lines come from the same metrics, so they cannot describe different moments. Until the
// first call they are empty.
void DashboardStatusCard::present(const DashboardMetrics& metrics)
{
    m_completed->setText(Texts::completedStatus(metrics));
    m_current->setText(Texts::currentStatus(metrics));
}

QString DashboardStatusCard::completedText() const
{
    return m_completed->text();
}

QString DashboardStatusCard::currentText() const
{
    return m_current->text();
}
