/*
 * Builds the controls once in the constructor and keeps them in step with NewTaskPopoverModel
 * afterwards. A user's edit goes from the control's signal or callback straight to a setter on the
 * model, and the controls take values back only through refresh(). The make functions create
 * controls that refresh() dereferences, so they must have run before its first call at the end of
 * the constructor. The model is held by reference and has to outlive the form.
 */
#include "Tasks/Widgets/Editing/QuickTaskManualForm.h"

#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Fields/AppTaskTextField.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Tasks/Editing/NewTaskPopoverModel.h"
#include "Tasks/Widgets/Editing/EditingWidgetParts.h"
#include "Tasks/Widgets/Editing/TaskPriorityPicker.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTimeEdit>

using namespace DesignSystem;

namespace {

QLabel* sectionCaption(const QString& text, QFont::Weight weight = QFont::Normal)
{
    return EditingWidgetParts::tintedText(text, TextStyle::caption, SystemColor::secondaryLabel(),
                                          weight);
}

// The layout comes back without a parent. The caller must add it to a layout already installed on
// a widget, as makeChoices() does; that is when the caption and the control get their parent
// widget.
QVBoxLayout* captionedColumn(const QString& caption, QWidget* control)
{
    auto* column = new QVBoxLayout;
    column->setSpacing(5);
    column->addWidget(sectionCaption(caption));
    column->addWidget(control, 0, Qt::AlignLeft);
    return column;
}

} // namespace

QuickTaskManualForm::QuickTaskManualForm(NewTaskPopoverModel& model, QWidget* parent)
    : QWidget(parent), m_model(model), m_title(new AppTaskTextField), m_detail(new QPlainTextEdit)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    m_title->setPlaceholderText(QStringLiteral("Título da tarefa"));
    m_title->setAccessibleName(QStringLiteral("Título da tarefa"));
    // textEdited fires for the user's edits and not for setText(), so a title written by refresh()
    // does not come back to the model through here.
    connect(m_title, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_model.setTaskTitle(text); });
    connect(m_title, &QLineEdit::returnPressed, this, [this] { m_model.submit(); });
    column->addWidget(m_title);
    m_detail->setPlaceholderText(QStringLiteral("Descrição (opcional)"));
    m_detail->setAccessibleName(QStringLiteral("Descrição (opcional)"));
    // Tab moves on to the next control instead of typing a tab character, so the form can be
    // walked through by keyboard.
    m_detail->setTabChangesFocus(true);
    // textChanged also fires when code replaces the text, unlike the title's textEdited, which is
    // why refresh() blocks this field's signals around setPlainText().
    connect(m_detail, &QPlainTextEdit::textChanged, this, [this] {
        m_model.setDetail(m_detail->toPlainText());
        fitDetailHeight();
    });
    // Drawn on the task-field surface like the title, without a frame of its own.
    m_detail->setFrameShape(QFrame::NoFrame);
    m_detail->viewport()->setAutoFillBackground(false);
    m_detail->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    // fitDetailHeight() counts text lines plus 4 pixels, so a document margin would take room from
    // the text.
    m_detail->document()->setDocumentMargin(0);
    fitDetailHeight();
    column->addWidget(new AppTaskFieldContainer(m_detail));
    column->addWidget(makeSchedule());
    column->addWidget(makeChoices());
    m_hasDue = EditingWidgetParts::pointerSwitch(QStringLiteral("Definir prazo"));
    connect(m_hasDue, &QCheckBox::toggled, this, [this](bool on) { m_model.setHasDueDate(on); });
    column->addWidget(m_hasDue);
    m_due = new QDateTimeEdit;
    m_due->setCalendarPopup(true);
    m_due->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm"));
    m_due->setAccessibleName(QStringLiteral("Prazo"));
    connect(m_due, &QDateTimeEdit::dateTimeChanged, this,
            [this](const QDateTime& due) { m_model.setDueAt(due); });
    column->addWidget(m_due, 0, Qt::AlignLeft);
    column->addWidget(makeFooter());
    // Must stay last, since it uses every control made above. The form is not visible yet, so the
    // focus step in refresh() does nothing on this first call.
    refresh();
}

QWidget* QuickTaskManualForm::makeSchedule()
{
    auto* section = new QWidget;
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(sectionCaption(QStringLiteral("Agendamento"), QFont::DemiBold));
    m_hasDate = EditingWidgetParts::pointerSwitch(QStringLiteral("Definir data"));
    m_hasDate->setAccessibleDescription(
        QStringLiteral("Sem data, a tarefa será criada em Próximas, na seção Sem data definida"));
    connect(m_hasDate, &QCheckBox::toggled, this,
            [this](bool on) { m_model.setHasScheduledDate(on); });
    column->addWidget(m_hasDate);
    // Holds the date picker and the time switch so that refresh() can hide both at once when there
    // is no date. The time picker sits outside this row and follows a condition of its own.
    m_dateRow = new QWidget;
    auto* row = new QHBoxLayout(m_dateRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    m_date = new QDateEdit;
    m_date->setCalendarPopup(true);
    m_date->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    m_date->setAccessibleName(QStringLiteral("Data"));
    m_date->setAccessibleDescription(
        QStringLiteral("A data escolhida determina se a tarefa aparece em Hoje ou Próximas"));
    // The model keeps day and clock time in one QDateTime, so only the day is replaced here.
    // Picking the 12th while the model holds the 10th at 14:30 gives the 12th at 14:30, in the
    // same time zone.
    connect(m_date, &QDateEdit::dateChanged, this, [this](const QDate& day) {
        const QDateTime current = m_model.scheduledDate();
        m_model.setScheduledDate(QDateTime(day, current.time(), current.timeZone()));
    });
    row->addWidget(m_date);
    m_hasTime = EditingWidgetParts::pointerSwitch(QStringLiteral("Definir horário"));
    connect(m_hasTime, &QCheckBox::toggled, this,
            [this](bool on) { m_model.setHasScheduledTime(on); });
    row->addWidget(m_hasTime);
    row->addStretch(1);
    column->addWidget(m_dateRow);
    m_time = new QTimeEdit;
    m_time->setDisplayFormat(QStringLiteral("HH:mm"));
    m_time->setAccessibleName(QStringLiteral("Horário"));
    m_time->setAccessibleDescription(
        QStringLiteral("Define o horário de execução sem alterar o prazo"));
    // The mirror of the date handler: the day and the time zone stay and only the clock time
    // changes.
    connect(m_time, &QTimeEdit::timeChanged, this, [this](const QTime& clock) {
        const QDateTime current = m_model.scheduledDate();
        m_model.setScheduledDate(QDateTime(current.date(), clock, current.timeZone()));
    });
    column->addWidget(m_time, 0, Qt::AlignLeft);
    m_help = sectionCaption(QString());
    m_help->setWordWrap(true);
    column->addWidget(m_help);
    return section;
}

QWidget* QuickTaskManualForm::makeChoices()
{
    auto* choices = new QWidget;
    auto* row = new QHBoxLayout(choices);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    m_priority = new TaskPriorityPicker([this](TaskPriority p) { m_model.setPriority(p); });
    row->addLayout(captionedColumn(QStringLiteral("Prioridade"), m_priority));
    // Starts without entries; refresh() fills in the model's projects and the current selection.
    m_project =
        new AppTaskFieldMenu(EditingWidgetParts::fieldMenuValues(QStringLiteral("Projeto"), {}, {}),
                             [this](const QString& id) { m_model.selectProject(id); });
    m_project->setMinimumWidth(180);
    row->addLayout(captionedColumn(QStringLiteral("Projeto"), m_project));
    row->addStretch(1);
    return choices;
}

QWidget* QuickTaskManualForm::makeFooter()
{
    auto* footer = new QWidget;
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(sectionCaption(QStringLiteral("A tarefa será aberta após a criação.")));
    row->addStretch(1);
    m_askVelmo = EditingWidgetParts::popoverAction(QStringLiteral("Pedir Velmo"),
                                                   QStringLiteral("sparkles"));
    connect(m_askVelmo, &QAbstractButton::clicked, this, [this] { m_model.askVelmo(); });
    row->addWidget(m_askVelmo);
    m_create =
        EditingWidgetParts::popoverAction(QStringLiteral("Criar e abrir"), QStringLiteral("plus"));
    connect(m_create, &QAbstractButton::clicked, this, [this] { m_model.submit(); });
    row->addWidget(m_create);
    return footer;
}

// Sizes the description to its text, between two and four lines, plus 4 pixels. An empty text has
// one line and still gets the height of two, while seven lines get four and the rest scrolls. With
// a line spacing of 16 the height therefore runs from 36 to 68.
void QuickTaskManualForm::fitDetailHeight()
{
    const int lines = std::clamp(m_detail->document()->lineCount(), 2, 4);
    const int lineHeight = QFontMetrics(m_detail->font()).lineSpacing();
    m_detail->setFixedHeight(lines * lineHeight + 4);
}

// Copies the model into the controls and can be called again at any time after construction. It
// reads from the model and writes nothing to it directly.
void QuickTaskManualForm::refresh()
{
    // Setting a QLineEdit's text moves the cursor to the end and drops the undo history, so an
    // equal text is left alone while the user types.
    if (m_title->text() != m_model.taskTitle()) {
        const QSignalBlocker blocker(m_title);
        m_title->setText(m_model.taskTitle());
    }
    // Takes the focus only when the model asks for it, the title does not have it already and the
    // form is on screen.
    if (m_model.isTitleFocused() && !m_title->hasFocus() && isVisible())
        m_title->setFocus(Qt::OtherFocusReason);
    // The same guard as for the title: setPlainText() would reset the cursor and the undo history
    // on each keystroke.
    if (m_detail->toPlainText() != m_model.detail()) {
        const QSignalBlocker blocker(m_detail);
        m_detail->setPlainText(m_model.detail());
    }
    {
        // The setters below emit toggled and the date signals whenever a value changes. Without
        // the blockers, each would call back into the model while the other controls still show
        // old values. The inner scope lifts the blocking as soon as the copy is done.
        const QSignalBlocker blockers[] = {QSignalBlocker(m_hasDate), QSignalBlocker(m_hasTime),
                                           QSignalBlocker(m_hasDue),  QSignalBlocker(m_date),
                                           QSignalBlocker(m_time),    QSignalBlocker(m_due)};
        m_hasDate->setChecked(m_model.hasScheduledDate());
        m_hasTime->setChecked(m_model.hasScheduledTime());
        m_hasDue->setChecked(m_model.hasDueDate());
        m_date->setDate(m_model.scheduledDate().date());
        m_time->setTime(m_model.scheduledDate().time());
        // The minimum goes first, because QDateTimeEdit holds its value within the range in force.
        // A deadline earlier than the previous minimum would otherwise be moved up to it.
        m_due->setMinimumDateTime(m_model.earliestDueAt());
        m_due->setDateTime(m_model.dueAt());
    }
    m_dateRow->setVisible(m_model.hasScheduledDate());
    // Needs both switches: with the time switch on but no date, the picker stays hidden.
    m_time->setVisible(m_model.hasScheduledDate() && m_model.hasScheduledTime());
    m_due->setVisible(m_model.hasDueDate());
    m_help->setText(m_model.scheduleHelpText());
    m_help->setAccessibleName(m_model.scheduleHelpText());
    m_priority->setSelection(m_model.priority());
    m_project->setValues(EditingWidgetParts::fieldMenuValues(
        QStringLiteral("Projeto"), m_model.projectEntries(), m_model.projectID()));
    appDisabled(m_create, !m_model.canSubmit(), NewTaskPopoverModel::missingTitleReason);
}
