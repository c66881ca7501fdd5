/*
 * Measures and draws one board card from its content and a look, keeping no card state between
 * calls. The layout calls and paint() go through the same helpers for the title's line count, the
 * title row's height and the number of metadata rows, so a new row or spacing has to enter both
 * height() and paint(). Drawing goes from back to front and top to bottom: surface, status
 * trigger, title, metadata rows, footer. Fonts and text widths sit in function-level statics
 * without locks, so these functions must be called from one thread.
 */
#include "Tasks/Widgets/Board/TaskBoardCardPainter.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Theme/WrappedLines.h"
#include "DesignSystem/Tokens/DomainColors.h"
#include "DesignSystem/Tokens/ProjectPalette.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Tasks/Widgets/Board/ExecutionStatusTrigger.h"

#include <QFontMetricsF>
#include <QPainter>

using namespace DesignSystem;

namespace {

// Section spacing separates the title row, the block of metadata rows and the footer; row spacing
// separates metadata rows from one another.
constexpr qreal boardCardSectionSpacing = 8;
constexpr qreal boardCardRowSpacing = 4;
constexpr qreal boardCardTitleSpacing = 8;
constexpr qreal boardCardIconFrame = 12;
constexpr qreal boardCardAccentBarWidth = 5;
constexpr qreal boardCardAccentBarInset = 10;
constexpr int boardCardTitleLineLimit = 2;

// The initialisers run in declaration order, so the three line heights must stay below the fonts
// they measure. The metadata height comes from the bold caption plus 4 points because a tinted
// date capsule fills the whole row; plain rows share that height.
struct BoardCardFonts {
    QFont title = textFont(TextStyle::callout, QFont::DemiBold);
    QFont caption = textFont(TextStyle::caption);
    QFont captionBold = textFont(TextStyle::caption, QFont::DemiBold);
    QFont caption2 = textFont(TextStyle::caption2);
    QFont caption2Medium = textFont(TextStyle::caption2, QFont::Medium);
    qreal titleLine = QFontMetricsF(title).lineSpacing();
    qreal metadataRow = QFontMetricsF(captionBold).height() + 4;
    qreal footerRow = QFontMetricsF(caption2Medium).height() + 2;
};

// Fonts follow the application font, which tests and the theme may change at run time.
const BoardCardFonts& boardCardFonts()
{
    static QFont forFont;
    static BoardCardFonts fonts;
    // The title font stands as the key for the whole set: when it differs from the remembered one,
    // all fonts and heights are built anew. The set is overwritten in place, so a reference
    // returned earlier then reads the new values.
    if (QFont current = textFont(TextStyle::callout, QFont::DemiBold); !(current == forFont)) {
        forFont = current;
        fonts = BoardCardFonts{};
    }
    return fonts;
}

QSizeF boardCardTriggerSize()
{
    // Asked for once and then kept, since the layout helpers need it several times per card.
    static const QSizeF size = ExecutionStatusTrigger::size({});
    return size;
}

qreal boardCardTitleWidth(const TaskBoardCardContent& card, qreal width)
{
    // With a width of 240, a padding of 12 and a trigger 20 wide, the title gets 240 - 24 - 20 - 8
    // = 188. The floor of 1 keeps a very narrow card from passing a zero or negative width on to
    // the line count and the wrapping.
    return std::max<qreal>(
        width - 2 * card.padding - boardCardTriggerSize().width() - boardCardTitleSpacing, 1);
}

// A title wraps to a second line exactly when it is wider than its room, and never to a third;
// so the count needs only the title's width. Summing the characters' own widths (kept per
// character for the current font) settles most titles; only one within a few points of its
// room is shaped, and its width kept.
int boardCardTitleLineCount(const QString& title, const QFont& font, qreal width)
{
    static QFont measuredFont;
    static QHash<char16_t, qreal> characters;
    // Keyed by title alone: the stored value is the title's full width, which is compared with the
    // room afterwards, so resizing a column does not make an entry stale.
    static QHash<QString, qreal> shaped;
    constexpr qsizetype keptTitles = 20000;
    // Widths hold for one font, so a new font empties both caches. The size test bounds memory
    // when many different titles pass through; everything is dropped at once and measured again on
    // demand.
    if (!(font == measuredFont) || shaped.size() > keptTitles) {
        measuredFont = font;
        characters.clear();
        shaped.clear();
    }
    const QFontMetricsF metrics(font);
    qreal estimate = 0;
    for (const QChar character : title) {
        auto found = characters.constFind(character.unicode());
        if (found == characters.constEnd())
            found = characters.insert(character.unicode(), metrics.horizontalAdvance(character));
        estimate += *found;
    }
    // The sum leaves out kerning and other shaping, so it is trusted only outside a margin of 2
    // points plus 5 percent. For a room of 188, an estimate of 170 has a margin of 10.5 and counts
    // as one line, 210 has 12.5 and counts as two, and 185 has 11.25, which reaches past the room,
    // so that title is shaped.
    const qreal slack = 2 + estimate * 0.05;
    if (estimate + slack <= width)
        return 1;
    if (estimate - slack > width)
        return boardCardTitleLineLimit;
    auto exact = shaped.constFind(title);
    if (exact == shaped.constEnd())
        exact = shaped.insert(title, metrics.horizontalAdvance(title));
    return *exact <= width ? 1 : boardCardTitleLineLimit;
}

// Must count exactly the rows that paint() draws under the title, or the footer and the card's
// height drift apart from the drawing.
int boardCardMetadataRowCount(const TaskBoardCardContent& card)
{
    return int(card.date.has_value()) + int(card.projectName.has_value()) +
           int(card.checklistText.has_value());
}

qreal boardCardTitleRowHeight(const TaskBoardCardContent& card, qreal width)
{
    const BoardCardFonts& fonts = boardCardFonts();
    const qreal lines =
        boardCardTitleLineCount(card.title, fonts.title, boardCardTitleWidth(card, width));
    // The trigger sets the least height. With a trigger 20 high and lines of 16, one line gives a
    // row of 20 and two lines give 32.
    return std::max(boardCardTriggerSize().height(), lines * fonts.titleLine);
}

// Paints left to right along a row and says how far it got.
class BoardCardRowPainter {
public:
    BoardCardRowPainter(QPainter& painter, const QRectF& row) : m_painter(painter), m_row(row) {}

    // The position and the row's end let a caller test whether the next item fits before drawing
    // it.
    qreal x() const { return m_x; }
    qreal right() const { return m_row.right(); }
    void skip(qreal width) { m_x += width; }

    // Centres the symbol in its frame and advances by the frame, not the symbol: a size of 10 in a
    // frame of 12 leaves 1 point on either side.
    void icon(const QString& name, const QColor& color, qreal frameWidth, qreal size = 10)
    {
        paintSymbol(
            m_painter,
            QRectF(m_x + (frameWidth - size) / 2, m_row.center().y() - size / 2, size, size), name,
            color);
        m_x += frameWidth;
    }

    // Draws the text elided to its room and advances by the width used. Without a maximum the room
    // is what is left of the row; a given maximum is not checked against the row, so the caller
    // must keep it inside. Negative room counts as zero.
    void text(const QString& text, const QFont& font, const QColor& color,
              std::optional<qreal> maximum = std::nullopt)
    {
        const QFontMetricsF metrics(font);
        const qreal room = std::max<qreal>(maximum.value_or(m_row.right() - m_x), 0);
        const QString shown = metrics.elidedText(text, Qt::ElideRight, room);
        // The extra point is slack for the measured width, and the cap keeps the position from
        // moving past the room.
        const qreal width = std::min(metrics.horizontalAdvance(shown) + 1, room);
        m_painter.setFont(font);
        m_painter.setPen(color);
        m_painter.drawText(QRectF(m_x, m_row.top(), width, m_row.height()), Qt::AlignVCenter,
                           shown);
        m_x += width;
    }

    // Takes its own rectangle and leaves the position alone, so it has to be drawn before the icon
    // and text that lie on it.
    void capsule(const QRectF& shape, const QColor& fill)
    {
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(fill);
        m_painter.drawPath(capsulePath(shape));
    }

private:
    QPainter& m_painter;
    QRectF m_row;
    // Initialised from m_row, so it must stay declared after it.
    qreal m_x = m_row.left();
};

// Settles a card's colours once per paint. While the card is emphasised, every colour sent through
// on() becomes the selected foreground, so a colour that should keep its own hue there must bypass
// it, as the tag chips' fill does.
struct BoardCardColors {
    explicit BoardCardColors(const TaskBoardCardLook& look)
        : scheme(look.scheme), emphasised(look.isEmphasised),
          selected(TaskCardSurfaceColor::selectedForeground().resolve(look.scheme)),
          secondary(SystemColor::secondaryLabel().resolve(look.scheme))
    {
    }
    // A colour of the plain card, or the selected foreground on an emphasised one.
    QColor on(const QColor& plain) const { return emphasised ? selected : plain; }
    QColor on(const AdaptiveColor& plain) const { return on(plain.resolve(scheme)); }

    ColorScheme scheme;
    bool emphasised;
    QColor selected;
    QColor secondary;
};

void paintBoardCardSurface(QPainter& painter, const QRectF& frame, const TaskBoardCardContent& card,
                           const BoardCardColors& colors)
{
    using TaskBoardCardPainter::cornerRadius;
    if (colors.emphasised) {
        // A soft shadow of radius 12, 2 points down.
        const QColor shadow = TaskCardSurfaceColor::selectionShadow().resolve(colors.scheme);
        // Six nested shapes, the largest first, build the soft edge: just outside the shifted
        // frame all six overlap, while 5.5 points out only the largest one reaches. The wash is
        // painted afterwards, so the shadow stays beneath it.
        for (int step = 6; step >= 1; --step)
            fillRounded(painter, frame.translated(0, 2).adjusted(-step, -step, step, step),
                        cornerRadius + step, faded(shadow, 0.12));
    }
    QLinearGradient wash(frame.topLeft(), frame.topRight());
    wash.setColorAt(
        0,
        TaskCardSurfaceColor::wash(0x5697F8, 0x3478F6, colors.emphasised).resolve(colors.scheme));
    wash.setColorAt(
        1,
        TaskCardSurfaceColor::wash(0x3478F6, 0x5697F8, colors.emphasised).resolve(colors.scheme));
    fillRounded(painter, frame, cornerRadius, wash);
    if (card.accentColor) {
        // The bar stands at the left edge and stops 10 points short of the top and bottom, clear
        // of the rounded corners: a card 80 high gets a bar of 60. A card under 20 high gets a
        // height of zero instead of a negative one.
        const QRectF bar(frame.left(), frame.top() + boardCardAccentBarInset,
                         boardCardAccentBarWidth,
                         std::max<qreal>(frame.height() - 2 * boardCardAccentBarInset, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(colors.on(*card.accentColor));
        painter.drawPath(capsulePath(bar));
    }
}

// A chip without a tint is drawn as a plain icon and caption; one with a tint becomes a filled
// capsule with bold text.
void paintBoardCardDateRow(QPainter& painter, const QRectF& row,
                           const TaskBoardCardContent::DateChip& chip,
                           const BoardCardColors& colors)
{
    const BoardCardFonts& fonts = boardCardFonts();
    BoardCardRowPainter line(painter, row);
    if (!chip.tint) {
        line.icon(chip.icon, colors.on(colors.secondary), boardCardIconFrame);
        line.skip(6);
        line.text(chip.text(), fonts.caption, colors.on(colors.secondary));
        return;
    }
    const QString text = chip.text();
    const qreal textWidth = QFontMetricsF(fonts.captionBold).horizontalAdvance(text) + 1;
    // Left padding 7, icon 10, gap 4, the text and right padding 7: a text of 61 makes a capsule
    // of 89. In a row of 70 the capsule is cut to 70 and the text is elided to the remaining 42.
    const qreal width = std::min(7 + 10 + 4 + textWidth + 7, row.width());
    line.capsule(QRectF(row.left(), row.top(), width, row.height()),
                 colors.emphasised ? faded(colors.selected, 0.15)
                                   : chip.tint->resolve(colors.scheme));
    const QColor foreground = colors.on(SemanticColor::onFill());
    line.skip(7);
    line.icon(chip.icon, foreground, 10);
    line.skip(4);
    line.text(text, fonts.captionBold, foreground, width - 7 - 10 - 4 - 7);
}

// The icon frame and the gap put the text 18 points in, in line with an untinted date row. The
// icon colour arrives already resolved for the scheme.
void paintBoardCardLabelRow(QPainter& painter, const QRectF& row, const QString& icon,
                            const QColor& iconColor, const QString& text,
                            const BoardCardColors& colors)
{
    BoardCardRowPainter line(painter, row);
    line.icon(icon, colors.on(iconColor), boardCardIconFrame);
    line.skip(6);
    line.text(text, boardCardFonts().caption, colors.on(colors.secondary));
}

void paintBoardCardFooter(QPainter& painter, const QRectF& row, const TaskBoardCardContent& card,
                          const BoardCardColors& colors)
{
    const BoardCardFonts& fonts = boardCardFonts();
    const QFontMetricsF chipMetrics(fonts.caption2Medium);
    // The tracked time claims the right end first, and tags, lock and timer share what is left. If
    // the time takes up the whole row, the remaining row ends left of its start and none of them
    // is drawn.
    qreal trailing = row.right();
    if (card.trackedTime) {
        const qreal width = QFontMetricsF(fonts.caption2).horizontalAdvance(*card.trackedTime) + 1;
        trailing -= width;
        painter.setFont(fonts.caption2);
        painter.setPen(colors.on(colors.secondary));
        painter.drawText(QRectF(trailing, row.top(), width, row.height()),
                         Qt::AlignVCenter | Qt::AlignRight, *card.trackedTime);
        trailing -= 6;
    }
    BoardCardRowPainter line(painter,
                             QRectF(row.left(), row.top(), trailing - row.left(), row.height()));
    for (const TaskBoardCardContent::Tag& tag : card.tags) {
        // Six points of padding on either side and one of slack. A text of 30 gives a chip of 43;
        // the position then moves 6 + 31 + 12 = 49, which is the chip plus a gap of 6.
        const qreal width = chipMetrics.horizontalAdvance(tag.text) + 12 + 1;
        // The first tag that does not fit ends the list, even if a later one is shorter, so the
        // tags shown are an unbroken run from the start.
        if (line.x() + width > line.right())
            break;
        const QRectF chip(line.x(), row.top(), width, row.height());
        line.capsule(chip,
                     faded(ProjectPalette::color(tag.colorName).resolve(colors.scheme), 0.15));
        line.skip(6);
        line.text(tag.text, fonts.caption2Medium,
                  colors.on(ProjectPalette::foreground(tag.colorName)), width - 12);
        line.skip(6 + 6);
    }
    if (card.showsLock && line.x() + 10 <= line.right()) {
        line.icon(QStringLiteral("lock"), colors.on(SemanticColor::warning()), 10);
        line.skip(6);
    }
    // The test covers the icon alone; the label after it is elided to whatever room remains.
    if (card.showsFocus && line.x() + 10 <= line.right()) {
        const QColor focus = colors.on(SemanticColor::success());
        line.icon(QStringLiteral("timer"), focus, 10);
        line.skip(3);
        line.text(TaskBoardCardContent::focusLabel, fonts.caption2, focus);
    }
}

} // namespace

namespace TaskBoardCardPainter {

qreal height(const TaskBoardCardContent& card, qreal width)
{
    const BoardCardFonts& fonts = boardCardFonts();
    // With a padding of 12, a title row of 20, two metadata rows of 20 and a footer of 16: 24 +
    // 20, then 8 + 40 + 4, then 8 + 16 make 120. The sum is rounded up, so fractional font heights
    // do not cut the card short.
    qreal total = 2 * card.padding + boardCardTitleRowHeight(card, width);
    if (const int rows = boardCardMetadataRowCount(card); rows > 0)
        total +=
            boardCardSectionSpacing + rows * fonts.metadataRow + (rows - 1) * boardCardRowSpacing;
    if (card.hasFooter())
        total += boardCardSectionSpacing + fonts.footerRow;
    return std::ceil(total);
}

QRectF triggerRect(const TaskBoardCardContent& card, const QRectF& frame)
{
    const QSizeF size = boardCardTriggerSize();
    // Centres the trigger on the first title line when the line is the taller of the two;
    // titleRect() does the reverse when the trigger is. With a trigger of 20 and a line of 16 the
    // trigger stays put and the title moves down 2.
    const qreal lineOffset = std::max<qreal>((boardCardFonts().titleLine - size.height()) / 2, 0);
    return {frame.left() + card.padding, frame.top() + card.padding + lineOffset, size.width(),
            size.height()};
}

QRectF titleRect(const TaskBoardCardContent& card, const QRectF& frame)
{
    const BoardCardFonts& fonts = boardCardFonts();
    const qreal width = boardCardTitleWidth(card, frame.width());
    const qreal lines = boardCardTitleLineCount(card.title, fonts.title, width);
    const qreal offset =
        std::max<qreal>((boardCardTriggerSize().height() - fonts.titleLine) / 2, 0);
    return {frame.left() + card.padding + boardCardTriggerSize().width() + boardCardTitleSpacing,
            frame.top() + card.padding + offset, width, lines * fonts.titleLine};
}

void paint(QPainter& painter, const QRectF& frame, const TaskBoardCardContent& card,
           const TaskBoardCardLook& look)
{
    const BoardCardFonts& fonts = boardCardFonts();
    const BoardCardColors colors(look);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintBoardCardSurface(painter, frame, card, colors);

    ExecutionStatusTriggerLook trigger;
    trigger.status = card.status;
    // The tint is set for an emphasised card alone; otherwise the trigger look keeps its default.
    if (look.isEmphasised)
        trigger.tint = colors.selected;
    trigger.isHovered = look.isTriggerHovered;
    trigger.isPresented = look.isMenuPresented;
    ExecutionStatusTrigger::paint(painter, triggerRect(card, frame), trigger, look.scheme);

    const QRectF title = titleRect(card, frame);
    // The strike-out goes on a copy, and wrapping below uses the plain font, so the line breaks
    // agree with the measured line count.
    QFont titleFont = fonts.title;
    titleFont.setStrikeOut(card.isDone);
    painter.setFont(titleFont);
    painter.setPen(
        colors.on(card.isDone ? SystemColor::secondaryLabel() : SystemColor::primaryLabel()));
    qreal lineTop = title.top();
    for (const QString& line :
         wrappedLines(card.title, fonts.title, title.width(), boardCardTitleLineLimit)) {
        painter.drawText(QRectF(title.left(), lineTop, title.width(), fonts.titleLine),
                         Qt::AlignLeft | Qt::AlignVCenter, line);
        lineTop += fonts.titleLine;
    }

    const qreal inner = frame.width() - 2 * card.padding;
    qreal y = frame.top() + card.padding + boardCardTitleRowHeight(card, frame.width()) +
              boardCardSectionSpacing;
    // Hands out the next row and moves down past it. It is called for present values only, so a
    // missing one leaves no gap, and the order of the calls is the order on the card.
    const auto nextRow = [&] {
        const QRectF row(frame.left() + card.padding, y, inner, fonts.metadataRow);
        y += fonts.metadataRow + boardCardRowSpacing;
        return row;
    };
    if (card.date)
        paintBoardCardDateRow(painter, nextRow(), *card.date, colors);
    if (card.projectName)
        paintBoardCardLabelRow(painter, nextRow(), QStringLiteral("folder"),
                               ProjectPalette::color(card.projectColorName).resolve(look.scheme),
                               *card.projectName, colors);
    if (card.checklistText)
        paintBoardCardLabelRow(painter, nextRow(), QStringLiteral("checklist"), colors.secondary,
                               *card.checklistText, colors);
    if (card.hasFooter()) {
        // nextRow() has already added a row gap of 4 after the last row; 4 more make the section
        // gap of 8. Without metadata rows the starting position already includes that gap.
        if (boardCardMetadataRowCount(card) > 0)
            y += boardCardSectionSpacing - boardCardRowSpacing;
        paintBoardCardFooter(
            painter, QRectF(frame.left() + card.padding, y, inner, fonts.footerRow), card, colors);
    }
    painter.restore();
}

} // namespace TaskBoardCardPainter
