/*
 * Builds the controls for one trigger from a draft moved into the row. The constructor picks the
 * controls by the draft's field, and each control's callback writes its value into the shared
 * m_draft before emitting the whole draft. The set of controls is fixed at construction, so a
 * different field needs a new row.
 */
#include "ActivityScreens/Widgets/RuleTriggerRow.h"

#include "ActivityScreens/RuleEditing.h"
#include "ActivityScreens/RuleTitles.h"
#include "Model/Common/RawValueEnum.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>

namespace {

// An hour stepper that reads "09:00".
class HourStepper final : public QSpinBox {
public:
    // Text and value must convert both ways: the value is shown through hourLabel and read back
    // from the first two characters, so "09:00" gives 9.
    HourStepper() { setRange(0, 23); }

protected:
    QString textFromValue(int value) const override { return RuleEditing::hourLabel(value); }
    int valueFromText(const QString& text) const override { return text.left(2).toInt(); }
};

} // namespace

RuleTriggerRow::RuleTriggerRow(RuleTriggerDraft draft, RuleRowLook look, QWidget* parent)
    : RuleRowFrame(look, parent), m_draft(std::move(draft))
{
    // The pick is only announced and m_draft.field stays as it was, because the controls below
    // were chosen for the old field.
    form()->addRow(QStringLiteral("Campo"),
                   enumPicker<AttributionRuleField>(
                       allCases<AttributionRuleField>(), m_draft.field, attributionRuleFieldLabel,
                       [this](AttributionRuleField field) { emit fieldPicked(field); }));
    switch (m_draft.field) {
    case AttributionRuleField::timeWindow:
        addHourSteppers();
        break;
    case AttributionRuleField::duration:
        form()->addRow(QStringLiteral("Operador"), operatorPicker());
        addMinutesStepper();
        break;
    default:
        form()->addRow(QStringLiteral("Operador"), operatorPicker());
        form()->addRow(isFormCard() ? QStringLiteral("Texto para combinar")
                                    : QStringLiteral("Valor"),
                       textField(m_draft.value, QStringLiteral("Valor"), [this](const QString& v) {
                           m_draft.value = v;
                           emit triggerEdited(m_draft);
                       }));
        break;
    }
    addRemoveButton(QStringLiteral("Remover gatilho"));
}

QComboBox* RuleTriggerRow::operatorPicker()
{
    // The callback captures this same list by value, since the index it receives is a position in
    // the order the items were added.
    const QList<MatchOperator> options = RuleEditing::operatorOptions(m_draft.field);
    auto* box = picker();
    for (const MatchOperator option : options) {
        box->addItem(matchOperatorTitle(option));
        if (option == m_draft.matchOperator)
            box->setCurrentIndex(box->count() - 1);
    }
    // activated reports user picks only, so the setCurrentIndex call above emits no edit.
    connect(box, &QComboBox::activated, this, [this, options](int i) {
        m_draft.matchOperator = options.at(i);
        emit triggerEdited(m_draft);
    });
    return box;
}

void RuleTriggerRow::addHourSteppers()
{
    for (const bool start : {true, false}) {
        auto* hour = new HourStepper;
        // The value is set before connecting, because valueChanged also fires for changes made in
        // code and building the row would otherwise report an edit.
        hour->setValue(start ? m_draft.startHour : m_draft.endHour);
        connect(hour, &QSpinBox::valueChanged, this, [this, start](int value) {
            (start ? m_draft.startHour : m_draft.endHour) = value;
            emit triggerEdited(m_draft);
        });
        form()->addRow(start ? QStringLiteral("Início") : QStringLiteral("Fim"), hour);
    }
}

void RuleTriggerRow::addMinutesStepper()
{
    auto* minutes = new QSpinBox;
    minutes->setRange(RuleEditing::minimumMinutes, RuleEditing::maximumMinutes);
    minutes->setSuffix(QStringLiteral(" min"));
    minutes->setValue(int(RuleEditing::minutes(m_draft.value)));
    connect(minutes, &QSpinBox::valueChanged, this, [this](int value) {
        // Minutes are kept as text in the same draft value that other fields use for their match
        // text, so both directions go through RuleEditing.
        m_draft.value = RuleEditing::minutesText(value);
        emit triggerEdited(m_draft);
    });
    form()->addRow(QStringLiteral("Duração"), minutes);
}

#include "moc_RuleTriggerRow.cpp"
