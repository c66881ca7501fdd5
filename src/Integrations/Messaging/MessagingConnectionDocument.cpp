/*
 * Turns a list of messaging connections into JSON bytes and back. On the way out, a small function
 * for each nested part builds a JSON value, and encode hands the finished array to the writer. On
 * the way in, decode parses the bytes and walks the same shape with decoders. A misfit found deep
 * inside a connection is recorded rather than returned, and decode learns of it by asking the
 * outermost decoder whether all is still well. The writing and reading halves must therefore agree
 * on each key and case name.
 */
#include "Integrations/Messaging/MessagingConnectionDocument.h"

#include "Platform/Core/Result.h"
#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonForms.h"
#include "Platform/Json/JsonParser.h"
#include "Platform/Json/JsonWriter.h"

using Platform::JsonDecoder;
using Platform::JsonValue;
namespace JsonForms = Platform::JsonForms;

namespace {
namespace messagingConnectionDocumentParts {

// Keeps order and duplicates; an empty list becomes an empty array, not a missing key, because
// decodeConnection asks for both contact lists by name.
JsonValue::Array stringArray(const QStringList& texts)
{
    JsonValue::Array array;
    for (const QString& text : texts)
        array.push_back(text);
    return array;
}

JsonValue credentialsValue(const MessagingCredentials& credentials)
{
    if (const auto* whatsapp = std::get_if<WhatsAppBusinessCredentials>(&credentials))
        return JsonForms::enumCaseWithValue(
            QStringLiteral("whatsapp"),
            JsonValue::Object{{QStringLiteral("businessAccountID"), whatsapp->businessAccountID},
                              {QStringLiteral("phoneNumberID"), whatsapp->phoneNumberID},
                              {QStringLiteral("accessToken"), whatsapp->accessToken}});
    // The variant has two alternatives, so a failed get_if above leaves Discord. A third
    // alternative would make std::get throw here until it has a branch of its own.
    const auto& discord = std::get<DiscordBotCredentials>(credentials);
    JsonValue::Object fields{{QStringLiteral("applicationID"), discord.applicationID},
                             {QStringLiteral("botToken"), discord.botToken}};
    // Without a guild the key is left out instead of being written as null, which is what
    // optionalMember in decodeCredentials looks for.
    if (discord.guildID)
        fields.emplace_back(QStringLiteral("guildID"), *discord.guildID);
    return JsonForms::enumCaseWithValue(QStringLiteral("discord"), std::move(fields));
}

// The keys are the ones decodeConnection reads. Renaming one on this side alone would make decode
// refuse the documents written afterwards, and renaming it on both sides would make it refuse
// those already stored.
JsonValue connectionValue(const MessagingConnection& connection)
{
    const MessagingAutomationPolicy& policy = connection.automationPolicy;
    return JsonValue::Object{
        {QStringLiteral("id"), JsonForms::uuidText(connection.id)},
        {QStringLiteral("ownerID"), JsonForms::uuidText(connection.ownerID)},
        {QStringLiteral("provider"), rawValue(connection.provider)},
        {QStringLiteral("displayName"), connection.displayName},
        {QStringLiteral("remoteAccountID"), connection.remoteAccountID},
        {QStringLiteral("connectedAt"), JsonForms::referenceSeconds(connection.connectedAt)},
        {QStringLiteral("credentials"), credentialsValue(connection.credentials)},
        {QStringLiteral("automationPolicy"),
         JsonValue::Object{
             {QStringLiteral("autonomousSendingEnabled"), policy.autonomousSendingEnabled},
             {QStringLiteral("allowedContactIDs"), stringArray(policy.allowedContactIDs)},
             {QStringLiteral("blockedContactIDs"), stringArray(policy.blockedContactIDs)}}},
    };
}

MessagingCredentials decodeCredentials(const JsonDecoder& in)
{
    const Platform::JsonEnumCase found =
        in.enumCase({QStringLiteral("whatsapp"), QStringLiteral("discord")});
    // The fields sit one level down, under the "_0" that enumCaseWithValue puts around a case's
    // value.
    const JsonDecoder fields = found.payload.member(u"_0");
    if (found.name == QLatin1String("discord")) {
        const auto guild = fields.optionalMember(u"guildID");
        return DiscordBotCredentials{fields.member(u"applicationID").string(),
                                     fields.member(u"botToken").string(),
                                     guild ? std::optional(guild->string()) : std::nullopt};
    }
    // Any name but "discord" arrives here, so a third name accepted by enumCase above would be
    // read as WhatsApp unless it gets its own branch.
    return WhatsAppBusinessCredentials{fields.member(u"businessAccountID").string(),
                                       fields.member(u"phoneNumberID").string(),
                                       fields.member(u"accessToken").string()};
}

// Builds a whole connection even after a misfit, since failures are noted in the decoder and do
// not end the function. The half-filled result is harmless because decode checks ok() before it
// returns the list.
MessagingConnection decodeConnection(const JsonDecoder& in)
{
    MessagingConnection connection;
    connection.id = in.member(u"id").uuid();
    connection.ownerID = in.member(u"ownerID").uuid();
    // The member's own decoder is kept so that an unknown provider name is reported against this
    // member and not against the connection around it.
    const JsonDecoder provider = in.member(u"provider");
    if (const auto known = messagingProviderFromRaw(provider.string()))
        connection.provider = *known;
    else
        provider.fail(QStringLiteral("um provedor de mensagens conhecido"));
    connection.displayName = in.member(u"displayName").string();
    connection.remoteAccountID = in.member(u"remoteAccountID").string();
    connection.connectedAt = in.member(u"connectedAt").referenceDate();
    connection.credentials = decodeCredentials(in.member(u"credentials"));
    const JsonDecoder policy = in.member(u"automationPolicy");
    // Filled by position: the two contact lists have the same type, so swapping them would still
    // compile and would turn blocked contacts into allowed ones.
    connection.automationPolicy = {policy.member(u"autonomousSendingEnabled").boolean(),
                                   policy.member(u"allowedContactIDs").strings(),
                                   policy.member(u"blockedContactIDs").strings()};
    return connection;
}

} // namespace messagingConnectionDocumentParts
using namespace messagingConnectionDocumentParts;
} // namespace

namespace MessagingConnectionDocument {

// An empty list is written as an empty array. A writer failure is passed on as its message alone.
Platform::Result<QByteArray, QString> encode(const QList<MessagingConnection>& connections)
{
    JsonValue::Array array;
    for (const MessagingConnection& connection : connections)
        array.push_back(connectionValue(connection));
    auto written = Platform::writeJson(JsonValue(std::move(array)));
    if (!written)
        return Platform::failure(written.error().message);
    return written.value();
}

Platform::Result<QList<MessagingConnection>, QString> decode(const QByteArray& document)
{
    const auto parsed = Platform::parseJson(document);
    if (!parsed)
        return Platform::failure(parsed.error().message);
    const JsonDecoder in(parsed.value());
    QList<MessagingConnection> connections;
    if (!in.value().isArray())
        in.fail(QStringLiteral("uma lista de conexões"));
    // ok() is tested first, so a document that is not an array is not counted, and the loop stops
    // at the first misfit. With three elements of which the second lacks "id", index 1 fails,
    // index 2 is not read, and the first connection is dropped with the rest. An empty array gives
    // an empty list and counts as success.
    for (qsizetype index = 0; in.ok() && index < in.count(); ++index)
        connections.push_back(decodeConnection(in.element(index)));
    if (!in.ok())
        return Platform::failure(in.error().message);
    return connections;
}

} // namespace MessagingConnectionDocument
