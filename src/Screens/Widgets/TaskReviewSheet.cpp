/*
 * Builds a window-modal dialog over a TaskReviewForm and makes a task from it. The form holds the
 * state and the fields mirror it: an edit goes through readFields into the form, and refresh then
 * writes the form back and updates the switches, lines and buttons. The two switches go straight
 * to the form's setters instead. The pickers are not part of that write-back; showForm alone sets
 * them, so it must run before the user edits anything.
 */
#include "Screens/Widgets/TaskReviewSheet.h"

#include "Commands/TaskCreator.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppHeaderTabs.h"
#include "DesignSystem/Controls/AppSwitch.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Screens/TaskReviewForm.h"

#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace DesignSystem;

namespace {

const QString suggestTitle = QStringLiteral("IA sugerir");
const QString suggestingTitle = QStringLiteral("O Velmo pensando...");

QLabel* secondaryCaption(const QString& text)
{
    auto* label = new QLabel(text);
    label->setFont(textFont(TextStyle::caption));
    // A palette role rather than a fixed colour, so the caption follows a change of palette by
    // itself.
    label->setForegroundRole(QPalette::PlaceholderText);
    label->setWordWrap(true);
    return label;
}

QList<std::pair<QVariant, QString>> priorityOptions()
{
    QList<std::pair<QVariant, QString>> options;
    // The option's value is the enum as an int, which readFields casts back to TaskPriority.
    for (const TaskPriority priority :
         {TaskPriority::low, TaskPriority::medium, TaskPriority::high, TaskPriority::urgent})
        options.append({int(priority), title(priority)});
    return options;
}

std::optional<QString> reasonOf(const QString& reason)
{
    // An empty reason becomes none, so the button is not handed a blank text as its reason.
    return reason.isEmpty() ? std::nullopt : std::optional(reason);
}

} // namespace

TaskReviewSheet::TaskReviewSheet(TaskReviewForm& form, TaskCreator& taskCreator,
                                 const Presentation& presentation, QWidget* parent)
    : QDialog(parent), m_form(form), m_taskCreator(taskCreator)
{
    setWindowModality(Qt::WindowModal);
    setWindowTitle(presentation.heading);
    setAccessibleName(presentation.heading);
    setFixedWidth(520);
    setMinimumHeight(540);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(14);

    auto* header = new QVBoxLayout;
    header->setSpacing(4);
    auto* headingRow = new QHBoxLayout;
    headingRow->setSpacing(6);
    headingRow->addWidget(new SymbolLabel(presentation.symbol, SystemColor::primaryLabel(), 16));
    auto* heading = new QLabel(presentation.heading);
    heading->setFont(textFont(TextStyle::headline, QFont::DemiBold));
    headingRow->addWidget(heading, 1);
    header->addLayout(headingRow);
    for (const QString& caption : presentation.captions)
        header->addWidget(secondaryCaption(caption));
    column->addLayout(header);

    m_title = new QLineEdit;
    m_title->setPlaceholderText(QStringLiteral("Título da tarefa"));
    m_title->setAccessibleName(QStringLiteral("Título da tarefa"));
    column->addWidget(m_title);

    m_priority = new AppSegmentedTabs(QStringLiteral("Prioridade"), priorityOptions(),
                                      int(TaskPriority::medium), 26);
    column->addWidget(m_priority);

    auto* schedule = new QVBoxLayout;
    schedule->setSpacing(8);
    auto* caption = new QLabel(QStringLiteral("Agendamento"));
    caption->setFont(textFont(TextStyle::caption, QFont::DemiBold));
    schedule->addWidget(caption);
    m_hasDate = new AppSwitch(QStringLiteral("Definir data"));
    m_hasDate->setAccessibleDescription(presentation.dateHint);
    schedule->addWidget(m_hasDate, 0, Qt::AlignLeft);
    // The time switch sits in this row and is hidden with it, so a time is offered only once a
    // date is on. The time picker stands outside the row and is shown or hidden separately.
    m_dateRow = new QWidget;
    auto* dateRow = new QHBoxLayout(m_dateRow);
    dateRow->setContentsMargins(0, 0, 0, 0);
    dateRow->setSpacing(12);
    auto* dateLabel = new QLabel(QStringLiteral("Data"));
    m_date = new QDateEdit;
    m_date->setCalendarPopup(true);
    m_date->setAccessibleName(QStringLiteral("Data"));
    dateLabel->setBuddy(m_date);
    dateRow->addWidget(dateLabel);
    dateRow->addWidget(m_date);
    m_hasTime = new AppSwitch(QStringLiteral("Definir horário"));
    dateRow->addWidget(m_hasTime);
    dateRow->addStretch(1);
    schedule->addWidget(m_dateRow);
    m_time = new QTimeEdit;
    m_time->setDisplayFormat(QStringLiteral("HH:mm"));
    m_time->setAccessibleName(QStringLiteral("Horário"));
    schedule->addWidget(m_time, 0, Qt::AlignLeft);
    m_explanation = secondaryCaption(QString());
    schedule->addWidget(m_explanation);
    column->addLayout(schedule);

    auto* detailBlock = new QVBoxLayout;
    detailBlock->setSpacing(6);
    detailBlock->addWidget(secondaryCaption(QStringLiteral("Detalhe")));
    m_detail = new QPlainTextEdit;
    m_detail->setFont(textFont(TextStyle::body));
    m_detail->setMinimumHeight(150);
    m_detail->setAccessibleName(QStringLiteral("Detalhe"));
    // Tab moves on to the next field instead of typing a tab character into the detail.
    m_detail->setTabChangesFocus(true);
    outlineDetail();
    detailBlock->addWidget(m_detail, 1);
    column->addLayout(detailBlock, 1);

    m_status = secondaryCaption(QString());
    column->addWidget(m_status);

    m_actions = new QHBoxLayout;
    m_actions->addWidget(new AppActionButton(QStringLiteral("Cancelar"), {}, [this] { reject(); }));
    m_actions->addStretch(1);
    // Without the offer m_suggest stays null, which refresh checks before it touches the button.
    if (presentation.offersSuggestion) {
        m_suggest =
            new AppActionButton(suggestTitle, {.systemImage = QStringLiteral("sparkles")}, [this] {
                // The form is brought up to date first, so the suggestion starts from what the
                // fields show now.
                readFields();
                suggest();
            });
        m_suggest->setForeground(BrandColor::glory());
        m_actions->addWidget(m_suggest);
    }
    m_create =
        new AppActionButton(QStringLiteral("Criar tarefa"),
                            {.variant = AppActionButtonVariant::primary}, [this] { create(); });
    m_actions->addWidget(m_create);
    column->addLayout(m_actions);

    // textEdited reports typing but not setText, so writeFields can fill the title without coming
    // back here.
    connect(m_title, &QLineEdit::textEdited, this, [this] { readFields(); });
    connect(m_detail, &QPlainTextEdit::textChanged, this, [this] {
        // writeFields triggers this signal too, when it puts in a new detail. The text then equals
        // the form's, and reading the fields at that moment would overwrite the form's new
        // priority with the tabs' old one, which is written last.
        if (m_detail->toPlainText() != m_form.detail)
            readFields();
    });
    connect(m_priority, &AppSegmentedTabs::selectionChanged, this, [this] { readFields(); });
    // readFields leaves the switches out, so they write to the form here. refresh then shows what
    // the form made of it, for both switches.
    connect(m_hasDate, &QAbstractButton::toggled, this, [this](bool on) {
        m_form.setHasScheduledDate(on);
        refresh();
    });
    connect(m_hasTime, &QAbstractButton::toggled, this, [this](bool on) {
        m_form.setHasScheduledTime(on);
        refresh();
    });
    connect(m_date, &QDateEdit::dateChanged, this, [this] { readFields(); });
    connect(m_time, &QTimeEdit::timeChanged, this, [this] { readFields(); });
    m_title->setFocus();
}

void TaskReviewSheet::showForm()
{
    // The pickers work in the form's zone: an instant of 12:30 UTC shows as 09:30 in a zone three
    // hours behind.
    const QDateTime shown = m_form.scheduledDate.toTimeZone(m_form.zone());
    {
        // Showing the form's instant is no choice of the user's: its seconds stay.
        const QSignalBlocker blockDate(m_date);
        const QSignalBlocker blockTime(m_time);
        // Unblocked, this would run readFields while the title, detail and time fields still held
        // their old values, and those would replace the form's before refresh could show them.
        m_date->setDate(shown.date());
        m_time->setTime(shown.time());
    }
    refresh();
}

void TaskReviewSheet::addAction(QWidget* button)
{
    // Takes the place of "Criar tarefa", which moves one to the right, so several added buttons
    // stand in the order they were added. It comes first because the layout makes the sheet the
    // button's parent, and the two calls below need both buttons in the same window and under the
    // same parent.
    m_actions->insertWidget(m_actions->indexOf(m_create), button);
    // Made after "Criar tarefa" but drawn before it: so it comes in Tab and for a screen reader.
    QWidget::setTabOrder(button, m_create);
    button->stackUnder(m_create);
}

void TaskReviewSheet::readFields()
{
    m_form.title = m_title->text();
    m_form.detail = m_detail->toPlainText();
    m_form.priority = TaskPriority(m_priority->selection().toInt());
    // The pickers show whole minutes; the seconds already chosen stay until a picker moves.
    const QDateTime shown = m_form.scheduledDate.toTimeZone(m_form.zone());
    // With 09:30:45 in the form and 09:30 in the picker nothing is written and the 45 seconds
    // stay; moving the picker to 09:31 replaces the whole instant. Comparing the full times would
    // lose the seconds on any edit of the title.
    if (m_date->date() != shown.date() ||
        m_time->time().toString(u"HH:mm") != shown.time().toString(u"HH:mm"))
        m_form.scheduledDate = QDateTime(m_date->date(), m_time->time(), m_form.zone());
    refresh();
}

void TaskReviewSheet::writeFields()
{
    // Setting an equal text would still send the cursor to the end while the user types; in the
    // detail it would also clear the undo history.
    if (m_title->text() != m_form.title)
        m_title->setText(m_form.title);
    if (m_detail->toPlainText() != m_form.detail)
        m_detail->setPlainText(m_form.detail);
    m_priority->setSelection(int(m_form.priority));
}

void TaskReviewSheet::refresh()
{
    writeFields();
    {
        // Otherwise setChecked would emit toggled, which calls the form's setter and then refresh
        // again from within refresh.
        const QSignalBlocker blockDate(m_hasDate);
        const QSignalBlocker blockTime(m_hasTime);
        m_hasDate->setChecked(m_form.hasScheduledDate());
        m_hasTime->setChecked(m_form.hasScheduledTime());
    }
    m_dateRow->setVisible(m_form.hasScheduledDate());
    m_time->setVisible(m_form.hasScheduledTime());
    m_explanation->setText(m_form.scheduleExplanation());
    m_explanation->setAccessibleName(m_form.scheduleExplanation());
    m_status->setVisible(m_form.status().has_value());
    m_status->setText(m_form.status().value_or(QString()));
    if (m_suggest) {
        m_suggest->setTitle(m_form.isSuggesting() ? suggestingTitle : suggestTitle);
        // A reason and an unavailable button go together: no reason means the button can be
        // pressed.
        const std::optional<QString> reason = suggestionDisabledReason();
        m_suggest->setAvailability(!reason, std::nullopt, reason);
    }
    // Runs after the form's values are in the fields, so a review's own buttons can go by either.
    refreshActions();
    m_create->setAvailability(m_form.canCreate(), std::nullopt,
                              reasonOf(m_form.createDisabledReason()));
}

void TaskReviewSheet::create()
{
    // The draft is made from the form, so the fields are taken in once more before it is asked
    // for. Without a draft the creator is not called, and a failed creation leaves the sheet open
    // with its contents.
    readFields();
    const std::optional<TaskDraft> made = draft();
    if (made && m_taskCreator.createTask(*made))
        accept();
}

// The colours are written into the style sheet as text, so they do not follow the palette and
// changeEvent has to call this again. The separator keeps its alpha through HexArgb; the other two
// are written without one.
void TaskReviewSheet::outlineDetail()
{
    // A style sheet drops the palette's colours, so they are named with the outline.
    m_detail->setStyleSheet(
        QStringLiteral("QPlainTextEdit { border: 1px solid %1; border-radius: 6px; padding: 2px; "
                       "background: %2; color: %3; }")
            .arg(SystemColor::separator().resolve(this).name(QColor::HexArgb),
                 palette().color(QPalette::Base).name(), palette().color(QPalette::Text).name()));
}

void TaskReviewSheet::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        outlineDetail();
}
