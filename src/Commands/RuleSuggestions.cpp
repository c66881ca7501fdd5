/*
 * Turns corrections into ranked rule suggestions in two passes. The first filters the corrections,
 * reduces each segment to one field and text, and counts those that agree in field, text, task and
 * project. The second drops groups that are too small or already covered and gives the rest a
 * confidence and a score, by which they are then sorted.
 */
#include "Commands/RuleSuggestions.h"

#include "Commands/AttributionRuleCommands.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Projects/Project.h"
#include "Model/Rules/AttributionCorrection.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/AppLocale.h"

#include <QHash>
#include <algorithm>

namespace IssueCommands {

namespace {

// Whole days from `from` to `to` as a calendar counts them: a day is only counted once it
// has fully passed on the local clock.
qint64 elapsedDays(const QDateTime& from, const QDateTime& to, const QTimeZone& timeZone)
{
    // Both times go to the zone first, since the zone decides on which date an instant falls.
    const QDateTime start = from.toTimeZone(timeZone);
    const QDateTime end = to.toTimeZone(timeZone);
    qint64 days = start.date().daysTo(end.date());
    // From Monday 18:00 to Wednesday 09:00 the dates are 2 apart, but Monday 18:00 plus 2 days
    // lies after the end, so 1 is returned. Adding calendar days instead of 24-hour blocks keeps
    // this right when a clock change makes a day shorter or longer.
    if (days > 0 && start.addDays(days) > end)
        --days;
    return days;
}

// Makes a deleted record look like a missing one, so callers test only for null.
template <class T> T* live(T* record)
{
    return record && !record->isDeleted() ? record : nullptr;
}

} // namespace

int suggestionScore(int occurrenceCount, const std::optional<QDateTime>& latestCorrectionAt,
                    const QDateTime& clockNow, const QTimeZone& timeZone)
{
    // Three corrections, the latest 4 whole days ago, score min(75, 70) + 30 - 12 = 88. The cap is
    // reached at three, after which only recency tells groups apart.
    const int frequency = std::min(25 * occurrenceCount, 70);
    if (!latestCorrectionAt)
        return frequency;
    // A correction dated after clockNow counts as 0 days old, which keeps the bonus at 30 or less.
    const qint64 days = std::max<qint64>(0, elapsedDays(*latestCorrectionAt, clockNow, timeZone));
    // The bonus reaches 0 at 10 days. The comparison is made in 64 bits, so a very old date is
    // ruled out before the cast to int.
    return frequency + (3 * days <= 30 ? int(30 - 3 * days) : 0);
}

// A segment gives at most one candidate, so a correction adds to a single group; activity with a
// domain is not counted under its app.
std::optional<SuggestionCandidate> preferredSuggestionCandidate(const ActivitySegment& segment)
{
    const QString domain = segment.domain().value_or(QString()).trimmed();
    if (!domain.isEmpty())
        return SuggestionCandidate{AttributionRuleField::domain, domain};
    if (!segment.appBundleId().trimmed().isEmpty())
        return SuggestionCandidate{AttributionRuleField::bundleID, segment.appBundleId()};
    if (!segment.appName().trimmed().isEmpty())
        return SuggestionCandidate{AttributionRuleField::appName, segment.appName()};
    const QString profile = segment.browserProfileName().value_or(QString()).trimmed();
    if (!profile.isEmpty())
        return SuggestionCandidate{AttributionRuleField::browserProfile, profile};
    return std::nullopt;
}

void appendEvidenceSample(const ActivitySegment& segment, QStringList& samples)
{
    const QString domain = segment.domain().value_or(QString()).trimmed();
    const QString title = segment.windowTitleSanitized().trimmed();
    const QString base = domain.isEmpty() ? segment.appName().trimmed() : domain;
    const QString sample = title.isEmpty() ? base : base + QStringLiteral(" - ") + title;
    // The comparison is exact, so texts that differ only in case are both kept, in the order they
    // were met.
    if (!sample.isEmpty() && !samples.contains(sample))
        samples.append(sample);
}

bool isSuggestionCovered(const AttributionRuleSuggestion& suggestion,
                         const QList<AttributionRule*>& rules)
{
    if (suggestion.task && !suggestion.project)
        return hasExistingRuleForTask(suggestion.field, suggestion.matchText, suggestion.task,
                                      rules);
    return hasExistingRule(suggestion.field, suggestion.matchText, suggestion.task,
                           suggestion.project, rules);
}

QList<AttributionRuleSuggestion>
suggestAttributionRules(const QList<AttributionCorrection*>& corrections,
                        const QList<AttributionRule*>& existingRules, int minimumOccurrences,
                        int retentionDays, const QDateTime& now, const QTimeZone& timeZone)
{
    // The window is made of 86,400-second days, not calendar days: 30 days reach back exactly 720
    // hours.
    const QDateTime retentionStart = now.addMSecs(qint64(-double(retentionDays) * 86400.0 * 1000));
    QHash<QString, qsizetype> groupByKey;
    QList<AttributionRuleSuggestion> groups; // in order of first appearance
    for (const AttributionCorrection* correction : corrections) {
        if (correction->createdAt() < retentionStart ||
            correction->reason() != QStringLiteral("manual_assignment"))
            continue;
        // One remaining target is enough. A correction whose project was deleted but whose task
        // was not is grouped with those that name the task alone.
        const ActivitySegment* segment = live(correction->segment());
        IssueTask* task = live(correction->newTask());
        Project* project = live(correction->newProject());
        if (!segment || (!task && !project))
            continue;
        const std::optional<SuggestionCandidate> candidate = preferredSuggestionCandidate(*segment);
        if (!candidate)
            continue;
        // A temporary suggestion supplies the key, so grouping uses the same identity as the
        // finished suggestions.
        const QString key =
            AttributionRuleSuggestion{candidate->field, candidate->matchText, task, project}.id();
        auto found = groupByKey.constFind(key);
        if (found == groupByKey.cend()) {
            // The map holds positions, not pointers, because append may move the list's elements.
            // The size is read before the append and so is the index of the new group.
            found = groupByKey.insert(key, groups.size());
            groups.append({candidate->field,
                           candidate->matchText,
                           task,
                           project,
                           0,
                           0,
                           0,
                           correction->createdAt(),
                           {}});
        }
        AttributionRuleSuggestion& group = groups[*found];
        ++group.occurrenceCount;
        // The date was set when the group was made, so the optional is never empty here. Taking
        // the maximum makes the result independent of the order of the corrections.
        group.latestCorrectionAt = std::max(*group.latestCorrectionAt, correction->createdAt());
        appendEvidenceSample(*segment, group.evidenceSamples);
    }

    QList<AttributionRuleSuggestion> suggestions;
    for (AttributionRuleSuggestion& group : groups) {
        // The count is tested first, which spares small groups the search through the rules.
        if (group.occurrenceCount < minimumOccurrences || isSuggestionCovered(group, existingRules))
            continue;
        // Two occurrences give 0.90 and three give 0.94; from four on the cap of 0.98 holds.
        group.confidence = std::min(0.98, 0.82 + 0.04 * group.occurrenceCount);
        group.score =
            suggestionScore(group.occurrenceCount, group.latestCorrectionAt, now, timeZone);
        suggestions.append(group);
    }
    const QCollator collator = Platform::AppLocale::collator();
    std::stable_sort(
        suggestions.begin(), suggestions.end(),
        [&collator](const AttributionRuleSuggestion& a, const AttributionRuleSuggestion& b) {
            // Equal scores are ordered by match text as the collator compares it; if that ties
            // too, the stable sort keeps the order of first appearance.
            if (a.score != b.score)
                return a.score > b.score;
            return collator.compare(a.matchText, b.matchText) < 0;
        });
    return suggestions;
}

} // namespace IssueCommands
