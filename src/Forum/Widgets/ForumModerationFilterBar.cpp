/*
 * Edits a moderation query through two menus and two optional date bounds. No control changes
 * m_query itself: each handler copies it, changes one field and emits queryEdited. The new value
 * takes hold only when the owner hands it back through setQuery, which stores it and brings the
 * controls in line. The menus' entries are built from m_query each time a menu is about to open.
 */
#include "Forum/Widgets/ForumModerationFilterBar.h"

#include "DesignSystem/Controls/AppMenuButtons.h"
#include "DesignSystem/Controls/AppSwitch.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Forum/ForumLabels.h"
#include "Forum/ForumModerationDays.h"
#include "Forum/ForumModerationLabels.h"
#include "Forum/Widgets/ForumFittingRow.h"
#include "Forum/Widgets/ForumNoticeSurface.h"
#include "Platform/Core/Clock.h"

#include <QDateEdit>
#include <QMenu>
#include <QVBoxLayout>

using namespace DesignSystem;

namespace {

// The name serves as both accessible name and tooltip, as the picker has no visible caption of its
// own.
QDateEdit* dayPicker(const QString& name)
{
    auto* picker = new QDateEdit;
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    picker->setAccessibleName(name);
    picker->setToolTip(name);
    return picker;
}

// A menu entry with the check mark on the current value.
template <class Choose>
void addChoice(QMenu* menu, const QString& title, bool checked, Choose choose)
{
    // The menu owns the entry, so clearing the menu later also ends the connection made below.
    QAction* entry = menu->addAction(title);
    entry->setCheckable(true);
    entry->setChecked(checked);
    // The triggered signal comes from a choice and not from setChecked, so building a menu edits
    // nothing. Choosing the entry already checked still calls choose; the next rebuild puts its
    // mark back.
    QObject::connect(entry, &QAction::triggered, menu, choose);
}

} // namespace

// The clock is kept by reference and read on later clicks, so it has to outlive the bar.
ForumModerationFilterBar::ForumModerationFilterBar(const Platform::Clock& clock, QWidget* parent)
    : QWidget(parent), m_clock(clock),
      m_status(new AppFilterMenu(QStringLiteral("Status"), QStringLiteral("tray.full"),
                                 std::nullopt, std::nullopt, true, new QMenu(this))),
      m_reason(new AppFilterMenu(QStringLiteral("Motivo"), QStringLiteral("exclamationmark.bubble"),
                                 std::nullopt, std::nullopt, true, new QMenu(this))),
      m_menus(new ForumFittingRow(12, 10)), m_dates(new ForumFittingRow(14, 8)),
      m_startSwitch(new AppSwitch(QStringLiteral("Data inicial"))),
      m_endSwitch(new AppSwitch(QStringLiteral("Data final"))),
      m_startPicker(dayPicker(QStringLiteral("A partir de"))),
      m_endPicker(dayPicker(QStringLiteral("Até")))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    m_menus->addWidget(m_status);
    m_menus->addWidget(m_reason);
    column->addWidget(m_menus);

    auto* box = new ForumNoticeSurface(SystemColor::controlBackground(),
                                       SystemColor::separator().withOpacity(0.5), 10, 0);
    m_dates->addWidget(m_startSwitch);
    m_dates->addWidget(m_startPicker);
    m_dates->addWidget(m_endSwitch);
    m_dates->addWidget(m_endPicker);
    box->body()->addWidget(m_dates);
    column->addWidget(box);

    const QTimeZone zone = QTimeZone::systemTimeZone();
    // The clicked signal comes from the user and not from setChecked, so setQuery can set the
    // switch without starting a new edit. Switching on takes the start of the current day as the
    // bound; switching off removes it.
    connect(m_startSwitch, &QAbstractButton::clicked, this, [this, zone](bool on) {
        ForumModerationQuery query = m_query;
        query.createdAfter =
            on ? std::optional(ForumModerationDays::startOfDay(m_clock.now(), zone)) : std::nullopt;
        emit queryEdited(query);
    });
    // The upper bound is the end of the current day, so reports made later today still fall within
    // it.
    connect(m_endSwitch, &QAbstractButton::clicked, this, [this, zone](bool on) {
        ForumModerationQuery query = m_query;
        query.createdBefore =
            on ? std::optional(ForumModerationDays::endOfDay(m_clock.now(), zone)) : std::nullopt;
        emit queryEdited(query);
    });
    // QDateEdit emits this signal for setDate too, not just for the user's edits, which is why
    // setQuery blocks the pickers.
    connect(m_startPicker, &QDateEdit::userDateChanged, this, [this, zone](QDate day) {
        ForumModerationQuery query = m_query;
        query.createdAfter = day.startOfDay(zone);
        emit queryEdited(query);
    });
    // The picked day counts in full: choosing the 10th gives the end of the 10th, not the midnight
    // it begins with.
    connect(m_endPicker, &QDateEdit::userDateChanged, this, [this, zone](QDate day) {
        ForumModerationQuery query = m_query;
        query.createdBefore = ForumModerationDays::endOfDay(day.startOfDay(zone), zone);
        emit queryEdited(query);
    });
    // The signal comes before the menu appears, so the entries are current when seen. Opening
    // either menu rebuilds both.
    connect(m_status->menu(), &QMenu::aboutToShow, this, &ForumModerationFilterBar::rebuildMenus);
    connect(m_reason->menu(), &QMenu::aboutToShow, this, &ForumModerationFilterBar::rebuildMenus);
    // Brings the controls in line with the initial query. The argument is m_query itself, so the
    // first assignment there changes nothing.
    setQuery(m_query);
}

// Emits no queryEdited, so an owner can call it in answer to that signal without going round in a
// loop.
void ForumModerationFilterBar::setQuery(const ForumModerationQuery& query)
{
    m_query = query;
    m_status->setSelection(query.status ? std::optional(ForumLabels::reportStatus(*query.status))
                                        : std::nullopt,
                           std::nullopt);
    m_reason->setSelection(query.reason ? std::optional(ForumLabels::reportReason(*query.reason))
                                        : std::nullopt,
                           std::nullopt);
    const QTimeZone zone = QTimeZone::systemTimeZone();
    // The day depends on the zone: 01:00 UTC is still 22:00 of the day before at UTC-3.
    const QDate today = m_clock.now().toTimeZone(zone).date();
    m_startSwitch->setChecked(query.createdAfter.has_value());
    m_startPicker->setVisible(query.createdAfter.has_value());
    m_endSwitch->setChecked(query.createdBefore.has_value());
    m_endPicker->setVisible(query.createdBefore.has_value());
    // Shown only while their bound is set; otherwise they rest on today.
    const QSignalBlocker startQuiet(m_startPicker);
    // Both blockers last to the end of the function. Without them a setDate below that changes the
    // day would come back as an edit.
    const QSignalBlocker endQuiet(m_endPicker);
    m_startPicker->setDate(query.createdAfter ? query.createdAfter->toTimeZone(zone).date()
                                              : today);
    m_endPicker->setDate(query.createdBefore ? query.createdBefore->toTimeZone(zone).date()
                                             : today);
}

bool ForumModerationFilterBar::areMenusStacked() const
{
    return m_menus->isStacked();
}

bool ForumModerationFilterBar::areDatesStacked() const
{
    return m_dates->isStacked();
}

// The member pointer picks the field to read and write, so one body serves both status and reason.
template <class Value, std::size_t count, class Title>
void ForumModerationFilterBar::rebuildMenu(QMenu* menu,
                                           std::optional<Value> ForumModerationQuery::*field,
                                           const std::array<Value, count>& values, Title title)
{
    // Removes the old entries first; otherwise each opening would add another set.
    menu->clear();
    const std::optional<Value> current = m_query.*field;
    // Captured by value in the entries' handlers, since they run long after this call has
    // returned.
    const auto choose = [this, field](std::optional<Value> value) {
        // Copies the query as it stands when the entry is chosen, so the other filters keep their
        // latest values.
        ForumModerationQuery query = m_query;
        query.*field = value;
        emit queryEdited(query);
    };
    addChoice(menu, QStringLiteral("Todos"), !current, [choose] { choose(std::nullopt); });
    for (const Value value : values)
        addChoice(menu, title(value), current == value, [choose, value] { choose(value); });
}

void ForumModerationFilterBar::rebuildMenus()
{
    rebuildMenu(m_status->menu(), &ForumModerationQuery::status, ForumLabels::reportStatuses,
                ForumLabels::reportStatus);
    rebuildMenu(m_reason->menu(), &ForumModerationQuery::reason, ForumLabels::reportReasons,
                ForumLabels::reportReason);
}

#include "moc_ForumModerationFilterBar.cpp"
