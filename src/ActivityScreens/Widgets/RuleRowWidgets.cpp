#include "ActivityScreens/Widgets/RuleRowWidgets.h"

#include "ActivityScreens/RuleEditing.h"
#include "ActivityScreens/RuleTitles.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "Model/Projects/Project.h"
#include "Model/Rules/AttributionRuleSuggestion.h"
#include "Model/Tasks/IssueTask.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace RuleRowWidgets {

namespace {

// An hour stepper that reads "09:00".
class HourStepper final : public QSpinBox {
public:
    HourStepper() { setRange(0, 23); }

protected:
    QString textFromValue(int value) const override { return RuleEditing::hourLabel(value); }
    int valueFromText(const QString& text) const override { return text.left(2).toInt(); }
};

template <class E, std::size_t N>
QComboBox* enumPicker(const std::array<E, N>& cases, E current,
                      const std::function<QString(E)>& title, std::function<void(E)> pick)
{
    auto* box = new QComboBox;
    for (const E value : cases)
        box->addItem(title(value));
    for (std::size_t i = 0; i < N; ++i)
        if (cases[i] == current)
            box->setCurrentIndex(int(i));
    QObject::connect(box, &QComboBox::activated, box,
                     [cases, pick = std::move(pick)](int i) { pick(cases[std::size_t(i)]); });
    return box;
}

QComboBox* operatorPicker(const TriggerAccess& access, const RowHooks& hooks)
{
    const QList<MatchOperator> options = RuleEditing::operatorOptions(access.field());
    auto* box = new QComboBox;
    for (const MatchOperator option : options) {
        box->addItem(matchOperatorTitle(option));
        if (option == access.matchOperator())
            box->setCurrentIndex(box->count() - 1);
    }
    QObject::connect(box, &QComboBox::activated, box, [access, hooks, options](int i) {
        access.setMatchOperator(options.at(i));
        hooks.edited();
    });
    return box;
}

QLineEdit* textField(const QString& text, const QString& placeholder,
                     std::function<void(const QString&)> write, const RowHooks& hooks)
{
    auto* field = new QLineEdit(text);
    field->setPlaceholderText(placeholder);
    QObject::connect(field, &QLineEdit::textEdited, field,
                     [write = std::move(write), hooks](const QString& typed) {
                         write(typed);
                         hooks.edited();
                     });
    return field;
}

QComboBox* taskPicker(const ActionAccess& access, const QList<IssueTask*>& tasks,
                      const RowHooks& hooks)
{
    auto* box = new QComboBox;
    box->addItem(QStringLiteral("Sem tarefa"), QString());
    const QString current = access.task() ? access.task()->stableID() : QString();
    if (current.isEmpty())
        box->setCurrentIndex(0);
    else
        box->setCurrentIndex(-1); // a completed task is not offered but stays until replaced
    for (IssueTask* task : RuleEditing::taskChoices(tasks)) {
        box->addItem(task->title(), task->stableID());
        if (task->stableID() == current)
            box->setCurrentIndex(box->count() - 1);
    }
    QObject::connect(box, &QComboBox::activated, box, [access, tasks, hooks, box](int i) {
        access.setTask(RuleEditing::taskWithID(tasks, box->itemData(i).toString()));
        hooks.edited();
    });
    return box;
}

QComboBox* projectPicker(const ActionAccess& access, const QList<Project*>& projects,
                         const RowHooks& hooks)
{
    auto* box = new QComboBox;
    box->addItem(QStringLiteral("Sem projeto"), QString());
    const QString current = access.project() ? access.project()->stableID() : QString();
    for (Project* project : projects) {
        box->addItem(project->name(), project->stableID());
        if (project->stableID() == current)
            box->setCurrentIndex(box->count() - 1);
    }
    QObject::connect(box, &QComboBox::activated, box, [access, projects, hooks, box](int i) {
        access.setProject(RuleEditing::projectWithID(projects, box->itemData(i).toString()));
        hooks.edited();
    });
    return box;
}

// The row's frame: a card with its caption above each control in the form, plain labelled
// controls in the editor; and the remove button of a card.
struct RowFrame {
    QFrame* frame;
    QFormLayout* form;

    explicit RowFrame(const RowHooks& hooks) : frame(new QFrame), form(new QFormLayout)
    {
        frame->setObjectName(QStringLiteral("ruleRowCard"));
        auto* column = new QVBoxLayout(frame);
        column->setContentsMargins(hooks.isFormCard ? QMargins(10, 10, 10, 10) : QMargins());
        column->setSpacing(8);
        form->setRowWrapPolicy(hooks.isFormCard ? QFormLayout::WrapAllRows
                                                : QFormLayout::DontWrapRows);
        column->addLayout(form);
        if (hooks.isFormCard)
            frame->setFrameShape(QFrame::StyledPanel);
    }
    void addRemove(const QString& title, const RowHooks& hooks)
    {
        if (!hooks.remove)
            return;
        auto* remove = new QPushButton(title);
        remove->setIcon(QIcon::fromTheme(QStringLiteral("user-trash")));
        QObject::connect(remove, &QPushButton::clicked, remove, hooks.remove);
        static_cast<QVBoxLayout*>(frame->layout())->addWidget(remove, 0, Qt::AlignLeft);
    }
};

} // namespace

QWidget* triggerRow(const TriggerAccess& access, const RowHooks& hooks)
{
    RowFrame row(hooks);
    const std::array<AttributionRuleField, 8> fields = allCases<AttributionRuleField>();
    row.form->addRow(QStringLiteral("Campo"), enumPicker<AttributionRuleField>(
                                                  fields, access.field(), attributionRuleFieldLabel,
                                                  [access, hooks](AttributionRuleField field) {
                                                      access.changeField(field);
                                                      hooks.edited();
                                                      hooks.rebuild();
                                                  }));
    switch (access.field()) {
    case AttributionRuleField::timeWindow:
        for (const bool start : {true, false}) {
            auto* hour = new HourStepper;
            hour->setValue(start ? access.startHour() : access.endHour());
            QObject::connect(hour, &QSpinBox::valueChanged, hour, [access, hooks, start](int v) {
                start ? access.setStartHour(v) : access.setEndHour(v);
                hooks.edited();
            });
            row.form->addRow(start ? QStringLiteral("Início") : QStringLiteral("Fim"), hour);
        }
        break;
    case AttributionRuleField::duration: {
        row.form->addRow(QStringLiteral("Operador"), operatorPicker(access, hooks));
        auto* minutes = new QSpinBox;
        minutes->setRange(RuleEditing::minimumMinutes, RuleEditing::maximumMinutes);
        minutes->setSuffix(QStringLiteral(" min"));
        minutes->setValue(int(RuleEditing::minutes(access.value())));
        QObject::connect(minutes, &QSpinBox::valueChanged, minutes, [access, hooks](int v) {
            access.setValue(RuleEditing::minutesText(v));
            hooks.edited();
        });
        row.form->addRow(QStringLiteral("Duração"), minutes);
        break;
    }
    default:
        row.form->addRow(QStringLiteral("Operador"), operatorPicker(access, hooks));
        row.form->addRow(
            hooks.isFormCard ? QStringLiteral("Texto para combinar") : QStringLiteral("Valor"),
            textField(access.value(), QStringLiteral("Valor"), access.setValue, hooks));
        break;
    }
    row.addRemove(QStringLiteral("Remover gatilho"), hooks);
    return row.frame;
}

QWidget* actionRow(const ActionAccess& access, const QList<IssueTask*>& tasks,
                   const QList<Project*>& projects, const RowHooks& hooks)
{
    RowFrame row(hooks);
    row.form->addRow(QStringLiteral("Ação"), enumPicker<RuleActionKind>(
                                                 allCases<RuleActionKind>(), access.kind(),
                                                 [](RuleActionKind kind) { return title(kind); },
                                                 [access, hooks](RuleActionKind kind) {
                                                     access.changeKind(kind);
                                                     hooks.edited();
                                                     hooks.rebuild();
                                                 }));
    switch (access.kind()) {
    case RuleActionKind::assign: {
        row.form->addRow(QStringLiteral("Tarefa"), taskPicker(access, tasks, hooks));
        row.form->addRow(QStringLiteral("Projeto"), projectPicker(access, projects, hooks));
        auto* shown = new QLabel(twoDecimals(access.confidence()));
        row.form->addRow(QStringLiteral("Confiança"), shown);
        auto* slider = new QSlider(Qt::Horizontal);
        slider->setRange(0, 1000);
        slider->setValue(qRound(access.confidence() * 1000));
        QObject::connect(slider, &QSlider::valueChanged, slider, [access, hooks, shown](int v) {
            access.setConfidence(v / 1000.0);
            shown->setText(twoDecimals(v / 1000.0));
            hooks.edited();
        });
        row.form->addRow(QString(), slider);
        break;
    }
    case RuleActionKind::setReviewStatus:
        row.form->addRow(QStringLiteral("Status"),
                         enumPicker<ActivityReviewStatus>(
                             allCases<ActivityReviewStatus>(), access.reviewStatus(),
                             [](ActivityReviewStatus status) { return title(status); },
                             [access, hooks](ActivityReviewStatus status) {
                                 access.setReviewStatus(status);
                                 hooks.edited();
                             }));
        break;
    case RuleActionKind::addTag:
        row.form->addRow(QStringLiteral("Etiqueta"),
                         textField(access.text(), QString(), access.setText, hooks));
        break;
    case RuleActionKind::createTask:
        row.form->addRow(QStringLiteral("Título da tarefa"),
                         textField(access.title(), QString(), access.setTitle, hooks));
        row.form->addRow(QStringLiteral("Prioridade"),
                         enumPicker<TaskPriority>(
                             allCases<TaskPriority>(), access.priority(),
                             [](TaskPriority p) { return title(p); },
                             [access, hooks](TaskPriority p) {
                                 access.setPriority(p);
                                 hooks.edited();
                             }));
        row.form->addRow(QStringLiteral("Status"),
                         enumPicker<ExecutionStatus>(
                             allCases<ExecutionStatus>(), access.executionStatus(),
                             [](ExecutionStatus s) { return title(s); },
                             [access, hooks](ExecutionStatus s) {
                                 access.setExecutionStatus(s);
                                 hooks.edited();
                             }));
        row.form->addRow(QStringLiteral("Projeto"), projectPicker(access, projects, hooks));
        break;
    case RuleActionKind::notify:
        row.form->addRow(QStringLiteral("Mensagem (opcional)"),
                         textField(access.text(), QString(), access.setText, hooks));
        break;
    }
    row.addRemove(QStringLiteral("Remover ação"), hooks);
    return row.frame;
}

} // namespace RuleRowWidgets
