/*
 * Paints a square logo tile from one of four sources. The constructor looks up an application's
 * icon once and keeps it; paintEvent then uses a found icon by itself, or lays down a white base
 * and draws an image, a symbol or the monogram on it. The monogram is the last step rather than a
 * branch, so an application without an icon falls through to it. drawsMonogram states the same
 * choice for callers and must stay in step with the order in paintEvent.
 */
#include "DesignSystem/Controls/AppLogoView.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "Platform/Desktop/DesktopEntryIndex.h"

#include <QApplication>
#include <QFile>
#include <QPainter>

namespace DesignSystem {

AppLogoView::AppLogoView(AppLogoSource source, QString fallbackText, AdaptiveColor tint, qreal size,
                         QPointF opticalOffset, QWidget* parent)
    : QWidget(parent), m_source(std::move(source)), m_fallbackText(std::move(fallbackText)),
      m_tint(tint), m_size(size), m_opticalOffset(opticalOffset)
{
    // For the other sources m_appIcon stays empty, which paintEvent relies on because it tests the
    // icon before the source. An application installed later does not change a tile that already
    // exists.
    if (const auto* app = std::get_if<AppLogoSource::AppBundle>(&m_source.value))
        m_appIcon = appIcon(app->id);
    // Rounded up so a fractional tile is not cut: a size of 22.5 gives a 23 pixel widget, and
    // paintEvent centres the tile with 0.25 on each side.
    setFixedSize(qCeil(size), qCeil(size));
}

QString AppLogoView::monogramText(const QString& fallbackText)
{
    if (fallbackText.isEmpty())
        return QStringLiteral("?");
    return fallbackText.left(2).toUpper();
}

std::optional<QIcon> AppLogoView::appIcon(const QString& desktopEntryID)
{
    // Logos are drawn on the GUI thread only, so the one index needs no lock.
    static Platform::DesktopEntryIndex entries;
    return appIcon(desktopEntryID, entries);
}

std::optional<QIcon> AppLogoView::appIcon(const QString& desktopEntryID,
                                          Platform::DesktopEntryIndex& entries)
{
    if (desktopEntryID.isEmpty())
        return std::nullopt;
    const std::optional<QString> iconName = entries.iconName(desktopEntryID);
    if (!iconName)
        return std::nullopt;
    // The entry's icon may be a file path or a theme name; an existing file wins, and anything
    // else is looked up in the icon theme.
    const QIcon icon = QFile::exists(*iconName) ? QIcon(*iconName) : QIcon::fromTheme(*iconName);
    // A name the theme does not know gives a null icon, reported as none so that the tile falls
    // back to the monogram.
    if (icon.isNull())
        return std::nullopt;
    return icon;
}

bool AppLogoView::drawsMonogram() const
{
    if (std::holds_alternative<AppLogoSource::Monogram>(m_source.value))
        return true;
    return std::holds_alternative<AppLogoSource::AppBundle>(m_source.value) && !m_appIcon;
}

QSize AppLogoView::sizeHint() const
{
    return {qCeil(m_size), qCeil(m_size)};
}

void AppLogoView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF tile((width() - m_size) / 2, (height() - m_size) / 2, m_size, m_size);
    const AppLogoGeometry geometry = AppLogoGeometry::forSize(m_size);
    if (m_appIcon) {
        painter.setClipPath(roundedPath(tile, geometry.cornerRadius));
        // The pixmap is requested in device pixels to stay sharp: a 28 tile at ratio 2 asks for 56
        // by 56 and draws it into 28 by 28.
        const qreal ratio = devicePixelRatioF();
        painter.drawPixmap(tile.toRect(), m_appIcon->pixmap((tile.size() * ratio).toSize()));
        return;
    }
    // The base is white in both appearances.
    fillRounded(painter, tile, geometry.cornerRadius, QColor(Qt::white));
    const QColor tint = m_tint.resolve(this);
    if (const auto* asset = std::get_if<AppLogoSource::Asset>(&m_source.value)) {
        const QImage image(asset->name);
        if (image.isNull())
            return; // a missing image draws the base alone
        // With a size of 50 the inset is 6 and the room 38 square, so a 200 by 100 image becomes
        // 38 by 19, centred before the optical offset moves it.
        const QRectF room = tile.adjusted(geometry.assetInset, geometry.assetInset,
                                          -geometry.assetInset, -geometry.assetInset);
        QSizeF fitted = QSizeF(image.size()).scaled(room.size(), Qt::KeepAspectRatio);
        const QRectF target(room.center() - QPointF(fitted.width(), fitted.height()) / 2, fitted);
        painter.drawImage(target.translated(m_opticalOffset), image);
        return;
    }
    if (const auto* symbol = std::get_if<AppLogoSource::Symbol>(&m_source.value)) {
        const qreal side = geometry.symbolSize;
        paintSymbol(painter,
                    QRectF(tile.center() - QPointF(side, side) / 2, QSizeF(side, side))
                        .translated(m_opticalOffset),
                    symbol->name, tint);
        return;
    }
    QFont font = QApplication::font();
    // A font's pixel size must be above zero, hence the minimum of 1 for tiny tiles; a size of 28
    // gives 10.08, rounded to 10.
    font.setPixelSize(qMax(1, qRound(geometry.monogramSize)));
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    painter.setPen(tint);
    painter.drawText(tile, Qt::AlignCenter, monogramText(m_fallbackText));
}

} // namespace DesignSystem

#include "moc_AppLogoView.cpp"
