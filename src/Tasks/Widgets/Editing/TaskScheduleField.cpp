/*
 * Puts a date text, a time text and a checkbox over one drafts model. Typing and toggling go into
 * m_model; its changed signal brings refresh, which writes the model's state back into the
 * widgets, so the model stays the one source of truth. The focus helper links the two text fields
 * to the same drafts and has to go before them on destruction.
 */
#include "Tasks/Widgets/Editing/TaskScheduleField.h"

#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Fields/AppTaskTextField.h"
#include "Tasks/Widgets/Editing/DateDraftFocus.h"
#include "Tasks/Widgets/Editing/EditingWidgetParts.h"
#include "Tasks/Widgets/Editing/TypedDateParts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QSignalBlocker>

using namespace DesignSystem;

TaskScheduleField::TaskScheduleField(const QString& title, TaskScheduleFieldModel::Binding schedule,
                                     std::function<void(bool)> onDraftValidationChange,
                                     QTimeZone timeZone, QWidget* parent)
    : QWidget(parent),
      m_model(title, std::move(schedule), std::move(timeZone), std::move(onDraftValidationChange)),
      m_date(TypedDateParts::textField(QStringLiteral("dd/mm/aaaa"), 96, m_model,
                                       &TaskDateDrafts::editDate)),
      m_time(TypedDateParts::textField(QStringLiteral("HH:mm"), 53, m_model,
                                       &TaskDateDrafts::editTime)),
      m_hasTime(EditingWidgetParts::pointerSwitch(QStringLiteral("Com horário"))),
      m_warning(TypedDateParts::warningSymbol()), m_timeRow(new QWidget)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(5);
    auto* dateRow = new QHBoxLayout;
    dateRow->setSpacing(6);
    dateRow->addStretch(1);
    dateRow->addWidget(m_date);
    dateRow->addWidget(m_warning);
    column->addLayout(dateRow);
    auto* timeRow = new QHBoxLayout(m_timeRow);
    timeRow->setContentsMargins(0, 0, 0, 0);
    timeRow->setSpacing(6);
    timeRow->addStretch(1);
    m_hasTime->setFont(textFont(TextStyle::caption));
    timeRow->addWidget(m_hasTime);
    timeRow->addWidget(m_time);
    column->addWidget(m_timeRow);
    connect(m_hasTime, &QCheckBox::toggled, this, [this](bool on) { m_model.setHasTime(on); });
    m_focus = new DateDraftFocus(m_model, m_date, m_time, this);
    // The signal covers later changes; the direct refresh below sets the first texts and
    // visibility whether or not reload emits it.
    connect(&m_model, &TaskDateDrafts::changed, this, &TaskScheduleField::refresh);
    m_model.reload();
    refresh();
}

TaskScheduleField::~TaskScheduleField()
{
    // Before the drafts go: the text fields losing focus must not reach them.
    delete m_focus;
    // Runs while m_model is still whole: members are destroyed after this body, and the child
    // fields only later still, in the QWidget destructor.
    m_model.disappear();
}

void TaskScheduleField::refresh()
{
    const QString title = m_model.title();
    TypedDateParts::show(
        *m_date, m_model.dateDraft(), m_model, TaskDateDrafts::Field::date,
        title + QStringLiteral(", data"),
        QStringLiteral("dd/mm/aaaa. Apague para deixar a tarefa sem data em Próximas."));
    TypedDateParts::show(*m_time, m_model.timeDraft(), m_model, TaskDateDrafts::Field::time,
                         title + QStringLiteral(", hora"),
                         QStringLiteral("HH:mm, formato de 24 horas"));
    TypedDateParts::show(*m_warning, m_model);
    {
        // Without the blocker, setChecked would emit toggled and send the model's own value back
        // to it through setHasTime.
        const QSignalBlocker blocker(m_hasTime);
        m_hasTime->setChecked(m_model.hasTime());
    }
    // The row depends on the date draft having text, not on its being valid, so a half-typed "12/"
    // already shows it. The time text sits inside this row, so it appears only when there is a
    // date text and the checkbox is on.
    m_timeRow->setVisible(!m_model.dateDraft().isEmpty());
    m_time->setVisible(m_model.hasTime());
}
