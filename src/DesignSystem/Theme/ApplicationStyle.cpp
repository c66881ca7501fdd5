#include "DesignSystem/Theme/ApplicationStyle.h"

#include "DesignSystem/Icons/SymbolPainter.h"

#include <QStyleOption>

namespace DesignSystem {

namespace {

// Fusion outlines text fields, text areas, check boxes and radio buttons a shade darker than the
// window, which on a dark window is black on black. There the outline is the text blended
// halfway into the window (about 4:1 against it), given as the window colour Fusion darkens.
template <class Option>
bool drawnWithVisibleOutline(const QStyle& fusion, QStyle::PrimitiveElement element,
                             const QStyleOption* option, QPainter* painter, const QWidget* widget)
{
    const auto* typed = qstyleoption_cast<const Option*>(option);
    if (!typed)
        return false;
    const QColor window = option->palette.color(QPalette::Window);
    const QColor text = option->palette.color(QPalette::Text);
    const auto mixed = [&](int a, int b) { return (a + b) / 2; };
    const QColor outline(mixed(window.red(), text.red()), mixed(window.green(), text.green()),
                         mixed(window.blue(), text.blue()));
    Option lighter(*typed);
    lighter.palette.setColor(QPalette::Window, outline.lighter(140));
    fusion.drawPrimitive(element, &lighter, painter, widget);
    return true;
}

} // namespace

ApplicationStyle::ApplicationStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

QIcon ApplicationStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                     const QWidget* widget) const
{
    switch (standardIcon) {
    case SP_ToolBarHorizontalExtensionButton:
        return paletteSymbolIcon(QStringLiteral("chevron.right"), 6);
    case SP_ToolBarVerticalExtensionButton:
        return paletteSymbolIcon(QStringLiteral("chevron.down"), 6);
    default:
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
}

void ApplicationStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const
{
    const bool dark = option && option->palette.color(QPalette::Window).lightness() < 128;
    if (dark && (element == PE_FrameLineEdit || element == PE_Frame) &&
        drawnWithVisibleOutline<QStyleOptionFrame>(*baseStyle(), element, option, painter, widget))
        return;
    if (dark && (element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton) &&
        drawnWithVisibleOutline<QStyleOptionButton>(*baseStyle(), element, option, painter, widget))
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

} // namespace DesignSystem
