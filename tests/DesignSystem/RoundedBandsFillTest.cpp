// A rounded fill cut into bands of device rows lands on exactly the pixels one fill of the
// path does, under every transform a painter takes and with every kind of brush, and so does
// fillRounded, which fills that way; but for a gradient across, whose colours it lays on from
// one row worked out ahead, within 2 of 255 on a channel (Qt works a gradient's colours out
// along each span from the span's first pixel, and the row is one span).
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Controls/StripFill.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A backdrop of stripes, so that blending a pixel twice would show.
QImage backdrop()
{
    QImage image(360, 640, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, (x / 3 + y / 5) % 2 ? qRgb(250, 240, 230) : qRgb(20, 40, 60));
    return image;
}

QImage filled(const QTransform& transform, const QPointF& brushOrigin, const QBrush& brush,
              const std::function<void(QPainter&)>& fill)
{
    QImage image = backdrop();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(transform);
    painter.setBrushOrigin(brushOrigin);
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    fill(painter);
    painter.end();
    return image;
}

int largestChannelDifference(const QImage& one, const QImage& other)
{
    int largest = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            largest =
                std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
        }
    }
    return largest;
}

} // namespace

TEST(RoundedBandsFill, LandsOnThePixelsOfOneFill)
{
    const struct {
        const char* painter;
        QTransform transform;
        QPointF brushOrigin;
    } painters[] = {
        {"unmoved", QTransform()},
        {"moved by whole pixels", QTransform::fromTranslate(3, -40)},
        {"moved within a pixel", QTransform::fromTranslate(0.25, 0.7)},
        {"moved by a third", QTransform::fromTranslate(-0.3333333333, 17.3333333333)},
        {"at twice the pixels", QTransform::fromScale(2, 2)},
        {"at one and a half", QTransform::fromScale(1.5, 1.5).translate(0.5, 0.3)},
        {"turned", QTransform().rotate(3)},
        {"with its brush moved", QTransform::fromTranslate(0.25, 0.7), QPointF(13.5, -4.25)},
    };
    const struct {
        const char* shape;
        QRectF rect;
        qreal radius;
    } shapes[] = {
        {"a short card", QRectF(10.4, 12.6, 150.3, 14.2), 6},
        {"just past one band", QRectF(10.4, 12.6, 150.3, 21.5), 7.5},
        {"a card of an hour", QRectF(20.37, 30.61, 120.21, 63.9), 8},
        {"a long card", QRectF(5.5, 1.25, 160.75, 287.3), 8},
        {"square corners", QRectF(8.1, 9.9, 100, 80.4), 0},
        {"a capsule", QRectF(30.2, 40.7, 40.4, 120.6), 40},
        {"a field's capsule", QRectF(12.3, 20.6, 150.2, 28.4), 14.2},
        {"a wide capsule", QRectF(6.5, 300.25, 300, 61), 30.5},
    };
    const QColor solid(0x34, 0x78, 0xF6);
    for (const auto& painter : painters) {
        for (const auto& shape : shapes) {
            QLinearGradient gradient(shape.rect.topLeft(), shape.rect.topRight());
            gradient.setColorAt(0, QColor(0x56, 0x97, 0xF8));
            gradient.setColorAt(1, QColor(0x18, 0x76, 0x6F));
            const struct {
                const char* name;
                QBrush brush;
            } brushes[] = {{"solid", QBrush(solid)},
                           {"translucent", QBrush(QColor(200, 30, 90, 120))},
                           {"gradient", QBrush(gradient)}};
            for (const auto& brush : brushes) {
                SCOPED_TRACE(std::string(painter.painter) + ", " + shape.shape + ", " + brush.name);
                const QImage once = filled(
                    painter.transform, painter.brushOrigin, brush.brush, [&](QPainter& onto) {
                        onto.drawPath(DesignSystem::roundedPath(shape.rect, shape.radius));
                    });
                const QImage banded = filled(
                    painter.transform, painter.brushOrigin, brush.brush, [&](QPainter& onto) {
                        DesignSystem::fillRoundedInBands(onto, shape.rect, shape.radius);
                    });
                EXPECT_EQ(once, banded);
                const QImage rounded =
                    filled(painter.transform, painter.brushOrigin, QBrush(), [&](QPainter& onto) {
                        DesignSystem::fillRounded(onto, shape.rect, shape.radius, brush.brush);
                    });
                if (brush.brush.style() == Qt::LinearGradientPattern)
                    EXPECT_LE(largestChannelDifference(once, rounded), 2) << "fillRounded";
                else
                    EXPECT_EQ(once, rounded) << "fillRounded";
            }
        }
    }
}
