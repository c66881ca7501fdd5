#include "Timeline/Widgets/TimelineCardPainter.h"
#include "Timeline/TimelineCardContent.h"
#include "Timeline/TimelineMarker.h"

#include "TestTime.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace TestSupport;

namespace {

// A five-minute routine card titled `label`, drawn alone on a white picture.
QImage fiveMinuteCard(const QString& label)
{
    TimelineMarker marker;
    marker.id = QStringLiteral("routine:agua");
    marker.tone = TimelineMarkerTone::routine;
    marker.label = label;
    marker.date = inSaoPauloMarch2026(10, 9);
    marker.endDate = marker.date.addSecs(300);
    const double visual = TimelineCardContent::visualHeight(marker);
    EXPECT_TRUE(TimelineCardContent::isCompact(visual));
    QImage image(360, 80, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    TimelineCardPainter::paint(painter, marker,
                               QRectF(0, 30, 360, TimelineCardContent::interactionHeight(marker)),
                               visual, false, 0, saoPaulo, DesignSystem::ColorScheme::light);
    return image;
}

} // namespace

TEST(TimelineCardPainterTest, AShortCardKeepsTheAccentsOfItsCapitals)
{
    EXPECT_NE(fiveMinuteCard(QStringLiteral("Beber Água")),
              fiveMinuteCard(QStringLiteral("Beber Agua")));
}
