#include "DesignSystem/Icons/SymbolCatalog.h"
#include "DesignSystem/Icons/SymbolPainter.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace DesignSystem;

namespace {

int coveredPixels(const QString& symbolName, qreal rotation = 0)
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(16, 16);
    painter.rotate(rotation);
    paintSymbol(painter, QRectF(-16, -16, 32, 32), symbolName, Qt::red);
    painter.end();
    int covered = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            covered += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return covered;
}

} // namespace

// The symbol names the shared controls and the screens draw; each screen adds its own.
TEST(SymbolCatalogTest, EveryNameTheControlsUseHasAnIcon)
{
    const char* used[] = {"magnifyingglass", "xmark.circle.fill", "chevron.up", "chevron.down",
                          "alarm", "line.diagonal", "info.circle.fill", "checkmark.circle.fill",
                          "exclamationmark.triangle.fill", "xmark.octagon.fill", "hourglass",
                          "record.circle", "circle.fill", "pause.circle", "lock",
                          // the capture form
                          "sparkles", "flag", "folder", "calendar", "calendar.badge.clock", "timer",
                          "number", "link",
                          // the status panel and the notices
                          "stopwatch", "play.circle", "stop.circle", "arrow.left.arrow.right",
                          "bell", "wand.and.stars", "link.circle", "gearshape",
                          // the tag screens
                          "tag", "tag.fill", "checklist", "rectangle.split.3x1", "checkmark.circle",
                          "gauge.with.dots.needle.bottom.50percent", "clock.arrow.circlepath",
                          "clock.badge.checkmark", "trash", "plus",
                          // the Bible's verse lists
                          "checkmark.square.fill", "square", "largecircle.fill.circle", "circle"};
    QStringList unmapped;
    for (const char* name : used) {
        if (!SymbolCatalog::iconFile(QString::fromLatin1(name)))
            unmapped << QString::fromLatin1(name);
    }
    EXPECT_TRUE(unmapped.isEmpty()) << unmapped.join(", ").toStdString();
}

TEST(SymbolCatalogTest, EveryEntryPointsAtABundledIconThatDraws)
{
    for (const QString& name : SymbolCatalog::symbolNames()) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(QFile::exists(*SymbolCatalog::iconFile(name)));
        EXPECT_GT(coveredPixels(name), 0);
    }
}

TEST(SymbolCatalogTest, AnUnknownNameDrawsTheFallbackGlyphNeverABlank)
{
    EXPECT_FALSE(SymbolCatalog::iconFile(QStringLiteral("no.such.symbol")));
    EXPECT_GT(coveredPixels(QStringLiteral("no.such.symbol")), 0);
}

// A disclosure chevron turns by a quarter when its section opens; it keeps its crisp strokes
// instead of collapsing to a blot.
TEST(SymbolCatalogTest, ARotatedSymbolKeepsItsSize)
{
    const int upright = coveredPixels(QStringLiteral("chevron.right"));
    for (const qreal rotation : {90.0, 45.0, 180.0}) {
        SCOPED_TRACE(rotation);
        const int turned = coveredPixels(QStringLiteral("chevron.right"), rotation);
        EXPECT_GT(turned, upright / 2);
        EXPECT_LT(turned, upright * 2);
    }
}

namespace {

QImage drawnSymbol(const QString& symbolName, int side, const QColor& tint)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintSymbol(painter, QRectF(0, 0, side, side), symbolName, tint);
    painter.end();
    return image;
}

} // namespace

// A symbol drawn again at the same size in the same tint is the same image; another tint or size
// is drawn in its own, never the one kept from before.
TEST(SymbolCatalogTest, ASymbolDrawnAgainIsItsFirstDrawingAndOtherTintsAndSizesTheirOwn)
{
    const QString bell = QStringLiteral("bell");
    const QImage first = drawnSymbol(bell, 24, Qt::red);
    EXPECT_EQ(drawnSymbol(bell, 24, Qt::red), first);

    const QImage blue = drawnSymbol(bell, 24, Qt::blue);
    int covered = 0;
    for (int y = 0; y < blue.height(); ++y) {
        for (int x = 0; x < blue.width(); ++x) {
            const QRgb pixel = blue.pixel(x, y);
            EXPECT_EQ(qAlpha(pixel), qAlpha(first.pixel(x, y)));
            if (qAlpha(pixel) == 0)
                continue;
            ++covered;
            EXPECT_EQ(qRed(pixel), 0);
            EXPECT_GT(qBlue(pixel), 0);
        }
    }
    EXPECT_GT(covered, 0);

    const QImage larger = drawnSymbol(bell, 48, Qt::red);
    EXPECT_EQ(larger.size(), QSize(48, 48));
    int largerCovered = 0;
    for (int y = 0; y < larger.height(); ++y)
        for (int x = 0; x < larger.width(); ++x)
            largerCovered += qAlpha(larger.pixel(x, y)) > 0 ? 1 : 0;
    EXPECT_GT(largerCovered, covered * 2);
}

// A list's ticked and unticked rows, and its chosen and other one, are told apart at a glance.
TEST(SymbolCatalogTest, TheOnAndOffSymbolsOfAChoiceDrawApart)
{
    for (const auto& [on, off] : {std::pair{"checkmark.square.fill", "square"},
                                  std::pair{"largecircle.fill.circle", "circle"}}) {
        SCOPED_TRACE(on);
        const QString onName = QString::fromLatin1(on);
        const QString offName = QString::fromLatin1(off);
        EXPECT_NE(SymbolCatalog::iconFile(onName), SymbolCatalog::iconFile(offName));
        EXPECT_NE(drawnSymbol(onName, 16, Qt::red), drawnSymbol(offName, 16, Qt::red));
    }
    EXPECT_GT(coveredPixels(QStringLiteral("checkmark.square.fill")),
              coveredPixels(QStringLiteral("square")) * 3 / 2)
        << "a ticked box is filled";
}
