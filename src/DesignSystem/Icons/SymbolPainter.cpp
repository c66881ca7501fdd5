#include "DesignSystem/Icons/SymbolPainter.h"

#include "DesignSystem/Icons/SymbolCatalog.h"
#include "DesignSystem/Resources.h"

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
    QImage image((rect.size() * ratio).toSize().expandedTo(QSize(1, 1)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter layer(&image);
        layer.setRenderHint(QPainter::Antialiasing);
        rendererFor(symbolName).render(&layer, QRectF(QPointF(), image.size()));
        // The icons draw in one colour; replace it with the tint, keeping the coverage.
        layer.setCompositionMode(QPainter::CompositionMode_SourceIn);
        layer.fillRect(image.rect(), color);
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect, image);
    painter.restore();
}

} // namespace DesignSystem
