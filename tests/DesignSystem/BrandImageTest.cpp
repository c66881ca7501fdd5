#include "DesignSystem/Icons/BrandImage.h"
#include "DesignSystem/Controls/BrandImageView.h"
#include "DesignSystem/Resources.h"
#include "Platform/Async/WorkAhead.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

using namespace DesignSystem;

// Before any other test draws them: a view's image, read on a worker from the view's making,
// draws the pixels of the same image read where it is drawn.
TEST(BrandImageTest, AViewsImageReadAheadDrawsAsOneReadWhereItIsDrawn)
{
    for (const QString& name : {BrandImage::watermark, BrandImage::fullBrandSymbol}) {
        SCOPED_TRACE(name.toStdString());
        const int workers = Platform::WorkAhead::unjoined();
        BrandImageView view(name, 26);
        EXPECT_EQ(Platform::WorkAhead::unjoined(), workers + 1) << "read on a worker";
        QImage shown(26, 26, QImage::Format_ARGB32_Premultiplied);
        shown.fill(Qt::transparent);
        view.render(&shown, {}, {}, QWidget::DrawChildren);
        EXPECT_EQ(Platform::WorkAhead::unjoined(), workers) << "joined at its first paint";

        ensureResources();
        QSvgRenderer here(resourceRoot + QStringLiteral("/brand/") + name + QStringLiteral(".svg"));
        QImage expected(26, 26, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        here.render(&painter, QRectF(0, 0, 26, 26));
        painter.end();
        EXPECT_GT(qAlpha(shown.pixel(13, 13)), 0);
        EXPECT_EQ(shown, expected);

        BrandImageView later(name, 26);
        EXPECT_EQ(Platform::WorkAhead::unjoined(), workers) << "an image read once is kept";
    }
}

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
