/*
 * Builds the controls for one action, choosing them once, in the constructor, by the draft's kind.
 * A control other than the kind picker writes its value into m_draft and emits the whole draft. A
 * picked kind is only announced: m_draft keeps the old one and the controls stay until the owner
 * makes a new row. The task and project pickers store ids in their items and look the object up
 * when one is picked.
 */
#include "ActivityScreens/Widgets/RuleActionRow.h"

#include "ActivityScreens/RuleEditing.h"
#include "ActivityScreens/RuleTitles.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Projects/Project.h"
#include "Model/Tasks/IssueTask.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

// The draft is moved into m_draft before the body runs, so the body has to read m_draft and not
// the parameter.
RuleActionRow::RuleActionRow(RuleActionDraft draft, const QList<IssueTask*>& tasks,
                             const QList<Project*>& projects, RuleRowLook look, QWidget* parent)
    : RuleRowFrame(look, parent), m_draft(std::move(draft))
{
    form()->addRow(QStringLiteral("Ação"),
                   enumPicker<RuleActionKind>(
                       allCases<RuleActionKind>(), m_draft.kind,
                       [](RuleActionKind kind) { return title(kind); },
                       [this](RuleActionKind kind) { emit kindPicked(kind); }));
    // A kind without a case here would get only its picker and the call for the remove button.
    // Leaving out a default lets compilers that check enum switches point to this place when a
    // kind is added.
    switch (m_draft.kind) {
    case RuleActionKind::assign:
        form()->addRow(QStringLiteral("Tarefa"), taskPicker(tasks));
        form()->addRow(QStringLiteral("Projeto"), projectPicker(projects));
        addConfidenceSlider();
        break;
    case RuleActionKind::setReviewStatus:
        form()->addRow(QStringLiteral("Status"),
                       enumPicker<ActivityReviewStatus>(
                           allCases<ActivityReviewStatus>(), m_draft.reviewStatus,
                           [](ActivityReviewStatus status) { return title(status); },
                           editing(&RuleActionDraft::reviewStatus)));
        break;
    case RuleActionKind::addTag:
        form()->addRow(QStringLiteral("Etiqueta"),
                       textField(m_draft.tagValue, QString(), editing(&RuleActionDraft::tagValue)));
        break;
    // The task's title lives in tagValue, the field that also holds the tag for addTag and the
    // message for notify. Changing what one of them stores there affects all three.
    case RuleActionKind::createTask:
        form()->addRow(QStringLiteral("Título da tarefa"),
                       textField(m_draft.tagValue, QString(), editing(&RuleActionDraft::tagValue)));
        form()->addRow(QStringLiteral("Prioridade"),
                       enumPicker<TaskPriority>(
                           allCases<TaskPriority>(), m_draft.createTaskPriority,
                           [](TaskPriority priority) { return title(priority); },
                           editing(&RuleActionDraft::createTaskPriority)));
        form()->addRow(QStringLiteral("Status"),
                       enumPicker<ExecutionStatus>(
                           allCases<ExecutionStatus>(), m_draft.createTaskExecutionStatus,
                           [](ExecutionStatus status) { return title(status); },
                           editing(&RuleActionDraft::createTaskExecutionStatus)));
        form()->addRow(QStringLiteral("Projeto"), projectPicker(projects));
        break;
    case RuleActionKind::notify:
        form()->addRow(QStringLiteral("Mensagem (opcional)"),
                       textField(m_draft.tagValue, QString(), editing(&RuleActionDraft::tagValue)));
        break;
    }
    addRemoveButton(QStringLiteral("Remover ação"));
}

QComboBox* RuleActionRow::taskPicker(const QList<IssueTask*>& tasks)
{
    auto* box = picker();
    box->addItem(QStringLiteral("Sem tarefa"), QString());
    const QString current = m_draft.task ? m_draft.task->stableID() : QString();
    // Qt selects the first item added to an empty box, so a draft with a task must be deselected
    // explicitly. Items added later do not change that, and the box stays blank unless the loop
    // finds the task.
    if (current.isEmpty())
        box->setCurrentIndex(0);
    else
        box->setCurrentIndex(-1); // a completed task is not offered but stays until replaced
    for (IssueTask* task : RuleEditing::taskChoices(tasks)) {
        box->addItem(task->title(), task->stableID());
        // The item just added is the last one: after "Sem tarefa", A and B the count is 3, so a
        // draft holding B selects index 2.
        if (task->stableID() == current)
            box->setCurrentIndex(box->count() - 1);
    }
    // activated comes from the user's pick and not from setCurrentIndex(), so filling the box
    // emits no edit. The handler copies the list but not the tasks, which must outlive the row.
    connect(box, &QComboBox::activated, this, [this, tasks, box](int i) {
        m_draft.task = RuleEditing::taskWithID(tasks, box->itemData(i).toString());
        emit actionEdited(m_draft);
    });
    return box;
}

QComboBox* RuleActionRow::projectPicker(const QList<Project*>& projects)
{
    auto* box = picker();
    box->addItem(QStringLiteral("Sem projeto"), QString());
    const QString current = m_draft.project ? m_draft.project->stableID() : QString();
    for (Project* project : projects) {
        box->addItem(project->name(), project->stableID());
        if (project->stableID() == current)
            box->setCurrentIndex(box->count() - 1);
    }
    // As with tasks, the captured list holds plain pointers, so the projects must live as long as
    // this row can be used.
    connect(box, &QComboBox::activated, this, [this, projects, box](int i) {
        m_draft.project = RuleEditing::projectWithID(projects, box->itemData(i).toString());
        emit actionEdited(m_draft);
    });
    return box;
}

void RuleActionRow::addConfidenceSlider()
{
    auto* shown = new QLabel(twoDecimals(m_draft.confidence));
    form()->addRow(QStringLiteral("Confiança"), shown);
    auto* slider = new QSlider(Qt::Horizontal);
    // The slider counts in thousandths, as it holds only integers: a confidence of 0.85 stands at
    // 850, and one step is 0.001. The label shows two decimals, so a single step may not change
    // it.
    slider->setRange(0, 1000);
    // Rounded, since a product a hair below a whole number would lose a step if it were cut off.
    slider->setValue(qRound(m_draft.confidence * 1000));
    slider->setAccessibleName(QStringLiteral("Confiança"));
    // Connected after the value is set, so opening the row changes nothing: a confidence of 0.8567
    // is shown at 857 but stays 0.8567 in the draft until the slider moves.
    connect(slider, &QSlider::valueChanged, this, [this, shown](int value) {
        m_draft.confidence = value / 1000.0;
        shown->setText(twoDecimals(m_draft.confidence));
        emit actionEdited(m_draft);
    });
    form()->addRow(QString(), slider);
}

#include "moc_RuleActionRow.cpp"
