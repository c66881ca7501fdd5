/*
 * Judges each edit of a tag name against the last accepted text, which is both the fallback after
 * a refusal and the measure of whether an overlong name shrinks.
 */
#include "Tasks/Tags/TagNameFieldModel.h"

#include "Commands/TagCommands.h"

#include <QtMath>
#include <algorithm>

TagNameFieldModel::Outcome TagNameFieldModel::edit(const QString& candidate, bool isComposing)
{
    if (isComposing)
        return Outcome::composing;
    const qsizetype length = IssueCommands::tagNameLength(candidate);
    const qsizetype acceptedLength = IssueCommands::tagNameLength(m_acceptedText);
    const bool fits = length <= IssueCommands::maximumTagNameLength;
    // From an accepted 25 characters, 23 is taken but the limit message stays; 25 different ones
    // are refused.
    const bool shrinksLongName =
        acceptedLength > IssueCommands::maximumTagNameLength && length < acceptedLength;
    if (fits || shrinksLongName) {
        m_acceptedText = candidate;
        m_showsLimit = !fits;
        return Outcome::accepted;
    }
    if (candidate == m_acceptedText)
        return Outcome::unchanged;
    m_showsLimit = true;
    ++m_rejectedEdits;
    return Outcome::refused;
}

int TagNameFieldModel::caretAfterRefusal(int caretAfterEdit) const
{
    return std::clamp(caretAfterEdit, 0, int(m_acceptedText.size()));
}

qreal TagNameFieldModel::shakeOffset(qreal attempt)
{
    // Whole attempts give an offset of zero, so the text ends at rest; attempt 1/12 gives the full
    // 4 points.
    return 4 * qSin(attempt * M_PI * 6);
}
