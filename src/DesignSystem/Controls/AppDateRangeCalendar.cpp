/*
 * Builds a preset column beside a month of day cells and keeps both in step with one selection.
 * Each choice or month change updates m_selection, m_month or both, then calls refresh(), which
 * rewrites texts, checks and cells from a fresh month grid, reusing the widgets the constructor
 * made. Choosing a preset or a day also emits selectionChanged, while paging through months does
 * not. Arrow keys on the day cells are caught by the event filter and only move the focus.
 */
#include "DesignSystem/Controls/AppDateRangeCalendar.h"

#include "DesignSystem/Controls/AppDateRangeDayCell.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Model/Common/RawValueEnum.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

using namespace DesignSystem;

namespace {

constexpr double selectedOpacity = 0.14;

// A preset row: the popover action look, on the accent tint while it is the selection.
class PresetRow : public StyledButton {
public:
    PresetRow() : StyledButton(ButtonStyle::popoverAction) {}

protected:
    void paintBackground(QPainter& painter, const QRectF& bounds) override
    {
        // Painted before the base background, so the popover action's own look lies on top of the
        // tint.
        if (isSelected()) {
            QPainterPath shape;
            shape.addRoundedRect(bounds, 6, 6);
            painter.fillPath(
                shape,
                BrandAccent::color().withOpacity(selectedOpacity).resolve(colorSchemeOf(this)));
        }
        StyledButton::paintBackground(painter, bounds);
    }
};

AppIconButton* monthButton(const QString& title, const QString& symbol,
                           std::function<void()> action)
{
    AppIconButtonOptions options;
    options.hitTarget = 40;
    options.glyphSize = 16;
    return new AppIconButton(title, symbol, options, std::move(action));
}

TintedLabel* captionLabel(const QString& text, const AdaptiveColor& color,
                          QFont::Weight weight = QFont::Normal)
{
    return new TintedLabel(text, textFont(TextStyle::caption, weight), color);
}

} // namespace

AppDateRangeCalendar::AppDateRangeCalendar(const AppDateRange& selection, const QDateTime& now,
                                           const TaskCalendar& calendar, int width, QWidget* parent)
    : QWidget(parent), m_selection(selection), m_now(now), m_calendar(calendar),
      m_sizes(AppDateRangeMonthGrid::sizes(width)),
      m_month(AppDateRangeMonthGrid::openingMonth(selection, now, calendar))
{
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);

    auto* presetColumn = new QWidget;
    presetColumn->setFixedWidth(m_sizes.presetColumnWidth);
    auto* presets = new QVBoxLayout(presetColumn);
    presets->setContentsMargins(12, 12, 12, 12);
    presets->setSpacing(4);
    auto* title = captionLabel(heading, SystemColor::secondaryLabel(), QFont::DemiBold);
    title->setContentsMargins(8, 0, 8, 8);
    presets->addWidget(title);
    const QFont presetFont = textFont(m_sizes.compact ? TextStyle::caption : TextStyle::callout);
    // refresh() pairs m_presets with allCases by index, so the rows have to be made in this order,
    // one for each case.
    for (const AppDateRangePreset preset : allCases<AppDateRangePreset>()) {
        auto* row = new PresetRow;
        row->setObjectName(rawValue(preset));
        // The local label called title hides the function of that name, hence the leading colons.
        row->setText(::title(preset));
        row->setAccessibleName(::title(preset));
        row->setLabelFont(presetFont);
        row->setLabelLeading(true);
        row->setForeground(SystemColor::primaryLabel());
        row->setContentPadding(QMargins(8, 0, 8, 0));
        row->setMinimumHeight(28);
        // A click toggles a checkable button by itself, so clicking the chosen row would uncheck
        // it; refresh() sets the check back from the selection.
        row->setCheckable(true);
        connect(row, &QAbstractButton::clicked, this,
                [this, preset = preset] { choosePreset(preset); });
        presets->addWidget(row);
        m_presets.append(row);
    }
    presets->addStretch(1);
    columns->addWidget(presetColumn);

    auto* separator = new Divider;
    // The hairline stood on its end.
    separator->setFixedWidth(1);
    separator->setMaximumHeight(QWIDGETSIZE_MAX);
    separator->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    columns->addWidget(separator);

    auto* monthColumn = new QVBoxLayout;
    monthColumn->setContentsMargins(12, 12, 12, 12);
    monthColumn->setSpacing(8);
    auto* header = new QHBoxLayout;
    // The grid is built when the button is clicked, so it steps from the month then shown, not
    // from the opening one.
    m_previous = monthButton(previousTitle, QStringLiteral("chevron.left"),
                             [this] { showMonth(grid().previousMonth()); });
    m_next = monthButton(nextTitle, QStringLiteral("chevron.right"),
                         [this] { showMonth(grid().nextMonth()); });
    m_monthLabel = new TintedLabel(QString(), textFont(TextStyle::callout, QFont::DemiBold),
                                   SystemColor::primaryLabel());
    m_monthLabel->setAlignment(Qt::AlignCenter);
    header->addWidget(m_previous);
    header->addWidget(m_monthLabel, 1);
    header->addWidget(m_next);
    monthColumn->addLayout(header);

    auto* days = new QGridLayout;
    days->setHorizontalSpacing(0);
    days->setVerticalSpacing(2);
    // Row 0 holds the weekday names, left empty here for refresh() to fill.
    for (int column = 0; column < 7; ++column) {
        auto* weekday = captionLabel(QString(), SystemColor::secondaryLabel());
        weekday->setAlignment(Qt::AlignCenter);
        days->addWidget(weekday, 0, column);
        days->setColumnStretch(column, 1);
        m_weekdays.append(weekday);
    }
    for (int i = 0; i < AppDateRangeMonthGrid::cellCount; ++i) {
        auto* cell = new AppDateRangeDayCell;
        // Cells are reused for every month, so the day is read from the cell at the click, not
        // captured here.
        connect(cell, &QAbstractButton::clicked, this,
                [this, cell] { chooseDay(cell->cell().day); });
        cell->installEventFilter(this);
        // Seven cells to a row under the weekday names: cell 9 goes to row 2, column 2.
        days->addWidget(cell, 1 + i / 7, i % 7);
        m_cells.append(cell);
    }
    monthColumn->addLayout(days);
    monthColumn->addWidget(new Divider);

    auto* footer = new QHBoxLayout;
    footer->setSpacing(8);
    m_footerDates =
        new TintedLabel(QString(), monospacedFont(textStyleSize(TextStyle::caption), QFont::Normal),
                        SystemColor::primaryLabel());
    footer->addWidget(m_footerDates);
    footer->addWidget(captionLabel(QStringLiteral("·"), SystemColor::secondaryLabel()));
    m_footerLength = captionLabel(QString(), SystemColor::secondaryLabel());
    footer->addWidget(m_footerLength);
    footer->addStretch(1);
    monthColumn->addLayout(footer);
    monthColumn->addStretch(1);
    columns->addLayout(monthColumn, 1);
    // Comes last, because it writes to the lists and labels filled above.
    refresh();
}

AppDateRangeMonthGrid AppDateRangeCalendar::grid() const
{
    // Made anew on each call from the current members, so it cannot lag behind them.
    return {m_selection, m_now, m_calendar, m_month};
}

QString AppDateRangeCalendar::monthText() const
{
    return m_monthLabel->text();
}

QString AppDateRangeCalendar::footerText() const
{
    return m_footerDates->text() + QStringLiteral(" · ") + m_footerLength->text();
}

void AppDateRangeCalendar::choosePreset(AppDateRangePreset preset)
{
    // Forgets a day picked earlier, so the next day click does not continue from it.
    m_editing.anchor.reset();
    m_selection = AppDateRange::preset(preset);
    m_month = AppDateRangeMonthGrid::openingMonth(m_selection, m_now, m_calendar);
    refresh();
    emit selectionChanged(m_selection);
}

void AppDateRangeCalendar::chooseDay(const QDateTime& day)
{
    // The month stays put, unlike with a preset, so the day just clicked does not jump away.
    // m_editing outlives the click, which lets the next one build on it.
    m_selection = m_editing.select(day);
    refresh();
    // Emitted after the refresh, so a listener that reads monthText() or footerText() gets the new
    // texts.
    emit selectionChanged(m_selection);
}

void AppDateRangeCalendar::showMonth(const QDateTime& month)
{
    m_month = month;
    refresh();
}

void AppDateRangeCalendar::refresh()
{
    const AppDateRangeMonthGrid shown = grid();
    for (int i = 0; i < m_presets.size(); ++i) {
        const bool chosen =
            m_selection.presetCase() == allCases<AppDateRangePreset>()[std::size_t(i)];
        m_presets[i]->setSelected(chosen);
        m_presets[i]->setChecked(chosen);
    }
    m_monthLabel->setText(shown.monthLabel());
    // Starting from the present options keeps the hit target and glyph size set by monthButton().
    // Only the next button is limited here; the previous one stays as it was made.
    AppIconButtonOptions next = m_next->options();
    next.isEnabled = shown.canShowNextMonth();
    next.disabledReason = AppDateRangeMonthGrid::futureReason;
    m_next->setOptions(next);
    const QStringList symbols = shown.weekdaySymbols();
    // The weekday labels and day cells are filled by index without a check, so the grid has to
    // give 7 symbols and cellCount cells.
    for (int i = 0; i < m_weekdays.size(); ++i)
        m_weekdays[i]->setText(symbols[i]);
    for (int i = 0; i < m_cells.size(); ++i)
        m_cells[i]->present(shown.cells()[i], m_sizes);
    m_footerDates->setText(shown.footerLabel());
    m_footerLength->setText(shown.lengthText());
}

bool AppDateRangeCalendar::eventFilter(QObject* watched, QEvent* event)
{
    const auto* cell = qobject_cast<AppDateRangeDayCell*>(watched);
    if (!cell || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    int step = 0;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Right:
        step = 1;
        break;
    case Qt::Key_Up:
        step = -7;
        break;
    case Qt::Key_Down:
        step = 7;
        break;
    default:
        return QWidget::eventFilter(watched, event);
    }
    // Cells run on from row to row: Left from 7 goes to 6, the end of the row above, and Up from
    // 10 goes to 3. Up from 3 gives -4, which is outside and leaves the focus where it is.
    const qsizetype target = m_cells.indexOf(cell) + step;
    // A hidden or disabled target is not skipped over to the next cell; the focus simply stays.
    if (target >= 0 && target < m_cells.size() && m_cells[target]->isVisible() &&
        m_cells[target]->isEnabled())
        m_cells[target]->setFocus(Qt::TabFocusReason);
    // Arrow keys are consumed even when nothing moved; otherwise QAbstractButton would move the
    // focus by its own rules.
    return true;
}

#include "moc_AppDateRangeCalendar.cpp"
