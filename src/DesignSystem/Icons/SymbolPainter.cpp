#include "DesignSystem/Icons/SymbolPainter.h"

#include "DesignSystem/Icons/SymbolCatalog.h"
#include "DesignSystem/Resources.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <memory>

namespace DesignSystem {

// Parsed icons are kept for the process: the same few dozen are drawn over and over.
static QSvgRenderer& rendererFor(const QString& symbolName)
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
    auto found = cache.find(symbolName);
    if (found == cache.end()) {
        ensureResources();
        const QString file =
            SymbolCatalog::iconFile(symbolName).value_or(SymbolCatalog::fallbackIconFile());
        found = cache.insert(symbolName, std::make_shared<QSvgRenderer>(file));
    }
    return **found;
}

namespace {

struct RenderedSymbolKey {
    QString name;
    QSize size;
    quint64 tint;
    bool operator==(const RenderedSymbolKey&) const = default;
};

size_t qHash(const RenderedSymbolKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.name, key.size.width(), key.size.height(), key.tint);
}

} // namespace

// A symbol is rendered once per name, pixel size and tint: rows and buttons draw the same few
// again on every repaint. The images are kept up to a few megabytes.
static QImage renderedSymbol(const QString& symbolName, const QSize& size, const QColor& color)
{
    static QCache<RenderedSymbolKey, QImage> rendered(8 * 1024 * 1024);
    const RenderedSymbolKey key{symbolName, size, color.rgba64()};
    if (const QImage* image = rendered.object(key))
        return *image;
    auto image = std::make_unique<QImage>(size, QImage::Format_ARGB32_Premultiplied);
    image->fill(Qt::transparent);
    {
        QPainter layer(image.get());
        layer.setRenderHint(QPainter::Antialiasing);
        rendererFor(symbolName).render(&layer, QRectF(QPointF(), size));
        // The icons draw in one colour; replace it with the tint, keeping the coverage.
        layer.setCompositionMode(QPainter::CompositionMode_SourceIn);
        layer.fillRect(image->rect(), color);
    }
    // Shared with the cache, and still drawn if the cache refuses one too large to keep.
    QImage drawn = *image;
    rendered.insert(key, image.release(), std::max<qsizetype>(drawn.sizeInBytes(), 1));
    return drawn;
}

void paintSymbol(QPainter& painter, const QRectF& rect, const QString& symbolName,
                 const QColor& color)
{
    if (rect.isEmpty())
        return;
    // Rendered at the size it lands on screen, so a scaled button keeps crisp strokes.
    const qreal deviceRatio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // The transform's scale is the length of its x axis, so a rotated symbol keeps its size.
    const QTransform& transform = painter.worldTransform();
    const qreal ratio =
        deviceRatio * std::max(std::hypot(transform.m11(), transform.m12()), qreal(0.01));
    const QImage image =
        renderedSymbol(symbolName, (rect.size() * ratio).toSize().expandedTo(QSize(1, 1)), color);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect, image);
    painter.restore();
}

} // namespace DesignSystem
