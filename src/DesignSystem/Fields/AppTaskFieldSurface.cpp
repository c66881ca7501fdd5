/*
 * The surface is drawn in layers: the background fill, the accent gradient at an opacity worked
 * out from the state flags, then a border if there is one. Both decisions depend only on the flags
 * passed in, so they can be checked without painting. The cursor helper works apart from this,
 * watching its field's events and remembering whether the pointer is inside.
 */
#include "DesignSystem/Fields/AppTaskFieldSurface.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "DesignSystem/Tokens/SemanticColor.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace DesignSystem {

qreal AppTaskFieldSurface::highlightOpacity(const AppTaskFieldSurfaceState& s)
{
    // A disabled field gives 0 even while pressed. Focus alone gives 0 with the outline appearance
    // but 0.3 with hoverFill.
    const bool highlighted =
        s.isEnabled && (s.isPressed || (s.respondsToHover && s.isHovering) ||
                        (s.focusAppearance == AppTaskFieldFocusAppearance::hoverFill &&
                         (s.isFocused || s.isPresented)));
    if (!highlighted)
        return 0;
    return s.isPressed ? 0.42 : 0.3;
}

std::optional<AdaptiveColor> AppTaskFieldSurface::borderColor(const AppTaskFieldSurfaceState& s)
{
    // Tested first, so an invalid field keeps its danger border under hoverFill and when disabled.
    if (s.isInvalid)
        return SemanticColor::danger();
    if (s.focusAppearance == AppTaskFieldFocusAppearance::hoverFill)
        return std::nullopt;
    if (s.isFocused || s.isPresented)
        return BrandAccent::color();
    return std::nullopt;
}

void AppTaskFieldSurface::paint(QPainter& painter, const QRectF& rect,
                                const AdaptiveColor& background,
                                const AppTaskFieldSurfaceState& state, ColorScheme scheme)
{
    fillRounded(painter, rect, cornerRadius, background.resolve(scheme));
    fillGradient(painter, rect, cornerRadius, BrandAccent::gradient(highlightOpacity(state)),
                 scheme);
    if (const auto border = borderColor(state))
        strokeInside(painter, rect, cornerRadius, border->resolve(scheme), 1);
}

AppTaskFieldCursor::AppTaskFieldCursor(QWidget* field, bool isText)
    : QObject(field), m_field(field), m_isText(isText)
{
    // Without tracking, Qt sends move events only while a mouse button is held.
    field->setMouseTracking(true);
    field->installEventFilter(this);
}

Qt::CursorShape AppTaskFieldCursor::shape(bool isEnabled, bool isText)
{
    if (!isEnabled)
        return Qt::ForbiddenCursor;
    return isText ? Qt::IBeamCursor : Qt::PointingHandCursor;
}

bool AppTaskFieldCursor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_field)
        return false;
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
        m_isHovering = true;
        m_field->setCursor(shape(m_field->isEnabled(), m_isText));
        break;
    case QEvent::EnabledChange:
        if (m_isHovering)
            m_field->setCursor(shape(m_field->isEnabled(), m_isText));
        break;
    case QEvent::Leave:
    case QEvent::Hide:
        // Hiding a field the pointer is not over leaves its cursor untouched.
        if (m_isHovering || event->type() == QEvent::Leave)
            m_field->setCursor(Qt::ArrowCursor);
        m_isHovering = false;
        break;
    default:
        break;
    }
    return false;
}

} // namespace DesignSystem
