// The hatch laid from a tile looks like its stripes stroked one by one: the same phase from the
// band's corner, no seam where tiles meet, the width and colour asked for at each pixel ratio,
// and nothing outside the band.
#include "ActivityScreens/Widgets/Dashboard/DashboardPainting.h"
#include "ActivityScreens/Dashboard/DashboardAxisLayout.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

constexpr QSize canvas(120, 200);

QImage blank(qreal ratio)
{
    QImage image((QSizeF(canvas) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

QImage tiled(const QRectF& band, const QColor& color, qreal width, qreal ratio)
{
    QImage image = blank(ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DashboardPainting::paintHatch(painter, band, color, width);
    return image;
}

// Each stripe stroked antialiased, moved to the band's corner and clipped to the band.
QImage stroked(const QRectF& band, const QColor& color, qreal width, qreal ratio)
{
    QImage image = blank(ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(band);
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.translate(band.topLeft());
    painter.drawLines(DashboardHatch::lines(QRectF(QPointF(0, 0), band.size())));
    return image;
}

int channelDifference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

struct HatchCase {
    const char* name;
    QRectF band;
    QColor color;
    qreal width;
    qreal ratio;
};

} // namespace

TEST(DashboardHatchPainting, MatchesTheStripesStrokedOneByOne)
{
    const QColor boundary(40, 60, 90);
    const QColor halfLabel(20, 20, 20, 128);
    const HatchCase cases[] = {
        {"a tall bar", QRectF(10, 20, 40, 150), boundary, 1.25, 1},
        {"a tall bar at twice the pixels", QRectF(10, 20, 40, 150), boundary, 1.25, 2},
        {"a legend chip", QRectF(3, 5, 14, 8), boundary, 1.25, 1},
        {"a wide band off the tile's grid", QRectF(7, 13, 101, 33), boundary, 1.25, 1},
        {"a series band at half opacity", QRectF(4, 9, 90, 12), halfLabel, 1, 1},
        {"a series band at one and a half", QRectF(4, 8, 90, 12), halfLabel, 1, 1.5},
    };
    for (const HatchCase& test : cases) {
        SCOPED_TRACE(test.name);
        const QImage tile = tiled(test.band, test.color, test.width, test.ratio);
        const QImage strokes = stroked(test.band, test.color, test.width, test.ratio);
        // The stroked stripes' flat ends leave notches at the band's edges; the tile does not.
        const QRect inside = QRectF(test.band.topLeft() * test.ratio, test.band.size() * test.ratio)
                                 .toAlignedRect()
                                 .adjusted(2, 2, -2, -2);
        int worst = 0;
        int inked = 0;
        for (int y = 0; y < tile.height(); ++y) {
            for (int x = 0; x < tile.width(); ++x) {
                const QRgb pixel = tile.pixel(x, y);
                if (!inside.adjusted(-3, -3, 3, 3).contains(x, y)) {
                    ASSERT_EQ(qAlpha(pixel), 0) << "painted outside the band at " << x << "," << y;
                    continue;
                }
                if (!inside.contains(x, y))
                    continue;
                worst = std::max(worst, channelDifference(pixel, strokes.pixel(x, y)));
                inked += qAlpha(pixel) > 0;
            }
        }
        EXPECT_LE(worst, 8) << "largest difference of a channel inside the band";
        EXPECT_GT(inked, inside.width() * inside.height() / 5) << "the stripes are there";
    }
}
