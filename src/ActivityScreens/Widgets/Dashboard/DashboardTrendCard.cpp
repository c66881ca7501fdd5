/*
 * Lays out the trend section and switches its body between the chart and an empty state. `present`
 * keeps a copy of its arguments, since the chart-data table is built from them later, when the
 * popover opens. The table's opening and closing run through the page's flag: the buttons change
 * the flag, and `followChartDataFlag` brings the popover in line with it on the page's `changed`
 * signal. New metrics replace the table inside an open popover.
 */
#include "ActivityScreens/Widgets/Dashboard/DashboardTrendCard.h"

#include "ActivityScreens/Dashboard/DashboardPageModel.h"
#include "ActivityScreens/Dashboard/DashboardTexts.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardChartData.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardLabels.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardLegendItem.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardPopover.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardTrendChart.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/ContentUnavailableView.h"
#include "DesignSystem/Controls/OwnedPopover.h"
#include "DesignSystem/Layout/FlowLayout.h"

#include <QBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>

using namespace DesignSystem;
using Tone = AnalyticsColor::Tone;
namespace Texts = DashboardTexts;

namespace {

constexpr int emptyHeight = 155;

} // namespace

DashboardTrendCard::DashboardTrendCard(DashboardPageModel& page, QWidget* parent)
    : QWidget(parent), m_page(page)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    m_title = DashboardLabels::sectionTitle(QString());
    header->addWidget(m_title, 1);
    AppIconButtonOptions options;
    options.hitTarget = 40;
    options.glyphSize = 16;
    // The click changes the flag and nothing else; the button's selected look and the popover
    // follow in `followChartDataFlag`.
    m_dataButton =
        new AppIconButton(Texts::chartDataTitle, QStringLiteral("list.bullet"), options,
                          [this] { m_page.setShowsChartData(!m_page.showsChartData()); });
    header->addWidget(m_dataButton);
    column->addLayout(header);

    auto* legend = new QWidget;
    auto* flow = new FlowLayout(16, legend);
    flow->addWidget(new DashboardLegendItem(Texts::attributed, {Tone::azure}, Texts::attributed));
    flow->addWidget(new DashboardLegendItem(Texts::unattributed, {Tone::unassigned, true},
                                            Texts::unattributed + Texts::hatchedSuffix));
    column->addWidget(legend);

    m_body = new QStackedWidget;
    m_empty = new ContentUnavailableView(QStringLiteral("clock.arrow.circlepath"),
                                         Texts::emptyTrendTitle, Texts::emptyTrendDescription);
    m_empty->setFixedHeight(emptyHeight);
    m_chart = new DashboardTrendChart;
    m_scroll = new QScrollArea;
    // The scroll area does not resize its widget by default, so the chart keeps the fixed size its
    // own `present` sets.
    m_scroll->setWidget(m_chart);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_chart->setAutoFillBackground(false); // the scroll view turned it on
    // The first page added becomes the current one, so the card shows the empty state until
    // metrics arrive.
    m_body->addWidget(m_empty);
    m_body->addWidget(m_scroll);
    column->addWidget(m_body);

    m_summary = DashboardLabels::secondary(QString(), TextStyle::caption);
    column->addWidget(m_summary);
    connect(&m_page, &DashboardPageModel::changed, this, &DashboardTrendCard::followChartDataFlag);
}

DashboardTrendCard::~DashboardTrendCard()
{
    // The popover is a child of `m_dataButton`; left alone, it would go inside QWidget's
    // destructor, when this class's members are already gone.
    deleteBeforeOwner(m_popover, this);
}

void DashboardTrendCard::present(const DashboardMetrics& metrics, bool hourly,
                                 const QTimeZone& zone, qreal width)
{
    // Stored before anything below runs, as `makeChartData` and the popover's width read these
    // members and not the arguments.
    m_metrics = metrics;
    m_hourly = hourly;
    m_zone = zone;
    m_width = width;
    m_title->setText(Texts::trendTitle(hourly));
    m_summary->setText(Texts::trendSummary(metrics, hourly, zone));
    // Written as a negation so that a total that is not a number also counts as empty.
    const bool empty = !(metrics.seconds > 0);
    m_body->setCurrentWidget(empty ? m_empty : static_cast<QWidget*>(m_scroll));
    if (empty) {
        m_body->setFixedHeight(emptyHeight);
    } else {
        // Read before the chart's `present` resizes it. An unchanged width means a plain refresh,
        // which must leave the user's scroll position alone.
        const int previousWidth = m_chart->width();
        m_chart->present(metrics, hourly, zone, width);
        const DashboardAxisLayout& axis = m_chart->axis();
        // A chart that scrolls opens on its latest buckets.
        if (axis.scrolls() && m_chart->width() != previousWidth)
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // Queued, because the scroll bar's range has to take in the chart's new width
                    // and the frame height set below; the maximum read at once could still be the
                    // old one.
                    m_scroll->horizontalScrollBar()->setValue(
                        m_scroll->horizontalScrollBar()->maximum());
                },
                Qt::QueuedConnection);
        m_scroll->setHorizontalScrollBarPolicy(axis.scrolls() ? Qt::ScrollBarAlwaysOn
                                                              : Qt::ScrollBarAlwaysOff);
        // The frame's height goes with the scroll bar policy above: a scrolling chart uses the
        // height meant for a frame with a bar.
        const int frame = int(axis.scrolls() ? axis.scrollFrameHeight() : axis.chartHeight());
        m_body->setFixedHeight(frame);
    }
    // An open table follows the new metrics, in the same popover.
    if (m_popover) {
        // The new table is made first, then `setContent` deletes the old one together with its
        // surface. `m_chartData` already points to the new table by then.
        m_chartData = makeChartData();
        m_popover->setContent(DashboardChartData::popoverWidth(m_width), m_chartData);
    }
}

DashboardChartData* DashboardTrendCard::makeChartData()
{
    // The table gets the kept metrics, and its close callback clears the page's flag instead of
    // closing the popover directly.
    return new DashboardChartData(m_metrics, m_hourly, m_zone,
                                  [this] { m_page.setShowsChartData(false); });
}

// The popover is open exactly while the page's flag is set; it follows new metrics.
void DashboardTrendCard::followChartDataFlag()
{
    // Without metrics there is nothing to tabulate, so a set flag alone does not open the popover,
    // and an open one closes.
    const bool shows = m_page.showsChartData() && m_page.metrics().has_value();
    AppIconButtonOptions options = m_dataButton->options();
    // This runs on every change of the page, so the options are set again only when the selection
    // differs.
    if (options.isSelected != shows) {
        options.isSelected = shows;
        m_dataButton->setOptions(options);
    }
    if (!shows) {
        if (m_popover)
            m_popover->close();
        return;
    }
    if (m_popover)
        return;
    m_chartData = makeChartData();
    m_popover =
        new DashboardPopover(m_dataButton, DashboardChartData::popoverWidth(m_width), m_chartData);
    connect(m_popover, &DashboardPopover::closed, this, [this] {
        // Cleared before the flag changes: the closing popover is not deleted yet, and a `changed`
        // signal raised by the next line must not find it and close it again. This also clears the
        // flag when the popup was closed by a click outside it.
        m_popover = nullptr;
        m_page.setShowsChartData(false);
    });
    m_popover->open();
}

bool DashboardTrendCard::showsEmptyState() const
{
    return m_body->currentWidget() == m_empty;
}

DashboardChartData* DashboardTrendCard::chartData() const
{
    // Null before the first opening and again once the table is destroyed, as the pointer is a
    // QPointer.
    return m_chartData;
}

QString DashboardTrendCard::summaryText() const
{
    return m_summary->text();
}

QString DashboardTrendCard::titleText() const
{
    return m_title->text();
}
