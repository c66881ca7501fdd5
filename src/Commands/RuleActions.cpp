/*
 * Runs a rule's actions on one segment and turns each into a success flag and a detail text.
 * Control passes from applyActions to runAction, which picks the handler for the action's kind; a
 * handler tests its preconditions before its first write. The actions share the segment, so an
 * earlier one changes what a later one finds: a tag action needs a task, which an assign or create
 * action before it may have set. recordRuleFailure goes the other way and looks for the rule
 * behind the attribution a segment now has.
 */
#include "Commands/RuleActions.h"

#include "Commands/RuleNotificationScheduler.h"
#include "Model/Activity/ActivityReviewStatus.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Common/DateFormatting.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Rules/RuleAction.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskLogic.h"
#include "Platform/Store/ModelContext.h"

#include <algorithm>
#include <array>

namespace IssueCommands {

namespace {

// What a handler hands back: applyActions folds the flag into its own result and passes both
// values to the recorder.
struct StepOutcome {
    bool succeeded;
    QString detail;
};

StepOutcome failed(const QString& detail)
{
    return {false, detail};
}
StepOutcome succeeded(const QString& detail)
{
    return {true, detail};
}

// Shared by assign and createTask, so that both leave the same marks on the segment. The method
// written here is what recordRuleFailure tests before it charges a rule. Task and project are both
// written, null included, so an assign with a project alone passes a null task.
void attributeByRule(ActivitySegment& segment, IssueTask* task, Project* project, double confidence,
                     ActivityReviewStatus status, const QDateTime& now)
{
    segment.setTask(task);
    segment.setProject(project);
    segment.setAttributionMethodRawValue(rawValue(AttributionMethod::deterministicRule));
    // A value outside the range is pulled in, 1.3 to 1.0 and -0.2 to 0.0.
    segment.setConfidence(std::clamp(confidence, 0.0, 1.0));
    segment.setReviewStatus(rawValue(status));
    segment.setUpdatedAt(now);
}

StepOutcome assign(const RuleAction& action, ActivitySegment& segment, const QDateTime& now)
{
    IssueTask* task = action.liveTask();
    Project* project = action.liveProject();
    // One target is enough; the step fails only when both are null.
    if (!task && !project)
        return failed(QStringLiteral("A tarefa ou o projeto configurado não existe mais."));
    // The bound is inclusive: a confidence of 0.85 is accepted outright, 0.84 waits for review.
    const ActivityReviewStatus status = action.confidence() >= 0.85
                                            ? ActivityReviewStatus::accepted
                                            : ActivityReviewStatus::needsReview;
    // The action's own project wins over the one of the task. When it is null, the check above
    // guarantees a task, so task->project() is never called through a null pointer.
    attributeByRule(segment, task, project ? project : task->project(), action.confidence(), status,
                    now);
    return succeeded(QStringLiteral("Atividade atribuída ao destino configurado."));
}

// One shared text per status: a run writes it for every segment a status rule matched.
const QString& statusSetDetail(ActivityReviewStatus status)
{
    static constexpr auto statuses = allCases<ActivityReviewStatus>();
    // Filled once, on the first call, in the order of allCases, so that a status and its text have
    // the same index in the two arrays.
    static const std::array<QString, statuses.size()> details = [] {
        std::array<QString, statuses.size()> texts;
        for (size_t i = 0; i < texts.size(); ++i)
            texts[i] = QStringLiteral("Status definido como ") + title(statuses[i]) + u'.';
        return texts;
    }();
    // Relies on allCases listing every status: the index is used without a test for a value that
    // was not found.
    const auto found = std::find(statuses.cbegin(), statuses.cend(), status);
    return details[size_t(found - statuses.cbegin())];
}

StepOutcome setReviewStatus(const RuleAction& action, ActivitySegment& segment)
{
    const std::optional<ActivityReviewStatus> status = action.reviewStatus();
    if (!status)
        return failed(QStringLiteral("Nenhum status de revisão foi configurado."));
    segment.setTypedReviewStatus(*status); // stamped by the store's clock, not the run
    return succeeded(statusSetDetail(*status));
}

// The tag is written to the segment's task, not to the segment, so other segments linked to that
// task share it.
StepOutcome addTag(const RuleAction& action, ActivitySegment& segment, const QDateTime& now)
{
    const QString tag = action.tagValue().trimmed();
    if (tag.isEmpty())
        return failed(QStringLiteral("A etiqueta está vazia."));
    IssueTask* task = segment.task();
    // Without a task the list stays empty and alreadyTagged is false; the check below then stops
    // the step before the null task is used.
    QStringList tags = task ? TaskLogic::tags(task->tagsText()) : QStringList();
    // Case is ignored: with "Cliente" held, "cliente" is a duplicate and the step fails. A new tag
    // keeps the case it was configured with.
    const bool alreadyTagged = std::any_of(tags.cbegin(), tags.cend(), [&](const QString& held) {
        return held.compare(tag, Qt::CaseInsensitive) == 0;
    });
    if (!task || alreadyTagged)
        return failed(QStringLiteral("A atividade não tem tarefa ou já possui essa etiqueta."));
    tags.append(tag);
    task->setTags(tags);
    task->setUpdatedAt(now);
    return succeeded(QStringLiteral("Etiqueta ") + tag + QStringLiteral(" adicionada."));
}

// Takes the first text that is not blank, so the title is never empty: a configured title of two
// spaces and a window title "Notas " give "Notas".
QString createdTaskTitle(const CreateTaskRulePayload& payload, const ActivitySegment& segment)
{
    for (const QString& candidate :
         {payload.title, segment.windowTitleSanitized(), segment.appName()}) {
        if (!candidate.trimmed().isEmpty())
            return candidate.trimmed();
    }
    return QStringLiteral("Tarefa criada por regra");
}

// The app line is written even for an empty name. The window line depends on the text being
// non-empty, the domain and path lines only on a value being present.
QString createdTaskDetail(const ActivitySegment& segment)
{
    QStringList lines{QStringLiteral("Criada automaticamente por regra a partir de atividade."),
                      QStringLiteral("App: ") + segment.appName()};
    if (!segment.windowTitleSanitized().isEmpty())
        lines.append(QStringLiteral("Janela: ") + segment.windowTitleSanitized());
    if (segment.domain())
        lines.append(QStringLiteral("Domínio: ") + *segment.domain());
    if (segment.pathSanitized())
        lines.append(QStringLiteral("Caminho: ") + *segment.pathSanitized());
    lines.append(QStringLiteral("Início: ") +
                 formattedPTBR(segment.startedAt(), DateStyle::abbreviated, TimeStyle::shortened));
    return lines.join(u'\n');
}

// The start is cut to whole seconds, so two segments of one app that start within the same second
// get the same link.
QString createdTaskSourceLink(const ActivitySegment& segment)
{
    return QStringLiteral("ov://activity/") +
           QString::number(segment.startedAt().toSecsSinceEpoch()) + u'-' + segment.appBundleId();
}

StepOutcome createTask(const RuleAction& action, ActivitySegment& segment,
                       Store::ModelContext& modelContext, const QDateTime& now)
{
    // Also stops a second create action of the same rule, since the first has linked its task to
    // the segment by then.
    if (segment.task())
        return failed(QStringLiteral("A atividade já possui uma tarefa."));
    // The payload is read from the action's tag value, the same field that addTag takes as a tag
    // and notify as a message; the action's kind decides how it is understood.
    const std::optional<CreateTaskRulePayload> payload =
        CreateTaskRulePayload::read(action.tagValue());
    if (!payload)
        return failed(QStringLiteral("Os dados da tarefa a criar não puderam ser lidos."));

    // A payload marked done gives a completed task whose completion time equals its creation time.
    // Other values, unknown ones included, put the task in the inbox.
    const bool done = payload->executionStatusRawValue == rawValue(ExecutionStatus::done);
    IssueTask::Fields fields;
    fields.title = createdTaskTitle(*payload, segment);
    fields.detail = createdTaskDetail(segment);
    fields.priorityRawValue =
        rawValue(fromRaw<TaskPriority>(payload->priorityRawValue).value_or(TaskPriority::medium));
    fields.statusRawValue = rawValue(done ? TaskStatus::completed : TaskStatus::inbox);
    fields.executionStatusRawValue = rawValue(
        fromRaw<ExecutionStatus>(payload->executionStatusRawValue).value_or(ExecutionStatus::todo));
    fields.scheduledAt = segment.startedAt();
    fields.sourceLink = createdTaskSourceLink(segment);
    fields.tagsText = QStringLiteral("automação");
    fields.project = action.liveProject();
    fields.createdAt = now;
    fields.updatedAt = now;
    if (done)
        fields.completedAt = now;
    // Ownership of the task moves into the context; the plain pointer that comes back is used to
    // link the segment.
    IssueTask* task = modelContext.insert(std::make_unique<IssueTask>(fields));

    // The status is needsReview whatever the confidence, unlike in assign. The project may be null
    // here.
    attributeByRule(segment, task, fields.project, action.confidence(),
                    ActivityReviewStatus::needsReview, now);
    return succeeded(QStringLiteral("Tarefa criada e vinculada à atividade."));
}

StepOutcome notify(const AttributionRule& rule, const RuleAction& action,
                   const ActivitySegment& segment, RuleNotificationScheduler& notifications)
{
    // Rule, action position, app and start second form the identifier, so a second run of the rule
    // on the same segment replaces its notification instead of adding another.
    const QString identifier =
        QStringLiteral("ovvelmo.rule.") +
        QStringList{rule.stableID(), QString::number(action.sortOrder()), segment.appBundleId(),
                    QString::number(segment.startedAt().toSecsSinceEpoch())}
            .join(u'.');
    if (!notifications.fire(action.tagValue(), segment.appName(), segment.windowTitleSanitized(),
                            segment.domain(), identifier))
        return failed(
            QStringLiteral("A notificação não foi entregue; verifique a permissão do sistema."));
    return succeeded(QStringLiteral("Notificação entregue pelo sistema."));
}

StepOutcome runAction(const AttributionRule& rule, const RuleAction& action,
                      ActivitySegment& segment, Store::ModelContext& modelContext,
                      const QDateTime& now, RuleNotificationScheduler& notifications)
{
    // There is no default case, so a compiler can warn about a kind added without a handler. The
    // return after the switch catches a value outside the enumerators and gives an empty detail.
    switch (action.kind()) {
    case RuleActionKind::assign:
        return assign(action, segment, now);
    case RuleActionKind::setReviewStatus:
        return setReviewStatus(action, segment);
    case RuleActionKind::addTag:
        return addTag(action, segment, now);
    case RuleActionKind::createTask:
        return createTask(action, segment, modelContext, now);
    case RuleActionKind::notify:
        return notify(rule, action, segment, notifications);
    }
    return failed({});
}

// Judges by the segment's present links, so it has to run before those links are changed.
bool madeAttribution(const RuleAction& action, const ActivitySegment& segment)
{
    switch (action.kind()) {
    case RuleActionKind::assign:
        // A task, when there is one, decides alone; projects are compared only without it. The
        // null test below keeps an action with neither target from matching a segment that has no
        // project.
        if (IssueTask* task = action.liveTask())
            return task == segment.task();
        return action.liveProject() && action.liveProject() == segment.project();
    case RuleActionKind::createTask:
        // An action keeps no pointer to the task it created, so any task on the segment counts.
        return segment.task() != nullptr;
    default:
        return false;
    }
}

} // namespace

QList<RuleAction*> actionsInOrder(const AttributionRule& rule)
{
    QList<RuleAction*> actions = rule.actions();
    if (actions.size() < 2)
        return actions; // most rules have one, and the sort takes a buffer even for that
    // The sort works on the local list and leaves the order held by the rule as it is.
    std::stable_sort(actions.begin(), actions.end(), [](const RuleAction* a, const RuleAction* b) {
        return a->sortOrder() < b->sortOrder();
    });
    return actions;
}

bool applyActions(const AttributionRule& rule, ActivitySegment& segment,
                  Store::ModelContext& modelContext, const QDateTime& now,
                  RuleNotificationScheduler& notifications, const RuleStepRecorder& recordStep)
{
    return applyActions(rule, actionsInOrder(rule), segment, modelContext, now, notifications,
                        recordStep);
}

// Runs the list as given, without checking its order or that the actions belong to the rule.
bool applyActions(const AttributionRule& rule, const QList<RuleAction*>& actionsInOrder,
                  ActivitySegment& segment, Store::ModelContext& modelContext, const QDateTime& now,
                  RuleNotificationScheduler& notifications, const RuleStepRecorder& recordStep)
{
    bool anySucceeded = false;
    for (const RuleAction* action : actionsInOrder) {
        const StepOutcome outcome =
            runAction(rule, *action, segment, modelContext, now, notifications);
        // The action has already run when the flags are combined, so an earlier success does not
        // skip a later action.
        anySucceeded = anySucceeded || outcome.succeeded;
        // The recorder may be empty, and calling an empty std::function throws.
        if (recordStep)
            recordStep(*action, outcome.succeeded, outcome.detail);
    }
    return anySucceeded;
}

void recordRuleFailure(const ActivitySegment& segment, const QList<AttributionRule*>& rules)
{
    const QSet<QString> applied = segment.appliedAttributionRuleIDs();
    // A segment attributed by other means, or with no recorded rules, charges nobody.
    if (segment.attributionMethod() != AttributionMethod::deterministicRule || applied.isEmpty())
        return;
    for (AttributionRule* rule : rules) {
        if (!applied.contains(rule->stableID()))
            continue;
        const QList<RuleAction*> actions = rule->actions();
        if (std::any_of(actions.cbegin(), actions.cend(), [&](const RuleAction* action) {
                return madeAttribution(*action, segment);
            })) {
            // Returning here limits the charge to one rule: if two applied rules assign the same
            // task, the one earlier in the list takes it.
            rule->setFailureCount(rule->failureCount() + 1);
            return;
        }
    }
}

} // namespace IssueCommands
