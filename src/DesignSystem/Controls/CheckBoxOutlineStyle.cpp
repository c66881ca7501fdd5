/*
 * Lets the base style draw each primitive and then strokes an outline over the check box
 * indicator, using the palette in the style option.
 */
#include "DesignSystem/Controls/CheckBoxOutlineStyle.h"

#include "DesignSystem/Tokens/SystemColor.h"

#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QStyleOption>

namespace DesignSystem {

void CheckBoxOutlineStyle::apply(QCheckBox* box)
{
    // Made on the first call, which therefore needs the application object to exist.
    // QWidget::setStyle takes no ownership, so qApp is made the owner.
    static auto* const shared = [] {
        auto* style = new CheckBoxOutlineStyle;
        style->setParent(qApp);
        return style;
    }();
    box->setStyle(shared);
}

void CheckBoxOutlineStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                         QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element != PE_IndicatorCheckBox)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(SystemColor::controlOutline().resolve(colorSchemeOf(option->palette)));
    // A one-pixel pen draws one pixel beyond the rectangle's size, so a 16 by 16 indicator is
    // stroked as 15 by 15.
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

} // namespace DesignSystem
