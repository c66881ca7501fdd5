#include "Bible/Widgets/BibleWorkspaceTabButton.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Feedback/DelayedTooltip.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QPainter>
#include <QPainterPath>

using namespace DesignSystem;

BibleWorkspaceTabButton::BibleWorkspaceTabButton(const QString& title, const QString& systemImage,
                                                 Shape shape, QWidget* parent)
    : StyledButton(ButtonStyle::content, parent)
{
    setAccessibleName(title);
    setFocusPolicy(Qt::StrongFocus);
    // Checked is how assistive technology hears which workspace is active.
    setCheckable(true);
    setSymbol(systemImage, 13);
    setLabelFont(textFont(TextStyle::callout, QFont::DemiBold));
    if (shape == Shape::capsule) {
        setText(title);
        setContentPadding(QMargins(12, 7, 12, 7));
    } else {
        setFixedContentSize(QSize(34, 34));
        new DelayedTooltip(this, title, 500, false);
    }
    setActive(false);
}

void BibleWorkspaceTabButton::setActive(bool isActive)
{
    setSelected(isActive);
    setChecked(isActive);
    setForeground(isActive ? BrandAccent::foreground() : SystemColor::primaryLabel());
    update();
}

void BibleWorkspaceTabButton::paintBackground(QPainter& painter, const QRectF& bounds)
{
    // A capsule, and a circle for the square sources button.
    const qreal radius = bounds.height() / 2;
    if (isActive()) {
        // The accent under a scrim keeps the label readable on every accent colour.
        fillAccentUnderLabel(painter, bounds, radius, colorSchemeOf(this));
        return;
    }
    QColor fill = SystemColor::secondaryLabel().resolve(this);
    fill.setAlphaF(isHovering() ? 0.16 : 0.1);
    QPainterPath shape;
    shape.addRoundedRect(bounds, radius, radius);
    painter.fillPath(shape, fill);
}

#include "moc_BibleWorkspaceTabButton.cpp"
