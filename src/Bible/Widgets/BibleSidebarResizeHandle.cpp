/*
 * Turns pointer drags and arrow keys into a clamped sidebar width and announces it through
 * widthChosen(); it resizes nothing itself. Both start from the stored width, so setWidthValue()
 * has to supply the current one beforehand.
 */
#include "Bible/Widgets/BibleSidebarResizeHandle.h"

#include "DesignSystem/Tokens/SystemColor.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

BibleSidebarResizeHandle::BibleSidebarResizeHandle(double minimum, double maximum, QWidget* parent)
    : QWidget(parent), m_minimum(minimum), m_maximum(maximum)
{
    setFixedWidth(7);
    setCursor(Qt::SizeHorCursor);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(QStringLiteral("Largura da barra de estudo"));
}

void BibleSidebarResizeHandle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor line = DesignSystem::SystemColor::separator().resolve(this);
    painter.fillRect(QRectF(width() / 2.0 - 0.5, 0, 1, height()), line);
    if (hasFocus())
        painter.fillRect(QRectF(width() / 2.0 - 1.5, 0, 3, height()), palette().highlight());
}

void BibleSidebarResizeHandle::mousePressEvent(QMouseEvent* event)
{
    m_dragStartWidth = m_width;
    m_dragStartX = event->globalPosition().x();
}

void BibleSidebarResizeHandle::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragStartWidth)
        return;
    // Measured from the press, in global coordinates because the handle moves with the sidebar's
    // edge. From 300, dragging from x = 1000 to 960 gives 300 - (-40) = 340 before clamping.
    m_width = clamped(*m_dragStartWidth - (event->globalPosition().x() - m_dragStartX));
    emit widthChosen(m_width);
}

void BibleSidebarResizeHandle::mouseReleaseEvent(QMouseEvent*)
{
    // Without a start width, later moves are ignored.
    m_dragStartWidth.reset();
}

void BibleSidebarResizeHandle::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Left && event->key() != Qt::Key_Right)
        return QWidget::keyPressEvent(event);
    m_width = clamped(m_width + (event->key() == Qt::Key_Left ? keyboardStep : -keyboardStep));
    emit widthChosen(m_width);
}

#include "moc_BibleSidebarResizeHandle.cpp"
