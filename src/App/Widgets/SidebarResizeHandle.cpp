/*
 * Turns a left-button drag into calls on MainWindowState: the press records where it began, moves
 * report the whole distance since then, and the release hands over the final distance.
 */
#include "App/Widgets/SidebarResizeHandle.h"

#include "App/MainWindow/MainWindowState.h"
#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Controls/StripFill.h"
#include "DesignSystem/Tokens/BrandColor.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

SidebarResizeHandle::SidebarResizeHandle(MainWindowState& state, QWidget* parent)
    : QWidget(parent), m_state(state)
{
    setFixedWidth(handleWidth);
    DesignSystem::horizontalResizeCursor(this);
    setAccessibleName(QStringLiteral("Redimensionar barra lateral"));
}

void SidebarResizeHandle::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const qreal centre = width() / 2.0;
    // At a width of 8 the centre is 4, so the rule spans 3.5 to 4.5.
    const QRectF rule(centre - 0.5, 0, 1, height());
    const QColor divider = DesignSystem::BrandColor::chromeDivider().resolve(this);
    DesignSystem::paintInStrips(painter, rule, event->rect(),
                                [&] { painter.fillRect(rule, divider); });
}

void SidebarResizeHandle::mousePressEvent(QMouseEvent* event)
{
    m_isPressed = event->button() == Qt::LeftButton;
    m_isDragging = false;
    // Global, because the handle moves with the edge it resizes and a local x would shift under
    // the pointer.
    m_pressX = event->globalPosition().x();
}

void SidebarResizeHandle::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_isPressed)
        return;
    const qreal translation = event->globalPosition().x() - m_pressX;
    // A move of 9 is ignored and one of 10 starts the drag; from then on smaller distances count
    // too, so the pointer can come back to its start.
    if (!m_isDragging && std::abs(translation) < dragThreshold)
        return;
    m_isDragging = true;
    m_state.dragSidebar(translation);
}

void SidebarResizeHandle::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_isPressed && m_isDragging)
        m_state.endSidebarDrag(event->globalPosition().x() - m_pressX);
    m_isPressed = false;
    m_isDragging = false;
}
