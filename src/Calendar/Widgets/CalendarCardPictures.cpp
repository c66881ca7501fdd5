#include "Calendar/Widgets/CalendarCardPictures.h"

#include "DesignSystem/Controls/StripFill.h"
#include "Platform/Core/BoundedCache.h"

#include <QPainter>
#include <QtMath>

namespace {

constexpr qsizetype shownOnceLimit = 8192;
constexpr qsizetype dividerLimit = 512;

// A gradient's partly covered edge is blended at a finer precision than a copy is: those
// pixels come from drawing the surface straight under the copy, which keeps the rest.
void keepCoveredPixels(QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(line[x]) != 255)
                line[x] = 0;
    }
}

} // namespace

std::optional<CalendarCardPictures::Placement>
CalendarCardPictures::placement(const QPainter& painter, const QPointF& topLeft)
{
    // A copy blends as one layer: under a scale, an opacity or another composition it would
    // not land where the strokes do.
    const QTransform device = painter.deviceTransform();
    if (device.type() > QTransform::TxTranslate || painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return std::nullopt;
    const QPointF at = device.map(topLeft);
    const QPoint pixel(qFloor(at.x()), qFloor(at.y()));
    return Placement{pixel, at - QPointF(pixel), QPointF(device.dx(), device.dy())};
}

QImage CalendarCardPictures::drawn(const QPainter& painter, const Placement& at, const QSizeF& size,
                                   const std::function<void(QPainter&)>& draw)
{
    QImage picture(qCeil(at.offset.x() + size.width()), qCeil(at.offset.y() + size.height()),
                   QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // At the drawing's own coordinates, one whole device pixel away: every stroke, glyph and
    // gradient step is worked out from the same numbers as when drawn straight.
    QPainter onto(&picture);
    onto.setRenderHints(painter.renderHints());
    onto.translate(at.translation - QPointF(at.pixel));
    draw(onto);
    onto.end();
    return picture;
}

void CalendarCardPictures::copy(QPainter& painter, const Placement& at, const QImage& picture)
{
    painter.drawImage(QPointF(at.pixel) - at.translation, picture);
}

void CalendarCardPictures::paint(QPainter& painter, const QRectF& bounds,
                                 const CalendarCardPainter::Card& card,
                                 const CalendarCardPainter::Style& style)
{
    namespace P = CalendarCardPainter;
    const auto at = placement(painter, bounds.topLeft());
    if (!at) {
        P::paint(painter, bounds, card, style);
        return;
    }
    const Key key{card, bounds.size(), at->offset, style.scheme};
    P::paintShadow(painter, bounds, card, style);
    auto kept = m_pictures.constFind(key);
    if (kept == m_pictures.cend()) {
        if (!m_shownOnce.contains(key)) {
            if (m_shownOnce.size() >= shownOnceLimit)
                m_shownOnce.clear();
            m_shownOnce.insert(key);
            P::paintBody(painter, bounds, card, style);
            P::paintPriorityBar(painter, bounds, card, style);
            return;
        }
        QImage picture = drawn(painter, *at, bounds.size(),
                               [&](QPainter& onto) { P::paintBody(onto, bounds, card, style); });
        if (P::hasGradientSurface(card))
            keepCoveredPixels(picture);
        if (m_bytes + picture.sizeInBytes() > m_capacity) {
            m_pictures.clear();
            m_bytes = 0;
        }
        m_bytes += picture.sizeInBytes();
        kept = m_pictures.insert(key, picture);
    }
    if (P::hasGradientSurface(card))
        // A row either side for the antialiased edge.
        DesignSystem::paintInStrips(painter, bounds, bounds.adjusted(0, -1, 0, 1),
                                    [&] { P::paintSurface(painter, bounds, card, style); });
    copy(painter, *at, *kept);
    P::paintPriorityBar(painter, bounds, card, style);
}

void CalendarCardPictures::paintDivider(QPainter& painter, const QLineF& line, const QColor& color)
{
    // The line is stroked a point thick along the middle of its row, its square caps half a
    // point past either end: a strip of two rows, widened by a pixel each side, holds it.
    const QRectF stroke(line.x1() - 1, line.y1(), line.dx() + 2, 2);
    const auto draw = [&](QPainter& onto) {
        onto.setPen(QPen(color, 1));
        onto.drawLine(line.translated(0, 0.5));
    };
    const auto at = placement(painter, stroke.topLeft());
    if (!at) {
        draw(painter);
        return;
    }
    const QImage& kept = Platform::keptOrMade(
        m_dividers, DividerKey{line.dx(), at->offset, color.rgba()}, dividerLimit,
        [&] { return drawn(painter, *at, stroke.size(), draw); });
    copy(painter, *at, kept);
}

void CalendarCardPictures::clear()
{
    m_pictures.clear();
    m_shownOnce.clear();
    m_dividers.clear();
    m_bytes = 0;
}
