/*
 * Turns a moderation case into JSON and back. Decoding hands the nested report and author to their
 * own types' decoders and reads the remaining members itself; encoding mirrors this with the same
 * six keys. A key renamed on one side has to be renamed on the other, or a case no longer survives
 * the round trip.
 */
#include "Integrations/Backend/ForumModerationCase.h"

#include "Integrations/Backend/WireEnum.h"

ForumModerationCase ForumModerationCase::decode(const Platform::JsonDecoder& decoder)
{
    ForumModerationCase moderationCase;
    moderationCase.report = ForumReport::decode(decoder.member(u"report"));
    moderationCase.targetKind = WireEnum::decode<ForumTargetKind>(decoder.member(u"targetKind"));
    moderationCase.targetTitle = decoder.member(u"targetTitle").string();
    moderationCase.targetExcerpt = decoder.member(u"targetExcerpt").string();
    moderationCase.reportedAuthor = ForumPublicAuthor::decode(decoder.member(u"reportedAuthor"));
    // This number is what a moderation request later quotes as its `expectedTargetVersion`: a case
    // served with 7 is answered with 7.
    moderationCase.targetVersion = decoder.member(u"targetVersion").integer();
    return moderationCase;
}

Platform::JsonValue ForumModerationCase::encode() const
{
    return Platform::JsonValue::Object{{QStringLiteral("report"), report.encode()},
                                       {QStringLiteral("targetKind"), WireEnum::encode(targetKind)},
                                       {QStringLiteral("targetTitle"), targetTitle},
                                       {QStringLiteral("targetExcerpt"), targetExcerpt},
                                       {QStringLiteral("reportedAuthor"), reportedAuthor.encode()},
                                       {QStringLiteral("targetVersion"), targetVersion}};
}
