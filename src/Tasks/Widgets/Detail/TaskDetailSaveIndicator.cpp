/*
 * Paints the saving state by hand on one line: an optional arc or symbol at the left, then the
 * text. setIndicator() stores the state and asks for a repaint; paintEvent() reads only that
 * stored copy.
 */
#include "Tasks/Widgets/Detail/TaskDetailSaveIndicator.h"

#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QPainter>

using namespace DesignSystem;

namespace {
constexpr int saveIndicatorWidth = 70;
}

TaskDetailSaveIndicator::TaskDetailSaveIndicator(QWidget* parent) : QWidget(parent)
{
    // Gives the widget a text and an accessible name before anyone reports a state.
    setIndicator(TaskDetailTexts::saveIndicator(TaskDetailSaveState::Phase::idle, false));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TaskDetailSaveIndicator::setIndicator(const TaskDetailTexts::SaveIndicator& indicator)
{
    m_indicator = indicator;
    setAccessibleName(indicator.accessibilityLabel);
    update();
}

QSize TaskDetailSaveIndicator::sizeHint() const
{
    return {saveIndicatorWidth, 16};
}

void TaskDetailSaveIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor tint =
        (m_indicator.warning ? SemanticColor::warning() : SystemColor::secondaryLabel())
            .resolve(this);
    QFont font = this->font();
    font.setPixelSize(10);
    painter.setFont(font);
    qreal x = 0;
    const qreal middle = height() / 2.0;
    if (m_indicator.look == TaskDetailTexts::SaveIndicator::Look::progress) {
        painter.setPen(QPen(tint, 1.5));
        // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock: this one
        // starts at the top and covers three quarters, leaving the upper right open.
        painter.drawArc(QRectF(x + 1, middle - 4, 8, 8), 90 * 16, 270 * 16);
        x += 14;
    } else if (m_indicator.look == TaskDetailTexts::SaveIndicator::Look::symbol) {
        paintSymbol(painter, QRectF(x, middle - 5, 10, 10), m_indicator.symbol, tint);
        x += 14;
    }
    painter.setPen(tint);
    // After an arc or symbol the text starts at 14, which leaves 56 of the 70 pixels.
    painter.drawText(QRectF(x, 0, width() - x, height()), Qt::AlignVCenter | Qt::AlignLeft,
                     m_indicator.text);
}
