/*
 * Edits the session's draft of a routine through a header, a scrolling column of sections and a
 * footer. A control's handler copies the draft, changes the copy and hands it back to the session;
 * the session's changed signal runs refresh, which writes the draft into the controls again. The
 * session is therefore the one source of the values, and the Form functions decide what a choice
 * does and what a routine allows. Cancelling and saving are passed to the page model. The weekday
 * popover is a separate window working on the same draft.
 */
#include "Routines/Widgets/RoutineDetailSidebar.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/AppPopoverSurface.h"
#include "DesignSystem/Controls/ClosingPopup.h"
#include "DesignSystem/Controls/ControlOutlineStyle.h"
#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Controls/OwnedPopover.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Fields/AppTaskFieldControls.h"
#include "DesignSystem/Fields/AppTaskTextField.h"
#include "DesignSystem/Layout/AppSectionSurfaces.h"
#include "DesignSystem/Layout/TightColumn.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/DomainColors.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Model/Common/RawValueEnum.h"
#include "Routines/RoutineEditorForm.h"
#include "Routines/RoutinesPageModel.h"
#include "Routines/Widgets/RoutineFieldRow.h"
#include "Routines/Widgets/RoutineOriginBadge.h"
#include "Routines/Widgets/RoutineRitualsOffNote.h"
#include "Routines/Widgets/RoutineWeekdayField.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Form = RoutineEditorForm;
using DesignSystem::AppTaskFieldMenu;

namespace {

// The selection is left unset here; refresh fills it in through select.
AppTaskFieldMenu::Values menuValues(const QString& title,
                                    const QList<DesignSystem::AppTaskMenuEntry>& entries,
                                    bool monospaced = false)
{
    AppTaskFieldMenu::Values values;
    values.title = title;
    values.entries = entries;
    values.background = DesignSystem::TaskFieldColor::background();
    values.foreground = DesignSystem::SystemColor::primaryLabel();
    values.usesMonospacedDigits = monospaced;
    return values;
}

AppTaskFieldMenu* makeMenu(const QString& title,
                           const QList<DesignSystem::AppTaskMenuEntry>& entries, int width,
                           std::function<void(const QString&)> choose, bool monospaced = false)
{
    auto* menu = new AppTaskFieldMenu(menuValues(title, entries, monospaced), std::move(choose));
    menu->setFixedWidth(width);
    menu->setAccessibleName(title);
    return menu;
}

// Changes only the selection: the menu's values are copied, altered and set back, so entries,
// colours and digits stay as they were. An omitted title clears one set earlier. The start time
// and the duration pass a title made from the stored value itself rather than from the entries.
void select(AppTaskFieldMenu* menu, const QString& id, std::optional<QString> title = {})
{
    AppTaskFieldMenu::Values values = menu->values();
    values.selectedID = id;
    values.selectedTitle = std::move(title);
    menu->setValues(values);
}

QCheckBox* makeSwitch(const QString& text)
{
    auto* box = new QCheckBox(text);
    DesignSystem::ControlOutlineStyle::apply(box);
    box->setCursor(Qt::PointingHandCursor);
    return box;
}

// The weekday popover: closes on an outside click and says when it went.
class WeekdayPopover final : public DesignSystem::ClosingPopup {
public:
    // The boxes are filled once, from the routine as it is at opening, and do not follow later
    // changes of the draft. Without a set of active weekdays, all seven start unchecked.
    WeekdayPopover(const Routine& routine, std::function<void(qint64, bool)> toggled,
                   std::function<void()> closed)
        : ClosingPopup(std::move(closed))
    {
        setAccessibleName(QStringLiteral("Dia sim"));
        auto* days = new QWidget;
        QVBoxLayout* list = DesignSystem::tightColumn(days, 10);
        for (qint64 weekday = 1; weekday <= 7; ++weekday) {
            QCheckBox* day = makeSwitch(Form::weekdayShortName(weekday));
            day->setChecked(routine.activeWeekdays && routine.activeWeekdays->contains(weekday));
            // Connected after the box is filled, so that opening the popover edits nothing. The
            // callback and the weekday are captured by value because the constructor's own
            // variables are gone when a box is clicked.
            connect(day, &QCheckBox::toggled, this,
                    [toggled, weekday](bool on) { toggled(weekday, on); });
            list->addWidget(day);
        }
        DesignSystem::tightColumn(this, 0)->addWidget(
            new DesignSystem::AppPopoverSurface(200, 18, false, days));
    }
};

} // namespace

RoutineDetailSidebar::RoutineDetailSidebar(RoutinesPageModel& page, QWidget* parent)
    : QWidget(parent), m_page(page)
{
    setAccessibleName(RoutinesPageModel::editRoutineTitle);
    auto* body = new QWidget;
    QVBoxLayout* sections = DesignSystem::tightColumn(body, 14);
    sections->setContentsMargins(16, 14, 16, 14);
    sections->addWidget(makeRoutineSection());
    sections->addWidget(makeScheduleSection());
    sections->addWidget(makePreferencesSection());
    sections->addStretch();
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(body);
    QVBoxLayout* layout = DesignSystem::tightColumn(this, 0);
    layout->addWidget(makeHeader());
    layout->addWidget(new DesignSystem::Divider);
    layout->addWidget(scroll, 1);
    layout->addWidget(new DesignSystem::Divider);
    layout->addWidget(makeFooter());
    // Comes after the header, sections and footer are built, because refresh uses their widgets
    // without testing for null. The call that follows shows the draft that is already there, for
    // which no signal need come.
    connect(&m_page.session(), &RoutineEditorSession::changed, this,
            &RoutineDetailSidebar::refresh);
    refresh();
}

// When the session is editing nothing, a default-made routine stands in, so refresh can also run
// then.
Routine RoutineDetailSidebar::draft() const
{
    return m_page.session().edited().value_or(Routine());
}

// Starts from the session's current draft, not from what the controls show, so edits add up: a new
// hour keeps a name typed just before. The change runs before this returns, which is why handlers
// may capture their local arguments by reference. The session receives the routine only once it is
// fully changed.
void RoutineDetailSidebar::edit(const std::function<void(Routine&)>& change)
{
    Routine changed = draft();
    change(changed);
    m_page.session().setDraft(changed);
}

QWidget* RoutineDetailSidebar::makeHeader()
{
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(16, 10, 10, 10);
    m_title = new DesignSystem::TintedLabel(
        RoutinesPageModel::editRoutineTitle,
        DesignSystem::textFont(DesignSystem::TextStyle::title3, QFont::DemiBold),
        DesignSystem::SystemColor::primaryLabel());
    row->addWidget(m_title);
    row->addStretch();
    m_badge = new RoutineOriginBadge;
    row->addWidget(m_badge);
    DesignSystem::AppIconButtonOptions close;
    close.hitTarget = 40;
    close.glyphSize = 16;
    // The sidebar does not hide itself; it tells the page that no routine is to be edited and
    // leaves the rest to it. Cancelar and Escape take the same path.
    row->addWidget(new DesignSystem::AppIconButton(QStringLiteral("Fechar rotina"),
                                                   QStringLiteral("xmark"), close,
                                                   [this] { m_page.requestEdit(std::nullopt); }));
    return header;
}

// Builds the rows for every kind of recurrence once. Which of them are seen is left to refresh, so
// a change of recurrence creates and destroys no widgets.
QWidget* RoutineDetailSidebar::makeRoutineSection()
{
    auto* content = new QWidget;
    QVBoxLayout* rows = DesignSystem::tightColumn(content, 10);
    m_name = new DesignSystem::AppTaskTextField;
    m_name->setPlaceholderText(QStringLiteral("Nome da rotina"));
    m_name->setFixedWidth(180);
    m_name->setAccessibleName(QStringLiteral("Nome"));
    // textEdited comes only from the user's typing, not from setText, so refresh can fill the
    // field without starting another edit.
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString& text) {
        edit([&](Routine& routine) { Form::setName(routine, text); });
    });
    m_nameRow = new RoutineFieldRow(QStringLiteral("Nome"), m_name);
    rows->addWidget(m_nameRow);
    m_enabled = makeSwitch(QStringLiteral("Ativa"));
    // Unlike textEdited, toggled also comes when code calls setChecked, so refresh has to block
    // this switch's signals while it sets it.
    connect(m_enabled, &QCheckBox::toggled, this,
            [this](bool on) { edit([on](Routine& routine) { routine.isEnabled = on; }); });
    rows->addWidget(m_enabled);

    m_recurrence = makeMenu(
        QStringLiteral("Repetir"), Form::recurrenceEntries(), 180, [this](const QString& id) {
            edit([&](Routine& routine) { Form::chooseRecurrence(routine, id); });
        });
    m_recurrenceRow = new RoutineFieldRow(QStringLiteral("Repetir"), m_recurrence);
    rows->addWidget(m_recurrenceRow);

    m_weekdays = new RoutineWeekdayField;
    m_weekdays->setFixedWidth(180);
    connect(m_weekdays, &QAbstractButton::clicked, this, &RoutineDetailSidebar::presentWeekdays);
    m_weekdayRow = new RoutineFieldRow(QStringLiteral("Dia sim"), m_weekdays);
    rows->addWidget(m_weekdayRow);

    // The names are added from day 1 upwards, so index 0 holds the name of number 1. The months
    // below follow the same pattern.
    QStringList weekdays;
    for (qint64 day = 1; day <= 7; ++day)
        weekdays.append(Form::weekdayShortName(day));
    m_weekdayNumber =
        makeMenu(QStringLiteral("Dia da semana"), Form::numberEntries(1, 7, weekdays), 180,
                 [this](const QString& id) {
                     // The limits 1 and 7 are given both to the entries and to chooseNumber; a
                     // change to one has to be made to the other. The same goes for the month and
                     // day menus.
                     edit([&](Routine& r) { Form::chooseNumber(r.weekday, id, 1, 7); });
                 });
    m_weekdayNumberRow = new RoutineFieldRow(QStringLiteral("Dia da semana"), m_weekdayNumber);
    rows->addWidget(m_weekdayNumberRow);
    m_dayOfMonth = makeMenu(
        QStringLiteral("Dia do mês"), Form::numberEntries(1, 31), 180, [this](const QString& id) {
            edit([&](Routine& r) { Form::chooseNumber(r.dayOfMonth, id, 1, 31); });
        });
    m_dayOfMonthRow = new RoutineFieldRow(QStringLiteral("Dia do mês"), m_dayOfMonth);
    rows->addWidget(m_dayOfMonthRow);
    QStringList months;
    for (qint64 month = 1; month <= 12; ++month)
        months.append(Form::monthShortName(month));
    m_month = makeMenu(QStringLiteral("Mês"), Form::numberEntries(1, 12, months), 180,
                       [this](const QString& id) {
                           edit([&](Routine& r) { Form::chooseNumber(r.month, id, 1, 12); });
                       });
    m_monthRow = new RoutineFieldRow(QStringLiteral("Mês"), m_month);
    rows->addWidget(m_monthRow);
    // Writes monthDay, a field apart from dayOfMonth: this one is paired with the month for a
    // yearly routine, the other serves the monthly recurrence. Choosing in one menu leaves the
    // other's value alone.
    m_monthDay =
        makeMenu(QStringLiteral("Dia"), Form::numberEntries(1, 31), 180, [this](const QString& id) {
            edit([&](Routine& r) { Form::chooseNumber(r.monthDay, id, 1, 31); });
        });
    m_monthDayRow = new RoutineFieldRow(QStringLiteral("Dia"), m_monthDay);
    rows->addWidget(m_monthDayRow);
    return new DesignSystem::AppDetailSidebarSection(QStringLiteral("Rotina"),
                                                     QStringLiteral("repeat"), true, content);
}

QWidget* RoutineDetailSidebar::makeScheduleSection()
{
    auto* content = new QWidget;
    QVBoxLayout* rows = DesignSystem::tightColumn(content, 10);
    m_frequency = makeMenu(QStringLiteral("Frequência"), Form::frequencyEntries(), 180,
                           [this](const QString& id) {
                               edit([&](Routine& routine) { Form::chooseFrequency(routine, id); });
                           });
    m_frequencyRow = new RoutineFieldRow(QStringLiteral("Frequência"), m_frequency);
    rows->addWidget(m_frequencyRow);

    // The id is the plain number and the title is padded to two digits, so 5 gives id "5" and
    // title "05". Refresh selects by the unpadded number, so padding the id as well would break
    // the match.
    const auto timeEntries = [](const QList<qint64>& values) {
        QList<DesignSystem::AppTaskMenuEntry> entries;
        for (const qint64 value : values) {
            DesignSystem::AppTaskMenuEntry entry;
            entry.id = QString::number(value);
            entry.title = QString::asprintf("%02d", int(value));
            entries.append(entry);
        }
        return entries;
    };
    // The hour and minute menus share the row "Começa às", so their own titles, also used as
    // accessible names, are what tells them apart.
    m_hour = makeMenu(
        QStringLiteral("Hora de início"), timeEntries(Form::hourChoices()), 56,
        [this](const QString& id) {
            edit([&](Routine& r) { Form::chooseValue(r.startHour, id, Form::hourChoices()); });
        },
        true);
    m_minute = makeMenu(
        QStringLiteral("Minuto de início"), timeEntries(Form::minuteChoices()), 56,
        [this](const QString& id) {
            edit([&](Routine& r) { Form::chooseValue(r.startMinute, id, Form::minuteChoices()); });
        },
        true);
    auto* time = new QWidget;
    auto* timeRow = new QHBoxLayout(time);
    timeRow->setContentsMargins(0, 0, 0, 0);
    timeRow->setSpacing(6);
    timeRow->addWidget(m_hour);
    timeRow->addWidget(new DesignSystem::TintedLabel(
        QStringLiteral(":"), DesignSystem::textFont(DesignSystem::TextStyle::body),
        DesignSystem::SystemColor::secondaryLabel()));
    timeRow->addWidget(m_minute);
    rows->addWidget(new RoutineFieldRow(QStringLiteral("Começa às"), time));

    m_duration = makeMenu(
        QStringLiteral("Duração"), Form::durationEntries(), 180,
        [this](const QString& id) {
            // The accepted durations are read from the ids of the offered entries, so a duration
            // added to the menu is accepted without a second list. Each id must be a whole number,
            // as toLongLong gives 0 for other text.
            QList<qint64> choices;
            for (const auto& entry : Form::durationEntries())
                choices.append(entry.id.toLongLong());
            edit([&](Routine& r) { Form::chooseValue(r.durationMinutes, id, choices); });
        },
        true);
    m_durationRow = new RoutineFieldRow(QStringLiteral("Duração"), m_duration);
    rows->addWidget(m_durationRow);
    return new DesignSystem::AppDetailSidebarSection(QStringLiteral("Agendamento"),
                                                     QStringLiteral("alarm"), true, content);
}

QWidget* RoutineDetailSidebar::makePreferencesSection()
{
    m_notify = makeSwitch(QStringLiteral("Notificar"));
    connect(m_notify, &QCheckBox::toggled, this,
            [this](bool on) { edit([on](Routine& routine) { routine.notify = on; }); });
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(m_notify);
    // Always part of the column; refresh decides when it is seen.
    m_notifyHeld = new RoutineRitualsOffNote(RoutinesPageModel::ritualsOffEditorNote, m_page);
    column->addWidget(m_notifyHeld);
    return new DesignSystem::AppDetailSidebarSection(QStringLiteral("Preferências"),
                                                     QStringLiteral("bell"), true, content);
}

QWidget* RoutineDetailSidebar::makeFooter()
{
    auto* footer = new QWidget;
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(16, 10, 16, 12);
    row->addStretch();
    row->addWidget(new DesignSystem::AppActionButton(QStringLiteral("Cancelar"), {},
                                                     [this] { m_page.requestEdit(std::nullopt); }));
    // The draft is fetched when the button is pressed, not when it is built, so the page gets the
    // latest edits. Refresh keeps the button's availability in step with the draft.
    m_save =
        new DesignSystem::AppActionButton(QStringLiteral("Salvar"),
                                          {.variant = DesignSystem::AppActionButtonVariant::primary,
                                           .disabledReason = Form::saveRefusedReason},
                                          [this] { m_page.save(draft()); });
    row->addWidget(m_save);
    return footer;
}

// A key arrives here when the focused child has not used it up. Escape ends the editing and goes
// no further up; other keys get the default handling.
void RoutineDetailSidebar::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        m_page.requestEdit(std::nullopt);
        return;
    }
    QWidget::keyPressEvent(event);
}

// The weekday popover's window has no parent and edits the draft: it goes first, while the
// members its closing reaches are still here.
RoutineDetailSidebar::~RoutineDetailSidebar()
{
    DesignSystem::deleteBeforeOwner(m_weekdayPopover, this);
}

void RoutineDetailSidebar::presentWeekdays()
{
    // A click while the popover is there closes it instead of opening a second one.
    if (m_weekdayPopover) {
        m_weekdayPopover->close();
        return;
    }
    // The popover gets a copy of the draft for its first display, but each toggle goes through
    // edit and so changes the draft of that moment. Days switched one after another are therefore
    // all kept.
    auto* popover = new WeekdayPopover(
        draft(),
        [this](qint64 weekday, bool on) {
            edit([&](Routine& routine) { Form::setWeekdayActive(routine, weekday, on); });
        },
        [this] {
            // Undoes the pressed look set below and returns the keyboard to the field that opened
            // the popover.
            m_weekdays->setPresented(false);
            m_weekdays->setFocus(Qt::PopupFocusReason);
        });
    m_weekdayPopover = popover;
    m_weekdays->setPresented(true);
    // The size is settled before the popover is shown. As a window of its own it is placed in
    // screen coordinates, hence mapToGlobal: for a field 28 high the point is (0, 34),
    // left-aligned and 6 below the field's edge.
    popover->adjustSize();
    popover->move(m_weekdays->mapToGlobal(QPoint(0, m_weekdays->height() + 6)));
    popover->show();
    // Puts the keyboard into the popover at once, so the days can be switched without the mouse.
    if (auto* first = popover->findChild<QCheckBox*>())
        first->setFocus(Qt::PopupFocusReason);
}

// Writes the whole draft into the controls, hidden ones included, so that a row that appears after
// a change of recurrence already shows the right value. It must not cause edits itself, since it
// runs in answer to them.
void RoutineDetailSidebar::refresh()
{
    const Routine routine = draft();
    const bool user = Form::isUserRoutine(routine);
    const QString title = m_page.editorTitle();
    m_title->setText(title);
    setAccessibleName(title);
    m_badge->setRoutine(routine);
    // setText moves the cursor to the end. Skipping it when the text already matches lets the user
    // type in the middle of a name, where each keystroke can lead back here.
    if (m_name->text() != routine.name)
        m_name->setText(routine.name);
    m_name->setEnabled(user);
    DesignSystem::appDisabled(m_name, !user, Form::nameLockedReason);
    m_nameRow->setRowEnabled(user);
    // Without the blocker, setChecked would run the toggled handler, which writes the draft back
    // to the session in the middle of this refresh. It lasts until the method returns.
    const QSignalBlocker enabledBlocker(m_enabled);
    m_enabled->setChecked(routine.isEnabled);
    m_recurrenceRow->setVisible(user);
    // The raw value is the id to select, so the entries of this menu need raw values as their ids.
    // The frequency menu below works the same way.
    select(m_recurrence, rawValue(routine.extraDaily));
    const QString weekdayText = Form::weekdaySelectionLabel(routine);
    m_weekdays->setValue(weekdayText);
    // The recurrence rows exclude one another: alternateDays shows the weekday field, weekday the
    // single day, dayOfMonth its number, and dayOfYear the month and day together. A routine that
    // is not the user's own shows none of them.
    m_weekdayRow->setVisible(user && routine.extraDaily == ExtraDailyFrequency::alternateDays);
    m_weekdayNumberRow->setVisible(user && routine.extraDaily == ExtraDailyFrequency::weekday);
    select(m_weekdayNumber, QString::number(routine.weekday));
    m_dayOfMonthRow->setVisible(user && routine.extraDaily == ExtraDailyFrequency::dayOfMonth);
    select(m_dayOfMonth, QString::number(routine.dayOfMonth));
    const bool yearly = user && routine.extraDaily == ExtraDailyFrequency::dayOfYear;
    m_monthRow->setVisible(yearly);
    m_monthDayRow->setVisible(yearly);
    select(m_month, QString::number(routine.month));
    select(m_monthDay, QString::number(routine.monthDay));

    select(m_frequency, rawValue(routine.intraDaily));
    const bool frequency = Form::allowsFrequency(routine);
    m_frequency->setEnabled(frequency);
    DesignSystem::appDisabled(m_frequency, !frequency, Form::frequencyLockedReason);
    // The id and the title differ for one-digit values: hour 7 selects "7" and reads "07".
    select(m_hour, QString::number(routine.startHour),
           QString::asprintf("%02d", int(routine.startHour)));
    select(m_minute, QString::number(routine.startMinute),
           QString::asprintf("%02d", int(routine.startMinute)));
    m_durationRow->setVisible(user);
    select(m_duration, QString::number(routine.durationMinutes),
           Form::durationLabel(routine.durationMinutes));
    const QSignalBlocker notifyBlocker(m_notify);
    m_notify->setChecked(routine.notify);
    // The note matters only when the routine asks for notifications while the page's rituals are
    // off; with notify off there is nothing to hold back.
    m_notifyHeld->setVisible(routine.notify && !m_page.ritualsSwitchedOn());
    // Judged anew on each refresh, so the button follows every change of the draft that the
    // session announces.
    m_save->setAvailability(Form::canSave(routine), std::nullopt, Form::saveRefusedReason);
}
