/*
 * Builds one column inside a scroll view, with the loading, failure and content panels all made up
 * front, and shows the panel that fits the page model's phase. A change in the model runs
 * refresh(), which updates the period field and the panels; a change of the viewport's width runs
 * present() alone. Both meet in present(), which fills the cards for the current width and skips
 * the work when m_presentedWidth says that width is already drawn.
 */
#include "ActivityScreens/Widgets/Dashboard/DashboardView.h"

#include "ActivityScreens/Dashboard/DashboardPageModel.h"
#include "ActivityScreens/Dashboard/DashboardTexts.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardCards.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardCompositionCard.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardContextCard.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardLabels.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardMethodologyButton.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardStatusCard.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardTrendCard.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppDateRangePicker.h"
#include "DesignSystem/Controls/ContentUnavailableView.h"
#include "DesignSystem/Controls/ScreenHeader.h"
#include "Platform/Core/Clock.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QScrollArea>

using namespace DesignSystem;

namespace {

// Height in pixels of the block in which the loading text is centred.
constexpr int loadingHeight = 240;

} // namespace

DashboardView::DashboardView(DashboardPageModel& page, const Platform::Clock& clock,
                             QWidget* parent)
    : QWidget(parent), m_page(page)
{
    setAccessibleName(DashboardPageModel::title);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea;
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // With the resizable page widget, this ties the column to the viewport's width, the same width
    // present() lays the cards out for.
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(m_scroll);

    // The trailing underscore keeps this apart from the page model parameter, which the trend and
    // context cards still need below.
    auto* page_ = new QWidget;
    auto* column = new QVBoxLayout(page_);
    const int inset = int(DashboardLayout::pageInset);
    column->setContentsMargins(inset, inset, inset, inset);
    column->setSpacing(int(DashboardLayout::pageSpacing));
    m_methodology = new DashboardMethodologyButton;
    // The clock's time only seeds the field: the model's own now may still be invalid here, and
    // refresh() takes it over once it is valid.
    m_periodPicker = new AppDateRangePicker(m_page.range(), clock.now(), m_page.input().calendar);
    connect(m_periodPicker, &AppDateRangePicker::selectionChanged, this,
            [this](const AppDateRange& range) { m_page.setRange(range); });
    m_header =
        new ScreenHeader(DashboardPageModel::title, {.subtitle = DashboardPageModel::subtitle,
                                                     .actions = m_periodPicker,
                                                     .titleAccessory = m_methodology});
    column->addWidget(m_header);

    m_loading = DashboardLabels::secondary(DashboardPageModel::loadingText, TextStyle::callout);
    // m_loading is held as a plain QWidget, so the cast is needed to reach the label's alignment.
    static_cast<QLabel*>(m_loading)->setAlignment(Qt::AlignCenter);
    m_loading->setFixedHeight(loadingHeight);
    column->addWidget(m_loading);

    m_failed = new QWidget;
    auto* failed = new QVBoxLayout(m_failed);
    failed->addWidget(new ContentUnavailableView(QStringLiteral("exclamationmark.triangle.fill"),
                                                 DashboardPageModel::failedTitle, QString()));
    m_retry = new AppActionButton(DashboardPageModel::retryTitle, {}, [this] { m_page.retry(); });
    failed->addWidget(m_retry, 0, Qt::AlignHCenter);
    column->addWidget(m_failed);

    m_content = new QWidget;
    auto* content = new QVBoxLayout(m_content);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(int(DashboardLayout::pageSpacing));
    m_period = DashboardLabels::secondary(QString(), TextStyle::caption);
    content->addWidget(m_period);
    m_composition = new DashboardCompositionCard;
    m_status = new DashboardStatusCard;
    m_trend = new DashboardTrendCard(page);
    m_context = new DashboardContextCard(page);
    m_cards = new DashboardCards(m_composition, m_status, m_trend, m_context);
    content->addWidget(m_cards);
    m_coverage = DashboardLabels::secondary(QString(), TextStyle::caption);
    content->addWidget(m_coverage);
    column->addWidget(m_content);
    // Keeps the visible panel at the top when the page is taller than its content.
    column->addStretch();
    m_scroll->setWidget(page_);
    // The viewport is watched rather than this widget, because a vertical scroll bar can appear or
    // go and change the viewport's width while the view keeps its size.
    m_scroll->viewport()->installEventFilter(this);

    connect(&m_page, &DashboardPageModel::changed, this, &DashboardView::refresh);
    refresh();
}

void DashboardView::refresh()
{
    using Phase = DashboardPageModel::Phase;
    const Phase phase = m_page.phase();
    m_periodPicker->setSelection(m_page.range());
    // Until the model has a valid now, the field keeps the clock's time.
    if (m_page.input().now.isValid())
        m_periodPicker->setNow(m_page.input().now);
    // No viewport has this width, so present() redraws even at an unchanged one. Without it, new
    // metrics arriving at 800 pixels after a drawing at 800 would leave the old figures on screen.
    m_presentedWidth = -1;
    // Filled while still hidden, a first result's cards are laid out and shown once, with the
    // content.
    present();
    m_loading->setVisible(phase == Phase::loading);
    m_failed->setVisible(phase == Phase::failed);
    m_content->setVisible(phase == Phase::showing);
}

// The sections, from the metrics and the width the page has now.
void DashboardView::present()
{
    const int pageWidth = m_scroll->viewport()->width();
    // Stands before the early return, so the button learns the view's width even while there are
    // no metrics.
    m_methodology->setScreenWidth(width());
    const auto& metrics = m_page.metrics();
    // Without metrics the stored width is left alone: a first call at 900 pixels keeps -1, and the
    // metrics that come later are still drawn at 900.
    if (!metrics || pageWidth == m_presentedWidth)
        return;
    // Recorded before the cards are filled, so a resize they cause that ends at the same width
    // returns at once.
    m_presentedWidth = pageWidth;
    const bool hourly = m_page.hourlyBuckets();
    const QTimeZone zone = m_page.input().calendar.timeZone();
    const DashboardLayout layout =
        DashboardLayout::make(pageWidth, hourly, metrics->buckets.size());
    m_period->setText(m_page.periodLabel());
    m_coverage->setText(DashboardTexts::coverageSummary(*metrics));
    m_composition->present(*metrics);
    m_status->present(*metrics);
    m_trend->present(*metrics, hourly, zone, layout.trendWidth);
    m_context->present(*metrics, layout.contextWidth);
    m_cards->arrange(layout);
}

bool DashboardView::eventFilter(QObject* watched, QEvent* event)
{
    // The resize is only observed: the base returns false, so the viewport still gets its event.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize)
        present();
    return QWidget::eventFilter(watched, event);
}

QString DashboardView::periodText() const
{
    return m_period->text();
}

QString DashboardView::coverageText() const
{
    return m_coverage->text();
}

#include "moc_DashboardView.cpp"
