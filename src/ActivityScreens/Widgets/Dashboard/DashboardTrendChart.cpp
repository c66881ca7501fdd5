/*
 * Draws the stacked bars of a trend, with their axes, and lets the keyboard walk through the
 * buckets. `present` takes in the data, fixes the widget's size and drops the kept picture when
 * something it shows has changed. Painting copies that picture and draws the focus frames over it,
 * so moving through the buckets does not paint the chart again. `plot` is the geometry shared by
 * the painting, the focus frame and the marks, and `m_current` must stay a valid bucket index or
 * be empty.
 */
#include "ActivityScreens/Widgets/Dashboard/DashboardTrendChart.h"

#include "ActivityScreens/Dashboard/DashboardTexts.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardPainting.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>

using namespace DesignSystem;
using Tone = AnalyticsColor::Tone;
namespace Texts = DashboardTexts;

namespace {

// The band's outline, `width` wide over its edges, as four rectangles that do not overlap:
// filled, they take the rasteriser's quick way for rectangles, where a stroked outline went
// the whole way of a path.
void outline(QPainter& painter, const QRectF& band, const QColor& color, qreal width)
{
    const qreal half = width / 2;
    const QRectF outer = band.adjusted(-half, -half, half, half);
    // A band no wider or no taller than the line has no inside left: opposite strips would meet or
    // overlap, so the whole outer rectangle is filled.
    if (band.width() <= width || band.height() <= width) {
        painter.fillRect(outer, color);
        return;
    }
    // The side strips fit between the top and bottom ones. For a band of 10 by 20 at the origin
    // and a width of 2, the top covers y from -1 to 1, the bottom 19 to 21, and the sides the 18
    // between.
    const qreal sides = band.height() - width;
    painter.fillRect(QRectF(outer.left(), outer.top(), outer.width(), width), color);
    painter.fillRect(QRectF(outer.left(), band.bottom() - half, outer.width(), width), color);
    painter.fillRect(QRectF(outer.left(), band.top() + half, width, sides), color);
    painter.fillRect(QRectF(band.right() - half, band.top() + half, width, sides), color);
}

} // namespace

DashboardTrendChart::DashboardTrendChart(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(Texts::chartAccessibleName);
    setFont(textFont(TextStyle::caption2));
    // Tab reaches the chart, a click does not.
    setFocusPolicy(Qt::TabFocus);
}

void DashboardTrendChart::present(const DashboardMetrics& metrics, bool hourly,
                                  const QTimeZone& zone, qreal width)
{
    const DashboardAxisLayout axis{width, metrics.buckets.size(), hourly};
    // A new page width often leaves the chart as it was: its picture is kept then.
    if (!(metrics == m_metrics) || hourly != m_hourly || zone != m_zone ||
        axis.chartWidth() != m_axis.chartWidth() || axis.turnsLabels() != m_axis.turnsLabels() ||
        axis.markStride() != m_axis.markStride())
        m_picture.invalidate();
    // Replaced only after the comparison above, which needs the previous values. `m_maximum` is
    // not compared, as it derives from the metrics and `hourly`.
    m_metrics = metrics;
    m_hourly = hourly;
    m_zone = zone;
    m_axis = axis;
    m_maximum = DashboardAxisLayout::chartMaximum(metrics, hourly);
    // Painting indexes the buckets with it. Going from 24 buckets to 7, a current bucket 10 is
    // dropped while 3 stays.
    if (m_current && *m_current >= metrics.buckets.size())
        m_current.reset();
    // `sizeHint` reads `m_axis`, so the new axis must be in place by now.
    setFixedSize(sizeHint());
    update();
}

QSize DashboardTrendChart::sizeHint() const
{
    return QSizeF(m_axis.chartWidth(), m_axis.chartHeight()).toSize();
}

QRectF DashboardTrendChart::plot() const
{
    const QFontMetricsF metrics(font());
    qreal widest = 0;
    for (const double tick : DashboardAxisLayout::yTicks(m_maximum))
        widest = std::max(widest, metrics.horizontalAdvance(Texts::minutesLabel(tick)));
    // Widens the leading side for long labels. A widest label of 31.2 asks for 32 + 10 = 42; the
    // labels end 6 before the plot, which leaves them 36.
    return m_axis.plotRect(std::max(DashboardAxisLayout::leadingAxis, std::ceil(widest) + 10));
}

// Two marks for each bucket, the attributed one first: bucket 3 has marks 6 and 7. `keyPressEvent`
// counts on this order.
QList<DashboardTrendChart::Mark> DashboardTrendChart::marks() const
{
    QList<Mark> marks;
    const QRectF plot = this->plot();
    for (qsizetype i = 0; i < m_metrics.buckets.size(); ++i) {
        const DashboardMetrics::Bucket& bucket = m_metrics.buckets[i];
        const QString name = Texts::bucketLabel(bucket, m_hourly, m_zone);
        const auto bars = DashboardAxisLayout::bars(m_metrics, i, plot, m_maximum);
        marks.append({name + QStringLiteral(", atribuído"), Texts::duration(bucket.assignedSeconds),
                      bars.attributed});
        marks.append({name + QStringLiteral(", sem atribuição"),
                      Texts::duration(std::max(bucket.seconds - bucket.assignedSeconds, 0.0)),
                      bars.unattributed});
    }
    return marks;
}

void DashboardTrendChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_picture.draw(painter, *this, [this](QPainter& picture) { paintChart(picture); });
    if (!hasFocus())
        return;
    // Drawn over the copied picture and not into it, so the kept picture never holds a focus
    // frame.
    const QRectF plot = this->plot();
    const QColor accent = BrandAccent::color().resolve(this);
    strokeInside(painter, QRectF(rect()), 4, accent, 2);
    if (m_current) {
        const DashboardMetrics::Bucket& bucket = m_metrics.buckets[*m_current];
        const qreal left = DashboardAxisLayout::xPosition(m_metrics, bucket.start, plot);
        const qreal right = DashboardAxisLayout::xPosition(m_metrics, bucket.end, plot);
        strokeInside(painter, QRectF(left, plot.top(), right - left, plot.height()), 2, accent, 2);
    }
}

void DashboardTrendChart::changeEvent(QEvent* event)
{
    // The picture holds text and resolved colours, and it notices by itself only a new size, pixel
    // ratio or appearance.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        m_picture.invalidate();
    QWidget::changeEvent(event);
}

void DashboardTrendChart::paintChart(QPainter& painter) const
{
    const QRectF plot = this->plot();
    const QColor grid = faded(SystemColor::separator().resolve(this), 0.8);
    const QColor label = SystemColor::secondaryLabel().resolve(this);
    const QFontMetricsF metrics(font());

    // The y grid and its minute labels on the leading side.
    painter.setFont(font());
    for (const double tick : DashboardAxisLayout::yTicks(m_maximum)) {
        // Tick 0 lies on the bottom edge and a tick equal to `m_maximum` on the top one. With a
        // plot 200 high ending at 220 and a maximum of 60, tick 15 lies at 220 - 50 = 170.
        const qreal y = plot.bottom() - plot.height() * tick / m_maximum;
        painter.setPen(QPen(grid, 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(label);
        painter.drawText(QRectF(0, y - metrics.height() / 2, plot.left() - 6, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, Texts::minutesLabel(tick));
    }

    // The bars, then the hatch and outline over the unattributed part.
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor attributed = DashboardPainting::tone(Tone::azure, this);
    const QColor unattributed = DashboardPainting::tone(Tone::unassigned, this);
    const QColor boundary = DashboardPainting::tone(Tone::seriesBoundary, this);
    // Antialiasing is set before this save, so the restore below removes the clip but leaves
    // smoothing on for the x marks and turned labels.
    painter.save();
    // The outline reaches 1 beyond its band, and the clip keeps it from running over the axes.
    painter.setClipRect(plot);
    for (qsizetype i = 0; i < m_metrics.buckets.size(); ++i) {
        const auto bars = DashboardAxisLayout::bars(m_metrics, i, plot, m_maximum);
        painter.fillRect(bars.attributed, attributed);
        painter.fillRect(bars.unattributed, unattributed);
    }
    // A second pass, so that the fill of a neighbouring bar cannot cover an outline already drawn.
    for (qsizetype i = 0; i < m_metrics.buckets.size(); ++i) {
        const DashboardMetrics::Bucket& bucket = m_metrics.buckets[i];
        // A fully attributed bucket has no band to mark; `outline` would still fill a strip for a
        // band without height.
        if (!(bucket.seconds > bucket.assignedSeconds))
            continue;
        const QRectF band = DashboardAxisLayout::bars(m_metrics, i, plot, m_maximum).unattributed;
        DashboardPainting::paintHatch(painter, band, boundary, 1.25);
        outline(painter, band, boundary, 2);
    }
    painter.restore();

    // The x marks: a grid line, a tick and the label, upright or turned 45 degrees.
    const int stride = m_axis.markStride();
    // With 24 buckets and a stride of 6, buckets 0, 6, 12 and 18 get a mark. The stride must be at
    // least 1 for the loop to end.
    for (qsizetype i = 0; i < m_metrics.buckets.size(); i += stride) {
        const QDateTime start = m_metrics.buckets[i].start;
        const qreal x = DashboardAxisLayout::xPosition(m_metrics, start, plot);
        painter.setPen(QPen(grid, 1));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom() + 4));
        painter.setPen(label);
        const QString text = Texts::axisLabel(start, m_hourly, m_zone);
        const qreal textWidth = metrics.horizontalAdvance(text);
        painter.save();
        // Moves the origin to just below the mark, so both label forms are placed, and the turned
        // one rotated, around that point.
        painter.translate(x, plot.bottom() + 6);
        if (m_axis.turnsLabels()) {
            painter.rotate(-45);
            // The text ends at the origin, so after the turn its last letter sits under the mark
            // and the rest runs down to the left.
            painter.drawText(QRectF(-textWidth, 0, textWidth, metrics.height()),
                             Qt::AlignRight | Qt::AlignTop, text);
        } else {
            painter.drawText(QRectF(-textWidth / 2, 0, textWidth, metrics.height()),
                             Qt::AlignHCenter | Qt::AlignTop, text);
        }
        painter.restore();
    }
}

void DashboardTrendChart::keyPressEvent(QKeyEvent* event)
{
    const qsizetype count = m_metrics.buckets.size();
    // With no current bucket this is -1, so Right starts at bucket 0, and Left is sent there too.
    // At either end the index stays where it is.
    const qsizetype at = m_current.value_or(-1);
    std::optional<qsizetype> next;
    switch (event->key()) {
    case Qt::Key_Right:
        next = std::min(at + 1, count - 1);
        break;
    case Qt::Key_Left:
        next = std::max<qsizetype>(at < 0 ? 0 : at - 1, 0);
        break;
    case Qt::Key_Home:
        next = 0;
        break;
    case Qt::Key_End:
        next = count - 1;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // Must come before the index is stored: without buckets, Right and End give -1.
    if (count == 0)
        return;
    m_current = next;
    update();
    // A screen reader reads the bucket's attributed mark, the first of its two.
    QAccessibleEvent focus(this, QAccessible::Focus);
    // Bucket 3 is announced as child 6, in step with the order of `marks`.
    focus.setChild(int(*m_current * 2));
    QAccessible::updateAccessibility(&focus);
}

#include "moc_DashboardTrendChart.cpp"
