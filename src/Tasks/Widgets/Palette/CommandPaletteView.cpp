/*
 * Puts a header, a search field, a quick-capture form and a list of destinations in one column.
 * Typing in the search runs showActions, which hides and shows rows; the title and the two
 * schedule switches run refresh, which derives the form's visible parts and the state of the
 * create button. Navigation and task creation are left to the host, and the palette asks to be
 * dismissed only if the host reports success, or on the close button. m_scheduledDate holds the
 * combined day and clock that the two editors each write one half of.
 */
#include "Tasks/Widgets/Palette/CommandPaletteView.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Fields/NamedClearButton.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Tasks/Widgets/Editing/EditingWidgetParts.h"
#include "Tasks/Widgets/Palette/CommandPaletteRow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace DesignSystem;

namespace {

// Used for the button's first state and again in refresh, so both give the same reason.
const QString noTitleReason = QStringLiteral("Informe um título para criar a tarefa");

// The date is tested first, so a time without a date still gets the text for no date.
QString explanation(bool hasDate, bool hasTime)
{
    if (!hasDate)
        return QStringLiteral(
            "Sem data, a tarefa será criada em Próximas, na seção Sem data definida.");
    if (!hasTime)
        return QStringLiteral("A data escolhida define o dia, sem inventar um horário.");
    return QStringLiteral("A data e o horário escolhidos definem o planejamento da tarefa.");
}

// The label starts without a parent and gets one when it is added to a widget's layout.
QLabel* caption(const QString& text, QFont::Weight weight = QFont::Normal)
{
    auto* label = new QLabel(text);
    label->setFont(textFont(TextStyle::caption, weight));
    return label;
}

} // namespace

// The time is converted to the calendar's zone so that the editors open on the calendar's own day.
// For example, 01:30 UTC on the 5th becomes 22:30 on the 4th in a zone three hours behind.
CommandPaletteView::CommandPaletteView(const QList<CommandPaletteAction>& pages,
                                       const QList<Project*>& projects, CommandPaletteHost& host,
                                       const QDateTime& now, const TaskCalendar& calendar,
                                       QWidget* parent)
    : QWidget(parent),
      m_navigationActions(CommandPaletteAction::navigationActions(pages, projects)), m_host(host),
      m_calendar(calendar), m_scheduledDate(now.toTimeZone(calendar.timeZone()))
{
    setMinimumSize(520, 620);
    setAccessibleName(QStringLiteral("Comandos"));
    auto* column = new QVBoxLayout(this);
    column->setSpacing(16);
    column->addWidget(makeHeader());
    m_search = new QLineEdit;
    m_search->setPlaceholderText(QStringLiteral("Pesquisar comandos, projetos e filtros"));
    m_search->setAccessibleName(QStringLiteral("Pesquisar comandos, projetos e filtros"));
    DesignSystem::showNamedClearButton(*m_search);
    // Lets eventFilter take Down and Return before the line edit handles them.
    m_search->installEventFilter(this);
    connect(m_search, &QLineEdit::textChanged, this, &CommandPaletteView::showActions);
    column->addWidget(m_search);
    column->addWidget(makeQuickCapture());
    column->addWidget(makeActionList(), 1);
    // Run by hand once, as no signal has fired yet. Both must come after all the make functions,
    // because they use the rows, the switches and the create button without null checks.
    showActions();
    refresh();
    m_search->setFocus();
}

QWidget* CommandPaletteView::makeHeader()
{
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(QStringLiteral("Comandos"));
    title->setFont(textFont(TextStyle::title2, QFont::Bold));
    title->setAccessibleName(title->text());
    row->addWidget(title);
    row->addStretch(1);
    auto* close = new StyledButton(ButtonStyle::content);
    close->setText(QStringLiteral("Fechar"));
    close->setSymbol(QStringLiteral("xmark"), 12);
    close->setAnimatesHover(true);
    close->setAccessibleName(QStringLiteral("Fechar"));
    close->setContentPadding(QMargins(8, 4, 8, 4));
    connect(close, &QAbstractButton::clicked, this, [this] { emit dismissRequested(); });
    row->addWidget(close);
    return header;
}

QWidget* CommandPaletteView::makeQuickCapture()
{
    auto* group = new QGroupBox(QStringLiteral("Captura rápida"));
    group->setAccessibleName(group->title());
    auto* column = new QVBoxLayout(group);
    column->setSpacing(10);
    column->setContentsMargins(12, 4 + 12, 12, 12);
    m_taskTitle = new QLineEdit;
    m_taskTitle->setPlaceholderText(QStringLiteral("Nova tarefa"));
    m_taskTitle->setAccessibleName(QStringLiteral("Nova tarefa"));
    // refresh reads widgets that are only made by the calls below, so the title's text must not be
    // set before those have run.
    connect(m_taskTitle, &QLineEdit::textChanged, this, &CommandPaletteView::refresh);
    // Return takes the same path as the create button but is not stopped when that button is
    // disabled, which is why createTaskFromPalette checks the title itself.
    connect(m_taskTitle, &QLineEdit::returnPressed, this,
            &CommandPaletteView::createTaskFromPalette);
    column->addWidget(m_taskTitle);
    column->addWidget(makeSchedule());
    column->addWidget(makePriorityRow());
    // Only opens the host's capture: the typed title is not passed along, and this button does not
    // itself ask for the palette to close.
    auto* askVelmo =
        new AppActionButton(QStringLiteral("Pedir Velmo"),
                            {.systemImage = QStringLiteral("sparkles"),
                             .accessibilityHint = QStringLiteral(
                                 "Extrai prazo, prioridade, etiquetas e projeto de uma frase")},
                            [this] { m_host.openNLCapture(); });
    column->addWidget(askVelmo, 0, Qt::AlignLeft);
    return group;
}

QWidget* CommandPaletteView::makeSchedule()
{
    auto* block = new QWidget;
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(caption(QStringLiteral("Agendamento"), QFont::DemiBold));
    m_hasDate = EditingWidgetParts::pointerSwitch(QStringLiteral("Definir data"));
    m_hasDate->setAccessibleDescription(
        QStringLiteral("Se ficar desativado, nenhuma data será gravada"));
    // The lambda reaches m_hasTime through this when it runs, so it can be connected before that
    // switch is made further down. Turning the time off fires its own refresh first; the second
    // one arrives at the same state.
    connect(m_hasDate, &QCheckBox::toggled, this, [this](bool on) {
        // Leaving date scheduling leaves time scheduling too.
        if (!on)
            m_hasTime->setChecked(false);
        refresh();
    });
    column->addWidget(m_hasDate);
    // The date editor and the time switch share this row, so refresh hides both with one call.
    m_dateRow = new QWidget;
    auto* row = new QHBoxLayout(m_dateRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    m_date = new QDateEdit(m_scheduledDate.date());
    m_date->setCalendarPopup(true);
    m_date->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    m_date->setAccessibleName(QStringLiteral("Data"));
    // Replaces only the day and keeps the clock and zone: from 4 March 14:30, picking the 9th
    // gives 9 March 14:30.
    connect(m_date, &QDateEdit::dateChanged, this, [this](const QDate& day) {
        m_scheduledDate = QDateTime(day, m_scheduledDate.time(), m_scheduledDate.timeZone());
    });
    row->addWidget(m_date);
    m_hasTime = EditingWidgetParts::pointerSwitch(QStringLiteral("Definir horário"));
    connect(m_hasTime, &QCheckBox::toggled, this, &CommandPaletteView::refresh);
    row->addWidget(m_hasTime);
    row->addStretch(1);
    column->addWidget(m_dateRow);
    m_time = new QTimeEdit(m_scheduledDate.time());
    m_time->setDisplayFormat(QStringLiteral("HH:mm"));
    m_time->setAccessibleName(QStringLiteral("Horário"));
    // The counterpart of the date editor: only the clock changes, while the day and zone stay.
    connect(m_time, &QTimeEdit::timeChanged, this, [this](const QTime& clock) {
        m_scheduledDate = QDateTime(m_scheduledDate.date(), clock, m_scheduledDate.timeZone());
    });
    column->addWidget(m_time, 0, Qt::AlignLeft);
    // Starts empty; refresh writes the text for the current switches.
    m_explanation =
        new TintedLabel(QString(), textFont(TextStyle::caption), SystemColor::secondaryLabel());
    m_explanation->setWordWrap(true);
    column->addWidget(m_explanation);
    return block;
}

QWidget* CommandPaletteView::makePriorityRow()
{
    auto* host = new QWidget;
    auto* row = new QHBoxLayout(host);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    auto* segments = new QWidget;
    segments->setAccessibleName(QStringLiteral("Prioridade"));
    auto* segmentRow = new QHBoxLayout(segments);
    segmentRow->setContentsMargins(0, 0, 0, 0);
    segmentRow->setSpacing(2);
    // The group is not a widget and does not own the segments; the view is its parent. Each id is
    // the priority's integer value, which the idClicked handler casts back. No priority may have
    // the value -1, since Qt then assigns an id of its own.
    m_priorities = new QButtonGroup(this);
    for (const TaskPriority priority :
         {TaskPriority::low, TaskPriority::medium, TaskPriority::high, TaskPriority::urgent}) {
        auto* segment = new StyledButton(ButtonStyle::brandPill);
        segment->setText(title(priority));
        segment->setAccessibleName(title(priority));
        segment->setCheckable(true);
        segment->setContentPadding(QMargins(10, 4, 10, 4));
        m_priorities->addButton(segment, int(priority));
        segmentRow->addWidget(segment);
    }
    connect(m_priorities, &QButtonGroup::idClicked, this,
            [this](int id) { setSelectedPriority(TaskPriority(id)); });
    row->addWidget(segments);
    row->addStretch(1);
    // Starts disabled, in step with the empty title field; refresh takes over from there.
    m_create = new AppActionButton(QStringLiteral("Criar"),
                                   {.systemImage = QStringLiteral("plus"),
                                    .variant = AppActionButtonVariant::primary,
                                    .isEnabled = false,
                                    .disabledReason = noTitleReason},
                                   [this] { createTaskFromPalette(); });
    row->addWidget(m_create);
    // Marks the initial priority, and so has to wait until the segments are in the group.
    setSelectedPriority(m_priority);
    return host;
}

QWidget* CommandPaletteView::makeActionList()
{
    auto* scroll = new QScrollArea;
    scroll->setMinimumHeight(260);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setAccessibleName(QStringLiteral("Destinos"));
    m_rowsHost = new QWidget;
    m_rowsLayout = new QVBoxLayout(m_rowsHost);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(0);
    // One row per destination, made once: a keystroke only hides and shows them.
    for (const CommandPaletteAction& action : m_navigationActions) {
        auto* row = new CommandPaletteRow(action);
        // The filter is copied into the lambda, so the click does not depend on the loop's
        // reference. When the host declines to navigate, the palette stays open.
        connect(row, &QAbstractButton::clicked, this, [this, filter = action.filter] {
            if (m_host.navigate(filter))
                emit dismissRequested();
        });
        m_rowsLayout->addWidget(row);
        // Appended in the order of the actions, which showActions relies on to match the rows in
        // one pass.
        m_rows.append(row);
    }
    // The stretch takes up spare height, so that a few remaining rows stay together at the top.
    m_rowsLayout->addStretch(1);
    scroll->setWidget(m_rowsHost);
    return scroll;
}

QList<QAbstractButton*> CommandPaletteView::rows() const
{
    QList<QAbstractButton*> shown;
    // isHidden reads the row's own flag. isVisible would also be false for each row while the
    // palette itself is off screen.
    for (CommandPaletteRow* row : m_rows)
        if (!row->isHidden())
            shown.append(row);
    return shown;
}

void CommandPaletteView::showActions()
{
    // The narrowing keeps the actions' order, which is the rows' order.
    const QList<CommandPaletteAction> shown =
        CommandPaletteAction::filtered(m_navigationActions, m_search->text());
    // Walks both lists in step. With rows A, B, C, D narrowed to B, D: A is not B and is hidden, B
    // matches and moves next to 1, C is not D and is hidden, D matches.
    qsizetype next = 0;
    for (CommandPaletteRow* row : m_rows) {
        // The bounds test comes first, so once the narrowed list is used up the remaining rows are
        // hidden without reading past its end. Rows already in the right state are left untouched.
        const bool kept = next < shown.size() && shown[next] == row->action();
        if (kept)
            ++next;
        // Shown at once, so that the keyboard can reach a row typed into view.
        if (row->isHidden() == kept)
            row->setVisible(kept);
    }
}

void CommandPaletteView::setSelectedPriority(TaskPriority priority)
{
    m_priority = priority;
    // Sets both the checked state and the style's selected state, which are separate. setChecked
    // does not emit idClicked, so this does not call itself again.
    for (QAbstractButton* segment : m_priorities->buttons()) {
        const bool selected = m_priorities->id(segment) == int(priority);
        segment->setChecked(selected);
        // The cast holds because makePriorityRow puts nothing but StyledButtons in the group.
        static_cast<StyledButton*>(segment)->setSelected(selected);
    }
}

void CommandPaletteView::setScheduledDate(const QDateTime& date)
{
    const QDateTime local = date.toTimeZone(m_calendar.timeZone());
    // Each editor's change signal rewrites one half of m_scheduledDate. The assignment at the end
    // puts the exact converted value back, including anything that rebuilding it from day and
    // clock would lose. The switches are left as they are.
    m_date->setDate(local.date());
    m_time->setTime(local.time());
    m_scheduledDate = local;
}

TaskSchedule CommandPaletteView::taskSchedule() const
{
    // The date is passed along even while the switches are off; the two flags say whether day and
    // clock were chosen.
    return CommandPaletteAction::taskSchedule(m_hasDate->isChecked(), m_hasTime->isChecked(),
                                              m_scheduledDate, m_calendar);
}

void CommandPaletteView::createTaskFromPalette()
{
    // A title of spaces alone counts as empty, and the host gets the trimmed text.
    const QString title = m_taskTitle->text().trimmed();
    if (title.isEmpty())
        return;
    // If the host fails to create the task, the title stays in the field and the palette stays
    // open, so nothing typed is lost.
    if (!m_host.createTask(title, m_priority, taskSchedule()))
        return;
    // Clearing fires textChanged, so refresh disables the create button again. Priority, switches
    // and date keep their values.
    m_taskTitle->clear();
    emit dismissRequested();
}

void CommandPaletteView::refresh()
{
    const bool hasDate = m_hasDate->isChecked();
    const bool hasTime = m_hasTime->isChecked();
    m_dateRow->setVisible(hasDate);
    // Needs both switches, so a time editor is not offered without a day to go with it.
    m_time->setVisible(hasDate && hasTime);
    m_explanation->setText(explanation(hasDate, hasTime));
    m_explanation->setAccessibleName(m_explanation->text());
    // The same trimmed test as in createTaskFromPalette, so the button and Return agree on what
    // counts as a title.
    const bool hasTitle = !m_taskTitle->text().trimmed().isEmpty();
    m_create->setAvailability(hasTitle, std::nullopt,
                              hasTitle ? std::nullopt : std::optional(noTitleReason));
}

bool CommandPaletteView::eventFilter(QObject* watched, QEvent* event)
{
    // Down from the search goes to the first row; Return there does nothing.
    if (watched == m_search && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Down) {
            if (const QList<QAbstractButton*> shown = rows(); !shown.isEmpty())
                shown.first()->setFocus(Qt::TabFocusReason);
            // Down is consumed even when no row is left, in which case the focus stays in the
            // search field.
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            return true;
    }
    // Everything else goes on to the line edit, so typing and the other keys work as usual.
    return QWidget::eventFilter(watched, event);
}

#include "moc_CommandPaletteView.cpp"
