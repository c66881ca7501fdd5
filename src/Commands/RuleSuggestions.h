// Rules learned from the user's manual assignments: recent corrections that sent the same
// kind of activity (by domain, bundle, app or browser profile) to the same task and project
// are grouped, groups seen often enough that no rule covers yet are proposed, best first.
// Nothing here changes a record.
#pragma once

#include "Model/Rules/AttributionRuleField.h"
#include "Model/Rules/AttributionRuleSuggestion.h"

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QTimeZone>
#include <optional>

class ActivitySegment;
class AttributionCorrection;
class AttributionRule;

namespace IssueCommands {

// 25 per occurrence up to 70, plus 30 less 3 per whole day (in `timeZone`) from the latest
// correction to `clockNow`, while that is positive; no bonus without a date.
int suggestionScore(int occurrenceCount, const std::optional<QDateTime>& latestCorrectionAt,
                    const QDateTime& clockNow,
                    const QTimeZone& timeZone = QTimeZone::systemTimeZone());

struct SuggestionCandidate {
    AttributionRuleField field;
    QString matchText;
};

// The trimmed domain; else the bundle identifier or the app name as stored, when not blank;
// else the trimmed browser profile; else none.
std::optional<SuggestionCandidate> preferredSuggestionCandidate(const ActivitySegment& segment);

// Appends the trimmed domain (or app name), with " - " and the trimmed title when there is one,
// unless that text is empty or already listed.
void appendEvidenceSample(const ActivitySegment& segment, QStringList& samples);

// Whether one of `rules` is the rule the suggestion would make: the same trigger and target; for
// a suggestion of a task without a project, the same trigger and task whatever project the rule
// stores (accepting stores the task's project of that moment, which the corrections predate).
bool isSuggestionCovered(const AttributionRuleSuggestion& suggestion,
                         const QList<AttributionRule*>& rules);

// Corrections created at or after `now` less `retentionDays` days count; scores count the days
// up to `now`.
QList<AttributionRuleSuggestion>
suggestAttributionRules(const QList<AttributionCorrection*>& corrections,
                        const QList<AttributionRule*>& existingRules, int minimumOccurrences,
                        int retentionDays, const QDateTime& now,
                        const QTimeZone& timeZone = QTimeZone::systemTimeZone());

} // namespace IssueCommands
