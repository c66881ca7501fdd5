// The window's actions on tracked segments from the activity page, its app detail and its
// segment review: re-attributing, clearing and reviewing a segment (each leaving a correction
// first, and charging the rule that had attributed it), changing a session's task, deleting a
// session with its corrections (refused when they cannot be read), splitting and merging, and
// the user's session groups; and the app detail's openings of a rule or a task. Every change
// refuses during a local-account reset, saying why, and saves once.
#pragma once

#include "ActivityScreens/ActivityAppDetailHost.h"
#include "ActivityScreens/ActivitySegmentWriter.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

class ScreenHost;
namespace Store {
class ModelContext;
template <class T> class LiveQuery;
} // namespace Store

class ActivitySegmentActions final : public ActivitySegmentWriter, public ActivityAppDetailHost {
public:
    static inline const QString segmentDeletionRefusedMessage =
        QStringLiteral("Não foi possível remover a sessão sem arriscar as correções locais.");

    explicit ActivitySegmentActions(ScreenHost& state);
    ~ActivitySegmentActions() override;

    // A task gets a history entry.
    void assignSegment(ActivitySegment* segment, IssueTask* task, Project* project,
                       AttributionMethod method, double confidence,
                       ActivityReviewStatus reviewStatus) override;
    void clearSegmentAssignment(ActivitySegment* segment) override;
    void markSegmentReviewStatus(ActivitySegment* segment,
                                 ActivityReviewStatus reviewStatus) override;
    void changeSegmentTask(ActivitySegment* segment, IssueTask* task) override;
    void deleteSegment(ActivitySegment* segment) override;

    // The segment right after this one by start, when the two can merge.
    ActivitySegment* mergeCandidate(const ActivitySegment& segment) const override;
    bool splitSegment(ActivitySegment* segment, const QDateTime& moment) override;
    bool mergeSegment(ActivitySegment* segment, ActivitySegment* candidate) override;

    bool groupSegments(const QList<ActivitySegment*>& segments) override;
    void ungroupSegments(const QList<ActivitySegment*>& segments) override;
    int groupSegmentsByTask(const QList<ActivitySegment*>& segments) override;

    void openRule(AttributionRule* rule) override;
    void openTask(IssueTask* task) override;
    void openSegment(ActivitySegment* segment) override;

private:
    // Permits, runs and saves `change` through the window's gate: true when it was saved.
    bool run(const std::function<void(Store::ModelContext&)>& change);

    ScreenHost& m_state;
    // Every segment by start, for the merge candidate.
    std::unique_ptr<Store::LiveQuery<ActivitySegment>> m_byStart;
};
