#include "DesignSystem/Controls/StripFill.h"

#include "DesignSystem/Controls/Painting.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <optional>

namespace DesignSystem {

namespace {

constexpr int unbounded = 1 << 24;
// A band of straight edges holds three spans a row; a rounded end holds more, so a whole shape
// this many rows high stays under the engine's limit as it is.
constexpr int bandRows = 30;
constexpr int wholeRows = 20;
// A shape too round to cut at whole rows (a capsule) is drawn in strips this high instead.
constexpr int roundStripRows = 10;

// The logical y that the painter maps exactly onto the device row `row`, if there is one: a
// cut a hair off the row would share that row's pixels between two bands, blending them twice.
std::optional<qreal> exactRow(const QTransform& device, int row)
{
    qreal y = (row - device.dy()) / device.m22();
    for (int step = 0; step < 4; ++step) {
        const qreal mapped = y * device.m22() + device.dy();
        if (mapped == row)
            return y;
        y = std::nextafter(y, mapped < row ? qreal(unbounded) : -qreal(unbounded));
    }
    return std::nullopt;
}

} // namespace

void paintInStrips(QPainter& painter, const QRectF& shape, const QRectF& exposed,
                   const std::function<void()>& paint, int rows)
{
    const QTransform device = painter.deviceTransform();
    if (device.type() > QTransform::TxScale) {
        paint();
        return;
    }
    const QRect pixels = device.mapRect(shape).toAlignedRect();
    const QRect shown = device.mapRect(exposed).toAlignedRect();
    // A shape one strip high stays on this thread as it is.
    if (std::min(pixels.bottom(), shown.bottom()) - std::max(pixels.top(), shown.top()) < rows) {
        paint();
        return;
    }
    const QTransform back = device.inverted();
    const auto paintRows = [&](int top, int bottom) {
        top = std::max(top, shown.top());
        bottom = std::min(bottom, shown.bottom() + 1);
        if (top >= bottom)
            return;
        painter.save();
        painter.setClipRect(back.mapRect(QRectF(-unbounded, top, 2 * unbounded, bottom - top)),
                            Qt::IntersectClip);
        paint();
        painter.restore();
    };
    // The first and last strips reach past the shape's rows: antialiasing may touch a pixel
    // beyond its bounds, as it may beside them.
    const int end = pixels.bottom() + 1;
    for (int top = pixels.top(); top < end; top += rows)
        paintRows(top == pixels.top() ? -unbounded : top,
                  top + rows >= end ? unbounded : top + rows);
}

void fillRoundedInBands(QPainter& painter, const QRectF& rect, qreal radius)
{
    const qreal r = qMin(radius, qMin(rect.width(), rect.height()) / 2);
    const QTransform device = painter.deviceTransform();
    const qreal left = rect.left();
    const qreal right = rect.right();
    const qreal top = rect.top();
    const qreal bottom = rect.bottom();
    // The rounded ends end at the first whole device rows past their arcs.
    std::optional<qreal> topCut;
    std::optional<qreal> bottomCut;
    int firstRow = 0;
    int lastRow = 0;
    if (device.type() <= QTransform::TxScale && device.m22() > 0 && r > 0) {
        firstRow = int(std::ceil((top + r) * device.m22() + device.dy()));
        lastRow = int(std::floor((bottom - r) * device.m22() + device.dy()));
        if (lastRow > firstRow && (bottom - top) * device.m22() > wholeRows) {
            topCut = exactRow(device, firstRow);
            bottomCut = exactRow(device, lastRow);
        }
    }
    if (!topCut || !bottomCut) {
        const QPainterPath whole = roundedPath(rect, radius);
        paintInStrips(
            painter, rect, rect, [&] { painter.drawPath(whole); }, roundStripRows);
        return;
    }
    const QSizeF corner(2 * r, 2 * r);
    QPainterPath head;
    head.moveTo(left, *topCut);
    head.lineTo(left, top + r);
    head.arcTo(QRectF(QPointF(left, top), corner), 180, -90);
    head.lineTo(right - r, top);
    head.arcTo(QRectF(QPointF(right - 2 * r, top), corner), 90, -90);
    head.lineTo(right, *topCut);
    head.closeSubpath();
    painter.drawPath(head);
    qreal bandTop = *topCut;
    for (int row = firstRow; row < lastRow;) {
        const int next = std::min(row + bandRows, lastRow);
        const std::optional<qreal> bandBottom =
            next == lastRow ? bottomCut : exactRow(device, next);
        if (!bandBottom) {
            row = next;
            continue;
        }
        QPainterPath band;
        band.moveTo(left, bandTop);
        band.lineTo(right, bandTop);
        band.lineTo(right, *bandBottom);
        band.lineTo(left, *bandBottom);
        band.closeSubpath();
        painter.drawPath(band);
        bandTop = *bandBottom;
        row = next;
    }
    QPainterPath tail;
    tail.moveTo(right, *bottomCut);
    tail.lineTo(right, bottom - r);
    tail.arcTo(QRectF(QPointF(right - 2 * r, bottom - 2 * r), corner), 0, -90);
    tail.lineTo(left + r, bottom);
    tail.arcTo(QRectF(QPointF(left, bottom - 2 * r), corner), 270, -90);
    tail.lineTo(left, *bottomCut);
    tail.closeSubpath();
    painter.drawPath(tail);
}

} // namespace DesignSystem
