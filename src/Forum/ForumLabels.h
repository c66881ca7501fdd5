// The one label (and symbol) by which every forum screen names a category, an order, a report
// reason, an author's badge and a reaction.
#pragma once

#include "Integrations/Backend/ForumContentVocabulary.h"
#include "Integrations/Backend/ForumIdentityVocabulary.h"
#include "Integrations/Backend/ForumModerationVocabulary.h"

#include <QString>
#include <array>

namespace ForumLabels {

// The tones the design system colours a label with.
enum class Tone { danger, info, success, neutral, glory };

struct Badge {
    QString label;
    QString symbol;
    Tone tone;
};

inline constexpr std::array<ForumCategory, 4> categories{
    ForumCategory::bug, ForumCategory::suggestion, ForumCategory::praise, ForumCategory::other};
inline constexpr std::array<ForumSort, 3> sorts{ForumSort::recent, ForumSort::mostDiscussed,
                                                ForumSort::mostSupported};
inline constexpr std::array<ForumReportReason, 9> reportReasons{
    ForumReportReason::harassment,
    ForumReportReason::hateSpeech,
    ForumReportReason::threatOrViolence,
    ForumReportReason::inappropriateSexualContent,
    ForumReportReason::spam,
    ForumReportReason::scam,
    ForumReportReason::privateInformation,
    ForumReportReason::severeDisrespect,
    ForumReportReason::other};

Badge category(ForumCategory category);
Badge authorBadge(ForumBadgeState badge);
QString sort(ForumSort sort);
QString reportReason(ForumReportReason reason);

// "Curtir" and "Útil", and the symbol by selection.
QString reactionWord(ForumReactionType type);
// Why a reaction button is off: deleted or moderated content takes no reaction; otherwise the
// session may not react.
QString reactionDisabledReason(bool contentStands);
QString reactionSymbol(ForumReactionType type, bool isSelected);

} // namespace ForumLabels
