/*
 * Shows the drafts held by m_model as typed text and a warning symbol. Typing goes through the
 * text fields into the model's edit functions, and the model's changed signal leads back to
 * refresh(). DateDraftFocus is given the model and both fields, so it is created after them and
 * removed before them.
 */
#include "Tasks/Widgets/Editing/TaskDateTimeField.h"

#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Fields/AppTaskTextField.h"
#include "Tasks/Widgets/Editing/DateDraftFocus.h"
#include "Tasks/Widgets/Editing/TypedDateParts.h"

#include <QHBoxLayout>

// m_model is declared ahead of the widgets and so is initialised first, which matters because the
// text fields are built with a reference to it.
TaskDateTimeField::TaskDateTimeField(const QString& title, TaskDateTimeFieldModel::Binding date,
                                     bool includesTime,
                                     std::function<void(bool)> onDraftValidationChange,
                                     QTimeZone timeZone, QWidget* parent)
    : QWidget(parent), m_model(title, std::move(date), includesTime, std::move(timeZone),
                               std::move(onDraftValidationChange)),
      m_date(TypedDateParts::textField(QStringLiteral("dd/mm/aaaa"), 96, m_model,
                                       &TaskDateDrafts::editDate)),
      m_time(TypedDateParts::textField(QStringLiteral("HH:mm"), 53, m_model,
                                       &TaskDateDrafts::editTime)),
      m_warning(TypedDateParts::warningSymbol())
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addStretch(1);
    row->addWidget(m_date);
    row->addWidget(m_time);
    row->addWidget(m_warning);
    // The time field exists even when the time is not included, so refresh() and DateDraftFocus
    // can use it without a null test.
    m_time->setVisible(includesTime);
    m_focus = new DateDraftFocus(m_model, m_date, m_time, this);
    // Connected before reload() so that changes it signals are shown. The direct refresh() below
    // fills the fields even if it signals none.
    connect(&m_model, &TaskDateDrafts::changed, this, &TaskDateTimeField::refresh);
    m_model.reload();
    refresh();
}

TaskDateTimeField::~TaskDateTimeField()
{
    // Before the drafts go: the text fields losing focus must not reach them.
    delete m_focus;
    // The text fields are child widgets, deleted by QWidget's destructor only after m_model has
    // been destroyed, so the model is told here, while it still exists.
    m_model.disappear();
}

void TaskDateTimeField::refresh()
{
    const QString title = m_model.title();
    TypedDateParts::show(*m_date, m_model.dateDraft(), m_model, TaskDateDrafts::Field::date,
                         title + QStringLiteral(", data"),
                         QStringLiteral("dd/mm/aaaa. Apague a data para remover o agendamento."));
    TypedDateParts::show(*m_time, m_model.timeDraft(), m_model, TaskDateDrafts::Field::time,
                         title + QStringLiteral(", hora"),
                         QStringLiteral("HH:mm, formato de 24 horas"));
    TypedDateParts::show(*m_warning, m_model);
}
