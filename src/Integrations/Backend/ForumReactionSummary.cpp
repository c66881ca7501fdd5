/*
 * Converts the counts and the member's own reaction kinds between JSON and the record, with the
 * kinds as an array on the wire and a set in memory.
 */
#include "Integrations/Backend/ForumReactionSummary.h"

#include "Integrations/Backend/WireEnum.h"

ForumReactionSummary ForumReactionSummary::decode(const Platform::JsonDecoder& decoder)
{
    ForumReactionSummary summary;
    summary.supportCount = decoder.member(u"supportCount").integer();
    summary.usefulCount = decoder.member(u"usefulCount").integer();
    const Platform::JsonDecoder selected = decoder.member(u"selected");
    const qsizetype count = selected.count();
    // The loop stops at the first failure, so one unknown kind ends the reading and refuses the
    // whole record.
    for (qsizetype index = 0; index < count && decoder.ok(); ++index)
        summary.selected.insert(WireEnum::decode<ForumReactionType>(selected.element(index)));
    return summary;
}

Platform::JsonValue ForumReactionSummary::encode() const
{
    Platform::JsonValue::Array kinds;
    // The set iterates in enum order, so the array written does not depend on the order that was
    // read.
    for (const ForumReactionType kind : selected)
        kinds.push_back(WireEnum::encode(kind));
    return Platform::JsonValue::Object{{QStringLiteral("supportCount"), supportCount},
                                       {QStringLiteral("usefulCount"), usefulCount},
                                       {QStringLiteral("selected"), std::move(kinds)}};
}
