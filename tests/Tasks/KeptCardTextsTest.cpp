/*
 * Lays out one long title in rooms measured from its own font, and checks how many lines come out,
 * whether the last one is elided, and that a repeated request gets back the layout already kept.
 * Rooms are multiples of the title's measured width and of the font's line height, so the expected
 * line counts hold whatever font the machine supplies. The second test compares addresses rather
 * than contents: an equal address means the kept layout was handed out again.
 */
#include "Tasks/Widgets/Upcoming/KeptCardTexts.h"
#include "DesignSystem/Theme/TextStyle.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace {

const QString longTitle =
    QStringLiteral("Revisar o contrato de prestação de serviços com o cliente antes da reunião");

QFont titleFont()
{
    return DesignSystem::textFont(DesignSystem::TextStyle::caption, QFont::DemiBold);
}

// Room for `lines` lines of the title font, `wide` times the long title's width.
QSizeF room(double wide, int lines)
{
    const QFontMetricsF metrics(titleFont());
    return {metrics.horizontalAdvance(longTitle) * wide, metrics.height() * lines};
}

} // namespace

TEST(KeptCardTextsTest, ATitleTakesTheLinesItsRoomHoldsAndIsElidedOnlyWhereItIsCutShort)
{
    // At 0.3 of its width the title needs at least four lines (1 / 0.3 is 3.3), so the three
    // narrow rows cannot show it whole. The row cut by the room's height expects no elided text,
    // the two cut by the number of lines asked for do.
    const struct {
        const char* name;
        QSizeF room;
        int lines;
        qsizetype shownLines;
        bool elided;
    } cases[] = {
        {"wide enough for one line", room(1.5, 3), 3, 1, false},
        {"wrapped into the lines asked for", room(0.3, 2), 2, 2, true},
        {"a card one line high", room(0.3, 1), 3, 1, false},
        {"one line asked for", room(0.3, 3), 1, 1, true},
    };
    for (const auto& shown : cases) {
        SCOPED_TRACE(shown.name);
        const LaidOutLines laid(longTitle, titleFont(), shown.room, shown.lines);
        EXPECT_EQ(laid.lines.size(), shown.shownLines);
        // The height covers the lines shown, not the room: the first row has room for three lines
        // and still measures one.
        EXPECT_DOUBLE_EQ(laid.height, laid.lineHeight * double(shown.shownLines));
        // An assertion that stops the test, because the optional is dereferenced below.
        ASSERT_EQ(laid.elidedLast.has_value(), shown.elided);
        if (shown.elided) {
            EXPECT_TRUE(laid.elidedLast->endsWith(QChar(0x2026)));
            EXPECT_LE(QFontMetricsF(titleFont()).horizontalAdvance(*laid.elidedLast),
                      shown.room.width());
        }
    }
}

// What a paint laid out is drawn again as it was by the next paints, across a new layout of the
// cards; another room or font is laid out for itself.
TEST(KeptCardTextsTest, TheSameTextIsLaidOutOnceForTheCardsLayoutAndTheNext)
{
    KeptCardTexts texts;
    const LaidOutLines* first = &texts.lines(longTitle, titleFont(), room(0.3, 2), 2);
    EXPECT_EQ(&texts.lines(longTitle, titleFont(), room(0.3, 2), 2), first);
    texts.cardsLaidOut();
    EXPECT_EQ(&texts.lines(longTitle, titleFont(), room(0.3, 2), 2), first);
    texts.cardsLaidOut();
    EXPECT_EQ(&texts.lines(longTitle, titleFont(), room(0.3, 2), 2), first)
        << "drawn in the layout before, it is still kept";
    EXPECT_NE(&texts.lines(longTitle, titleFont(), room(0.3, 3), 3), first);
    // Differs from the title font in the strike-out alone, which must be enough for a layout of
    // its own.
    QFont struck = titleFont();
    struck.setStrikeOut(true);
    EXPECT_NE(&texts.lines(longTitle, struck, room(0.3, 2), 2), first);

    const double width = room(0.3, 1).width();
    const QString elided = texts.elided(longTitle, titleFont(), width);
    EXPECT_EQ(elided, QFontMetricsF(titleFont()).elidedText(longTitle, Qt::ElideRight, width));
    texts.cardsLaidOut();
    EXPECT_EQ(texts.elided(longTitle, titleFont(), width), elided);
    // Four times 0.3 is 1.2 times the title's width, so the whole title fits; the text kept for
    // the narrower width must not be returned here.
    EXPECT_EQ(texts.elided(longTitle, titleFont(), width * 4), longTitle);
}
