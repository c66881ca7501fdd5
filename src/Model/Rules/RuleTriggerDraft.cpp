/*
 * Checks a trigger draft and adapts it to the field selected in it.
 */
#include "Model/Rules/RuleTriggerDraft.h"

#include "Model/Rules/DurationTriggerValue.h"

namespace {
bool comparesMinutes(MatchOperator matchOperator)
{
    return matchOperator == MatchOperator::atLeast || matchOperator == MatchOperator::atMost;
}
} // namespace

bool RuleTriggerDraft::isValid() const
{
    if (field == AttributionRuleField::timeWindow)
        return true;
    if (field == AttributionRuleField::duration)
        return durationTriggerMinutes(value).has_value();
    return !value.trimmed().isEmpty();
}

void RuleTriggerDraft::normalizeForSelectedField()
{
    if (field == AttributionRuleField::timeWindow)
        return;
    if (field == AttributionRuleField::duration) {
        // Text comparisons do not apply to minutes, so both contains and equals become atLeast.
        if (!comparesMinutes(matchOperator))
            matchOperator = MatchOperator::atLeast;
        // "Mail" becomes "30", while " 45 " and "-5" stay, since both parse as whole numbers.
        if (!durationTriggerMinutes(value))
            value = QStringLiteral("30");
        return;
    }
    // Equals survives here; only atLeast and atMost are reset.
    if (comparesMinutes(matchOperator))
        matchOperator = MatchOperator::contains;
}
