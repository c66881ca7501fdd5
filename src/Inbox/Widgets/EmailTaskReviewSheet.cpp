#include "Inbox/Widgets/EmailTaskReviewSheet.h"

#include "Commands/TaskCreator.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppSwitch.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Inbox/EmailTaskReviewModel.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace DesignSystem;

namespace {

constexpr std::array priorities{TaskPriority::low, TaskPriority::medium, TaskPriority::high,
                                TaskPriority::urgent};

QLabel* caption(const QString& text, QWidget* parent, QFont::Weight weight = QFont::Normal)
{
    auto* label = new QLabel(text, parent);
    label->setFont(textFont(TextStyle::caption, weight));
    label->setWordWrap(true);
    if (weight == QFont::Normal)
        label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

std::optional<QString> reasonOf(const QString& reason)
{
    return reason.isEmpty() ? std::nullopt : std::optional(reason);
}

} // namespace

EmailTaskReviewSheet::EmailTaskReviewSheet(EmailTaskReviewModel& model, TaskCreator& taskCreator,
                                           QWidget* parent)
    : QDialog(parent), m_model(model), m_taskCreator(taskCreator)
{
    setWindowTitle(QStringLiteral("Criar tarefa do e-mail"));
    setAccessibleName(QStringLiteral("Criar tarefa do e-mail"));
    setModal(true);
    setMinimumSize(520, 540);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 18);
    layout->setSpacing(14);

    auto* heading = new QHBoxLayout;
    heading->setSpacing(6);
    heading->addWidget(
        new SymbolLabel(QStringLiteral("envelope"), SystemColor::primaryLabel(), 14, this));
    auto* headline = new QLabel(QStringLiteral("Criar tarefa do e-mail"), this);
    headline->setFont(textFont(TextStyle::headline, QFont::DemiBold));
    heading->addWidget(headline, 1);
    auto* header = new QVBoxLayout;
    header->setSpacing(4);
    header->addLayout(heading);
    QLabel* from = caption(model.message().from, this);
    from->setWordWrap(false);
    header->addWidget(from);
    // clang-format off
    header->addWidget(caption(QStringLiteral("Revise antes de criar. O corpo só é buscado se você clicar em Buscar corpo."), this));
    // clang-format on
    layout->addLayout(header);

    m_title = new QLineEdit(model.title(), this);
    m_title->setPlaceholderText(QStringLiteral("Título da tarefa"));
    m_title->setAccessibleName(QStringLiteral("Título da tarefa"));
    connect(m_title, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_model.setTitle(text); });
    layout->addWidget(m_title);

    auto* priorityRow = new QHBoxLayout;
    auto* priorityLabel = new QLabel(QStringLiteral("Prioridade"), this);
    m_priority = new QComboBox(this);
    for (TaskPriority priority : priorities)
        m_priority->addItem(title(priority));
    m_priority->setAccessibleName(QStringLiteral("Prioridade"));
    priorityLabel->setBuddy(m_priority);
    connect(m_priority, &QComboBox::activated, this,
            [this](int index) { m_model.setPriority(priorities[size_t(index)]); });
    priorityRow->addWidget(priorityLabel);
    priorityRow->addWidget(m_priority);
    priorityRow->addStretch(1);
    layout->addLayout(priorityRow);

    auto* scheduling = new QVBoxLayout;
    scheduling->setSpacing(8);
    scheduling->addWidget(caption(QStringLiteral("Agendamento"), this, QFont::DemiBold));
    m_hasDate = new AppSwitch(QStringLiteral("Definir data"), this);
    m_hasDate->setAccessibleDescription(
        QStringLiteral("Se ficar desativado, nenhuma data será gravada"));
    connect(m_hasDate, &QAbstractButton::toggled, this,
            [this](bool on) { m_model.setHasScheduledDate(on); });
    scheduling->addWidget(m_hasDate);
    auto* dateRow = new QHBoxLayout;
    dateRow->setSpacing(12);
    m_date = new QDateEdit(this);
    m_date->setCalendarPopup(true);
    m_date->setAccessibleName(QStringLiteral("Data"));
    m_hasTime = new AppSwitch(QStringLiteral("Definir horário"), this);
    m_time = new QTimeEdit(this);
    m_time->setDisplayFormat(QStringLiteral("HH:mm"));
    m_time->setAccessibleName(QStringLiteral("Horário"));
    const auto chosen = [this] {
        m_model.setScheduledDate(
            QDateTime(m_date->date(), m_time->time(), m_model.scheduledDate().timeZone()));
    };
    connect(m_date, &QDateEdit::dateChanged, this, chosen);
    connect(m_time, &QTimeEdit::timeChanged, this, chosen);
    connect(m_hasTime, &QAbstractButton::toggled, this,
            [this](bool on) { m_model.setHasScheduledTime(on); });
    dateRow->addWidget(m_date);
    dateRow->addWidget(m_hasTime);
    dateRow->addWidget(m_time);
    dateRow->addStretch(1);
    scheduling->addLayout(dateRow);
    m_explanation = caption({}, this);
    scheduling->addWidget(m_explanation);
    layout->addLayout(scheduling);

    auto* detail = new QVBoxLayout;
    detail->setSpacing(6);
    detail->addWidget(caption(QStringLiteral("Detalhe"), this));
    m_detail = new QPlainTextEdit(this);
    m_detail->setMinimumHeight(160);
    m_detail->setFont(textFont(TextStyle::body));
    m_detail->setAccessibleName(QStringLiteral("Detalhe"));
    m_detail->setTabChangesFocus(true);
    connect(m_detail, &QPlainTextEdit::textChanged, this,
            [this] { m_model.setDetail(m_detail->toPlainText()); });
    detail->addWidget(m_detail, 1);
    layout->addLayout(detail, 1);
    m_bodyMessage = caption({}, this);
    layout->addWidget(m_bodyMessage);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new AppActionButton(
        QStringLiteral("Cancelar"), std::nullopt, AppActionButtonVariant::secondary, true,
        ControlSize::regular, std::nullopt, std::nullopt, [this] { reject(); }, this));
    buttons->addStretch(1);
    if (model.offersSuggestion()) {
        m_suggest = new AppActionButton(
            QStringLiteral("IA sugerir"), QStringLiteral("sparkles"),
            AppActionButtonVariant::secondary, true, ControlSize::regular, std::nullopt,
            std::nullopt, [this] { m_model.suggest(); }, this);
        m_suggest->setForeground(BrandColor::glory());
        buttons->addWidget(m_suggest);
    }
    m_body = new AppActionButton(
        QStringLiteral("Buscar corpo"), QStringLiteral("envelope"),
        AppActionButtonVariant::secondary, true, ControlSize::regular, std::nullopt, std::nullopt,
        [this] { m_model.loadBody(); }, this);
    buttons->addWidget(m_body);
    m_create = new AppActionButton(
        QStringLiteral("Criar tarefa"), std::nullopt, AppActionButtonVariant::primary, true,
        ControlSize::regular, std::nullopt, std::nullopt, [this] { create(); }, this);
    buttons->addWidget(m_create);
    layout->addLayout(buttons);

    const QDateTime local = model.scheduledDate();
    m_date->setDate(local.date());
    m_time->setTime(local.time());
    m_detail->setPlainText(model.detail());
    connect(&m_model, &EmailTaskReviewModel::changed, this, &EmailTaskReviewSheet::refresh);
    refresh();
}

void EmailTaskReviewSheet::refresh()
{
    if (m_title->text() != m_model.title())
        m_title->setText(m_model.title());
    if (m_detail->toPlainText() != m_model.detail())
        m_detail->setPlainText(m_model.detail());
    m_priority->setCurrentIndex(int(
        std::find(priorities.begin(), priorities.end(), m_model.priority()) - priorities.begin()));
    m_hasDate->setChecked(m_model.hasScheduledDate());
    m_hasTime->setChecked(m_model.hasScheduledTime());
    m_date->setVisible(m_model.hasScheduledDate());
    m_hasTime->setVisible(m_model.hasScheduledDate());
    m_time->setVisible(m_model.hasScheduledDate() && m_model.hasScheduledTime());
    m_explanation->setText(m_model.scheduleExplanation());
    m_explanation->setAccessibleName(m_model.scheduleExplanation());
    m_bodyMessage->setText(m_model.bodyMessage().value_or(QString()));
    m_bodyMessage->setVisible(m_model.bodyMessage().has_value());
    if (m_suggest) {
        m_suggest->setTitle(m_model.isSuggesting() ? QStringLiteral("O Velmo pensando...")
                                                   : QStringLiteral("IA sugerir"));
        const QString reason = m_model.suggestionDisabledReason();
        m_suggest->setAvailability(reason.isEmpty(), std::nullopt, reasonOf(reason));
    }
    const QString bodyReason = m_model.bodyDisabledReason();
    m_body->setTitle(m_model.isLoadingBody() ? QStringLiteral("Carregando...")
                                             : QStringLiteral("Buscar corpo"));
    m_body->setAvailability(bodyReason.isEmpty(), std::nullopt, reasonOf(bodyReason));
    m_create->setAvailability(m_model.canCreate(), std::nullopt,
                              reasonOf(m_model.createDisabledReason()));
}

void EmailTaskReviewSheet::create()
{
    const std::optional<TaskDraft> draft = m_model.draft();
    if (draft && m_taskCreator.createTask(*draft))
        accept();
}
