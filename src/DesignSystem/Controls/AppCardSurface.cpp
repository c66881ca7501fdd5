/*
 * Draws a card in two layers: the surface paints the base fill under the content, and a child
 * overlay paints the state fill and the border above it. Both read the look that AppCardLook::make
 * derives from role, state and hover, and both use shapeRect(), so fill and border shrink
 * together. Hover strength and press scale run through two AnimatedValues, whose changes repaint
 * both layers. Opacity is applied to the whole widget by a graphics effect.
 */
#include "DesignSystem/Controls/AppCardSurface.h"

#include "DesignSystem/Controls/AnimatedValue.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QVBoxLayout>

namespace DesignSystem {

AppCardLook AppCardLook::make(AppCardRole role, const AppCardState& state, bool isHovering)
{
    AppCardLook look;
    switch (role) {
    case AppCardRole::standard:
        look.baseFill = SystemColor::controlBackground();
        break;
    case AppCardRole::inset:
        look.baseFill = SystemColor::underPageBackground();
        break;
    case AppCardRole::accent:
        look.baseFill = BrandAccent::subtle();
        break;
    case AppCardRole::warning:
        look.baseFill = SemanticColor::warning().withOpacity(0.10);
        break;
    }
    // Selection shows even on a disabled card, press only on an enabled one, and either wins over
    // hover.
    if (state.isSelected || (state.isPressed && state.isEnabled))
        look.stateFill = Fill::selected;
    else if (isHovering)
        look.stateFill = Fill::hoverGradient;
    // Focus and selection override the role here, so a selected warning card loses its warning
    // border.
    if (state.isFocused || state.isSelected)
        look.border = BrandAccent::color();
    else if (role == AppCardRole::warning)
        look.border = SemanticColor::warning().withOpacity(0.55);
    else
        look.border = SystemColor::separator().withOpacity(0.55);
    look.borderWidth = state.isSelected || state.isFocused ? 1 : 0.5;
    look.opacity = state.isEnabled ? 1 : 0.42;
    look.scale = state.isEnabled && state.isPressed ? 0.995 : 1;
    return look;
}

// The state fill and the border, over the content; it never takes clicks.
class AppCardSurface::Overlay : public QWidget {
public:
    explicit Overlay(AppCardSurface* card) : QWidget(card), m_card(card)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const AppCardLook look = m_card->look();
        const ColorScheme scheme = colorSchemeOf(m_card);
        const QRectF shape = m_card->shapeRect();
        const qreal radius = m_card->m_state.cornerRadius;
        // The clear state takes the gradient branch too: after the pointer leaves, m_hover is
        // still falling from 1 to 0 and the gradient fades with it, at strength 0.15 when the
        // value is 0.5.
        if (look.stateFill == AppCardLook::Fill::selected)
            fillRounded(painter, shape, radius, BrandAccent::selected().resolve(scheme));
        else
            fillGradient(painter, shape, radius,
                         BrandAccent::gradient(0.3 * m_card->m_hover->value()), scheme);
        strokeInside(painter, shape, radius, look.border.resolve(scheme), look.borderWidth);
    }

private:
    AppCardSurface* m_card;
};

AppCardSurface::AppCardSurface(AppCardRole role, AppCardState state, QWidget* content,
                               QWidget* parent)
    : QWidget(parent), m_role(role), m_state(state), m_hover(new AnimatedValue(0, 140, this)),
      m_press(new AnimatedValue(1, 80, this)), m_overlay(new Overlay(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (content)
        layout->addWidget(content);
    // The overlay was created before the content joined the card, so it would otherwise lie
    // beneath it.
    m_overlay->raise();
    // setCardState() casts this effect without a check, so it has to be set before the call below
    // and stay in place.
    setGraphicsEffect(new QGraphicsOpacityEffect(this));
    for (AnimatedValue* value : {m_hover, m_press})
        connect(value, &AnimatedValue::changed, this, [this] {
            update();
            m_overlay->update();
        });
    setCardState(state);
}

AppCardLook AppCardSurface::look() const
{
    return AppCardLook::make(m_role, m_state, m_isHovering);
}

void AppCardSurface::setRole(AppCardRole role)
{
    // The role affects neither opacity nor scale, so repainting is enough.
    m_role = role;
    update();
    m_overlay->update();
}

void AppCardSurface::setCardState(const AppCardState& state)
{
    // Stored first, and hover dropped next, because look() reads both.
    m_state = state;
    if (!state.isEnabled || !state.isInteractive)
        setHovering(false);
    const AppCardLook current = look();
    static_cast<QGraphicsOpacityEffect*>(graphicsEffect())->setOpacity(current.opacity);
    m_press->animateTo(current.scale);
    update();
    m_overlay->update();
}

void AppCardSurface::setHovering(bool isHovering)
{
    if (m_isHovering == isHovering)
        return;
    m_isHovering = isHovering;
    if (m_state.animatesHover)
        m_hover->animateTo(isHovering ? 1 : 0);
    else
        m_hover->setImmediately(isHovering ? 1 : 0);
    m_overlay->update();
}

void AppCardSurface::enterEvent(QEnterEvent*)
{
    setHovering(m_state.isEnabled && m_state.isInteractive);
}

void AppCardSurface::leaveEvent(QEvent*)
{
    setHovering(false);
}

void AppCardSurface::resizeEvent(QResizeEvent*)
{
    // The overlay is outside the layout, so its size has to follow the card's by hand.
    m_overlay->setGeometry(rect());
    m_overlay->raise();
}

// The surface shrinks about its centre while pressed.
QRectF AppCardSurface::shapeRect() const
{
    // At 0.995 a 200 by 100 card gives 199 by 99.5 at (0.5, 0.25). Only the painted shape shrinks;
    // the content keeps its size.
    const qreal scale = m_press->value();
    const QRectF bounds = rect();
    const QSizeF size = bounds.size() * scale;
    return {bounds.center().x() - size.width() / 2, bounds.center().y() - size.height() / 2,
            size.width(), size.height()};
}

void AppCardSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    fillRounded(painter, shapeRect(), m_state.cornerRadius, look().baseFill.resolve(this));
}

} // namespace DesignSystem
