/*
 * Lays out a chevron, a title and a second chevron in a row and passes each press to one callback
 * as -1 or 1. No period is kept here: the title and the limits of movement come in through the
 * setters.
 */
#include "DesignSystem/Controls/PeriodStepper.h"

#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QHBoxLayout>

namespace DesignSystem {

namespace {

// Options are replaced as a whole, so the current ones are read back first; the sizes given at
// construction stay as they were.
void setEnabledOption(AppIconButton* button, bool enabled)
{
    AppIconButtonOptions options = button->options();
    options.isEnabled = enabled;
    button->setOptions(options);
}

} // namespace

PeriodStepper::PeriodStepper(std::function<void(int)> step, QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    AppIconButtonOptions chevron;
    chevron.hitTarget = 32;
    chevron.glyphSize = 12;
    m_previous = new AppIconButton(QStringLiteral("Período anterior"),
                                   QStringLiteral("chevron.left"), chevron, [step] { step(-1); });
    m_title = new TintedLabel(QString(), textFont(TextStyle::callout, QFont::DemiBold),
                              SystemColor::primaryLabel());
    m_next = new AppIconButton(QStringLiteral("Próximo período"), QStringLiteral("chevron.right"),
                               chevron, [step] { step(1); });
    row->addWidget(m_previous);
    row->addWidget(m_title);
    row->addWidget(m_next);
}

bool PeriodStepper::setTitle(const QString& title)
{
    m_title->setText(title);
    const int width = m_title->sizeHint().width();
    // The minimum width doubles as the record of the last measured width, so a title just as wide
    // leaves the layout alone.
    if (width == m_title->minimumWidth())
        return false;
    m_title->setMinimumWidth(width);
    // Runs the row's layout now instead of waiting for a posted request, so the children are in
    // place when the caller learns of the change.
    layout()->activate();
    return true;
}

void PeriodStepper::setCanMoveBackward(bool can)
{
    setEnabledOption(m_previous, can);
}

void PeriodStepper::setCanMoveForward(bool can)
{
    setEnabledOption(m_next, can);
}

} // namespace DesignSystem
