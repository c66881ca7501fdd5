#include "Calendar/Widgets/CalendarTaskReviewSheet.h"

#include "Assistant/EmailAISuggester.h"
#include "Assistant/VelmoSkillControl.h"
#include "Commands/TaskCreator.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/AppHeaderTabs.h"
#include "DesignSystem/Controls/AppSwitch.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Platform/LanguageModel/LanguageModel.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace DesignSystem;
using Assistant::VelmoSkill;

namespace {

QLabel* secondaryCaption(const QString& text)
{
    auto* label = new QLabel(text);
    label->setFont(textFont(TextStyle::caption));
    label->setForegroundRole(QPalette::PlaceholderText);
    label->setWordWrap(true);
    return label;
}

QList<std::pair<QVariant, QString>> priorityOptions()
{
    QList<std::pair<QVariant, QString>> options;
    for (const TaskPriority priority :
         {TaskPriority::low, TaskPriority::medium, TaskPriority::high, TaskPriority::urgent})
        options.append({int(priority), title(priority)});
    return options;
}

} // namespace

CalendarTaskReviewSheet::CalendarTaskReviewSheet(const CalendarEventSummary& event,
                                                 TaskCreator& taskCreator,
                                                 Assistant::VelmoSkillContext skills,
                                                 const QDateTime& now, const QTimeZone& zone,
                                                 QWidget* parent)
    : QDialog(parent), m_model(event, now, zone), m_taskCreator(taskCreator), m_skills(skills)
{
    setWindowModality(Qt::WindowModal);
    setWindowTitle(CalendarTaskReviewModel::heading);
    setAccessibleName(CalendarTaskReviewModel::heading);
    setFixedWidth(520);
    setMinimumHeight(520);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(14);

    auto* header = new QVBoxLayout;
    header->setSpacing(4);
    auto* headingRow = new QHBoxLayout;
    headingRow->setSpacing(6);
    headingRow->addWidget(
        new SymbolLabel(QStringLiteral("calendar.badge.clock"), SystemColor::primaryLabel(), 16));
    auto* heading = new QLabel(CalendarTaskReviewModel::heading);
    heading->setFont(textFont(TextStyle::headline, QFont::DemiBold));
    headingRow->addWidget(heading, 1);
    header->addLayout(headingRow);
    header->addWidget(secondaryCaption(m_model.scheduleText()));
    header->addWidget(secondaryCaption(CalendarTaskReviewModel::subheading));
    column->addLayout(header);

    m_title = new QLineEdit(m_model.title);
    m_title->setPlaceholderText(QStringLiteral("Título da tarefa"));
    m_title->setAccessibleName(QStringLiteral("Título da tarefa"));
    column->addWidget(m_title);

    m_priority = new AppSegmentedTabs(QStringLiteral("Prioridade"), priorityOptions(),
                                      int(m_model.priority), 26);
    column->addWidget(m_priority);

    auto* schedule = new QVBoxLayout;
    schedule->setSpacing(8);
    auto* caption = new QLabel(QStringLiteral("Agendamento"));
    caption->setFont(textFont(TextStyle::caption, QFont::DemiBold));
    schedule->addWidget(caption);
    m_hasDate = new AppSwitch(QStringLiteral("Definir data"));
    m_hasDate->setAccessibleDescription(CalendarTaskReviewModel::dateHint);
    schedule->addWidget(m_hasDate, 0, Qt::AlignLeft);
    m_dateRow = new QWidget;
    auto* dateRow = new QHBoxLayout(m_dateRow);
    dateRow->setContentsMargins(0, 0, 0, 0);
    dateRow->setSpacing(12);
    auto* dateLabel = new QLabel(QStringLiteral("Data"));
    m_date = new QDateEdit(m_model.scheduledDate.toTimeZone(zone).date());
    m_date->setCalendarPopup(true);
    m_date->setAccessibleName(QStringLiteral("Data"));
    dateLabel->setBuddy(m_date);
    dateRow->addWidget(dateLabel);
    dateRow->addWidget(m_date);
    m_hasTime = new AppSwitch(QStringLiteral("Definir horário"));
    dateRow->addWidget(m_hasTime);
    dateRow->addStretch(1);
    schedule->addWidget(m_dateRow);
    m_time = new QTimeEdit(m_model.scheduledDate.toTimeZone(zone).time());
    m_time->setDisplayFormat(QStringLiteral("HH:mm"));
    m_time->setAccessibleName(QStringLiteral("Horário"));
    schedule->addWidget(m_time, 0, Qt::AlignLeft);
    m_explanation = secondaryCaption(QString());
    schedule->addWidget(m_explanation);
    column->addLayout(schedule);

    auto* detailBlock = new QVBoxLayout;
    detailBlock->setSpacing(6);
    detailBlock->addWidget(secondaryCaption(QStringLiteral("Detalhe")));
    m_detail = new QPlainTextEdit(m_model.detail);
    m_detail->setFont(textFont(TextStyle::body));
    m_detail->setMinimumHeight(150);
    m_detail->setAccessibleName(QStringLiteral("Detalhe"));
    m_detail->setTabChangesFocus(true);
    outlineDetail();
    detailBlock->addWidget(m_detail, 1);
    column->addLayout(detailBlock, 1);

    m_message = secondaryCaption(QString());
    column->addWidget(m_message);

    auto* buttons = new QHBoxLayout;
    auto* cancel = new AppActionButton(QStringLiteral("Cancelar"), std::nullopt,
                                       AppActionButtonVariant::secondary);
    connect(cancel, &QAbstractButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    if (m_skills.model.availability().isAvailable()) {
        m_suggest = new StyledButton(ButtonStyle::modernHover);
        m_suggest->setSymbol(QStringLiteral("sparkles"), 13);
        m_suggest->setForeground(BrandColor::glory());
        m_suggest->setContentPadding(QMargins(10, 4, 10, 4));
        connect(m_suggest, &QAbstractButton::clicked, this, &CalendarTaskReviewSheet::suggest);
        buttons->addWidget(m_suggest);
    }
    m_create = new AppActionButton(QStringLiteral("Criar tarefa"), std::nullopt,
                                   AppActionButtonVariant::primary);
    connect(m_create, &QAbstractButton::clicked, this, &CalendarTaskReviewSheet::create);
    buttons->addWidget(m_create);
    column->addLayout(buttons);

    connect(m_title, &QLineEdit::textEdited, this, [this] { readFields(); });
    connect(m_detail, &QPlainTextEdit::textChanged, this, [this] {
        if (m_detail->toPlainText() != m_model.detail)
            readFields();
    });
    connect(m_priority, &AppSegmentedTabs::selectionChanged, this, [this] { readFields(); });
    connect(m_hasDate, &QAbstractButton::toggled, this, [this](bool on) {
        m_model.setHasScheduledDate(on);
        refresh();
    });
    connect(m_hasTime, &QAbstractButton::toggled, this, [this](bool on) {
        m_model.setHasScheduledTime(on);
        refresh();
    });
    connect(m_date, &QDateEdit::dateChanged, this, [this] { readFields(); });
    connect(m_time, &QTimeEdit::timeChanged, this, [this] { readFields(); });
    connect(&m_skills.control, &Assistant::VelmoSkillControl::skillChanged, this,
            [this](VelmoSkill skill) {
                if (skill == VelmoSkill::meetingTask)
                    refresh();
            });
    refresh();
    m_title->setFocus();
}

CalendarTaskReviewSheet::~CalendarTaskReviewSheet()
{
    if (m_suggestion)
        m_suggestion->cancel();
}

void CalendarTaskReviewSheet::readFields()
{
    m_model.title = m_title->text();
    m_model.detail = m_detail->toPlainText();
    m_model.priority = TaskPriority(m_priority->selection().toInt());
    // The pickers show whole minutes; the seconds already chosen stay until a picker moves.
    const QDateTime shown = m_model.scheduledDate.toTimeZone(m_model.zone());
    if (m_date->date() != shown.date() ||
        m_time->time().toString(u"HH:mm") != shown.time().toString(u"HH:mm"))
        m_model.scheduledDate = QDateTime(m_date->date(), m_time->time(), m_model.zone());
    refresh();
}

void CalendarTaskReviewSheet::writeFields()
{
    if (m_title->text() != m_model.title)
        m_title->setText(m_model.title);
    if (m_detail->toPlainText() != m_model.detail)
        m_detail->setPlainText(m_model.detail);
    m_priority->setSelection(int(m_model.priority));
}

void CalendarTaskReviewSheet::refresh()
{
    const QSignalBlocker blockTime(m_hasTime);
    m_hasTime->setChecked(m_model.hasScheduledTime());
    m_dateRow->setVisible(m_model.hasScheduledDate());
    m_time->setVisible(m_model.hasScheduledTime());
    m_explanation->setText(m_model.scheduleExplanation());
    m_explanation->setAccessibleName(m_model.scheduleExplanation());
    m_message->setVisible(m_model.suggestMessage().has_value());
    m_message->setText(m_model.suggestMessage().value_or(QString()));
    appDisabled(m_create, !m_model.canCreate(), CalendarTaskReviewModel::missingTitleReason);
    if (m_suggest) {
        m_suggest->setText(m_model.isSuggesting() ? QStringLiteral("O Velmo pensando...")
                                                  : QStringLiteral("IA sugerir"));
        m_suggest->setAccessibleName(m_suggest->text());
        const bool skillOff = !m_skills.control.isEnabled(VelmoSkill::meetingTask);
        appDisabled(m_suggest, m_model.isSuggesting() || skillOff,
                    m_skills.control.state(VelmoSkill::meetingTask).message());
    }
}

void CalendarTaskReviewSheet::create()
{
    readFields();
    if (!m_model.canCreate())
        return;
    if (m_taskCreator.createTask(m_model.draft()))
        accept();
}

void CalendarTaskReviewSheet::suggest()
{
    if (m_suggestion)
        m_suggestion->cancel();
    m_suggestion.reset();
    readFields();
    const std::optional<CalendarTaskReviewModel::SuggestionRequest> request =
        m_model.beginSuggestion(m_skills.control);
    refresh();
    if (!request)
        return;
    m_suggestion.emplace();
    const CalendarEventSummary& event = m_model.event();
    Assistant::EmailAISuggester::suggestFromMeeting(event.title, m_model.scheduleText(),
                                                    event.location, m_skills, m_suggestion->token())
        .then(this, [this, request = *request](
                        const std::optional<Assistant::EmailTaskSuggestionResult>& answer) {
            m_model.finishSuggestion(request, answer, m_skills.control);
            writeFields();
            refresh();
        });
}

void CalendarTaskReviewSheet::outlineDetail()
{
    // A style sheet drops the palette's colours, so they are named with the outline.
    m_detail->setStyleSheet(
        QStringLiteral("QPlainTextEdit { border: 1px solid %1; border-radius: 6px; padding: 2px; "
                       "background: %2; color: %3; }")
            .arg(SystemColor::separator().resolve(this).name(QColor::HexArgb),
                 palette().color(QPalette::Base).name(), palette().color(QPalette::Text).name()));
}

void CalendarTaskReviewSheet::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        outlineDetail();
}

void CalendarTaskReviewSheet::hideEvent(QHideEvent* event)
{
    if (m_suggestion)
        m_suggestion->cancel();
    m_model.abandonSuggestion();
    QDialog::hideEvent(event);
}
