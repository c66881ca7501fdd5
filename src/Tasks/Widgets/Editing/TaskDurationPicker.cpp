/*
 * Fills the menu from a TaskDurationChoices value and uses that same value to turn a chosen
 * entry's id into seconds for the host. It has no entries until setChoices() is called.
 */
#include "Tasks/Widgets/Editing/TaskDurationPicker.h"

#include "DesignSystem/Controls/AppDisabledReason.h"
#include "Tasks/Widgets/Editing/EditingWidgetParts.h"

TaskDurationPicker::TaskDurationPicker(std::function<void(qint64)> write, QWidget* parent)
    : AppTaskFieldMenu(
          EditingWidgetParts::fieldMenuValues({}, {}, {}, true),
          [this](const QString& id) {
              // An id without a matching choice writes nothing; a choice of 0 seconds would still
              // be written, as only its presence is tested.
              if (const auto seconds = m_choices.choice(id))
                  m_write(*seconds);
          },
          parent),
      m_write(std::move(write))
{
    setFixedWidth(104);
}

void TaskDurationPicker::setChoices(TaskDurationChoices choices)
{
    m_choices = std::move(choices);
    EditingWidgetParts::showValues(
        *this, EditingWidgetParts::fieldMenuValues(m_choices.title, m_choices.entries(),
                                                   m_choices.selectedID(), true));
    DesignSystem::appDisabled(this, m_choices.isDisabled(),
                              m_choices.blockedReason.value_or(QString()));
}
