#include "Timeline/Widgets/TimelineCardPainter.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Controls/StripFill.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/DomainColors.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Platform/Core/BoundedCache.h"
#include "Timeline/TimelineCardContent.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStaticText>
#include <cmath>

using namespace DesignSystem;

namespace {

QBrush cardFill(const TimelineMarker& marker, const QRectF& surface, bool isSelected,
                ColorScheme scheme)
{
    switch (marker.tone) {
    case TimelineMarkerTone::task: {
        QLinearGradient gradient(surface.topLeft(), surface.topRight());
        gradient.setColorAt(
            0, TaskCardSurfaceColor::wash(0x5697F8, 0x3478F6, isSelected).resolve(scheme));
        gradient.setColorAt(
            1, TaskCardSurfaceColor::wash(0x3478F6, 0x5697F8, isSelected).resolve(scheme));
        return gradient;
    }
    case TimelineMarkerTone::meeting:
        return TaskCardSurfaceColor::wash(0x18766F, 0x62D7CC, isSelected).resolve(scheme);
    case TimelineMarkerTone::routine:
    case TimelineMarkerTone::spiritualRoutine:
        return RoutineCardSurfaceColor::fill(marker.routineID, isSelected, scheme);
    }
    return {};
}

// The card's faces and their line heights, made once: looking a face up costs more than
// drawing the text. Caches below name a face by its place here.
enum class CardFace { title, struckTitle, compactTime, tallTime };

struct CardFonts {
    QFont faces[4];
    double heights[4];

    const QFont& font(CardFace face) const { return faces[int(face)]; }
    double height(CardFace face) const { return heights[int(face)]; }
};

const CardFonts& cardFonts()
{
    static const CardFonts fonts = [] {
        QFont title = textFont(TextStyle::body, QFont::DemiBold);
        title.setPointSizeF(11);
        QFont struck = title;
        struck.setStrikeOut(true);
        CardFonts made{{title, struck, monospacedFont(10 * 96.0 / 72.0, QFont::Medium),
                        monospacedFont(8.5 * 96.0 / 72.0, QFont::Medium)},
                       {}};
        for (int face = 0; face < 4; ++face)
            made.heights[face] = QFontMetricsF(made.faces[face]).height();
        return made;
    }();
    return fonts;
}

// Kept texts and layouts are looked up by plain values, not by texts made for the purpose:
// making a key cost as much as what it saved. Each kind keeps this many at most.
constexpr qsizetype keptLimit = 4096;

// A card's time range by its times and zone, with its compact form ("9:00 – 9:30 ·") and that
// form's width: reading a zone's clock costs more than drawing the card's text, and a change of the
// day redraws cards whose times stay the same.
struct CardTime {
    QString range;
    QString compact;
    double compactWidth = 0;
};

struct CardTimeKey {
    qint64 start;
    qint64 end;
    QString routineID;
    QByteArray zone;
    bool operator==(const CardTimeKey&) const = default;
};

size_t qHash(const CardTimeKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.start, key.end, key.routineID, key.zone);
}

const CardTime& cardTime(const TimelineMarker& marker, const QTimeZone& zone)
{
    static QHash<CardTimeKey, CardTime> times;
    const CardTimeKey key{marker.date.toMSecsSinceEpoch(), marker.endDate.toMSecsSinceEpoch(),
                          marker.routineID.value_or(QString()), zone.id()};
    return Platform::keptOrMade(times, key, keptLimit, [&] {
        const QString range = TimelineCardContent::timeRange(marker, zone);
        const QString compact = range + QStringLiteral(" ·");
        return CardTime{
            range, compact,
            QFontMetricsF(cardFonts().font(CardFace::compactTime)).horizontalAdvance(compact)};
    });
}

struct CardTextKey {
    CardFace face;
    double width; // of the room an elided text was cut to; 0 for a laid out line
    QString text;
    bool operator==(const CardTextKey&) const = default;
};

size_t qHash(const CardTextKey& key, size_t seed = 0)
{
    return qHashMulti(seed, int(key.face), key.width, key.text);
}

// One line of a card's text, laid out once per text and face, left-aligned and centred in
// `box` as a single-line drawText would place it.
void drawCardLine(QPainter& painter, const QRectF& box, const QString& text, CardFace face)
{
    static QHash<CardTextKey, QStaticText> layouts;
    const QFont& font = cardFonts().font(face);
    const CardTextKey key{face, 0, text};
    const QStaticText& line = Platform::keptOrMade(layouts, key, keptLimit, [&] {
        QStaticText laidOut(text);
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.prepare(QTransform(), font);
        return laidOut;
    });
    painter.setFont(font);
    const double height = cardFonts().height(face);
    painter.drawStaticText(QPointF(box.left(), box.top() + (box.height() - height) / 2), line);
}

// A title cut to `width` with an ellipsis, once per text, face and width.
const QString& elidedCardText(CardFace face, const QString& text, double width)
{
    static QHash<CardTextKey, QString> cuts;
    return Platform::keptOrMade(cuts, CardTextKey{face, width, text}, keptLimit, [&] {
        return QFontMetricsF(cardFonts().font(face)).elidedText(text, Qt::ElideRight, width);
    });
}

void drawCheck(QPainter& painter, const QPointF& topLeft, ColorScheme scheme)
{
    const QRectF box(topLeft, QSizeF(12, 12));
    painter.setPen(Qt::NoPen);
    painter.setBrush(SemanticColor::success().resolve(scheme));
    painter.drawEllipse(box);
    paintSymbol(painter, box.adjusted(2.5, 2.5, -2.5, -2.5), QStringLiteral("checkmark"),
                Qt::white);
}

// Where the soft edge around `target` (margins included) comes from in a `tile` of `side`
// pixels, piece by piece: four corners and four edges, each edge stretched from the tile's one
// middle row or column. A card shorter or narrower than two corners takes smaller ones. The
// middle lies under the card's own opaque surface and is not drawn.
struct ShadowPiece {
    QRect to;
    QRect from;
};

QList<ShadowPiece> shadowPieces(const QRect& target, int margin, int side)
{
    const int edge = 2 * margin;
    const int across = std::min(edge, target.width() / 2);
    const int down = std::min(edge, target.height() / 2);
    const int columns[] = {target.left(), target.left() + across, target.right() + 1 - across,
                           target.right() + 1};
    const int rows[] = {target.top(), target.top() + down, target.bottom() + 1 - down,
                        target.bottom() + 1};
    const int sourceCuts[] = {0, edge, side - edge, side};
    QList<ShadowPiece> pieces;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRect to(QPoint(columns[column], rows[row]),
                           QPoint(columns[column + 1] - 1, rows[row + 1] - 1));
            if ((row == 1 && column == 1) || to.isEmpty())
                continue;
            pieces.append({to, QRect(QPoint(sourceCuts[column], sourceCuts[row]),
                                     QPoint(sourceCuts[column + 1] - 1, sourceCuts[row + 1] - 1))});
        }
    }
    return pieces;
}

// The soft edge around a card of `size` (margins included) as one picture.
QPixmap shadowRing(const QPixmap& tile, const QSize& size, int margin)
{
    QPixmap ring(size);
    ring.fill(Qt::transparent);
    QPainter painter(&ring);
    for (const ShadowPiece& piece : shadowPieces(QRect(QPoint(0, 0), size), margin, tile.width()))
        painter.drawPixmap(piece.to, tile, piece.from);
    return ring;
}

// A piece of the soft edge stretched from the tile, as drawn into a ring, to `size`; a long
// edge is stretched once to the longest length asked for and drawn in part.
struct StretchKey {
    qint64 tile;
    QRect from;
    QSize size; // of a corner; for an edge, its thickness and 0 along it
    bool operator==(const StretchKey&) const = default;
};

size_t qHash(const StretchKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.tile, key.from.x(), key.from.y(), key.from.width(),
                      key.from.height(), key.size.width(), key.size.height());
}

// The part `shown` of `piece`, copied unscaled.
void drawStretchedPiece(QPainter& painter, const QPixmap& tile, const ShadowPiece& piece,
                        const QRect& shown)
{
    const QRect part(shown.topLeft() - piece.to.topLeft(), shown.size());
    if (piece.to.size() == piece.from.size())
        return painter.drawPixmap(shown.topLeft(), tile, part.translated(piece.from.topLeft()));
    static QHash<StretchKey, QPixmap> stretched;
    const bool alongX = piece.from.width() == 1 && piece.to.width() > 1;
    const bool alongY = piece.from.height() == 1 && piece.to.height() > 1;
    const StretchKey key{tile.cacheKey(), piece.from,
                         QSize(alongX ? 0 : piece.to.width(), alongY ? 0 : piece.to.height())};
    QPixmap made = stretched.value(key);
    if (made.width() < piece.to.width() || made.height() < piece.to.height()) {
        // Edges grow in steps, so that a lane widened point by point makes few of them.
        const auto length = [](int needed) { return (needed + 511) / 512 * 512; };
        made = QPixmap(alongX ? length(piece.to.width()) : piece.to.width(),
                       alongY ? length(piece.to.height()) : piece.to.height());
        made.fill(Qt::transparent);
        QPainter piecePainter(&made);
        piecePainter.drawPixmap(made.rect(), tile, piece.from);
        piecePainter.end();
        if (stretched.size() >= keptLimit)
            stretched.clear();
        stretched.insert(key, made);
    }
    painter.drawPixmap(shown.topLeft(), made, part);
}

// A look's soft edge and how many pixels of it, from each side in, are fully clear.
struct ShadowTile {
    QPixmap picture;
    int clearBorder = 0;
};

struct ShadowKey {
    double radius;
    double blur;
    QRgb color;
    QSize size; // of the ring; empty for the tile
    bool operator==(const ShadowKey&) const = default;
};

size_t qHash(const ShadowKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.radius, key.blur, key.color, key.size.width(), key.size.height());
}

// Whole pixels the opaque fill of `card`, rounded by `radius`, covers entirely: its middle
// rows and its middle columns, a little within its edges so that rounding never counts a pixel
// it only partly covers.
QList<QRect> hiddenByCard(const QRectF& card, double radius)
{
    const double within = 1.0 / 32;
    const auto pixels = [](double left, double top, double right, double bottom) {
        return QRect(QPoint(int(std::ceil(left)), int(std::ceil(top))),
                     QPoint(int(std::floor(right)) - 1, int(std::floor(bottom)) - 1));
    };
    const QRectF inner = card.adjusted(within, within, -within, -within);
    return {pixels(inner.left(), inner.top() + radius, inner.right(), inner.bottom() - radius),
            pixels(inner.left() + radius, inner.top(), inner.right() - radius, inner.bottom())};
}

// What of `piece` lies outside `hidden` when that is one rectangle: `hidden` spans the piece
// one way and reaches past one of its sides the other.
QRect outside(const QRect& piece, const QRect& hidden)
{
    if (hidden.isEmpty() || !hidden.intersects(piece))
        return piece;
    QRect shown = piece;
    if (hidden.left() <= piece.left() && hidden.right() >= piece.right()) {
        if (hidden.top() <= piece.top())
            shown.setTop(std::max(piece.top(), hidden.bottom() + 1));
        else if (hidden.bottom() >= piece.bottom())
            shown.setBottom(hidden.top() - 1);
    } else if (hidden.top() <= piece.top() && hidden.bottom() >= piece.bottom()) {
        if (hidden.left() <= piece.left())
            shown.setLeft(std::max(piece.left(), hidden.right() + 1));
        else if (hidden.right() >= piece.right())
            shown.setRight(hidden.left() - 1);
    }
    return shown;
}

// The shadow under `surface`, less what an opaque fill of the surface drawn next covers when
// `surfaceCovers`.
void paintShadowAround(QPainter& painter, const QRectF& surface, double radius, double blur,
                       const QColor& color, bool surfaceCovers)
{
    // The soft edge is drawn once per look into a small tile and stretched around the card
    // from it: its middle is one flat colour, so a card of any size takes four corners and four
    // edges.
    const int margin = int(std::ceil(blur / 2 + radius + 1));
    const int side = 2 * margin + 1;
    static QHash<ShadowKey, ShadowTile> tiles;
    const ShadowKey tileKey{radius, blur, color.rgba(), {}};
    const ShadowTile& made = Platform::keptOrMade(tiles, tileKey, keptLimit, [&] {
        QImage image(side + 2 * margin, side + 2 * margin, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter tilePainter(&image);
        tilePainter.setRenderHint(QPainter::Antialiasing);
        tilePainter.setPen(Qt::NoPen);
        const QRectF core(margin, margin, side, side);
        const int layers = 4;
        for (int layer = layers; layer >= 1; --layer) {
            const double spread = blur * layer / layers;
            QColor shade = color;
            shade.setAlphaF(color.alphaF() / (layers + 1));
            tilePainter.setBrush(shade);
            tilePainter.drawPath(
                roundedPath(core.adjusted(-spread / 2, -spread / 2, spread / 2, spread / 2),
                            radius + spread / 2));
        }
        tilePainter.end();
        // How far in from its nearest side the shadow begins.
        int clear = margin;
        for (int y = 0; y < image.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(line[x]) != 0)
                    clear = std::min({clear, x, y, image.width() - 1 - x, image.height() - 1 - y});
            }
        }
        return ShadowTile{QPixmap::fromImage(image), clear};
    });
    const QPixmap& tile = made.picture;
    const QRect target =
        surface.translated(0, 2).adjusted(-margin, -margin, margin, margin).toAlignedRect();
    const QTransform device = painter.deviceTransform();
    if (device.type() <= QTransform::TxTranslate) {
        // The pieces, stretched once per look and size as they would be into a picture of the
        // card's size, are copied straight onto the painter where that picture would land, at
        // the nearest whole device pixel: the same pixels without a picture to make and blend
        // whole, empty middle included.
        const QPointF mapped = device.map(QPointF(target.topLeft()));
        const QPointF shift(qRound(mapped.x()) - mapped.x(), qRound(mapped.y()) - mapped.y());
        painter.save();
        painter.translate(shift);
        painter.setRenderHints(painter.renderHints(), false);
        const QList<QRect> hidden =
            surfaceCovers ? hiddenByCard(surface.translated(-shift), radius) : QList<QRect>();
        // The tile's clear border is copied one to one, and so left out, unless a small card
        // shrinks the corners it lies in.
        const int edge = 2 * margin;
        const int clearAcross = target.width() / 2 >= edge ? made.clearBorder : 0;
        const int clearDown = target.height() / 2 >= edge ? made.clearBorder : 0;
        const QRect reach = target.adjusted(clearAcross, clearDown, -clearAcross, -clearDown);
        for (const ShadowPiece& piece : shadowPieces(target, margin, tile.width())) {
            QRect shown = piece.to & reach;
            for (const QRect& under : hidden)
                shown = outside(shown, under);
            if (!shown.isEmpty())
                drawStretchedPiece(painter, tile, piece, shown);
        }
        painter.restore();
        return;
    }
    // A scaled painter samples the picture as a whole; its pieces are put together once per
    // size, since a card size recurs across a day. The pictures live in Qt's pixmap cache,
    // within its memory limit.
    static QHash<ShadowKey, QPixmapCache::Key> rings;
    const ShadowKey ringKey{radius, blur, color.rgba(), target.size()};
    QPixmap ring;
    if (const auto found = rings.constFind(ringKey);
        found == rings.cend() || !QPixmapCache::find(*found, &ring)) {
        ring = shadowRing(tile, target.size(), margin);
        if (rings.size() >= keptLimit)
            rings.clear();
        rings.insert(ringKey, QPixmapCache::insert(ring));
    }
    painter.drawPixmap(target.topLeft(), ring);
}

} // namespace

namespace TimelineCardPainter {

QColor textColor(const TimelineMarker& marker, bool isSelected, ColorScheme scheme)
{
    switch (marker.tone) {
    case TimelineMarkerTone::task:
        return isSelected ? TaskCardSurfaceColor::selectedForeground().resolve(scheme)
                          : SystemColor::primaryLabel().resolve(scheme);
    case TimelineMarkerTone::meeting:
        return isSelected ? SemanticColor::onFill().resolve(scheme)
                          : timelineMarkerForeground(TimelineMarkerTone::meeting, scheme);
    case TimelineMarkerTone::routine:
    case TimelineMarkerTone::spiritualRoutine:
        return RoutineCardSurfaceColor::foreground(isSelected, scheme);
    }
    return {};
}

void paintShadow(QPainter& painter, const QRectF& surface, double radius, double blur,
                 const QColor& color)
{
    paintShadowAround(painter, surface, radius, blur, color, false);
}

void paintSurface(QPainter& painter, const QRectF& surface, double radius, const QBrush& fill,
                  int overlapRank, bool isSelected, ColorScheme scheme)
{
    // An opaque fill hides the shadows under its inner part, which are then not drawn.
    const bool covers = fill.isOpaque() && painter.opacity() >= 1;
    if (overlapRank >= 1)
        paintShadowAround(painter, surface, radius, 5,
                          TaskCardSurfaceColor::overlapShadow().resolve(scheme), covers);
    if (isSelected)
        paintShadowAround(painter, surface, radius, 12,
                          TaskCardSurfaceColor::selectionShadow().resolve(scheme), covers);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    fillRoundedInBands(painter, surface, radius);
}

void paint(QPainter& painter, const TimelineMarker& marker, const QRectF& slot, double visualHeight,
           bool isSelected, int overlapRank, const QTimeZone& zone, ColorScheme scheme,
           std::optional<double> textEnd)
{
    paintMarkerSurface(painter, marker, slot, visualHeight, isSelected, overlapRank, scheme);
    paintContent(painter, marker, slot, visualHeight, isSelected, zone, scheme, textEnd);
}

void paintMarkerSurface(QPainter& painter, const TimelineMarker& marker, const QRectF& slot,
                        double visualHeight, bool isSelected, int overlapRank, ColorScheme scheme)
{
    const QRectF surface(slot.left(), slot.top(), slot.width(), visualHeight);
    paintSurface(painter, surface, TimelineCardContent::cornerRadius(visualHeight),
                 cardFill(marker, surface, isSelected, scheme), overlapRank, isSelected, scheme);
}

void paintContent(QPainter& painter, const TimelineMarker& marker, const QRectF& slot,
                  double visualHeight, bool isSelected, const QTimeZone& zone, ColorScheme scheme,
                  std::optional<double> textEnd)
{
    const QRectF surface(slot.left(), slot.top(), slot.width(), visualHeight);
    const QColor text = textColor(marker, isSelected, scheme);
    QRectF content = surface.adjusted(8, 0, -8, 0);
    if (textEnd)
        content.setRight(std::max(content.left(), std::min(content.right(), *textEnd - 8)));
    const bool done = TimelineCardContent::isDone(marker);
    const CardFace title = done ? CardFace::struckTitle : CardFace::title;
    const CardTime& time = cardTime(marker, zone);
    painter.save();
    // A short card's one line is taller than the card: the clip keeps its whole height, or the
    // accents of capitals ("Á") would be cut off.
    const double titleHeight = cardFonts().height(title);
    const double spill = std::max(0.0, (titleHeight - surface.height()) / 2);
    painter.setClipRect(surface.adjusted(0, -spill, 0, spill));
    if (TimelineCardContent::isCompact(visualHeight)) {
        double x = content.left();
        if (done) {
            drawCheck(painter, QPointF(x, content.center().y() - 6), scheme);
            x += 16;
        }
        painter.setPen(text);
        drawCardLine(painter, QRectF(x, content.top(), time.compactWidth + 1, content.height()),
                     time.compact, CardFace::compactTime);
        x += time.compactWidth + 4;
        const QRectF titleBox(x, content.top(), std::max(0.0, content.right() - x),
                              content.height());
        drawCardLine(painter, titleBox, elidedCardText(title, marker.label, titleBox.width()),
                     title);
    } else {
        const double timeHeight = cardFonts().height(CardFace::tallTime);
        const double top = content.center().y() - (titleHeight + 5 + timeHeight) / 2;
        double x = content.left();
        if (done) {
            drawCheck(painter, QPointF(x, top + titleHeight / 2 - 6), scheme);
            x += 17;
        }
        painter.setPen(text);
        const QRectF titleBox(x, top, std::max(0.0, content.right() - x), titleHeight);
        drawCardLine(painter, titleBox, elidedCardText(title, marker.label, titleBox.width()),
                     title);
        painter.setPen(faded(text, 0.82));
        drawCardLine(painter,
                     QRectF(content.left(), top + titleHeight + 5, content.width(), timeHeight),
                     time.range, CardFace::tallTime);
    }
    painter.restore();
}

} // namespace TimelineCardPainter
