/*
 * Reads and writes the fields that ForumPostDraft and ForumPostUpdate inherit. Both call these
 * functions and then deal with what is their own: the draft its idempotency key, the update its
 * expected version. A field added to Fields must be added to both functions here, and then reaches
 * both kinds of request.
 */
#include "Integrations/Backend/ForumPostContent.h"

#include "Integrations/Backend/WireCoding.h"
#include "Integrations/Backend/WireEnum.h"

namespace ForumPostContent {

Fields decode(const Platform::JsonDecoder& decoder)
{
    Fields fields;
    fields.category = WireEnum::decode<ForumCategory>(decoder.member(u"category"));
    fields.title = decoder.member(u"title").string();
    fields.body = decoder.member(u"body").string();
    fields.sharesAppVersion = decoder.member(u"sharesAppVersion").boolean();
    fields.appVersion = WireCoding::optionalString(decoder, u"appVersion");
    fields.macOSVersion = WireCoding::optionalString(decoder, u"macOSVersion");
    fields.linkURL = WireCoding::optionalUrl(decoder, u"linkUrl");
    return fields;
}

// Returns the bare object, not a JsonValue, so that ForumPostUpdate can append its version to the
// same object before it is wrapped.
Platform::JsonValue::Object encode(const Fields& fields)
{
    const auto text = [](const QString& value) { return Platform::JsonValue(value); };
    Platform::JsonValue::Object object{
        {QStringLiteral("category"), WireEnum::encode(fields.category)},
        {QStringLiteral("title"), fields.title},
        {QStringLiteral("body"), fields.body},
        {QStringLiteral("sharesAppVersion"), fields.sharesAppVersion}};
    WireCoding::insertOptional(object, QStringLiteral("appVersion"), fields.appVersion, text);
    WireCoding::insertOptional(object, QStringLiteral("macOSVersion"), fields.macOSVersion, text);
    // The key differs from the field's name, here as in ForumPost, and must match the one decode
    // reads.
    WireCoding::insertOptional(
        object, QStringLiteral("linkUrl"), fields.linkURL,
        [](const QUrl& link) { return Platform::JsonValue(link.toString(QUrl::FullyEncoded)); });
    return object;
}

} // namespace ForumPostContent
