/*
 * Builds the text form of the chart once, in the constructor: a header with its close action, a
 * legend and a scrolling list with one block per bucket. Each pass of the loop formats a bucket's
 * durations once and uses the same strings for the visible lines and for the sentence kept in
 * m_blockTexts, so the two cannot disagree. Nothing updates afterwards; other metrics need a new
 * instance.
 */
#include "ActivityScreens/Widgets/Dashboard/DashboardChartData.h"

#include "ActivityScreens/Dashboard/DashboardTexts.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardLabels.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardPopover.h"
#include "DesignSystem/Controls/Divider.h"

#include <QBoxLayout>
#include <QScrollArea>

using namespace DesignSystem;
namespace Texts = DashboardTexts;

namespace {

// Beyond this height the list scrolls instead of growing the popover.
constexpr int rowsMaximumHeight = 360;

QWidget* line(const QString& label, const QString& value)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(DashboardLabels::secondary(label, TextStyle::caption), 1);
    auto* shown = DashboardLabels::primary(value, TextStyle::caption);
    shown->setAlignment(Qt::AlignRight);
    layout->addWidget(shown);
    // Label and value are two widgets, so the row carries both in one name, such as "label:
    // value".
    row->setAccessibleName(label + QStringLiteral(": ") + value);
    return row;
}

} // namespace

DashboardChartData::DashboardChartData(const DashboardMetrics& metrics, bool hourly,
                                       const QTimeZone& zone, std::function<void()> close,
                                       QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(DashboardPopover::header(Texts::chartDataTitle,
                                               textFont(TextStyle::headline, QFont::DemiBold),
                                               Texts::closeChartData, std::move(close)));
    column->addWidget(DashboardLabels::secondary(Texts::chartDataLegend, TextStyle::caption));

    auto* blocks = new QWidget;
    auto* list = new QVBoxLayout(blocks);
    list->setContentsMargins(0, 0, 8, 0);
    list->setSpacing(12);
    for (const DashboardMetrics::Bucket& bucket : metrics.buckets) {
        auto* block = new QVBoxLayout;
        block->setSpacing(4);
        const QString name = Texts::bucketLabel(bucket, hourly, zone);
        const QString attributed = Texts::duration(bucket.assignedSeconds);
        // Clamped so that an attributed time slightly above the total reads as zero: 600 seconds
        // with 605 attributed gives 0, not -5.
        const QString unattributed =
            Texts::duration(std::max(bucket.seconds - bucket.assignedSeconds, 0.0));
        const QString total = Texts::duration(bucket.seconds);
        block->addWidget(DashboardLabels::primary(name, TextStyle::subheadline));
        block->addWidget(line(Texts::attributed, attributed));
        block->addWidget(line(Texts::unattributed, unattributed));
        block->addWidget(line(Texts::total, total));
        list->addLayout(block);
        list->addWidget(new Divider);
        // One arg() call with all the strings replaces the markers in a single pass, so a percent
        // sign followed by a digit inside a label is not taken for a marker.
        m_blockTexts.append(QStringLiteral("%1: %2 %3, %4 %5, %6 %7")
                                .arg(name, Texts::attributed, attributed, Texts::unattributed,
                                     unattributed, Texts::total, total));
    }
    list->addStretch();
    auto* scroll = new QScrollArea;
    scroll->setWidget(blocks);
    // The blocks follow the viewport's width, which they need since there is no horizontal bar to
    // reach anything wider.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // It holds texts only; its Tab stop scrolls them.
    scroll->setAccessibleName(Texts::chartDataTitle);
    scroll->setMaximumHeight(rowsMaximumHeight);
    // Read after the loop, when the hint counts all the blocks. Content 200 high gives a minimum
    // of 200 and needs no scrolling; content 900 high gives 360, equal to the maximum, which fixes
    // the height.
    scroll->setMinimumHeight(std::min(rowsMaximumHeight, blocks->sizeHint().height()));
    scroll->viewport()->setAutoFillBackground(false);
    blocks->setAutoFillBackground(false); // the scroll view turned it on
    column->addWidget(scroll);
}

int DashboardChartData::popoverWidth(qreal sectionWidth)
{
    // A section 200 wide gives 280, one of 400 gives 400 and one of 900 gives 520; fractions are
    // cut off.
    return int(std::clamp(sectionWidth, 280.0, 520.0));
}
