/*
 * A button that draws its own background, symbol, text and focus ring, with a look that moves
 * between states. Each change of hover, press, selection or enabled state ends in retarget(),
 * which works out the look for the current state and either jumps to it or animates from the look
 * now shown. The animation's ticks write m_look and ask for a repaint, and painting reads m_look
 * alone for scale, brightness and opacities.
 */
#include "DesignSystem/Controls/StyledButton.h"

#include "DesignSystem/Controls/AnimatedValue.h"
#include "DesignSystem/Controls/FadedPainting.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Icons/AppIconSymbol.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QVariantAnimation>

namespace DesignSystem {

// Goes from `a` at 0 to `b` at 1: a scale from 1 to 0.9 is 0.95 at 0.5. `t` is not clamped, so an
// easing curve that overshoots to 1.1 carries the scale to 0.89.
static ButtonLook mix(const ButtonLook& a, const ButtonLook& b, double t)
{
    const auto lerp = [t](double x, double y) { return x + (y - x) * t; };
    return {lerp(a.scale, b.scale), lerp(a.brightness, b.brightness),
            lerp(a.fillOpacity, b.fillOpacity), lerp(a.outlineOpacity, b.outlineOpacity),
            lerp(a.opacity, b.opacity)};
}

StyledButton::StyledButton(ButtonStyle style, QWidget* parent)
    : QAbstractButton(parent), m_style(style), m_animation(new QVariantAnimation(this))
{
    setFont(textFont(TextStyle::body));
    setAttribute(Qt::WA_Hover);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_look = mix(m_fromLook, m_targetLook, value.toDouble());
        update();
    });
    // The quiet and creation styles press with a spring; the others ease out.
    const auto pressChanged = [this] {
        const bool springs =
            m_style == ButtonStyle::modernHover || m_style == ButtonStyle::catalogCreation;
        // One animation serves both hover and press, so each sets its own curve before it starts.
        m_animation->setEasingCurve(springs ? pressSpring() : QEasingCurve(QEasingCurve::OutCubic));
        retarget(pressAnimationMs(m_style));
    };
    connect(this, &QAbstractButton::pressed, this, pressChanged);
    connect(this, &QAbstractButton::released, this, pressChanged);
    if (style == ButtonStyle::modernHover || style == ButtonStyle::popoverAction)
        m_cursor = pointerCursor(this, isEnabled(), false);
    // Both looks start equal, so a new button shows its resting look without animating to it.
    m_look = m_targetLook = buttonLook(m_style, currentState());
}

ButtonState StyledButton::currentState() const
{
    return {isEnabled(), m_isHovering, isDown(), m_isSelected, m_animatesHover};
}

void StyledButton::setSelected(bool isSelected)
{
    if (m_isSelected == isSelected)
        return;
    m_isSelected = isSelected;
    // Zero duration: selection shows at once, and a hover or press animation still running is cut
    // short.
    retarget(0);
}

void StyledButton::setSymbol(const QString& systemImage, qreal glyphSize, bool usesBrandPalette)
{
    if (systemImage == m_symbol && glyphSize == m_glyphSize &&
        usesBrandPalette == m_usesBrandPalette)
        return;
    m_symbol = systemImage;
    m_glyphSize = glyphSize;
    m_usesBrandPalette = usesBrandPalette;
    // The symbol's size is part of sizeHint(), so the layout has to ask again, not just the paint.
    updateGeometry();
    update();
}

void StyledButton::setLabelFont(const QFont& font)
{
    setFont(font);
    updateGeometry();
}

void StyledButton::setForeground(std::optional<AdaptiveColor> foreground)
{
    if (foreground == m_foreground)
        return;
    m_foreground = foreground;
    update();
}

void StyledButton::setContentPadding(const QMargins& padding)
{
    if (padding == m_padding)
        return;
    m_padding = padding;
    updateGeometry();
}

void StyledButton::setFixedContentSize(std::optional<QSize> size)
{
    if (size == m_fixedContentSize)
        return;
    m_fixedContentSize = size;
    updateGeometry();
}

void StyledButton::finishAnimations()
{
    m_animation->stop();
    // Stopping leaves the look wherever the last tick put it, so the end state is set by hand.
    m_look = m_targetLook;
    update();
}

void StyledButton::retarget(int durationMs)
{
    const ButtonLook target = buttonLook(m_style, currentState());
    // Nothing to animate when the target stands and has been reached. While an animation runs,
    // even an unchanged target starts it anew, with the caller's duration and curve.
    if (target == m_targetLook && m_animation->state() != QAbstractAnimation::Running) {
        m_look = target;
        update();
        return;
    }
    // Starting from the look now shown avoids a jump when a change interrupts another: a fill
    // halfway to full opacity fades back from 0.5, not from 1. Both ends must be set before
    // start(), as the ticks mix between them.
    m_fromLook = m_look;
    m_targetLook = target;
    m_animation->stop();
    if (durationMs <= 0 || !isOnScreen()) {
        m_look = target;
        update();
        return;
    }
    m_animation->setDuration(durationMs);
    m_animation->start();
}

void StyledButton::setHovering(bool isHovering)
{
    if (m_isHovering == isHovering)
        return;
    m_isHovering = isHovering;
    // A press may have left the spring curve on the shared animation.
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    retarget(hoverAnimationMs(m_style));
}

void StyledButton::enterEvent(QEnterEvent* event)
{
    QAbstractButton::enterEvent(event);
    // The style has the last word on the flag: the pointer's arrival is passed as true, its
    // departure as false.
    setHovering(hoverFlagOnPointer(m_style, true, currentState()));
}

void StyledButton::leaveEvent(QEvent* event)
{
    QAbstractButton::leaveEvent(event);
    setHovering(hoverFlagOnPointer(m_style, false, currentState()));
}

void StyledButton::changeEvent(QEvent* event)
{
    QAbstractButton::changeEvent(event);
    if (event->type() != QEvent::EnabledChange)
        return;
    if (m_cursor)
        m_cursor->setEnabled(isEnabled());
    // The flag is cleared directly, not through setHovering(), so that one retarget below covers
    // both the disabling and the lost hover.
    if (!isEnabled() && clearsHoverOnDisable(m_style))
        m_isHovering = false;
    retarget(hoverAnimationMs(m_style));
}

// Counts a paint just while the button is visible, since grab() and render() can paint a hidden
// widget too.
bool StyledButton::event(QEvent* event)
{
    // A subclass may paint on its own; the event comes here either way.
    if (event->type() == QEvent::Paint && isVisible())
        m_wasPaintedShown = true;
    return QAbstractButton::event(event);
}

void StyledButton::keyPressEvent(QKeyEvent* event)
{
    // Return and Enter press a focused button as Space does, as people expect of a default
    // button; with a modifier they are left to the window's shortcuts.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !event->isAutoRepeat()) {
        // click() does the press, the release and the clicked signal in one go, and does nothing
        // on a disabled button. Repeats of a held key do not get here, so holding Return clicks
        // once.
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

bool StyledButton::hitButton(const QPoint& pos) const
{
    // The whole rectangle takes the click, padding and rounded corners included.
    return rect().contains(pos);
}

QSize StyledButton::labelSize() const
{
    // A fixed size replaces the measured one entirely; sizeHint() still adds the padding around
    // it.
    if (m_fixedContentSize)
        return *m_fixedContentSize;
    const QFontMetrics metrics(font());
    int width = 0;
    int height = 0;
    if (!m_symbol.isEmpty()) {
        // Rounded up so that the glyph fits: one of 15.5 points takes 16. The spacing is added
        // just when both symbol and text are there.
        width += qCeil(m_glyphSize);
        height = qCeil(m_glyphSize);
    }
    if (!text().isEmpty()) {
        width += (width > 0 ? symbolTextSpacing : 0) + m_textAdvance.of(text(), font());
        height = qMax(height, metrics.height());
    }
    return {width, height};
}

QSize StyledButton::sizeHint() const
{
    return labelSize().grownBy(m_padding);
}

QColor StyledButton::foregroundColor() const
{
    return (m_foreground ? *m_foreground : SystemColor::primaryLabel()).resolve(this);
}

void StyledButton::paintBackground(QPainter& painter, const QRectF& bounds)
{
    // A radius of 0 means the style has no background at all, and a negative one a capsule,
    // rounded by half the height: a fill 30 high gets 15.
    const double radius = cornerRadius(m_style);
    if (radius == 0)
        return;
    const ColorScheme scheme = colorSchemeOf(this);
    // The modern hover fill sits 1 point inside the hit shape.
    const QRectF fillRect =
        m_style == ButtonStyle::modernHover ? bounds.adjusted(1, 1, -1, -1) : bounds;
    const qreal shapeRadius = radius < 0 ? fillRect.height() / 2 : radius;
    fillGradient(painter, fillRect, shapeRadius, BrandAccent::gradient(m_look.fillOpacity), scheme);
    if (m_look.outlineOpacity > 0)
        strokeInside(painter, bounds, shapeRadius,
                     faded(SystemColor::primaryLabel().resolve(scheme), m_look.outlineOpacity), 1);
}

void StyledButton::paintLabel(QPainter& painter, const QRectF& bounds)
{
    const QColor color = withBrightness(foregroundColor(), m_look.brightness);
    const qreal textWidth = text().isEmpty() ? 0 : m_textAdvance.of(text(), font());
    const qreal symbolWidth = m_symbol.isEmpty() ? 0 : m_glyphSize;
    const qreal total =
        symbolWidth + textWidth + (symbolWidth > 0 && textWidth > 0 ? symbolTextSpacing : 0);
    // Centred content starts half its width left of the middle: 60 wide around 50 starts at 20.
    // Leading content starts at the padding's edge.
    qreal x = m_labelLeading ? bounds.left() : bounds.center().x() - total / 2;
    if (!m_symbol.isEmpty()) {
        const QRectF glyph(x, bounds.center().y() - m_glyphSize / 2, m_glyphSize, m_glyphSize);
        paintAppIconSymbol(painter, glyph, m_symbol, m_usesBrandPalette, color,
                           colorSchemeOf(this));
        x += m_glyphSize + symbolTextSpacing;
    }
    if (!text().isEmpty()) {
        painter.setPen(color);
        painter.setFont(font());
        // The extra point leaves room for rounding in the measured width, which could otherwise
        // clip the last letter.
        painter.drawText(QRectF(x, bounds.top(), textWidth + 1, bounds.height()),
                         Qt::AlignVCenter | Qt::AlignLeft, text());
    }
}

void StyledButton::setFadedOpacity(qreal opacity)
{
    m_fadedOpacity = opacity;
    update();
}

void StyledButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintFaded(painter, *this, m_fadedOpacity, [this](QPainter& inside) { paintButton(inside); });
}

void StyledButton::paintButton(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // Set before anything is drawn, so it dims background, label and focus ring alike.
    painter.setOpacity(m_look.opacity);
    const QRectF bounds = rect();
    paintBackground(painter, bounds);
    // Scale and brightness act on the label only.
    painter.save();
    // Moving the centre to the origin and back keeps it in place while scaling: around 50, a scale
    // of 0.9 takes x from 10 to 14.
    painter.translate(bounds.center());
    painter.scale(m_look.scale, m_look.scale);
    painter.translate(-bounds.center());
    paintLabel(painter, bounds.marginsRemoved(QMarginsF(m_padding)));
    painter.restore();
    // Drawn after the restore, so the ring keeps its size while the label shrinks under a press.
    if (m_drawsFocusRing && hasFocus() && focusPolicy() != Qt::NoFocus)
        paintFocusRing(painter, bounds, focusRingRadius(bounds), colorSchemeOf(this));
}

qreal StyledButton::focusRingRadius(const QRectF& bounds) const
{
    const double radius = cornerRadius(m_style);
    // Follows a capsule's round ends; otherwise the ring is rounded by at least 6, so a style with
    // radius 0 gets 6 and one with 10 keeps 10.
    return radius < 0 ? bounds.height() / 2 : std::max(6.0, radius);
}

} // namespace DesignSystem

#include "moc_StyledButton.cpp"
