/*
 * Paints a symbol, a title and a hint as one block centred in the widget, and gives the same two
 * texts to assistive technology.
 */
#include "Tasks/Widgets/List/TaskListEmptyState.h"

#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Tasks/List/TaskListScreenModel.h"

#include <QPainter>

using namespace DesignSystem;

TaskListEmptyState::TaskListEmptyState(QWidget* parent) : QWidget(parent)
{
    // The texts are painted, not held by labels, so a screen reader would find nothing without
    // these.
    setAccessibleName(TaskListScreenModel::emptyTitle);
    setAccessibleDescription(TaskListScreenModel::emptyDescription);
}

void TaskListEmptyState::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont titleFont = textFont(TextStyle::title2, QFont::Bold);
    const QFont bodyFont = textFont(TextStyle::body);
    const int symbol = 44;
    const int titleHeight = QFontMetrics(titleFont).height();
    const int bodyHeight = QFontMetrics(bodyFont).height();
    const int total = symbol + 12 + titleHeight + 6 + bodyHeight;
    // Centres the whole block. With a title 26 high and a hint 20 high the total is 44 + 12 + 26 +
    // 6 + 20 = 108; in a height of 400 the symbol starts at 146, the title at 202 and the hint at
    // 234.
    int y = (height() - total) / 2;
    paintSymbol(painter, QRectF((width() - symbol) / 2.0, y, symbol, symbol),
                QStringLiteral("tray"), SystemColor::secondaryLabel().resolve(this));
    y += symbol + 12;
    painter.setFont(titleFont);
    painter.setPen(SystemColor::primaryLabel().resolve(this));
    painter.drawText(QRect(0, y, width(), titleHeight), Qt::AlignCenter,
                     TaskListScreenModel::emptyTitle);
    y += titleHeight + 6;
    painter.setFont(bodyFont);
    painter.setPen(SystemColor::secondaryLabel().resolve(this));
    painter.drawText(QRect(0, y, width(), bodyHeight), Qt::AlignCenter,
                     TaskListScreenModel::emptyDescription);
}
