/*
 * Wraps a content widget and paints a gradient behind it whose strength follows an animated value.
 * Enter and leave events set the target through setHovering(), and each change of the value
 * triggers a repaint. isHovering() switches at once, while hoverAmount() moves towards it.
 */
#include "DesignSystem/Controls/ModernHoverSurface.h"

#include "DesignSystem/Controls/AnimatedValue.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/ColorScheme.h"

#include <QPainter>
#include <QVBoxLayout>

namespace DesignSystem {

ModernHoverSurface::ModernHoverSurface(QWidget* content, qreal cornerRadius, bool isEnabled,
                                       QWidget* parent)
    : QWidget(parent), m_cornerRadius(cornerRadius), m_isEnabled(isEnabled),
      m_hover(new AnimatedValue(0, 160, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    connect(m_hover, &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
}

void ModernHoverSurface::setSurfaceEnabled(bool isEnabled)
{
    // Disabling ends a running hover. Enabling does not start one under a resting pointer; that
    // waits for the next enter event.
    m_isEnabled = isEnabled;
    if (!isEnabled)
        setHovering(false);
}

qreal ModernHoverSurface::hoverAmount() const
{
    return m_hover->value();
}

void ModernHoverSurface::setHovering(bool isHovering)
{
    m_isHovering = isHovering;
    m_hover->animateTo(isHovering ? 1 : 0);
}

void ModernHoverSurface::enterEvent(QEnterEvent*)
{
    // On a disabled surface this sets hovering to false.
    setHovering(m_isEnabled);
}

void ModernHoverSurface::leaveEvent(QEvent*)
{
    setHovering(false);
}

void ModernHoverSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The value scales the opacity, so halfway through the gradient is at 0.15. At 0 a fully
    // transparent gradient is skipped by fillGradient.
    fillGradient(painter, QRectF(rect()).adjusted(1, 1, -1, -1), m_cornerRadius,
                 BrandAccent::gradient(0.3 * m_hover->value()), colorSchemeOf(this));
}

} // namespace DesignSystem
