#include "DesignSystem/Icons/SymbolPainter.h"

#include "DesignSystem/Icons/SymbolCatalog.h"
#include "DesignSystem/Icons/SymbolCoverage.h"
#include "DesignSystem/Resources.h"
#include "Platform/Async/Timers.h"

#include <QCache>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <memory>

namespace DesignSystem {

namespace {

constexpr std::chrono::milliseconds quietBeforeSaving{3000};

struct KeptSymbols {
    std::unique_ptr<SymbolCoverage> coverage = std::make_unique<SymbolCoverage>();
    Platform::Timers* timers = nullptr;
    std::unique_ptr<Platform::Timers::Wait> quiet; // made on the first new render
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
    KeptSymbols& kept = processSymbols();
    if (!kept.quiet) {
        QCoreApplication* application = QCoreApplication::instance();
        if (!application || !kept.timers)
            return;
        kept.quiet = kept.timers->wait(application, [] {
            if (const QString error = processSymbols().coverage->save(); !error.isEmpty())
                qWarning("The rendered symbols were not kept: %s", qPrintable(error));
        });
    }
    kept.quiet->start(quietBeforeSaving);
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

void keepSymbolsBetweenRuns(const QString& filePath, Platform::Timers& timers)
{
    processSymbols() = {std::make_unique<SymbolCoverage>(filePath), &timers, nullptr};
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

namespace {

// `rect` less `inset` pixels of a 32-pixel icon on each side, scaled to its width.
QRectF insetRect(const QRect& rect, qreal inset)
{
    const qreal scaled = inset * rect.width() / 32.0;
    return QRectF(rect).adjusted(scaled, scaled, -scaled, -scaled);
}

QPixmap symbolPixmap(const QSize& size, const QString& symbolName, const QColor& color, qreal inset)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paintSymbol(painter, insetRect(QRect(QPoint(), size), inset), symbolName, color);
    return pixmap;
}

// Drawn whenever asked, in the colour the application's palette gives a button's text then.
class PaletteSymbolEngine final : public QIconEngine {
public:
    PaletteSymbolEngine(QString symbolName, qreal inset)
        : m_symbolName(std::move(symbolName)), m_inset(inset)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        paintSymbol(*painter, insetRect(rect, m_inset), m_symbolName, colorFor(mode));
    }
    // Qt's own leaves the pixmap unfilled under the symbol.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        return symbolPixmap(size, m_symbolName, colorFor(mode), m_inset);
    }
    QIconEngine* clone() const override { return new PaletteSymbolEngine(*this); }

private:
    static QColor colorFor(QIcon::Mode mode)
    {
        return QGuiApplication::palette().color(
            mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active, QPalette::ButtonText);
    }

    QString m_symbolName;
    qreal m_inset;
};

} // namespace

QIcon paletteSymbolIcon(const QString& symbolName, qreal inset)
{
    return QIcon(new PaletteSymbolEngine(symbolName, inset));
}

QIcon symbolIcon(const QString& symbolName, const QColor& color, qreal inset)
{
    return QIcon(symbolPixmap(QSize(32, 32), symbolName, color, inset));
}

} // namespace DesignSystem
