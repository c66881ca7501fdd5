/*
 * Draws timeline cards into off-screen images and compares whole pictures or cut-out parts of
 * them, so no stored reference images are needed. The tests draw two variants through the painter
 * and demand that they be equal or that they differ. The first two go through the full card with
 * its text, while the last two look at the surface alone, with its shadows and its place within a
 * pixel.
 */
#include "Timeline/Widgets/TimelineCardPainter.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Tokens/DomainColors.h"
#include "Timeline/TimelineCardContent.h"
#include "Timeline/TimelineMarker.h"

#include "TestTime.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <gtest/gtest.h>

using namespace TestSupport;

namespace {

// A routine card titled `label` of `minutes`, drawn alone on a white picture, its text ending
// at `textEnd` when given.
QImage routineCard(const QString& label, int minutes, std::optional<double> textEnd = {})
{
    TimelineMarker marker;
    marker.id = QStringLiteral("routine:agua");
    marker.tone = TimelineMarkerTone::routine;
    marker.label = label;
    marker.date = inSaoPauloMarch2026(10, 9);
    marker.endDate = marker.date.addSecs(minutes * 60);
    const double visual = TimelineCardContent::visualHeight(marker);
    // The card begins 30 pixels down, so that anything drawn above its frame still lands in the
    // picture.
    QImage image(360, 80, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels; without this fill two equal cards could compare as
    // different.
    image.fill(Qt::white);
    QPainter painter(&image);
    // The frame takes the interaction height and the visual height goes in on its own, because the
    // two differ: a five-minute routine has 18 and 16.
    TimelineCardPainter::paint(
        painter, marker, QRectF(0, 30, 360, TimelineCardContent::interactionHeight(marker)), visual,
        false, 0, saoPaulo, DesignSystem::ColorScheme::light, textEnd);
    return image;
}

QImage fiveMinuteCard(const QString& label)
{
    return routineCard(label, 5);
}

} // namespace

TEST(TimelineCardPainterTest, AShortCardKeepsTheAccentsOfItsCapitals)
{
    // The two titles differ only in the accent on the capital. If the short card cut it off, both
    // pictures would be the same and this would fail.
    EXPECT_NE(fiveMinuteCard(QStringLiteral("Beber Água")),
              fiveMinuteCard(QStringLiteral("Beber Agua")));
}

TEST(TimelineCardPainterTest, TextStopsBeforeTheCardDrawnOverIt)
{
    // Past the text's end the card shows its surface alone, whatever its title, in the one-line
    // and the two-row layouts; without an end the titles reach there.
    const QString first = QStringLiteral("Caminhada longa pelo parque da cidade");
    const QString second = QStringLiteral("Leitura atenta do capítulo seguinte");
    // Starts at x 220, the text end used below, and runs to the right edge at 360 over the full
    // height of the picture.
    const QRect covered(220, 0, 140, 80);
    for (const int minutes : {5, 30}) {
        SCOPED_TRACE(minutes);
        EXPECT_EQ(routineCard(first, minutes, 220).copy(covered),
                  routineCard(second, minutes, 220).copy(covered));
        // Guards the check above: were the titles too short to reach this part, it would be equal
        // with or without a text end.
        EXPECT_NE(routineCard(first, minutes).copy(covered),
                  routineCard(second, minutes).copy(covered));
        // Left of the end the titles must still differ, so a card that dropped its text altogether
        // would not pass.
        EXPECT_NE(routineCard(first, minutes, 220).copy(0, 0, 220, 80),
                  routineCard(second, minutes, 220).copy(0, 0, 220, 80));
    }
}

TEST(TimelineCardPainterTest, ASurfaceLeavesOutOnlyTheShadowItsFillCovers)
{
    // A surface is drawn as its shadows and its fill drawn whole one over the other would be,
    // on a striped ground that any stray shadow pixel would show against: cards from one line
    // to a long block at whole and fractional places, each shadow alone and both, the
    // gradient and the flat fill, in both schemes and at three pixel densities.
    const QRectF surfaces[] = {{40, 20, 300, 18},
                               {40.3, 20.6, 300, 24.5},
                               {40.7, 20.2, 301, 61.5},
                               {39.5, 20.5, 90, 147.7},
                               {40.25, 19.75, 7, 40}};
    // Rank 1 brings the overlap shadow and selection brings its own, which gives each shadow alone
    // and then both. Rank 0 without selection has no shadow to compare and is left out.
    const struct {
        int rank;
        bool selected;
    } looks[] = {{1, false}, {0, true}, {1, true}};
    const auto ground = [](qreal ratio) {
        // The pixel size grows with the ratio while the drawing coordinates stay 420 by 220: at
        // 1.5 the image is 630 by 330 pixels.
        QImage image(QSize(420, 220) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        QPainter painter(&image);
        // Walks over device rows, not logical ones, so each stripe is one pixel high at any ratio.
        // Rows 0, 3, 6 and so on are dark; at ratio 2, row 3 is painted at y 1.5 with a height of
        // 0.5.
        for (int row = 0; row < image.height(); ++row)
            painter.fillRect(QRectF(0, row / ratio, 420, 1 / ratio),
                             row % 3 ? QColor(250, 250, 245) : QColor(40, 90, 160));
        return image;
    };
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        for (const auto scheme :
             {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark}) {
            for (const QRectF& surface : surfaces) {
                const double radius = TimelineCardContent::cornerRadius(surface.height());
                // The gradient runs between the surface's own top corners, so it has to be built
                // anew for each surface.
                QLinearGradient wash(surface.topLeft(), surface.topRight());
                wash.setColorAt(0, QColor(0x5697F8));
                wash.setColorAt(1, QColor(0x3478F6));
                for (const QBrush& fill : {QBrush(wash), QBrush(QColor(0x18766F))}) {
                    for (const auto& look : looks) {
                        SCOPED_TRACE(testing::Message()
                                     << "ratio " << ratio << ", scheme " << int(scheme) << ", at "
                                     << surface.x() << "," << surface.y() << " " << surface.width()
                                     << "x" << surface.height() << ", flat "
                                     << (fill.gradient() == nullptr) << ", rank " << look.rank
                                     << ", selected " << look.selected);
                        QImage composed = ground(ratio);
                        // QImage shares its pixels until one copy is written to, so both pictures
                        // start from the same ground and part when painting begins.
                        QImage whole = composed;
                        {
                            // The inner block ends this painter before the images are compared;
                            // the second one below does the same.
                            QPainter painter(&composed);
                            painter.setRenderHint(QPainter::Antialiasing);
                            TimelineCardPainter::paintSurface(painter, surface, radius, fill,
                                                              look.rank, look.selected, scheme);
                        }
                        {
                            QPainter painter(&whole);
                            painter.setRenderHint(QPainter::Antialiasing);
                            // The expected picture is built the plain way: overlap shadow,
                            // selection shadow, then the fill over both. The order matters, since
                            // the fill must hide the part of the shadows that lies beneath it.
                            if (look.rank >= 1)
                                TimelineCardPainter::paintShadow(
                                    painter, surface, radius, 5,
                                    DesignSystem::TaskCardSurfaceColor::overlapShadow().resolve(
                                        scheme));
                            if (look.selected)
                                TimelineCardPainter::paintShadow(
                                    painter, surface, radius, 12,
                                    DesignSystem::TaskCardSurfaceColor::selectionShadow().resolve(
                                        scheme));
                            // A pen would stroke an outline reaching past the edge of the fill.
                            painter.setPen(Qt::NoPen);
                            painter.setBrush(fill);
                            painter.drawPath(DesignSystem::roundedPath(surface, radius));
                        }
                        // The comparison is exact, with no tolerance, so a single differing pixel
                        // along the rounded edge fails it.
                        EXPECT_EQ(composed, whole);
                    }
                }
            }
        }
    }
}

TEST(TimelineCardPainterTest, AnUnshadowedSurfaceIsTheSamePictureWhereverItFallsWithinAPixel)
{
    // The ruler keeps one picture for such surfaces alike in size, drawn with the card's corner
    // moved to the picture's margin.
    TimelineMarker marker;
    marker.id = QStringLiteral("routine:agua");
    marker.label = QStringLiteral("Beber água");
    marker.date = inSaoPauloMarch2026(10, 9);
    marker.endDate = marker.date.addSecs(45 * 60);
    const double visual = TimelineCardContent::visualHeight(marker);
    const QSizeF size(300.4, 47.3);
    // Holds the marker by reference, so the tone set in the loop below takes effect at the next
    // call.
    const auto picture = [&](const QPointF& corner, qreal ratio) {
        const QRectF frame(corner, size);
        // The extra 32 leaves a margin of 16 on each side. At ratio 1 the sum of 332.4 by 79.3 is
        // rounded to 332 by 79 pixels, the same for each corner because only the size enters it.
        QImage image(((frame.size() + QSizeF(32, 32)) * ratio).toSize(),
                     QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Shifts the corner to (16, 16) while the painter is still handed the frame at its real
        // coordinates. Surface code that rounded to pixels by those coordinates would give a
        // different picture for a fractional corner.
        painter.translate(QPointF(16, 16) - frame.topLeft());
        TimelineCardPainter::paintMarkerSurface(painter, marker, frame, visual, false, 0,
                                                DesignSystem::ColorScheme::light);
        return image;
    };
    for (const TimelineMarkerTone tone :
         {TimelineMarkerTone::task, TimelineMarkerTone::meeting, TimelineMarkerTone::routine}) {
        marker.tone = tone;
        for (const qreal ratio : {1.0, 1.25, 2.0}) {
            SCOPED_TRACE(testing::Message() << "tone " << int(tone) << ", ratio " << ratio);
            // The reference has its corner on whole coordinates; those compared with it have a
            // fraction in x, in y or in both.
            const QImage whole = picture(QPointF(100, 700), ratio);
            for (const QPointF& corner : {QPointF(100.25, 700.5), QPointF(137.5, 811.75),
                                          QPointF(1334.9, 4402.1), QPointF(100.6, 700)})
                EXPECT_EQ(picture(corner, ratio), whole) << corner.x() << ", " << corner.y();
        }
    }
}
