#include "DesignSystem/Icons/SymbolPainter.h"

#include "DesignSystem/Icons/SymbolCatalog.h"
#include "DesignSystem/Icons/SymbolCoverage.h"
#include "DesignSystem/Resources.h"

#include <QCache>
#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <memory>

namespace DesignSystem {

namespace {

struct KeptSymbols {
    std::unique_ptr<SymbolCoverage> coverage = std::make_unique<SymbolCoverage>();
    int quietMs = 0;
};

KeptSymbols& processSymbols()
{
    static KeptSymbols kept;
    return kept;
}

// Once no new symbol has been rendered for a while, so that a start's or a screen's first
// symbols are written together, on the interface thread they were drawn on.
void saveCoverageWhenQuiet()
{
    static QPointer<QTimer> quiet;
    if (!quiet) {
        QCoreApplication* application = QCoreApplication::instance();
        if (!application)
            return;
        quiet = new QTimer(application);
        quiet->setSingleShot(true);
        QObject::connect(quiet, &QTimer::timeout, [] {
            if (const QString error = processSymbols().coverage->save(); !error.isEmpty())
                qWarning("The rendered symbols were not kept: %s", qPrintable(error));
        });
    }
    quiet->start(processSymbols().quietMs);
}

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

void keepSymbolsBetweenRuns(const QString& filePath, int quietMs)
{
    processSymbols() = {std::make_unique<SymbolCoverage>(filePath), quietMs};
}

// A symbol is tinted once per name, pixel size and tint: rows and buttons draw the same few
// again on every repaint. The images are kept up to a few megabytes.
static QImage renderedSymbol(const QString& symbolName, const QSize& size, const QColor& color)
{
    static QCache<RenderedSymbolKey, QImage> rendered(8 * 1024 * 1024);
    const RenderedSymbolKey key{symbolName, size, color.rgba64()};
    if (const QImage* image = rendered.object(key))
        return *image;
    ensureResources();
    SymbolCoverage& coverage = *processSymbols().coverage;
    const QImage covered = coverage.of(
        SymbolCatalog::iconFile(symbolName).value_or(SymbolCatalog::fallbackIconFile()), size);
    if (coverage.hasUnsaved())
        saveCoverageWhenQuiet();
    // The icons draw in one colour: the tint, kept where they cover.
    auto image = std::make_unique<QImage>(size, QImage::Format_ARGB32_Premultiplied);
    image->fill(color);
    {
        QPainter layer(image.get());
        layer.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        layer.drawImage(0, 0, covered);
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

QIcon symbolIcon(const QString& symbolName, const QColor& color, qreal inset)
{
    constexpr int side = 32;
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paintSymbol(painter, QRectF(inset, inset, side - 2 * inset, side - 2 * inset), symbolName,
                color);
    painter.end();
    return QIcon(pixmap);
}

} // namespace DesignSystem
