/*
 * Turns a button into a container: its size comes from the layout when it has one, and it paints
 * nothing but the focus ring, leaving the look to its children.
 */
#include "Forum/Widgets/ForumCardButton.h"

#include "DesignSystem/Tokens/BrandAccent.h"

#include <QKeyEvent>
#include <QLayout>
#include <QPainter>

QSize ForumCardButton::sizeHint() const
{
    return layout() ? layout()->sizeHint() : QAbstractButton::sizeHint();
}

QSize ForumCardButton::minimumSizeHint() const
{
    return layout() ? layout()->minimumSize() : QAbstractButton::minimumSizeHint();
}

void ForumCardButton::paintEvent(QPaintEvent*)
{
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(DesignSystem::BrandAccent::color().resolve(this), 2));
    // The 2-pixel pen reaches 1 pixel to each side of its path, so the inset keeps the ring from
    // being clipped.
    painter.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 6, 6);
}

void ForumCardButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
