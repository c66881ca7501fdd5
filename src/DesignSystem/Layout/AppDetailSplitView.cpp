/*
 * Shows a main pane with a detail pane at its right, side by side or with the detail covering it,
 * as DetailSplitGeometry decides. The state is a settled detail width and the offset of a drag
 * under way. Setters, drags and arrow keys change that state and call relayout, which works out
 * the children's geometry afresh. The handle only translates input; the split view owns the
 * widths.
 */
#include "DesignSystem/Layout/AppDetailSplitView.h"

#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace DesignSystem {

static constexpr int handleWidth = 8;
// A press that moves less than this is a click and leaves the width alone.
static constexpr int dragMinimumDistance = 10;
static constexpr qreal adjustmentStep = 24;

class AppDetailSplitView::Handle : public QWidget {
public:
    explicit Handle(AppDetailSplitView* split) : QWidget(split), m_split(split)
    {
        horizontalResizeCursor(this);
        setFocusPolicy(Qt::TabFocus);
        setAccessibleName(QStringLiteral("Redimensionar painel de detalhes"));
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // Kept in global coordinates, because the handle itself moves during the drag and local
        // ones would shift with it.
        m_pressX = event->globalPosition().x();
        m_isDragging = false;
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!m_pressX)
            return;
        const qreal translation = event->globalPosition().x() - *m_pressX;
        // The threshold holds only until it is first crossed: a move of 6 is ignored, 12 starts
        // the drag, and going back to 3 then resizes by 3.
        if (!m_isDragging && std::abs(translation) < dragMinimumDistance)
            return;
        m_isDragging = true;
        // The distance is the whole way from the press, not the step since the last move, and
        // dragResize replaces the offset with it.
        m_split->dragResize(translation);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (m_pressX && m_isDragging)
            m_split->endDragResize(event->globalPosition().x() - *m_pressX);
        m_pressX.reset();
        m_isDragging = false;
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        // The detail is on the right, so moving the divider left widens it.
        if (event->key() == Qt::Key_Left)
            m_split->adjustDetailWidth(1);
        else if (event->key() == Qt::Key_Right)
            m_split->adjustDetailWidth(-1);
        else
            QWidget::keyPressEvent(event);
    }

private:
    AppDetailSplitView* m_split;
    // Empty while no press is under way.
    std::optional<qreal> m_pressX;
    bool m_isDragging = false;
};

AppDetailSplitView::AppDetailSplitView(qreal idealWidth, bool isPresented, QWidget* main,
                                       QWidget* detail, QWidget* parent)
    : QWidget(parent), m_idealWidth(idealWidth), m_isPresented(isPresented),
      m_settledDetailWidth(idealWidth), m_mainClip(new QWidget(this)), m_main(main),
      m_detail(detail), m_handle(new Handle(this))
{
    // As a child of the clip, the main pane can be wider than what shows of it.
    m_main->setParent(m_mainClip);
    m_detail->setParent(this);
    relayout();
}

QWidget* AppDetailSplitView::resizeHandle() const
{
    return m_handle;
}

DetailSplitGeometry AppDetailSplitView::splitGeometry() const
{
    // A drag to the right narrows the detail: a settled width of 300 with an offset of 40 asks for
    // 260.
    return DetailSplitGeometry::make(width(), m_settledDetailWidth - m_resizeDelta, m_isPresented);
}

void AppDetailSplitView::setIdealWidth(qreal idealWidth)
{
    // Setting the same ideal again keeps the width the user has dragged to; a new one replaces it.
    if (idealWidth == m_idealWidth)
        return;
    m_idealWidth = idealWidth;
    m_settledDetailWidth = idealWidth;
    relayout();
}

void AppDetailSplitView::setPresented(bool isPresented)
{
    m_isPresented = isPresented;
    relayout();
}

void AppDetailSplitView::dragResize(qreal translation)
{
    m_resizeDelta = translation;
    relayout();
}

void AppDetailSplitView::endDragResize(qreal translation)
{
    m_settledDetailWidth =
        DetailSplitGeometry::clampDetailWidth(width(), m_settledDetailWidth - translation);
    // The offset is now part of the settled width and would be counted twice if it stayed.
    m_resizeDelta = 0;
    relayout();
}

void AppDetailSplitView::adjustDetailWidth(int steps)
{
    // Steps from the width on screen, which may differ from the settled one, so that a key press
    // acts on what the user sees.
    const qreal current = splitGeometry().detailWidth;
    m_settledDetailWidth =
        DetailSplitGeometry::clampDetailWidth(width(), current + steps * adjustmentStep);
    relayout();
}

void AppDetailSplitView::relayout()
{
    const DetailSplitGeometry g = splitGeometry();
    const int h = height();
    // The content keeps its layout width and is clipped to what shows.
    m_mainClip->setGeometry(0, 0, qRound(g.visibleContentWidth), h);
    m_main->setGeometry(0, 0, qRound(g.contentWidth), h);
    m_mainClip->setVisible(!g.detailCoversContent);
    m_detail->setVisible(m_isPresented);
    m_detail->setGeometry(qRound(width() - g.detailWidth), 0, qRound(g.detailWidth), h);
    m_handle->setVisible(g.isSideBySide);
    // Centres the handle half a point into the divider: with a content width of 600, 600.5 less 4
    // is 596.5, rounded to 597.
    m_handle->setGeometry(qRound(g.contentWidth + 0.5 - handleWidth / 2.0), 0, handleWidth, h);
    // The detail became a child after the handle and would otherwise cover the part of it that
    // reaches over the pane.
    m_handle->raise();
    m_handle->setAccessibleDescription(QStringLiteral("%1 pontos").arg(qRound(g.detailWidth)));
    // The panes repaint themselves as they move; only the divider is this view's own paint.
    if (const QRectF divider = dividerRect(); divider != m_paintedDivider) {
        // Both the old and the new place are repainted, each widened to whole pixels, so no trace
        // of a divider at a fractional position stays behind.
        update(QRegion(m_paintedDivider.toAlignedRect()) + divider.toAlignedRect());
        m_paintedDivider = divider;
    }
}

QRectF AppDetailSplitView::dividerRect() const
{
    const DetailSplitGeometry g = splitGeometry();
    // The empty rectangle means no divider: paintEvent draws nothing, and relayout repaints only
    // where the last one was.
    if (!g.isSideBySide)
        return {};
    return {g.contentWidth, 0, DetailSplitGeometry::dividerWidth, double(height())};
}

void AppDetailSplitView::resizeEvent(QResizeEvent*)
{
    relayout();
}

void AppDetailSplitView::paintEvent(QPaintEvent*)
{
    const QRectF divider = dividerRect();
    if (divider.isEmpty())
        return;
    QPainter painter(this);
    painter.fillRect(divider, SystemColor::separator().resolve(this));
}

} // namespace DesignSystem
