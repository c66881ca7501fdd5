/*
 * Turns a verse's words into positioned cells once, in the constructor; painting and hit testing
 * then only read those cells. Each word is measured through a cache shared by all layouts, its
 * cell is sized, and FlowLayout breaks the cells into rows from left to right. For Hebrew the
 * finished rows are mirrored. Measuring and painting must use the same two fonts, or the words
 * would not fit their rectangles.
 */
#include "Bible/Widgets/BibleOriginalTextLayout.h"

#include "Bible/Workspace/BibleReaderPresentation.h"
#include "DesignSystem/Layout/FlowLayout.h"
#include "DesignSystem/Theme/TextStyle.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QTextOption>

using DesignSystem::FlowLayout;

namespace {

// The vertical gap inside a cell, between a word and its transliteration; the gap between cells is
// `spacing`.
constexpr qreal cellSpacing = 1;

// The advance of each word in a face, measured once: shaping a pointed Hebrew word costs more
// than laying out a verse, and a chapter repeats many of its words.
class WordAdvances {
public:
    // Keyed by the font's description, so equal fonts share their widths and a font of another
    // size starts a table of its own.
    explicit WordAdvances(const QFont& font) : m_metrics(font), m_key(font.key()) {}

    const QFontMetricsF& metrics() const { return m_metrics; }
    qreal of(const QString& word)
    {
        QHash<QString, qreal>& advances = cache()[m_key];
        const auto found = advances.constFind(word);
        if (found != advances.cend())
            return *found;
        const qreal advance = m_metrics.horizontalAdvance(word);
        advances.insert(word, advance);
        return advance;
    }

private:
    // Main thread only, as every widget is.
    static QHash<QString, QHash<QString, qreal>>& cache()
    {
        // Kept for the life of the process, so laying a chapter out again at another width finds
        // its words already measured.
        static QHash<QString, QHash<QString, qreal>> advances;
        return advances;
    }

    QFontMetricsF m_metrics;
    QString m_key;
};

} // namespace

QFont BibleOriginalTextLayout::surfaceFont(bool isHebrew)
{
    // Hebrew points sit above and below the letters: a size up keeps them legible.
    QFont font = DesignSystem::scaledFont(QStringLiteral("Ezra SIL"), isHebrew ? 19 : 15);
    // Replaces the family named above, which therefore has no effect on Greek; the list is in
    // order of preference.
    font.setFamilies(
        isHebrew ? QStringList{QStringLiteral("Ezra SIL"), QStringLiteral("Noto Serif Hebrew"),
                               QStringLiteral("DejaVu Sans")}
                 : QStringList{QStringLiteral("DejaVu Serif"), QStringLiteral("Noto Serif")});
    return font;
}

QFont BibleOriginalTextLayout::transliterationFont()
{
    return DesignSystem::textFont(DesignSystem::TextStyle::caption);
}

BibleOriginalTextLayout::BibleOriginalTextLayout(const QList<BibleKit::OriginalToken>& tokens,
                                                 qreal width)
    : m_isHebrew(BibleReaderPresentation::isHebrewLine(tokens))
{
    WordAdvances surfaces(surfaceFont(m_isHebrew));
    WordAdvances transliterations(transliterationFont());
    const qreal surfaceHeight = surfaces.metrics().height();
    const qreal transliterationHeight = transliterations.metrics().height();
    QList<QSizeF> sizes;
    m_cells.reserve(tokens.size());
    for (const BibleKit::OriginalToken& token : tokens) {
        Cell cell;
        cell.surface = BibleReaderPresentation::displaySurface(token);
        const QSizeF surface(surfaces.of(cell.surface), surfaceHeight);
        QSizeF transliteration;
        if (BibleReaderPresentation::hasTransliteration(token)) {
            // Relies on hasTransliteration being true only when the optional holds a value.
            cell.transliteration = *token.transliteration;
            transliteration = {transliterations.of(cell.transliteration), transliterationHeight};
        }
        // A cell is as wide as the wider of its two texts, rounded up to a whole pixel. A word of
        // 41.5 over a transliteration of 28 gives 42: the word starts at 0.25 and the
        // transliteration at 7. Without a transliteration the default size is -1 by -1, so the
        // word's width wins and isEmpty() below leaves out the second line.
        const qreal cellWidth = std::ceil(std::max(surface.width(), transliteration.width()));
        const qreal cellHeight =
            surface.height() +
            (transliteration.isEmpty() ? 0 : cellSpacing + transliteration.height());
        // Both text rectangles are relative to the cell's own corner until the loop below moves
        // them into the line.
        cell.surfaceRect =
            QRectF((cellWidth - surface.width()) / 2, 0, surface.width(), surface.height());
        if (!transliteration.isEmpty())
            cell.transliterationRect =
                QRectF((cellWidth - transliteration.width()) / 2, surface.height() + cellSpacing,
                       transliteration.width(), transliteration.height());
        sizes << QSizeF(cellWidth, cellHeight);
        m_cells << cell;
    }
    const QSizeF flow = FlowLayout::flowSize(sizes, width, spacing);
    const QList<QPointF> corners =
        FlowLayout::placements(sizes, QRectF(0, 0, width, flow.height()), spacing);
    for (qsizetype index = 0; index < m_cells.size(); ++index) {
        Cell& cell = m_cells[index];
        QPointF corner = corners[index];
        // Mirrors the cell within the full width; rows and gaps stay as they were. At width 300, a
        // first cell 42 wide moves from 0 to 258, and a second, 30 wide at 50, moves to 220, still
        // 8 away from the first.
        if (m_isHebrew)
            corner.setX(width - corner.x() - sizes[index].width());
        cell.rect = QRectF(corner, sizes[index]);
        cell.surfaceRect.translate(corner);
        if (!cell.transliterationRect.isNull())
            cell.transliterationRect.translate(corner);
    }
    // Reports the width it was given, not the width the words fill, since the Hebrew mirroring is
    // measured from that edge. A verse without words takes no height.
    m_size = QSizeF(width, tokens.isEmpty() ? 0 : flow.height());
}

// The caller subtracts the origin it paints at. A point in the gap between two cells belongs to
// neither and gives -1.
int BibleOriginalTextLayout::cellAt(const QPointF& point) const
{
    for (qsizetype index = 0; index < m_cells.size(); ++index)
        if (m_cells[index].rect.contains(point))
            return int(index);
    return -1;
}

void BibleOriginalTextLayout::paint(QPainter& painter, const QPointF& origin,
                                    const QColor& surfaceColor,
                                    const QColor& transliterationColor) const
{
    QTextOption surfaceOption(Qt::AlignCenter);
    surfaceOption.setTextDirection(m_isHebrew ? Qt::RightToLeft : Qt::LeftToRight);
    // The rectangle is exactly as wide as the measured word, so the slightest rounding could
    // otherwise break it over two lines.
    surfaceOption.setWrapMode(QTextOption::NoWrap);
    QTextOption transliterationOption(Qt::AlignCenter);
    transliterationOption.setTextDirection(Qt::LeftToRight);
    transliterationOption.setWrapMode(QTextOption::NoWrap);
    const QFont surface = surfaceFont(m_isHebrew);
    const QFont transliteration = transliterationFont();
    for (qsizetype index = 0; index < m_cells.size(); ++index) {
        const Cell& cell = m_cells[index];
        painter.setFont(surface);
        painter.setPen(surfaceColor);
        painter.drawText(cell.surfaceRect.translated(origin), cell.surface, surfaceOption);
        if (cell.transliteration.isEmpty())
            continue;
        painter.setFont(transliteration);
        painter.setPen(transliterationColor);
        painter.drawText(cell.transliterationRect.translated(origin), cell.transliteration,
                         transliterationOption);
    }
}
