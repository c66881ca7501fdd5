// A kept line lands on exactly the pixels QPainter::drawText puts it on: left, right or centred,
// at the top or centred down, struck through and shortened; drawn again from the cache and
// moved by fractions of a pixel, it still matches drawText there.
#include "DesignSystem/Controls/TextLineCache.h"
#include "DesignSystem/Theme/TextStyle.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

using DesignSystem::TextLineCache;

namespace {

// Each call starts from a fresh white image with the same size, pen and antialiasing, so two
// results can differ only through what `draw` did. That is what lets the test compare whole images
// for equality.
QImage painted(const std::function<void(QPainter&)>& draw)
{
    QImage image(240, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0x18, 0x76, 0x6F));
    draw(painter);
    return image;
}

// Takes the font by value: `bold` and `caption` also appear unstruck in other cases and must not
// change.
QFont struck(QFont font)
{
    font.setStrikeOut(true);
    return font;
}

} // namespace

// Each case is painted twice over, once by drawText and once through the cache, at its own place
// and then at seven shifted ones. The order of the checks matters: the first `kept` call fills the
// cache for that case and the later ones can draw on it.
TEST(TextLineCacheTest, DrawsWhatDrawTextDraws)
{
    using DesignSystem::TextStyle;
    const QFont caption = DesignSystem::textFont(TextStyle::caption);
    const QFont bold = DesignSystem::textFont(TextStyle::caption, QFont::DemiBold);
    const QFont title = DesignSystem::textFont(TextStyle::title3, QFont::DemiBold);
    const QString meeting = QStringLiteral("Planejamento trimestral com a diretoria e os líderes");
    const struct {
        const char* name;
        QString text;
        QFont font;
        QRectF box;
        Qt::Alignment alignment;
        // When true, both sides draw the text cut to the box's width, each by its own means.
        bool elides;
    } cases[] = {
        {"left, top",
         QStringLiteral("Daily da equipe"),
         bold,
         {7.43, 5.71, 180, 16},
         Qt::AlignLeft | Qt::AlignTop,
         false},
        {"time",
         QStringLiteral("09:00-09:15"),
         caption,
         {71.29, 30.5, 150, 14},
         Qt::AlignLeft | Qt::AlignTop,
         false},
        {"right",
         QStringLiteral("08:00"),
         caption,
         {0, 12.25, 48, 16},
         Qt::AlignRight | Qt::AlignTop,
         false},
        {"centred",
         QStringLiteral("qua."),
         caption,
         {64.86, 8, 190.86, 16},
         Qt::AlignHCenter | Qt::AlignTop,
         false},
        {"centred down",
         QStringLiteral("Revisar proposta"),
         caption,
         {20.5, 3.3, 200, 24},
         Qt::AlignLeft | Qt::AlignVCenter,
         false},
        {"day number",
         QStringLiteral("17"),
         title,
         {100.1, 20.6, 60, 28},
         Qt::AlignHCenter | Qt::AlignTop,
         false},
        {"struck through",
         QStringLiteral("Almoço com fornecedores"),
         struck(bold),
         {7.5, 6.2, 200, 16},
         Qt::AlignLeft | Qt::AlignTop,
         false},
        {"shortened", meeting, bold, {13.14, 4.6, 120.3, 16}, Qt::AlignLeft | Qt::AlignTop, true},
        {"shortened, struck",
         meeting,
         struck(caption),
         {3.7, 9.9, 95.5, 16},
         Qt::AlignLeft | Qt::AlignVCenter,
         true},
    };
    // One cache serves all the cases, so a line must not be mistaken for an earlier one.
    // `meeting`, for instance, comes up in two fonts and at two widths, 120.3 and 95.5.
    TextLineCache cache;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cut by Qt and not by the cache, so a wrong cut in the cache shows up as differing
        // pixels.
        const QString shown =
            c.elides ? QFontMetricsF(c.font).elidedText(c.text, Qt::ElideRight, c.box.width())
                     : c.text;
        const auto byDrawText = [&](const QRectF& box) {
            return painted([&](QPainter& painter) {
                painter.setFont(c.font);
                painter.drawText(box, int(c.alignment) | Qt::TextSingleLine, shown);
            });
        };
        const QImage expected = byDrawText(c.box);
        const auto kept = [&](const QRectF& box) {
            return painted([&](QPainter& painter) {
                cache.draw(painter, box,
                           c.elides ? cache.elided(c.text, c.font, box.width()) : c.text, c.font,
                           c.alignment);
            });
        };
        EXPECT_EQ(kept(c.box), expected) << "drawn afresh";
        EXPECT_EQ(kept(c.box), expected) << "drawn from the cache";
        // Every eighth of a pixel across and down, where rounding would show.
        for (int step = 1; step < 8; ++step) {
            // Step 1 moves the box by (0.125, 1.125) and step 7 by (0.875, 1.875). Text, font and
            // width stay as they were, so position is all that changes between the draws.
            const QRectF moved = c.box.translated(step / 8.0, 1 + step / 8.0);
            EXPECT_EQ(kept(moved), byDrawText(moved)) << "the kept line moved by " << step << "/8";
        }
    }
}

TEST(TextLineCacheTest, ForgetsEverythingPastItsCapacity)
{
    TextLineCache cache(2);
    const QFont font;
    const QString long1 = QStringLiteral("Uma linha longa demais para caber");
    const QString cut = cache.elided(long1, font, 40);
    EXPECT_EQ(cut, QFontMetricsF(font).elidedText(long1, Qt::ElideRight, 40));
    EXPECT_EQ(cache.elided(long1, font, 40), cut);
    // The long line and "b" make two entries, the capacity; "c" goes past it. The long line asked
    // for next must come out the same even if it has to be cut anew.
    cache.elided(QStringLiteral("b"), font, 40);
    cache.elided(QStringLiteral("c"), font, 40);
    EXPECT_EQ(cache.elided(long1, font, 40), cut) << "cut again after being forgotten";
    // Width has to count when a kept cut is looked up, or the cut for 40 would be handed back for
    // 80.
    EXPECT_NE(cache.elided(long1, font, 80), cut) << "another width, another cut";
}
