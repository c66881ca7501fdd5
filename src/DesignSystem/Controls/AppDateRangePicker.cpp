/*
 * Shows a committed range and lets a popover edit a copy of it. The field's presentedChanged
 * drives present(), which copies m_selection into m_working and hands AppModalPopover three
 * callbacks: one builds the calendar, one commits the copy, one clears up after closing. Calendar
 * edits reach only m_working, so m_selection and the field's text are untouched by them until the
 * commit callback runs.
 */
#include "DesignSystem/Controls/AppDateRangePicker.h"

#include "DesignSystem/Controls/AppDateRangeCalendar.h"
#include "DesignSystem/Controls/AppModalPopover.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Fields/AppTaskFieldControls.h"
#include "DesignSystem/Rules/AppDateRangeMonthGrid.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QBoxLayout>

using namespace DesignSystem;

AppDateRangePicker::AppDateRangePicker(const AppDateRange& selection, const QDateTime& now,
                                       const TaskCalendar& calendar, QWidget* parent)
    : QWidget(parent), m_selection(selection), m_working(selection), m_now(now),
      m_calendar(calendar)
{
    auto* label = new QWidget;
    auto* row = new QHBoxLayout(label);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    // Equal-width digits, so the field does not jitter between ranges.
    const QFont digits = monospacedFont(textStyleSize(TextStyle::callout), QFont::Normal);
    m_text = new TintedLabel(QString(), digits, SystemColor::primaryLabel());
    row->addWidget(m_text, 1);
    // Decoration: the field's value already says everything.
    row->addWidget(new SymbolLabel(QStringLiteral("calendar"), SystemColor::secondaryLabel(),
                                   int(textStyleSize(TextStyle::callout))));
    m_field =
        new AppTaskFieldButton(title, QString(), label, AppTaskFieldFocusAppearance::hoverFill);
    m_field->setAccessibleName(title);
    m_field->setFixedWidth(fieldWidth);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_field);
    connect(m_field, &AppTaskFieldButton::presentedChanged, this, &AppDateRangePicker::present);
    // Writes to m_text and m_field, so it has to wait until both exist.
    refresh();
}

// Emits nothing itself; selectionChanged comes from the commit callback in present(). m_working is
// left alone, so a card that is already open keeps its own copy.
void AppDateRangePicker::setSelection(const AppDateRange& selection)
{
    m_selection = selection;
    refresh();
}

void AppDateRangePicker::setNow(const QDateTime& now)
{
    m_now = now;
    refresh();
}

QString AppDateRangePicker::fieldText() const
{
    return m_text->text();
}

void AppDateRangePicker::refresh()
{
    m_text->setText(m_selection.label(m_now, m_calendar, true));
    m_field->setAccessibilityValue(m_selection.title() + QStringLiteral(", ") +
                                   m_selection.label(m_now, m_calendar, false));
}

void AppDateRangePicker::present(bool isPresented)
{
    if (!isPresented) {
        if (m_popover)
            m_popover->close(false);
        return;
    }
    // A second request while a card is up must neither reset m_working nor replace the card.
    if (m_popover)
        return;
    m_working = m_selection;
    AppModalPopover::Client client{
        [this](int width) {
            auto* view = new AppDateRangeCalendar(m_working, m_now, m_calendar, width);
            connect(view, &AppDateRangeCalendar::selectionChanged, this,
                    [this](const AppDateRange& range) { m_working = range; });
            m_calendarView = view;
            return view;
        },
        [this] {
            // An unchanged copy, including one changed and then changed back, ends without a
            // signal.
            if (m_working == m_selection)
                return;
            // Stored before the signal, so a slot that reads selection() gets the new range.
            setSelection(m_working);
            emit selectionChanged(m_selection);
        },
        [this] {
            // The card goes once it has closed; a new one may open before it is deleted.
            m_popover = nullptr;
            m_calendarView = nullptr;
            // m_popover is already null here, so if this call leads back to present(false), it
            // finds nothing to close.
            m_field->setPresented(false);
        }};
    m_popover = AppModalPopover::present(*m_field, AppDateRangeMonthGrid::requestedWidth,
                                         std::move(client));
    // No card was opened, so the field must not stay in its presented state.
    if (!m_popover)
        m_field->setPresented(false);
}

#include "moc_AppDateRangePicker.cpp"
