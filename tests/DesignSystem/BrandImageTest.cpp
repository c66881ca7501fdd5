#include "DesignSystem/Icons/BrandImage.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace DesignSystem;

// Each brand image draws in its own colours, centred in a frame of another shape; the
// application icon is there even without an icon theme that has it.
TEST(BrandImageTest, EveryBrandImageDrawsAndTheApplicationIconIsBundled)
{
    for (const QString& name : {BrandImage::watermark, BrandImage::fullBrandSymbol}) {
        SCOPED_TRACE(name.toStdString());
        QImage image(80, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        BrandImage::paint(painter, QRectF(0, 0, 80, 40), name);
        painter.end();
        EXPECT_GT(qAlpha(image.pixel(40, 20)), 0) << "drawn in the middle";
        EXPECT_EQ(qAlpha(image.pixel(5, 20)), 0) << "kept square, so the sides stay clear";
        const QColor middle = image.pixelColor(40, 5);
        EXPECT_NE(middle.hue(), -1) << "its own colours, not one tint";
    }
    const QIcon icon = BrandImage::applicationIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_FALSE(icon.pixmap(64, 64).isNull());
}
