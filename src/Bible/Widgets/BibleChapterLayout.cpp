/*
 * Computes every position once, in the constructor, by moving a y down the column: the header,
 * then each verse's title and card, then the footer. Heights come from font metrics and from
 * layOutText(), so a card's rect is known after its text has been wrapped. Rows are made in verse
 * order, one per verse, so a row's index is also its verse's index, and tops and bottoms rise with
 * it. rowsBetween() needs that order for its binary searches, and rowAt() narrows its hit test
 * through it. Coordinates are the layout's own, with no scroll offset in them.
 */
#include "Bible/Widgets/BibleChapterLayout.h"

#include "Bible/Workspace/BibleReaderPresentation.h"
#include "DesignSystem/Theme/BrandFonts.h"
#include "DesignSystem/Theme/TextStyle.h"

#include <QFontMetricsF>

using DesignSystem::TextStyle;

namespace {

// Left of a verse's text stand the padding, the number and the gap: 14 + 28 + 12 = 54 px from the
// card's edge.
constexpr qreal rowPaddingH = 14;
constexpr qreal rowPaddingV = 11;
constexpr qreal rowColumnSpacing = 12;
constexpr qreal numberWidth = 28;
constexpr qreal contentSpacing = 7;
// This gap and the pencil's size are written out again, as 5 and 12, where the chapter view paints
// the markers; a change here has to be made there too.
constexpr qreal markerSpacing = 5;
constexpr qreal pencilSize = 12;
// Above and below a psalm's title.
constexpr qreal titleSpacing = 8;

// Lines begin where the verse's printed lines do, each indented by its step, the rest of a
// wrapped line further; a verse without printed lines wraps as prose.
qreal layOutText(QTextLayout& layout, qreal width, const QList<BibleKit::BibleVerseLine>& lines)
{
    QTextOption option(Qt::AlignLeading);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    qreal y = 0;
    // Index of the printed line the wrapped line belongs to; -1 until one has begun, which leaves
    // prose without an indent.
    qsizetype printed = -1;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        qreal indent = 0;
        // More than one printed line may start before this wrapped line does, so the index moves
        // on to the last that has.
        while (printed + 1 < lines.size() && lines.at(printed + 1).start <= line.textStart())
            ++printed;
        if (printed >= 0) {
            const BibleKit::BibleVerseLine& current = lines.at(printed);
            // With a width of 400 and an indent of 2, the line's beginning stands at 36 and its
            // wrapped rest at 36 + 36 = 72.
            indent = current.indent * BibleChapterLayout::poetryIndent +
                     (current.start == line.textStart() ? 0 : BibleChapterLayout::poetryWrapIndent);
            // Half the width stays for the words in a narrow column, however deep the indent.
            indent = std::min(indent, width / 2);
        }
        // The width has to be set before the height is read, since setting it is what breaks the
        // text and fills the line.
        line.setLineWidth(width - indent);
        line.setPosition(QPointF(indent, y));
        y += line.height() + BibleChapterLayout::textLineSpacing;
    }
    layout.endLayout();
    // The loop adds a gap after the last line as well, taken off here; a text without lines gives
    // 0 and not a negative height.
    return std::max<qreal>(0, y - BibleChapterLayout::textLineSpacing);
}

// The verse's text with a line separator where each printed line after the first begins (in
// place of the space before it), so the text keeps its length.
QString printedText(const BibleKit::BibleVerse& verse, const QList<BibleKit::BibleVerseLine>& lines)
{
    // The starts of the printed lines are positions in this text, and layOutText() compares them
    // with QTextLine's positions; replacing one character by one keeps both in step.
    QString text = BibleReaderPresentation::shownText(verse);
    for (const BibleKit::BibleVerseLine& line : lines) {
        // A start of 0 has nothing before it, and a start past the end is passed over. Where the
        // character before is no space, no break is forced, so no letter is lost.
        if (line.start > 0 && line.start <= text.size() && text.at(line.start - 1) == u' ')
            text[line.start - 1] = QChar::LineSeparator;
    }
    return text;
}

// The size of the dots, the pencil and the count in one line. Two colours and a count of 3 take 7
// + 5 + 7 for the dots, then 5 + 12 + 4 and the width of the digit.
QSizeF markersSize(const BibleChapterLayout::Markers& markers)
{
    if (markers.isEmpty())
        return {};
    qreal width = 0;
    qreal height = BibleChapterLayout::markerDot;
    for (qsizetype index = 0; index < markers.colors.size(); ++index)
        width += (index ? markerSpacing : 0) + BibleChapterLayout::markerDot;
    if (markers.count > 0) {
        const QFontMetricsF metrics(BibleChapterLayout::noteFont());
        width += (markers.colors.isEmpty() ? 0 : markerSpacing) + pencilSize + 4 +
                 metrics.horizontalAdvance(QString::number(markers.count));
        height = std::max(height, metrics.height());
    }
    return {std::ceil(width), std::ceil(height)};
}

} // namespace

// These fonts serve both the measuring here and the painting in the chapter view; text drawn in
// another font would no longer fit its rect.
QFont BibleChapterLayout::numberFont()
{
    return DesignSystem::monospacedFont(DesignSystem::textStyleSize(TextStyle::caption),
                                        QFont::Bold);
}

QFont BibleChapterLayout::textFont()
{
    return DesignSystem::textFont(TextStyle::body);
}

QFont BibleChapterLayout::noteFont()
{
    return DesignSystem::textFont(TextStyle::caption, QFont::DemiBold);
}

QFont BibleChapterLayout::tagFont()
{
    return DesignSystem::monospacedFont(DesignSystem::textStyleSize(TextStyle::caption2),
                                        QFont::Bold);
}

QFont BibleChapterLayout::translationNameFont()
{
    return DesignSystem::textFont(TextStyle::caption);
}

QFont BibleChapterLayout::footerFont()
{
    return DesignSystem::textFont(TextStyle::caption2);
}

QFont BibleChapterLayout::noOriginalFont()
{
    return DesignSystem::textFont(TextStyle::caption);
}

QFont BibleChapterLayout::verseTitleFont()
{
    QFont font = DesignSystem::textFont(TextStyle::callout);
    font.setItalic(true);
    return font;
}

// Differs from rect.top() in a row with a title, so that the title counts when rows are looked up
// for painting but not when a point is tested against the card.
qreal BibleChapterLayout::Row::top() const
{
    return title ? titleOrigin.y() : rect.top();
}

BibleChapterLayout::BibleChapterLayout(const Inputs& inputs, qreal width)
{
    // A width of 1000 gives a column of 860 from x = 70; a width of 600 gives 560 from x = 20.
    // Below 40 the difference turns negative, and the column's width is held at 0.
    const qreal columnWidth = std::min(maximumColumnWidth, width - 2 * columnPadding);
    const qreal left = std::max(columnPadding, (width - columnWidth) / 2);
    // The height stays 0 until the footer has been placed, when setBottom() closes the column.
    m_column = QRectF(left, columnPadding, std::max<qreal>(0, columnWidth), 0);
    const qreal innerWidth = m_column.width();

    // Header: the title and tag on one baseline; the translation's name and button trailing.
    m_title = BibleReaderPresentation::chapterTitle(inputs.chapter);
    m_tag = inputs.languageTag;
    const QFontMetricsF titleMetrics(DesignSystem::BrandFonts::serifTitle());
    const QFontMetricsF tagMetrics(tagFont());
    const QFontMetricsF nameMetrics(translationNameFont());
    const qreal headerHeight = std::max(titleMetrics.height(), infoButtonSize);
    // The title is drawn from its baseline, not its top: it is centred in the header's height,
    // then lowered by its ascent.
    const qreal baseline =
        m_column.top() + (headerHeight - titleMetrics.height()) / 2 + titleMetrics.ascent();
    m_titleOrigin = QPointF(left, baseline);
    m_tagOrigin = QPointF(left + titleMetrics.horizontalAdvance(m_title) + 8, baseline);
    m_translationName = inputs.chapter.translation.name;
    // Placed from the right edge inwards: first the button, then the name ending 5 px before it.
    m_infoButtonRect = QRectF(m_column.left() + innerWidth - infoButtonSize,
                              m_column.top() + (headerHeight - infoButtonSize) / 2, infoButtonSize,
                              infoButtonSize);
    const qreal nameWidth = std::ceil(nameMetrics.horizontalAdvance(m_translationName));
    m_translationNameRect = QRectF(m_infoButtonRect.left() - 5 - nameWidth,
                                   m_column.top() + (headerHeight - nameMetrics.height()) / 2,
                                   nameWidth, nameMetrics.height());
    qreal y = m_column.top() + headerHeight + 14;

    const QFontMetricsF numberMetrics(numberFont());
    const QFontMetricsF noOriginalMetrics(noOriginalFont());
    const QFont text = textFont();
    m_rows.reserve(inputs.chapter.verses.size());
    bool titleShown = false;
    for (const BibleKit::BibleVerse& verse : inputs.chapter.verses) {
        Row row;
        row.markers = inputs.markers ? inputs.markers(verse.reference) : Markers{};
        const QSizeF markers = markersSize(row.markers);
        const qreal contentLeft = left + rowPaddingH + numberWidth + rowColumnSpacing;
        const qreal contentRight = left + innerWidth - rowPaddingH -
                                   (markers.isEmpty() ? 0 : markers.width() + rowColumnSpacing);
        // Markers narrow the text. In a column of 860 they leave 792 px without markers and 737
        // with markers 43 px wide. The floor of 40 keeps the wrapping workable in a very narrow
        // view.
        const qreal contentWidth = std::max<qreal>(40, contentRight - contentLeft);
        if (verse.title) {
            // QTextLayout can't be copied, so rows share it through a pointer and stay copyable.
            row.title = std::make_shared<QTextLayout>(*verse.title, verseTitleFont());
            row.titleOrigin = QPointF(contentLeft, y + titleSpacing);
            // The markers belong to the card below, so the title runs to the full inner width.
            const qreal titleWidth = left + innerWidth - rowPaddingH - contentLeft;
            y += titleSpacing + layOutText(*row.title, titleWidth, {});
            if (!titleShown && !inputs.titleTokens.isEmpty()) {
                row.titleOriginal = BibleOriginalTextLayout(inputs.titleTokens, titleWidth);
                row.titleOriginalOrigin = QPointF(contentLeft, y + contentSpacing);
                y += contentSpacing + row.titleOriginal.size().height();
            }
            // Set even when there are no words for the title, so a later title in the chapter
            // never receives those of the first.
            titleShown = true;
            y += titleSpacing;
        }
        const qreal top = y + rowPaddingV;

        row.number = QString::number(verse.reference.verse);
        row.numberRect = QRectF(left + rowPaddingH, top, numberWidth, numberMetrics.height());
        // An empty verse shows why, as prose.
        const QList<BibleKit::BibleVerseLine> lines =
            verse.lines && !verse.text.isEmpty() ? *verse.lines : QList<BibleKit::BibleVerseLine>();
        row.text = std::make_shared<QTextLayout>(printedText(verse, lines), text);
        const qreal textHeight = layOutText(*row.text, contentWidth, lines);
        row.textOrigin = QPointF(contentLeft, top);
        qreal contentHeight = textHeight;
        // A verse missing from the hash and one with an empty list are treated alike: both get the
        // notice's rect.
        const auto tokens = inputs.tokens.constFind(verse.reference);
        if (tokens != inputs.tokens.cend() && !tokens->isEmpty()) {
            row.original = BibleOriginalTextLayout(*tokens, contentWidth);
            row.originalOrigin = QPointF(contentLeft, top + textHeight + contentSpacing);
            contentHeight += contentSpacing + row.original.size().height();
        } else {
            row.noOriginalRect = QRectF(contentLeft, top + textHeight + contentSpacing,
                                        contentWidth, noOriginalMetrics.height());
            contentHeight += contentSpacing + noOriginalMetrics.height();
        }
        if (!markers.isEmpty())
            row.markersRect = QRectF(left + innerWidth - rowPaddingH - markers.width(), top,
                                     markers.width(), markers.height());
        // The tallest of the three columns decides. Text of 40 px with a notice of 15 makes 40 + 7
        // + 15 = 62, and 84 with the padding.
        const qreal height =
            std::max({contentHeight, markers.height(), numberMetrics.height()}) + 2 * rowPaddingV;
        row.rect = QRectF(left, y, innerWidth, std::ceil(height));
        y = row.rect.bottom() + rowSpacing;
        m_rows << std::move(row);
    }
    // The last card has no neighbour below; without rows there was no gap to take off.
    if (!m_rows.isEmpty())
        y -= rowSpacing;

    const QFontMetricsF footerMetrics(footerFont());
    m_footerText = BibleReaderPresentation::sourceFooterText(inputs.chapter.translation.provenance);
    m_footerRect = QRectF(left, y + 14, innerWidth, std::ceil(footerMetrics.height()));
    m_height = m_footerRect.bottom() + columnPadding;
    m_column.setBottom(m_footerRect.bottom());
}

int BibleChapterLayout::rowAt(const QPointF& point) const
{
    // One y can meet a row's title or the gap between cards, so the card's rect still has to
    // contain the point; otherwise the answer is -1.
    const auto [first, last] = rowsBetween(point.y(), point.y());
    for (int index = first; index <= last; ++index)
        if (m_rows[index].rect.contains(point))
            return index;
    return -1;
}

// Returns inclusive indices. An empty range has last before first: {0, -1} without rows, or {1, 0}
// for a band lying wholly in the gap between the first two cards.
std::pair<int, int> BibleChapterLayout::rowsBetween(qreal top, qreal bottom) const
{
    const auto firstRow =
        std::lower_bound(m_rows.cbegin(), m_rows.cend(), top,
                         [](const Row& row, qreal value) { return row.rect.bottom() < value; });
    const auto pastLast =
        std::upper_bound(m_rows.cbegin(), m_rows.cend(), bottom,
                         [](qreal value, const Row& row) { return value < row.top(); });
    return {int(firstRow - m_rows.cbegin()), int(pastLast - m_rows.cbegin()) - 1};
}
