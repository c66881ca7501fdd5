/*
 * Paints the rows, totals line and column header of the context table and measures their heights
 * for the layout. The three widgets take their positions from M::columns, given their own width
 * and the series count, so names, cells and totals line up across separate widgets of equal width.
 * Text goes through a pair of helpers: wrappedHeight measures, drawWrapped fills the measured
 * rectangle, and both need the same font, width and line limit or text is cut. The widgets copy
 * their data when constructed and paint from those copies, while cells() gives the same columns as
 * text with rectangles.
 */
#include "ActivityScreens/Widgets/Dashboard/DashboardContextRow.h"

#include "ActivityScreens/Dashboard/DashboardTexts.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardPainting.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QEvent>
#include <QPainter>
#include <QTextLayout>

using namespace DesignSystem;
namespace M = DashboardContextMatrix;
namespace Texts = DashboardTexts;

namespace {

// Counted twice in heightForWidth, above and below the content, and once in paintEvent as the top
// of the names.
constexpr qreal verticalInset = 6;
constexpr qreal barHeight = 10;
constexpr qreal swatchSize = 9;

QFont taskFont()
{
    return textFont(TextStyle::subheadline);
}

QFont smallFont()
{
    return textFont(TextStyle::caption);
}

// The height of `text` wrapped in `width`, at most `lines` lines.
qreal wrappedHeight(const QString& text, const QFont& font, qreal width, int lines)
{
    // The width is raised to at least 1, so a column squeezed to nothing still gives a valid
    // rectangle to wrap in. The height of 1e6 leaves the wrapping unbounded; the limit on lines is
    // applied afterwards.
    const QFontMetricsF metrics(font);
    const QRectF bounds =
        metrics.boundingRect(QRectF(0, 0, std::max<qreal>(width, 1), 1e6), Qt::TextWordWrap, text);
    // With a line spacing of 15 and a limit of 2, a text that wraps to five lines counts as 30.
    return std::min(bounds.height(), metrics.lineSpacing() * lines);
}

// Up to `lines` lines of `text` in `rect`, the last one elided.
void drawWrapped(QPainter& painter, const QRectF& rect, const QString& text, int lines,
                 Qt::Alignment alignment = Qt::AlignLeft)
{
    // Metrics and layout both read the painter's font, so the caller must set it before calling.
    const QFontMetricsF metrics(painter.font());
    QTextLayout layout(text, painter.font());
    layout.beginLayout();
    qreal y = rect.top();
    for (int n = 0; n < lines; ++n) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // The width decides how much text the line takes, so its start and length are read only
        // after this call.
        line.setLineWidth(rect.width());
        const QString part = text.mid(line.textStart(), line.textLength());
        // True only when text remains after the last permitted line. That line then elides
        // everything from its start: with 50 characters, two lines and a second line covering 20
        // to 37, 38 < 50, so the text from 20 on is shortened with an ellipsis. Other lines are
        // trimmed, since a space left at the wrap would shift right-aligned text.
        const bool last = n == lines - 1 && line.textStart() + line.textLength() < text.size();
        const QString shown =
            last ? metrics.elidedText(text.mid(line.textStart()), Qt::ElideRight, rect.width())
                 : part.trimmed();
        painter.drawText(QRectF(rect.left(), y, rect.width(), metrics.lineSpacing()),
                         alignment | Qt::AlignTop, shown);
        y += metrics.lineSpacing();
    }
    layout.endLayout();
}

void fillSeries(QPainter& painter, const QRectF& rect, const AppSeries& series, qreal radius,
                const QWidget* widget)
{
    // Saved and restored so that the clip and the antialiasing do not reach what the caller draws
    // next.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = roundedPath(rect, radius);
    // Intersecting keeps a clip the caller has set: the bar's segments come with radius 0 and
    // still get the bar's rounded corners.
    painter.setClipPath(shape, Qt::IntersectClip);
    painter.fillPath(shape, DashboardPainting::tone(series.tone, widget));
    if (series.isOther)
        DashboardPainting::paintHatch(painter, rect,
                                       faded(SystemColor::primaryLabel().resolve(widget), 0.5), 1);
    painter.restore();
}

// A share's cell: its swatch and duration, right-aligned in the column, or "—".
void paintCell(QPainter& painter, const QRectF& column, const AppSeries& series, double seconds,
               const QWidget* widget)
{
    // The font and pen set here stay on the painter afterwards, so callers set their own again
    // before drawing further text.
    painter.setFont(smallFont());
    const QFontMetricsF metrics(painter.font());
    // Written as a negation so that NaN takes this branch too, along with zero and negative
    // values.
    if (!(seconds > 0)) {
        painter.setPen(SystemColor::secondaryLabel().resolve(widget));
        painter.drawText(column, Qt::AlignRight | Qt::AlignVCenter, M::noShare);
        return;
    }
    const QString text = Texts::duration(seconds);
    // Room for the swatch and its gap of 5 is set aside first. In a column of 80 the text gets at
    // most 80 - 9 - 5 = 66 and is elided beyond that, which puts the swatch exactly at the
    // column's left edge.
    const qreal textWidth =
        std::min(metrics.horizontalAdvance(text), column.width() - swatchSize - 5);
    const QRectF textRect(column.right() - textWidth, column.top(), textWidth, column.height());
    const QRectF swatch(textRect.left() - 5 - swatchSize, column.center().y() - swatchSize / 2,
                        swatchSize, swatchSize);
    fillSeries(painter, swatch, series, 2, widget);
    painter.setPen(SystemColor::primaryLabel().resolve(widget));
    painter.drawText(textRect, Qt::AlignRight | Qt::AlignVCenter,
                     metrics.elidedText(text, Qt::ElideRight, textWidth));
}

} // namespace

// Mode and expansion are fixed here for the widget's life, as is the accessible name, which is
// built from the copied row and series.
DashboardContextRow::DashboardContextRow(const DashboardMetrics::ContextRow& row,
                                         const QList<AppSeries>& series, double observedSeconds,
                                         double barScale, bool matrix, bool expanded,
                                         QWidget* parent)
    : QAbstractButton(parent), m_row(row), m_series(series), m_observed(observedSeconds),
      m_scale(barScale), m_matrix(matrix), m_expanded(expanded)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAccessibleName(accessibleLabel());
}

QString DashboardContextRow::accessibleLabel() const
{
    return M::rowAccessibleName(m_row, m_series);
}

// Empty in bars mode, which has no series columns. The rectangles follow the current width and
// height, so they hold only until the next resize. A series without time reads M::noRecord here,
// while paintCell draws M::noShare for it.
QList<DashboardContextRow::Cell> DashboardContextRow::cells() const
{
    QList<Cell> cells;
    if (!m_matrix)
        return cells;
    const M::Columns columns = M::columns(width(), m_series.size(), true);
    for (qsizetype i = 0; i < m_series.size(); ++i) {
        const double seconds = M::share(m_series[i], m_row.cells);
        cells.append({m_series[i].name, seconds > 0 ? Texts::duration(seconds) : M::noRecord,
                      QRectF(columns.seriesX[i], 0, columns.seriesWidth, height())});
    }
    return cells;
}

// A layout pass measures a row at the same one or two widths many times; the row's texts
// never change, so the last two widths' heights are kept.
qreal DashboardContextRow::namesHeight(qreal width) const
{
    // A slot holding the width -1 is empty.
    for (const auto& [measured, height] : m_namesHeights)
        if (measured == width)
            return height;
    const M::Columns columns = M::columns(width, m_series.size(), m_matrix);
    // Up to two lines of task, a gap of 2 and up to two lines of project. With line spacings of 18
    // and 14, full use gives 36 + 2 + 28 = 66.
    const qreal height = wrappedHeight(m_row.taskName, taskFont(), columns.namesWidth, 2) + 2 +
                         wrappedHeight(m_row.projectName, smallFont(), columns.namesWidth, 2);
    // The newest measurement goes first and pushes the previous one back, so a third width drops
    // the one stored earliest.
    m_namesHeights[1] = m_namesHeights[0];
    m_namesHeights[0] = {width, height};
    return height;
}

void DashboardContextRow::changeEvent(QEvent* event)
{
    // Emptying both slots makes the next namesHeight measure again with freshly fetched fonts.
    if (event->type() == QEvent::FontChange)
        m_namesHeights.fill({-1, 0});
    QAbstractButton::changeEvent(event);
}

int DashboardContextRow::heightForWidth(int width) const
{
    // With names 66 high, a matrix row is 12 + 66 = 78 and a bars row 16 more, 94. The gap of 6
    // must match the one above the bar in paintEvent, or the bar would lose its lower inset.
    // Rounding up keeps a fractional height from cutting the last pixel.
    qreal height = 2 * verticalInset + namesHeight(width);
    if (!m_matrix)
        height += 6 + barHeight;
    return int(std::ceil(height));
}

QSize DashboardContextRow::sizeHint() const
{
    // The floor of 320 keeps a row that is still narrow from reporting the height of heavily
    // wrapped names.
    const int width = std::max(this->width(), 320);
    return {width, heightForWidth(width)};
}

void DashboardContextRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const ColorScheme scheme = colorSchemeOf(this);
    // Drawn first so that the names and figures lie over it; a press shows at twice the strength
    // of a hover.
    if (isDown() || underMouse())
        fillRounded(painter, QRectF(rect()), 8,
                    faded(SystemColor::separator().resolve(scheme), isDown() ? 0.5 : 0.25));
    const M::Columns columns = M::columns(width(), m_series.size(), m_matrix);
    // The same width as in heightForWidth, so this normally comes from the cache and agrees with
    // the height the layout was given.
    const qreal lineHeight = namesHeight(width());
    const QRectF line(0, verticalInset, width(), lineHeight);

    // The names: the task over its project.
    painter.setFont(taskFont());
    painter.setPen(SystemColor::primaryLabel().resolve(scheme));
    // Measured on its own because the project starts 2 below however many lines the task took.
    // What is left of lineHeight is then the project's own wrapped height.
    const qreal taskHeight = wrappedHeight(m_row.taskName, taskFont(), columns.namesWidth, 2);
    drawWrapped(painter, QRectF(columns.namesX, line.top(), columns.namesWidth, taskHeight),
                m_row.taskName, 2);
    painter.setFont(smallFont());
    painter.setPen(SystemColor::secondaryLabel().resolve(scheme));
    drawWrapped(painter,
                QRectF(columns.namesX, line.top() + taskHeight + 2, columns.namesWidth,
                       lineHeight - taskHeight - 2),
                m_row.projectName, 2);

    // Columns span the height of the names, not of the widget, so figures centre on the names and
    // stay clear of the bar.
    const auto column = [&](qreal x, qreal w) { return QRectF(x, line.top(), w, lineHeight); };
    if (m_matrix) {
        for (qsizetype i = 0; i < m_series.size(); ++i)
            paintCell(painter, column(columns.seriesX[i], columns.seriesWidth), m_series[i],
                      M::share(m_series[i], m_row.cells), this);
    } else {
        painter.setFont(smallFont());
        painter.setPen(SystemColor::secondaryLabel().resolve(scheme));
        painter.drawText(column(columns.percentX, 38), Qt::AlignRight | Qt::AlignVCenter,
                         M::rowPercent(m_row.seconds, m_observed));
    }
    // Set again because either branch above leaves the small font on the painter.
    painter.setFont(taskFont());
    painter.setPen(SystemColor::primaryLabel().resolve(scheme));
    painter.drawText(column(columns.totalX, columns.totalWidth), Qt::AlignRight | Qt::AlignVCenter,
                     Texts::duration(m_row.seconds));
    const qreal chevron = 10;
    paintSymbol(painter,
                QRectF(columns.chevronX + 1, line.center().y() - chevron / 2, chevron, chevron),
                m_expanded ? QStringLiteral("chevron.up") : QStringLiteral("chevron.down"),
                SystemColor::secondaryLabel().resolve(scheme));

    if (!m_matrix) {
        // Inset by namesX on both sides: with namesX at 8 and a width of 400, the bar is 384 wide.
        const QRectF bar(columns.namesX, line.bottom() + 6, width() - 2 * columns.namesX,
                         barHeight);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        // The clip rounds the whole bar rather than each segment, so neighbouring segments meet
        // along straight edges.
        painter.setClipPath(roundedPath(bar, 3));
        // Each segment's x counts from the bar's left edge, and its series field indexes m_series,
        // the same list that is passed in here.
        for (const M::BarSegment& segment : M::barSegments(m_row, m_series, bar.width(), m_scale))
            fillSeries(painter,
                       QRectF(bar.left() + segment.x, bar.top(), segment.width, bar.height()),
                       m_series[segment.series], 0, this);
        painter.restore();
    }
    // Drawn last so that neither the background nor the bar covers the ring.
    if (hasFocus())
        strokeInside(painter, QRectF(rect()), 8, BrandAccent::color().resolve(scheme), 2);
}

DashboardMatrixTotals::DashboardMatrixTotals(const DashboardMetrics& metrics,
                                             const QList<AppSeries>& series, QWidget* parent)
    : QWidget(parent), m_series(series), m_seconds(metrics.seconds)
{
    // Shares are computed once, in series order, so m_shares[i] belongs to m_series[i] in cells()
    // and paintEvent. The metrics themselves are not kept.
    for (const AppSeries& s : series)
        m_shares.append(M::share(s, metrics.apps));
    setAccessibleName(M::observedTotal);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // One line plus 8, rounded up first: a font height of 17.3 gives 18 + 8 = 26. sizeHint returns
    // this fixed height.
    setFixedHeight(int(std::ceil(QFontMetricsF(taskFont()).height())) + 8);
}

QList<DashboardContextRow::Cell> DashboardMatrixTotals::cells() const
{
    QList<DashboardContextRow::Cell> cells;
    const M::Columns columns = M::columns(width(), m_series.size(), true);
    for (qsizetype i = 0; i < m_series.size(); ++i)
        cells.append({m_series[i].name,
                      m_shares[i] > 0 ? Texts::duration(m_shares[i]) : M::noRecord,
                      QRectF(columns.seriesX[i], 0, columns.seriesWidth, height())});
    // The observed total follows the series, so the list is one longer than m_series and is never
    // empty.
    cells.append({M::observedTotal, Texts::duration(m_seconds),
                  QRectF(columns.totalX, 0, columns.totalWidth, height())});
    return cells;
}

QSize DashboardMatrixTotals::sizeHint() const
{
    return {320, height()};
}

void DashboardMatrixTotals::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const M::Columns columns = M::columns(width(), m_series.size(), true);
    painter.setFont(taskFont());
    painter.setPen(SystemColor::primaryLabel().resolve(this));
    painter.drawText(QRectF(columns.namesX, 0, columns.namesWidth, height()),
                     Qt::AlignLeft | Qt::AlignVCenter, M::observedTotal);
    for (qsizetype i = 0; i < m_series.size(); ++i)
        paintCell(painter, QRectF(columns.seriesX[i], 0, columns.seriesWidth, height()),
                  m_series[i], m_shares[i], this);
    // paintCell has left its small font and its own pen on the painter.
    painter.setFont(taskFont());
    painter.setPen(SystemColor::primaryLabel().resolve(this));
    painter.drawText(QRectF(columns.totalX, 0, columns.totalWidth, height()),
                     Qt::AlignRight | Qt::AlignVCenter, Texts::duration(m_seconds));
}

DashboardMatrixHeader::DashboardMatrixHeader(const QList<AppSeries>& series, QWidget* parent)
    : QWidget(parent), m_series(series)
{
    // Set on the widget because measuring and painting both read font().
    setFont(smallFont());
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Names are joined in the order of the columns, left to right.
    QStringList names{M::contextHeader};
    for (const AppSeries& s : series)
        names.append(s.name);
    names.append(Texts::total);
    setAccessibleName(names.join(QStringLiteral(", ")));
}

int DashboardMatrixHeader::heightForWidth(int width) const
{
    const M::Columns columns = M::columns(width, m_series.size(), true);
    // Starting from one line leaves room for the two fixed titles even without series. With a line
    // spacing of 14, a name wrapping to three lines raises the height to 42, and four lines cap it
    // at 56.
    qreal height = QFontMetricsF(font()).lineSpacing();
    for (const AppSeries& s : m_series)
        height = std::max(height, wrappedHeight(s.name, font(), columns.seriesWidth, 4));
    return int(std::ceil(height));
}

QSize DashboardMatrixHeader::sizeHint() const
{
    const int width = std::max(this->width(), 320);
    return {width, heightForWidth(width)};
}

void DashboardMatrixHeader::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(SystemColor::secondaryLabel().resolve(this));
    const M::Columns columns = M::columns(width(), m_series.size(), true);
    const qreal line = QFontMetricsF(font()).lineSpacing();
    // Bottom-aligned: one-line items sit on the header's last line.
    painter.drawText(QRectF(columns.namesX, height() - line, columns.namesWidth, line),
                     Qt::AlignLeft | Qt::AlignBottom, M::contextHeader);
    for (qsizetype i = 0; i < m_series.size(); ++i) {
        // Starting h above the bottom puts a name's last line level with the fixed titles: in a
        // header 42 high, a two-line name of 28 starts at 14.
        const qreal h = wrappedHeight(m_series[i].name, font(), columns.seriesWidth, 4);
        drawWrapped(painter, QRectF(columns.seriesX[i], height() - h, columns.seriesWidth, h),
                    m_series[i].name, 4, Qt::AlignRight);
    }
    painter.drawText(QRectF(columns.totalX, height() - line, columns.totalWidth, line),
                     Qt::AlignRight | Qt::AlignBottom, Texts::total);
}

#include "moc_DashboardContextRow.cpp"
