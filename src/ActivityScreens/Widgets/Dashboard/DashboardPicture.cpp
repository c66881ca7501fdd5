/*
 * Keeps a widget's drawing as a pixmap and replays it, calling paint again only when the pixel
 * size, pixel ratio or colour scheme differs. A change of data or font alone does not cause a
 * redraw here.
 */
#include "ActivityScreens/Widgets/Dashboard/DashboardPicture.h"

#include <QPainter>
#include <QWidget>

void DashboardPicture::draw(QPainter& painter, const QWidget& widget,
                            const std::function<void(QPainter&)>& paint)
{
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1;
    const DesignSystem::ColorScheme scheme = DesignSystem::colorSchemeOf(&widget);
    // A 100 × 40 widget at a ratio of 1.5 needs 150 × 60 pixels.
    const QSize pixels = (QSizeF(widget.size()) * ratio).toSize();
    if (m_picture.isNull() || m_picture.size() != pixels ||
        !qFuzzyCompare(m_picture.devicePixelRatioF(), ratio) || m_scheme != scheme) {
        m_picture = QPixmap(pixels);
        m_picture.setDevicePixelRatio(ratio);
        m_picture.fill(Qt::transparent);
        m_scheme = scheme;
        QPainter picture(&m_picture);
        picture.setFont(widget.font());
        paint(picture);
    }
    painter.drawPixmap(QPointF(0, 0), m_picture);
}
