#include "ActivityScreens/Widgets/Dashboard/DashboardPainting.h"

#include "ActivityScreens/Dashboard/DashboardAxisLayout.h"
#include "DesignSystem/Controls/Painting.h"

#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QWidget>
#include <cmath>

namespace DashboardPainting {

namespace {

// Four periods of the stripes a side, so that the tile covers whole device pixels at the usual
// pixel ratios (1, 1.25, 1.5, 2) and repeats without a seam.
constexpr qreal tileSide = 4 * DashboardHatch::spacing;

struct TileKey {
    QRgb color;
    qreal lineWidth;
    qreal ratio;
    bool operator==(const TileKey&) const = default;
};

size_t qHash(const TileKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.color, key.lineWidth, key.ratio);
}

// One tile of the stripes, x + y a multiple of the spacing as in the band's own coordinates:
// the band's stripes over the tile and one spacing around it, so that the antialiased edges of
// its neighbours meet.
QImage stripeTile(const QColor& color, qreal lineWidth, qreal ratio)
{
    const int pixels = std::max(1, int(std::lround(tileSide * ratio)));
    QImage tile(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    painter.scale(pixels / tileSide, pixels / tileSide);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    const qreal spacing = DashboardHatch::spacing;
    painter.translate(-spacing, -spacing);
    const qreal side = tileSide + 2 * spacing;
    painter.drawLines(DashboardHatch::lines(QRectF(0, 0, side, side)));
    return tile;
}

// The tiles painted so far: a few colours and widths in each appearance.
const QImage& cachedTile(const QColor& color, qreal lineWidth, qreal ratio)
{
    static QHash<TileKey, QImage> tiles;
    const TileKey key{color.rgba(), lineWidth, ratio};
    auto found = tiles.find(key);
    if (found == tiles.end())
        found = tiles.insert(key, stripeTile(color, lineWidth, ratio));
    return *found;
}

} // namespace

QColor tone(DesignSystem::AnalyticsColor::Tone tone, const QWidget* widget)
{
    return DesignSystem::AnalyticsColor::resolve(tone, DesignSystem::colorSchemeOf(widget));
}

// A band filled with a tile of the stripes, anchored at its corner, costs one fill however
// many stripes it holds; stroking each stripe antialiased cost most of the chart's paint.
void paintHatch(QPainter& painter, const QRectF& band, const QColor& color, qreal lineWidth)
{
    if (band.isEmpty())
        return;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1;
    // The tile's pixels are the device's: scaled to points, then moved to the band's corner.
    QBrush stripes(cachedTile(color, lineWidth, ratio));
    const QImage& tile = stripes.textureImage();
    QTransform placed = QTransform::fromTranslate(band.left(), band.top());
    placed.scale(tileSide / tile.width(), tileSide / tile.height());
    stripes.setTransform(placed);
    painter.fillRect(band, stripes);
}

void paintChip(QPainter& painter, const QRectF& rect, const QColor& fill, bool hatched,
               const QColor& hatch, qreal hatchWidth)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = DesignSystem::roundedPath(rect, 2);
    painter.setClipPath(shape);
    painter.fillPath(shape, fill);
    if (hatched)
        paintHatch(painter, rect, hatch, hatchWidth);
    painter.restore();
}

} // namespace DashboardPainting
