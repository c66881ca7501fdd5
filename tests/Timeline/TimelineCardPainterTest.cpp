#include "Timeline/Widgets/TimelineCardPainter.h"
#include "Timeline/TimelineCardContent.h"
#include "Timeline/TimelineMarker.h"

#include "TestTime.h"

#include <QImage>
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
    QImage image(360, 80, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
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
    EXPECT_NE(fiveMinuteCard(QStringLiteral("Beber Água")),
              fiveMinuteCard(QStringLiteral("Beber Agua")));
}

TEST(TimelineCardPainterTest, TextStopsBeforeTheCardDrawnOverIt)
{
    // Past the text's end the card shows its surface alone, whatever its title, in the one-line
    // and the two-row layouts; without an end the titles reach there.
    const QString first = QStringLiteral("Caminhada longa pelo parque da cidade");
    const QString second = QStringLiteral("Leitura atenta do capítulo seguinte");
    const QRect covered(220, 0, 140, 80);
    for (const int minutes : {5, 30}) {
        SCOPED_TRACE(minutes);
        EXPECT_EQ(routineCard(first, minutes, 220).copy(covered),
                  routineCard(second, minutes, 220).copy(covered));
        EXPECT_NE(routineCard(first, minutes).copy(covered),
                  routineCard(second, minutes).copy(covered));
        EXPECT_NE(routineCard(first, minutes, 220).copy(0, 0, 220, 80),
                  routineCard(second, minutes, 220).copy(0, 0, 220, 80));
    }
}
