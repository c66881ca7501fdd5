/*
 * Keeps a snapshot of the selected segment with its tasks, projects, corrections and merge
 * candidate; reload() takes it and the getters read from it. A choice goes to the writer as a
 * whole attribution, with the untouched fields read back from the segment. The choosers neither
 * reload nor emit changed() themselves, so the snapshot stays as it was until reload() runs again.
 * The split point, the drafted confidence and the last operation's message are the model's own
 * state. segment() dereferences the stored pointer, so a reload() must have found a selected
 * segment before the other methods are used.
 */
#include "ActivityScreens/SegmentReviewModel.h"

#include "ActivityScreens/ActivityRecords.h"
#include "ActivityScreens/RuleEditing.h"
#include "ActivityScreens/RuleTitles.h"
#include "ActivityScreens/SessionTexts.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Common/DateFormatting.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Projects/Project.h"
#include "Model/Rules/AttributionCorrection.h"
#include "Model/Tasks/IssueTask.h"
#include "Screens/ScreenContext.h"
#include "Screens/ScreenHost.h"
#include "Screens/WorkspaceQueries.h"

#include <algorithm>

namespace {

QString timeWithSeconds(const QDateTime& moment)
{
    return formattedPTBR(moment, DateStyle::omitted, TimeStyle::standard);
}

// A deleted task or project counts as none; then the method is named.
QString target(const IssueTask* task, const Project* project, const QString& methodRawValue)
{
    // The task wins over the project: a correction that holds both is named by the task's title
    // alone.
    if (task && !task->isDeleted())
        return task->title();
    if (project && !project->isDeleted())
        return project->name();
    // A stored method that fromRaw() can't turn into an enumerator is shown as stored, so the
    // summary still has a text for that side.
    if (const std::optional<AttributionMethod> method = fromRaw<AttributionMethod>(methodRawValue))
        return attributionMethodTitle(*method);
    return methodRawValue;
}

// What the user did, as the corrections record it.
QString correctionReasonTitle(const QString& reason)
{
    if (reason == u"manual_assignment")
        return QStringLiteral("Atribuição manual");
    if (reason == u"clear_assignment")
        return QStringLiteral("Atribuição removida");
    if (reason == u"review_status_change")
        return QStringLiteral("Revisão alterada");
    // A reason without a title of its own passes through unchanged.
    return reason;
}

} // namespace

SegmentReviewModel::SegmentReviewModel(const ScreenHost& host, const ActivityRecords& records,
                                       ActivitySegmentWriter& writer, QObject* parent)
    : QObject(parent), m_host(host), m_records(records), m_writer(writer)
{
    reload();
}

void SegmentReviewModel::reload()
{
    // Without a selection the earlier snapshot stays in place and changed() isn't emitted.
    ActivitySegment* selected = m_host.selectedActivitySegment();
    if (!selected)
        return;
    const WorkspaceQueries& queries = m_records.context().queries();
    // The whole snapshot is replaced with an empty correction list, so nothing of an earlier
    // segment lingers. The loop below refills it in the order of the records.
    m_inputs = {
        selected, queries.tasks(), queries.projects(), {}, m_writer.mergeCandidate(*selected)};
    for (AttributionCorrection* correction : m_records.corrections())
        if (correction->segment() == selected)
            m_inputs.corrections << correction;
    const ActivitySegment& shown = segment();
    // Only the times are compared, so a reload with the same start and end keeps the split point
    // the user picked. A null split point marks the first read. Closing an open segment changes
    // its end, which moves the point from the start to the middle.
    if (m_splitDate.isNull() || shown.startedAt() != m_shownStart ||
        shown.endedAt() != m_shownEnd) {
        m_shownStart = shown.startedAt();
        m_shownEnd = shown.endedAt();
        resetSplitDate();
    }
    emit changed();
}

QList<QPair<QString, QString>> SegmentReviewModel::segmentRows() const
{
    const ActivitySegment& shown = segment();
    QList<QPair<QString, QString>> rows{
        {QStringLiteral("App"), shown.appName()},
        {QStringLiteral("Identificador do app"), shown.appBundleId()},
        {QStringLiteral("Início"),
         formattedPTBR(shown.startedAt(), DateStyle::abbreviated, TimeStyle::standard)}};
    if (shown.endedAt())
        rows.append({QStringLiteral("Fim"),
                     formattedPTBR(*shown.endedAt(), DateStyle::abbreviated, TimeStyle::standard)});
    rows.append({QStringLiteral("Duração"), SessionTexts::duration(shown.durationMilliseconds())});
    rows.append({QStringLiteral("Janela"), shown.windowTitleSanitized().isEmpty()
                                               ? QStringLiteral("Sem título")
                                               : shown.windowTitleSanitized()});
    if (shown.domain())
        rows.append({QStringLiteral("Domínio"), *shown.domain()});
    if (shown.pathSanitized())
        rows.append({QStringLiteral("Caminho"), *shown.pathSanitized()});
    return rows;
}

QList<IssueTask*> SegmentReviewModel::taskChoices() const
{
    return RuleEditing::taskChoices(m_inputs.tasks);
}

QString SegmentReviewModel::selectedTaskID() const
{
    // An empty ID means that no task is assigned.
    return segment().task() ? segment().task()->stableID() : QString();
}

QString SegmentReviewModel::selectedProjectID() const
{
    return segment().project() ? segment().project()->stableID() : QString();
}

void SegmentReviewModel::chooseTask(const QString& stableID)
{
    IssueTask* task = RuleEditing::taskWithID(m_inputs.tasks, stableID);
    // The task's own project replaces the segment's. A task without a project, or no task at all,
    // leaves the segment's project as it is: on a segment of project B, a task of project A
    // records A, and a task without a project keeps B.
    Project* project = task && task->project() ? task->project() : segment().project();
    m_writer.assignSegment(&segment(), task, project, AttributionMethod::manualTimer, 1.0,
                           ActivityReviewStatus::accepted);
}

void SegmentReviewModel::chooseProject(const QString& stableID)
{
    ActivitySegment& shown = segment();
    Project* project = RuleEditing::projectWithID(m_inputs.projects, stableID);
    // A method already recorded survives a change of project; only an unassigned segment becomes a
    // manual one.
    const AttributionMethod method = shown.attributionMethod() == AttributionMethod::unassigned
                                         ? AttributionMethod::manualTimer
                                         : shown.attributionMethod();
    // The task is kept, so a segment whose project is cleared still counts as attributed while it
    // has one. Its confidence is raised to 0.85 at least: 0.60 becomes 0.85 and 0.95 stays. With
    // neither task nor project the confidence is 0 and the review goes back to pending.
    const bool attributed = project || shown.task();
    m_writer.assignSegment(&shown, shown.task(), project, method,
                           attributed ? std::max(shown.confidence(), 0.85) : 0.0,
                           attributed ? ActivityReviewStatus::accepted
                                      : ActivityReviewStatus::pending);
}

void SegmentReviewModel::chooseMethod(AttributionMethod method)
{
    ActivitySegment& shown = segment();
    m_writer.assignSegment(&shown, shown.task(), shown.project(), method, shown.confidence(),
                           shown.typedReviewStatus());
}

void SegmentReviewModel::chooseReviewStatus(ActivityReviewStatus status)
{
    m_writer.markSegmentReviewStatus(&segment(), status);
}

void SegmentReviewModel::dragConfidence(double value)
{
    // The draft is limited to the range of a confidence, so 1.2 is kept as 1.0; shownConfidence()
    // prefers it to the recorded value until the drag ends.
    m_draftConfidence = std::clamp(value, 0.0, 1.0);
    emit changed();
}

void SegmentReviewModel::endConfidenceDrag()
{
    // A release without a drag before it writes nothing.
    if (!m_draftConfidence)
        return;
    // The draft is emptied before the writer is called, so whoever reads shownConfidence() during
    // the write gets the segment's value and not the draft.
    const double drafted = *std::exchange(m_draftConfidence, std::nullopt);
    ActivitySegment& shown = segment();
    m_writer.assignSegment(&shown, shown.task(), shown.project(), shown.attributionMethod(),
                           drafted, shown.typedReviewStatus());
    emit changed();
}

double SegmentReviewModel::shownConfidence() const
{
    return m_draftConfidence.value_or(segment().confidence());
}

QString SegmentReviewModel::confidenceText() const
{
    return twoDecimals(shownConfidence());
}

void SegmentReviewModel::clearAssignment()
{
    m_writer.clearSegmentAssignment(&segment());
}

QList<AttributionCorrection*> SegmentReviewModel::shownCorrectionList() const
{
    // A shorter list comes back whole: of 3 corrections all 3 are shown, of 8 the first 5.
    return m_inputs.corrections.mid(0, shownCorrections);
}

QString SegmentReviewModel::correctionSummary(const AttributionCorrection& correction)
{
    // For a manual assignment that had only the unassigned method before and the task "Revisar
    // contrato" after, this gives "Atribuição manual: Não atribuído → Revisar contrato".
    return correctionReasonTitle(correction.reason()) + QStringLiteral(": ") +
           target(correction.previousTask(), correction.previousProject(),
                  correction.previousMethodRawValue()) +
           QStringLiteral(" → ") +
           target(correction.newTask(), correction.newProject(), correction.newMethodRawValue());
}

void SegmentReviewModel::setSplitDate(const QDateTime& moment)
{
    // The moment is stored as given, even outside the segment; canSplit() judges it.
    m_splitDate = moment;
    emit changed();
}

bool SegmentReviewModel::isOpen() const
{
    return !segment().endedAt();
}

bool SegmentReviewModel::canSplit() const
{
    const ActivitySegment& shown = segment();
    // Both comparisons are strict, so each part keeps some length: for 10:00 to 10:30, 10:15 is
    // accepted while 10:00 and 10:30 are not. The end is tested first because an open segment has
    // none to read.
    return shown.endedAt() && m_splitDate > shown.startedAt() && m_splitDate < *shown.endedAt();
}

QString SegmentReviewModel::splitRangeDescription() const
{
    const ActivitySegment& shown = segment();
    if (!shown.endedAt())
        return QStringLiteral("Segmento aberto");
    return timeWithSeconds(shown.startedAt()) + QStringLiteral(" - ") +
           timeWithSeconds(*shown.endedAt());
}

std::optional<double> SegmentReviewModel::splitFraction() const
{
    const ActivitySegment& shown = segment();
    // Without a positive length there is no fraction, which also keeps the division below from
    // dividing by zero.
    if (!shown.endedAt() || *shown.endedAt() <= shown.startedAt())
        return std::nullopt;
    const double whole = double(shown.startedAt().msecsTo(*shown.endedAt()));
    const double part = double(shown.startedAt().msecsTo(m_splitDate));
    // For 10:00 to 11:00 split at 10:15 this is 900000 / 3600000 = 0.25. A split point before the
    // start gives 0, one after the end gives 1.
    return std::clamp(part / whole, 0.0, 1.0);
}

void SegmentReviewModel::split()
{
    // Success and failure both replace the message, which then stays until the next split or
    // merge.
    m_operationMessage = m_writer.splitSegment(&segment(), m_splitDate)
                             ? QStringLiteral("Segmento dividido.")
                             : QStringLiteral("Não foi possível dividir.");
    emit changed();
}

std::optional<QString> SegmentReviewModel::mergeCandidateStart() const
{
    if (!m_inputs.mergeCandidate)
        return std::nullopt;
    return timeWithSeconds(m_inputs.mergeCandidate->startedAt());
}

void SegmentReviewModel::merge()
{
    // Without a candidate the earlier message is kept and nothing is emitted.
    if (!m_inputs.mergeCandidate)
        return;
    m_operationMessage = m_writer.mergeSegment(&segment(), m_inputs.mergeCandidate)
                             ? QStringLiteral("Segmentos mesclados.")
                             : QStringLiteral("Não foi possível mesclar.");
    emit changed();
}

void SegmentReviewModel::resetSplitDate()
{
    const ActivitySegment& shown = segment();
    // An open segment has no middle, so the point rests on its start, which canSplit() refuses.
    if (!shown.endedAt()) {
        m_splitDate = shown.startedAt();
        return;
    }
    // Half the length in whole milliseconds: 5000 ms puts the point 2500 ms after the start.
    m_splitDate = shown.startedAt().addMSecs(shown.startedAt().msecsTo(*shown.endedAt()) / 2);
}

#include "moc_SegmentReviewModel.cpp"
