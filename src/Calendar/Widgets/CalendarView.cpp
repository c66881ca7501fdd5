/*
 * Lays out the calendar page once and then redraws it from the page model each time the model
 * reports a change. Clicks on tabs, arrows, chips and events call the model and do not touch the
 * widgets directly; the result comes back through `refresh()`. The grid and the empty state
 * exclude each other. Scrolling to the opening hour is deferred to the event loop, and
 * `m_openingScroll` remembers where it ended, which is how a later redraw tells whether the user
 * has moved the surface since.
 */
#include "Calendar/Widgets/CalendarView.h"

#include "Calendar/Widgets/CalendarBanner.h"
#include "Calendar/Widgets/CalendarFilterChip.h"
#include "Calendar/Widgets/CalendarGridAccessible.h"
#include "Calendar/Widgets/CalendarGridView.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppHeaderTabs.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/ContentUnavailableView.h"
#include "DesignSystem/Controls/ScreenHeader.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Feedback/DelayedTooltip.h"
#include "DesignSystem/Layout/FlowLayout.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Theme/BrandSectionLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Model/Tasks/IssueTask.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

using namespace DesignSystem;

namespace {

constexpr int calendarInset = 20;
constexpr int calendarSurfaceSpacing = 14;
constexpr int emptyMinimumHeight = 260;
constexpr int periodTitleMinimumWidth = 210;
// Above the opening hour's row, so that its top edge shows.
constexpr int openingHourMargin = 8;

// The order here is the order of the tabs.
const QList<CalendarDisplayMode> calendarModes{CalendarDisplayMode::day, CalendarDisplayMode::week,
                                               CalendarDisplayMode::month};

AppIconButton* periodStepButton(const QString& title, const QString& symbol, const QString& tooltip,
                                std::function<void()> action)
{
    auto* button = new AppIconButton(title, symbol, AppIconButtonOptions{}, std::move(action));
    button->titleTooltip()->configure(tooltip, 500, false);
    return button;
}

} // namespace

CalendarView::CalendarView(CalendarPageModel& page, bool isIsolated, QWidget* parent)
    : QWidget(parent), m_page(page)
{
    CalendarGridAccessible::install();
    setAccessibleName(CalendarPageModel::title);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // `makeActions()` also creates the tabs, the period title and the refresh button, which
    // `refresh()` later uses without null tests.
    m_header = new ScreenHeader(CalendarPageModel::title, {.actions = makeActions()});
    auto* headerBox = new QVBoxLayout;
    headerBox->setContentsMargins(calendarInset, calendarInset, calendarInset, calendarInset);
    headerBox->addWidget(m_header);
    outer->addLayout(headerBox);

    m_scroll = new QScrollArea;
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(m_scroll, 1);
    auto* surface = new QWidget;
    auto* column = new QVBoxLayout(surface);
    column->setContentsMargins(calendarInset, 0, calendarInset, calendarInset);
    column->setSpacing(calendarSurfaceSpacing);

    m_banner = new CalendarBanner;
    column->addWidget(m_banner);

    auto* modeRow = new QHBoxLayout;
    m_modeTitle = new BrandSectionLabel(m_page.modeTitle());
    modeRow->addWidget(m_modeTitle);
    modeRow->addStretch();
    m_loadingLabel = new TintedLabel(QStringLiteral("Carregando"), textFont(TextStyle::caption),
                                     SystemColor::secondaryLabel());
    modeRow->addWidget(m_loadingLabel);
    column->addLayout(modeRow);

    m_filters = new QWidget;
    auto* filters = new QVBoxLayout(m_filters);
    filters->setContentsMargins(0, 0, 0, 0);
    filters->setSpacing(8);
    filters->addWidget(new BrandSectionLabel(QStringLiteral("Calendários")));
    auto* chips = new QWidget;
    m_chips = new FlowLayout(6, chips);
    filters->addWidget(chips);
    column->addWidget(m_filters);

    m_grid = new CalendarGridView(m_page.calendar(), isIsolated);
    connect(m_grid, &CalendarGridView::eventActivated, this,
            [this](const CalendarEventSummary& event) { m_page.selectEvent(event); });
    connect(m_grid, &CalendarGridView::taskActivated, this, &CalendarView::taskActivated);
    column->addWidget(m_grid);
    column->addStretch();
    m_scroll->setWidget(surface);
    // The grid is told of every scroll because it keeps a band at the top of the visible part.
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, m_grid,
            &CalendarGridView::followViewport);
    // A surface that grew or shrank (a wider window, the banner) moves the opening hour.
    connect(m_scroll->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
        // Acts only while the bar is where the last automatic scroll left it. Left at 480 and
        // still at 480, the opening hour is sought again; moved by the user to 600, it stays.
        if (m_openedPeriod && m_scroll->verticalScrollBar()->value() == m_openingScroll)
            scheduleOpeningScroll();
    });

    connect(&m_page, &CalendarPageModel::changed, this, &CalendarView::refresh);
    // The first drawing must wait until here, since it touches the widgets made above.
    refresh();
}

QWidget* CalendarView::makeActions()
{
    auto* actions = new QWidget;
    auto* row = new QHBoxLayout(actions);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    // The tabs carry their options as variants, so each mode travels as its integer and is cast
    // back in the two lambdas below.
    QList<QVariant> options;
    for (const CalendarDisplayMode mode : calendarModes)
        options.append(int(mode));
    m_tabs = new AppHeaderTabs(
        QStringLiteral("Visualização"), options,
        [](const QVariant& option) {
            return CalendarDisplayModes::title(CalendarDisplayMode(option.toInt()));
        },
        int(m_page.displayMode()));
    connect(m_tabs, &AppHeaderTabs::selectionChanged, this, [this](const QVariant& selection) {
        m_page.setDisplayMode(CalendarDisplayMode(selection.toInt()));
    });
    row->addWidget(m_tabs);

    auto* navigation = new QHBoxLayout;
    navigation->setSpacing(8);
    navigation->addWidget(
        periodStepButton(QStringLiteral("Anterior"), QStringLiteral("chevron.left"),
                         QStringLiteral("Período anterior"), [this] { m_page.movePeriod(-1); }));
    // Starts empty; `refresh()` fills it in.
    m_periodTitle = new TintedLabel({}, textFont(TextStyle::callout, QFont::DemiBold),
                                    SystemColor::primaryLabel());
    // Periods have titles of different lengths. Up to this width, the arrows on either side keep
    // their place while the user steps through them.
    m_periodTitle->setMinimumWidth(periodTitleMinimumWidth);
    m_periodTitle->setAlignment(Qt::AlignCenter);
    navigation->addWidget(m_periodTitle);
    navigation->addWidget(
        periodStepButton(QStringLiteral("Próximo"), QStringLiteral("chevron.right"),
                         QStringLiteral("Próximo período"), [this] { m_page.movePeriod(1); }));
    row->addLayout(navigation);

    row->addWidget(new AppActionButton(QStringLiteral("Hoje"), {}, [this] { m_page.showToday(); }));
    m_refresh = new AppActionButton(QStringLiteral("Atualizar"),
                                    {.systemImage = QStringLiteral("arrow.triangle.2.circlepath")},
                                    [this] { m_page.refresh(); });
    row->addWidget(m_refresh);
    row->addStretch();
    return actions;
}

void CalendarView::setSelectedTaskID(std::optional<QString> id)
{
    // Two empty ids are equal as well, so going from no task to no task redraws nothing.
    if (m_selectedTaskID == id)
        return;
    m_selectedTaskID = std::move(id);
    refreshContent();
}

// Safe to repeat is not assumed of the parts below: the chips and the empty state compare with
// what is shown and are rebuilt on a difference, while texts and grid content are set each time.
void CalendarView::refresh()
{
    const QString periodTitle = m_page.periodTitle();
    const QString modeTitle = m_page.modeTitle();
    m_tabs->setSelection(int(m_page.displayMode()));
    m_periodTitle->setText(periodTitle);
    const std::optional<QString> reason = m_page.refreshDisabledReason();
    // A reason both disables the button and is passed on to explain it; without one the button is
    // available.
    m_refresh->setAvailability(!reason, std::nullopt, reason);
    m_banner->show(m_page.banner());
    m_modeTitle->setText(modeTitle);
    m_grid->setAccessibleName(modeTitle + QStringLiteral(": ") + periodTitle);
    m_loadingLabel->setVisible(m_page.isLoading());
    refreshFilters();
    refreshContent();
}

void CalendarView::refreshFilters()
{
    const QList<CalendarPageModel::FilterChip> chips = m_page.filterChips();
    m_filters->setVisible(!chips.isEmpty());
    // Equal chips keep their buttons, so an ordinary refresh does not replace a control that may
    // hold the keyboard focus.
    if (chips == m_shownChips)
        return;
    m_shownChips = chips;
    // `takeAt()` hands over the item without deleting anything, so the widget and its layout item
    // are both deleted here.
    while (QLayoutItem* item = m_chips->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // Lives until the function returns and so spans every chip added below. Qt leaves a child
    // hidden when it is added to a parent that is already visible.
    const DesignSystem::ShowsLaidOutChildren showsAdded(*m_chips);
    for (const CalendarPageModel::FilterChip& chip : chips) {
        auto* button = new CalendarFilterChip(chip.title, chip.count, chip.isSelected);
        // The name is copied into the handler, because the list of chips is local to this call.
        connect(button, &QAbstractButton::clicked, this,
                [this, name = chip.calendarName] { m_page.chooseCalendar(name); });
        m_chips->addWidget(button);
    }
}

void CalendarView::refreshContent()
{
    const bool showsGrid = m_page.showsGrid();
    m_grid->setVisible(showsGrid);
    if (showsGrid) {
        const auto& selected = m_page.selectedEvent();
        const CalendarGridScene::Input input = m_page.gridInput();
        // The grid marks an event by its id, taken from the model, and a task by the id the host
        // last set.
        m_grid->setContent(m_page.displayMode(), input,
                           selected ? std::optional(selected->id) : std::nullopt, m_selectedTaskID);
        // Comes after the content is set, so that the scroll is worked out from the new scene.
        followOpeningHour(input);
    }
    const QString title = m_page.emptyTitle();
    // The empty state is removed when the grid returns or when its title changes, and otherwise
    // stays as it is. A changed title makes the block below build a new one at once.
    if (m_empty && (showsGrid || title != m_emptyTitle)) {
        delete m_empty;
        m_empty = nullptr;
    }
    if (!showsGrid && !m_empty) {
        m_emptyTitle = title;
        m_empty = new ContentUnavailableView(QStringLiteral("calendar.badge.clock"), title,
                                             CalendarPageModel::emptyDescription);
        m_empty->setMinimumHeight(emptyMinimumHeight);
        auto* column = static_cast<QVBoxLayout*>(m_scroll->widget()->layout());
        // Placed right after the hidden grid and before the stretch. With the banner, mode row,
        // filters and grid at 0 to 3, it goes in at 4 and the stretch moves to 5; behind the
        // stretch it would be pushed to the bottom.
        column->insertWidget(column->indexOf(m_grid) + 1, m_empty);
        DesignSystem::showLaidOutChildren(*column);
    }
}

void CalendarView::followOpeningHour(const CalendarGridScene::Input& input)
{
    const Period period{m_page.displayMode(), input.days};
    const bool untouched = m_scroll->verticalScrollBar()->value() == m_openingScroll;
    // The position is left alone only when the same period is shown and the user has moved it.
    // Resting at 480 and scrolled to 700, a refresh of the same week keeps 700, while the next
    // week has other days and returns to its opening hour. The first call passes because no period
    // has been opened.
    if (period == m_openedPeriod && !untouched)
        return;
    m_openedPeriod = period;
    scheduleOpeningScroll();
}

void CalendarView::scheduleOpeningScroll()
{
    // Several requests before the event loop runs end in one scroll, which reads the scene as it
    // is by then.
    if (m_scrollPending)
        return;
    // After the surface has taken the grid's new height.
    m_scrollPending = true;
    // With the view as context, the call is dropped if the view is destroyed first.
    QTimer::singleShot(0, this, &CalendarView::scrollToOpeningHour);
}

void CalendarView::scrollToOpeningHour()
{
    // Cleared before the early return; left set, it would block all later requests.
    m_scrollPending = false;
    if (!m_grid->isVisible())
        return;
    // Delivers the waiting layout requests now, so that the grid's position and the bar's range
    // fit the new content. With the old range, the value set below could be cut short.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const CalendarGridScene& scene = m_grid->scene();
    // Stays 0, the top of the surface, when the scene has no opening hour. Otherwise, with the
    // grid at 90, the hour at 420.6 and a band of 48.7, it is 90 + 420 - 48 - 8 = 454; truncating
    // the difference 371.9 would give 453.
    int target = 0;
    // Under the week's band, which stays at the top of the view. Each length is taken to whole
    // pixels on its own, as the surface places them: rounding their difference instead left the
    // row a pixel lower at some hours.
    if (const auto hour = scene.openingHour())
        target = m_grid->y() + int(scene.hourTop(*hour).value_or(0)) - int(scene.pinnedHeight()) -
                 openingHourMargin;
    QScrollBar* bar = m_scroll->verticalScrollBar();
    bar->setValue(target);
    // Read back, because the bar limits the value to its range. For a target of 900 and a maximum
    // of 750 it rests at 750; remembering 900 would make the next comparison look like a scroll by
    // the user.
    m_openingScroll = bar->value();
    // Called directly because the bar emits no signal when its value stays the same, although the
    // grid may have changed.
    m_grid->followViewport();
}

#include "moc_CalendarView.cpp"
