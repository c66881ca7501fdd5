// The renders' PNG writer keeps every pixel: opaque and translucent pictures, in the formats
// a grab gives and in others, read back as they were drawn.
#include "PngFile.h"
#include "TempFolder.h"

#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Column 0 to 6 sets the red (0 to 222) and row 0 to 4 the green (0 to 204), so a pixel that lands
// in the wrong place shows as a wrong colour. Each channel stays within a byte: blue falls no
// lower than 200 - 66 - 4 = 130, and the translucent alpha runs from 40 to 220.
QImage sample(QImage::Format format, bool translucent)
{
    QImage image(7, 5, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(
                x, y, qRgba(x * 37, y * 51, 200 - x * 11 - y, translucent ? 40 + x * 30 : 255));
    return image.convertToFormat(format);
}

TEST(PngFileTest, EveryPixelReadsBackAsItWasDrawn)
{
    const TestSupport::TempFolder folder;
    const struct {
        QImage::Format format;
        bool translucent;
    } cases[] = {{QImage::Format_RGB32, false},
                 {QImage::Format_ARGB32, false},
                 {QImage::Format_ARGB32, true},
                 {QImage::Format_ARGB32_Premultiplied, true},
                 {QImage::Format_RGB888, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.format));
        const QImage drawn = sample(c.format, c.translucent);
        const QString path = folder.file(QStringLiteral("%1.png").arg(int(c.format)));
        ASSERT_TRUE(TestSupport::writePng(drawn, path));
        const QImage read(path);
        // The sizes must agree before the loop below asks both pictures for the same coordinates.
        ASSERT_EQ(read.size(), drawn.size());
        // The format decides here, not the pixels: the ARGB32 picture whose alphas are all 255
        // must still come back with an alpha channel.
        EXPECT_EQ(read.hasAlphaChannel(), drawn.hasAlphaChannel());
        // The expected pixels come from the converted picture, not from the formula in sample, so
        // what premultiplying rounds away is already gone from both sides.
        const QImage expected = drawn.convertToFormat(QImage::Format_ARGB32);
        const QImage found = read.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                EXPECT_EQ(found.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
    }
}

TEST(PngFileTest, AFileThatCannotBeWrittenIsReportedAsSuch)
{
    const TestSupport::TempFolder folder;
    EXPECT_FALSE(TestSupport::writePng(sample(QImage::Format_RGB32, false),
                                       folder.file(QStringLiteral("missing/picture.png"))));
    // A null picture is refused although the folder it would go to exists.
    EXPECT_FALSE(TestSupport::writePng(QImage(), folder.file(QStringLiteral("empty.png"))));
}

// A file that opens but takes no bytes: a small picture fails at the last flush, a large one
// while its rows are written.
TEST(PngFileTest, AFileThatTakesNoBytesIsReportedAsAFailedWrite)
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full";
    for (const QSize size : {QSize(7, 5), QSize(640, 480)}) {
        QImage noisy(size, QImage::Format_RGB32);
        // Neighbouring pixels differ widely, which makes the large picture harder to pack into a
        // few bytes. The products stay far inside an int: 479 * 104729 is about 50 million.
        for (int y = 0; y < noisy.height(); ++y)
            for (int x = 0; x < noisy.width(); ++x)
                noisy.setPixel(x, y, qRgb(x * 7919 % 256, y * 104729 % 256, (x ^ y) % 256));
        EXPECT_FALSE(TestSupport::writePng(noisy, QStringLiteral("/dev/full")))
            << size.width() << "x" << size.height();
    }
}

} // namespace
