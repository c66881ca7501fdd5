/*
 * Turns the pending and shown notifications into a JSON document and back, and moves that document
 * to and from disk. Each encoder has a decoder that expects the same field names, so the two must
 * change together. Decoding does not stop at the first problem: failures are noted in the decoder,
 * reading goes on with placeholder values, and the root is checked once before anything is
 * returned. Reading and writing wrap these steps and add the path to the errors of the file and
 * its contents.
 */
#include "Platform/Notifications/NotificationScheduleFile.h"

#include "Platform/Core/Result.h"
#include "Platform/Files/AppPaths.h"
#include "Platform/Files/BoundedFileRead.h"
#include "Platform/Files/OwnerOnlyFile.h"
#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonParser.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Json/JsonWriter.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace Platform::NotificationScheduleFile {

namespace {

// Written into every document; decoding refuses any other number, so raising it makes existing
// files unreadable unless `decode` learns to accept both.
constexpr qint64 documentVersion = 1;

const char* soundName(NotificationSound sound)
{
    return sound == NotificationSound::Default ? "default" : "none";
}

// Values that are not texts are written as doubles, so an integer 3 comes back as the double 3.0.
// Validation has already limited the values to texts and finite numbers.
JsonValue encodeUserInfo(const QVariantMap& userInfo)
{
    JsonValue::Object members;
    for (auto it = userInfo.begin(); it != userInfo.end(); ++it) {
        if (it.value().typeId() == QMetaType::QString)
            members.emplace_back(it.key(), it.value().toString());
        else
            members.emplace_back(it.key(), it.value().toDouble());
    }
    return members;
}

JsonValue encodeTrigger(const NotificationTrigger& trigger)
{
    if (trigger.kind() == NotificationTrigger::Kind::TimeInterval) {
        return JsonForms::enumCase(
            QStringLiteral("timeInterval"),
            {{"seconds", trigger.intervalSeconds()}, {"repeats", trigger.repeats()}});
    }
    const CalendarMatch& match = trigger.calendarMatch();
    JsonValue::Object fields;
    // An absent field is left out rather than written as null or zero, because the decoder takes a
    // missing member to mean that any value matches.
    if (match.year)
        fields.emplace_back("year", *match.year);
    if (match.month)
        fields.emplace_back("month", *match.month);
    if (match.day)
        fields.emplace_back("day", *match.day);
    fields.emplace_back("hour", match.hour);
    fields.emplace_back("minute", match.minute);
    fields.emplace_back("repeats", trigger.repeats());
    return JsonForms::enumCase(QStringLiteral("calendar"), std::move(fields));
}

// The fields that pending and shown notifications share. The trigger is not among them:
// `encodeEntry` adds it, and a shown notification is stored without one.
JsonValue::Object encodeRequest(const NotificationRequest& request)
{
    const NotificationContent& content = request.content;
    return {
        {"identifier", request.identifier},
        {"title", content.title},
        {"body", content.body},
        {"sound", soundName(content.sound)},
        {"threadIdentifier", content.threadIdentifier},
        {"categoryIdentifier", content.categoryIdentifier},
        {"userInfo", encodeUserInfo(content.userInfo)},
    };
}

JsonValue encodeEntry(const ScheduledNotification& entry)
{
    JsonValue::Object fields = encodeRequest(entry.request);
    // Relies on the schedule's rule that each pending entry has a trigger; an empty optional must
    // not get this far.
    fields.emplace_back("trigger", encodeTrigger(*entry.request.trigger));
    fields.emplace_back("addedAt", JsonForms::referenceSeconds(entry.addedAt));
    fields.emplace_back("fireDate", JsonForms::referenceSeconds(entry.fireDate));
    return fields;
}

JsonValue encodeShown(const ShownNotification& shown)
{
    JsonValue::Object fields = encodeRequest(shown.request);
    fields.emplace_back("deliveredAt", JsonForms::referenceSeconds(shown.deliveredAt));
    // Widened to a signed 64-bit number because the upper half of the unsigned range would not fit
    // an int.
    fields.emplace_back("notificationID", qint64(shown.notificationID));
    fields.emplace_back("server", shown.server);
    return fields;
}

// A text of its own rather than one sharing the parsed document's buffer: the document is let
// go once decoded, and the texts kept from it would hold its freed nodes' holes resident in the
// decoding thread's heap.
QString ownText(const QString& shared)
{
    return QString(shared.constData(), shared.size());
}

QString ownText(const JsonDecoder& in)
{
    return ownText(in.string());
}

// Out-of-range values stay out of range (and are refused), never wrapped into range.
int smallInteger(const JsonDecoder& in)
{
    // With a plain cast an hour of 4294967304 would wrap to 8 and pass as valid. Clamped, it
    // becomes the largest int, which the trigger's validation refuses.
    return int(std::clamp<qint64>(in.integer(), std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

std::optional<int> optionalField(const JsonDecoder& in, QStringView key)
{
    const auto member = in.optionalMember(key);
    return member ? std::optional<int>(smallInteger(*member)) : std::nullopt;
}

NotificationTrigger decodeTrigger(const JsonDecoder& in)
{
    const JsonEnumCase found =
        in.enumCase({QStringLiteral("calendar"), QStringLiteral("timeInterval")});
    const JsonDecoder& fields = found.payload;
    if (found.name == QLatin1String("timeInterval")) {
        return NotificationTrigger::timeInterval(fields.member(u"seconds").number(),
                                                 fields.member(u"repeats").boolean());
    }
    // Positional initialisation: the order must follow the fields of `CalendarMatch`, as swapped
    // ints would still compile. Ranges are not checked here but by the request's validation in
    // `decodeEntry`.
    const CalendarMatch match{optionalField(fields, u"year"), optionalField(fields, u"month"),
                              optionalField(fields, u"day"), smallInteger(fields.member(u"hour")),
                              smallInteger(fields.member(u"minute"))};
    return NotificationTrigger::calendar(match, fields.member(u"repeats").boolean());
}

QVariantMap decodeUserInfo(const JsonDecoder& in)
{
    QVariantMap userInfo;
    // The JSON type alone decides how a value is kept: a string stays a text and anything else is
    // read as a number. Keys are copied too, since they would also hold on to the parsed
    // document's buffer.
    for (const QString& key : in.keys()) {
        const JsonDecoder value = in.member(key);
        if (value.value().isString())
            userInfo.insert(ownText(key), ownText(value));
        else
            userInfo.insert(ownText(key), value.number());
    }
    return userInfo;
}

NotificationSound decodeSound(const JsonDecoder& in)
{
    const QString name = in.string();
    if (name == QLatin1String("default"))
        return NotificationSound::Default;
    // Failing only records the error. The function still returns `None`, a placeholder that is
    // thrown away when `decode` finds the root not ok.
    if (name != QLatin1String("none"))
        in.fail(QStringLiteral("esperava \"default\" ou \"none\""));
    return NotificationSound::None;
}

NotificationRequest decodeRequest(const JsonDecoder& in)
{
    NotificationRequest request;
    request.identifier = ownText(in.member(u"identifier"));
    NotificationContent& content = request.content;
    content.title = ownText(in.member(u"title"));
    content.body = ownText(in.member(u"body"));
    content.sound = decodeSound(in.member(u"sound"));
    content.threadIdentifier = ownText(in.member(u"threadIdentifier"));
    content.categoryIdentifier = ownText(in.member(u"categoryIdentifier"));
    content.userInfo = decodeUserInfo(in.member(u"userInfo"));
    return request;
}

ScheduledNotification decodeEntry(const JsonDecoder& in)
{
    ScheduledNotification entry;
    entry.request = decodeRequest(in);
    const JsonDecoder trigger = in.member(u"trigger");
    entry.request.trigger = decodeTrigger(trigger);
    // Validated only while everything read so far has succeeded. Otherwise the placeholder of a
    // missing field, such as an empty identifier, would raise a second, misleading error.
    if (in.ok()) {
        if (const auto error = entry.request.validationError())
            trigger.fail(error->message);
    }
    entry.addedAt = in.member(u"addedAt").referenceDate();
    entry.fireDate = in.member(u"fireDate").referenceDate();
    return entry;
}

ShownNotification decodeShown(const JsonDecoder& in)
{
    ShownNotification shown;
    shown.request = decodeRequest(in);
    // The request has no trigger at this point, so validation covers the identifier and the user
    // info.
    if (in.ok()) {
        if (const auto error = shown.request.validationError())
            in.fail(error->message);
    }
    shown.deliveredAt = in.member(u"deliveredAt").referenceDate();
    const JsonDecoder id = in.member(u"notificationID");
    // Checked on the 64-bit value before the cast below, which would turn 4294967296 into 0 and so
    // into another notification's number.
    if (id.integer() < 0 || id.integer() > std::numeric_limits<uint>::max())
        id.fail(QStringLiteral("fora do intervalo"));
    shown.notificationID = uint(id.integer());
    shown.server = ownText(in.member(u"server"));
    return shown;
}

} // namespace

QByteArray encode(const NotificationScheduleDocument& contents)
{
    JsonValue::Array requests;
    for (const ScheduledNotification& entry : contents.pending)
        requests.push_back(encodeEntry(entry));
    JsonValue::Array shown;
    for (const ShownNotification& notification : contents.shown)
        shown.push_back(encodeShown(notification));
    const JsonValue document = JsonValue::Object{{"requests", std::move(requests)},
                                                 {"shown", std::move(shown)},
                                                 {"version", documentVersion}};
    // Entries come from validated requests, whose numbers are all finite.
    return writeJson(document, {.prettyPrinted = true}).value();
}

Result<NotificationScheduleDocument, NotificationError> decode(QByteArrayView document)
{
    const auto parsed = parseJson(document);
    if (!parsed.ok())
        return failure(NotificationError{parsed.error().message});
    const JsonDecoder root(parsed.value());
    const JsonDecoder version = root.member(u"version");
    // The `ok` test keeps an earlier failure, such as a missing version, from being reported as an
    // unknown version.
    if (version.integer() != documentVersion && root.ok())
        version.fail(QStringLiteral("versão %1 desconhecida").arg(version.integer()));
    NotificationScheduleDocument contents;
    const JsonDecoder requests = root.member(u"requests");
    for (qsizetype i = 0; i < requests.count(); ++i)
        contents.pending.append(decodeEntry(requests.element(i)));
    if (const auto shown = root.optionalMember(u"shown")) {
        for (qsizetype i = 0; i < shown->count(); ++i)
            contents.shown.append(decodeShown(shown->element(i)));
    }
    // The one place where the outcome of all the decoding above is judged. A single bad entry
    // refuses the whole document, so a caller never gets part of a schedule.
    if (!root.ok())
        return failure(NotificationError{root.error().message});
    return contents;
}

Result<NotificationScheduleDocument, NotificationError> read(const QString& path)
{
    const auto bytes = readOwnRegularFile(path, maximumBytes);
    if (!bytes) {
        // Only a missing file counts as an empty schedule. Other read errors are returned, so a
        // caller can tell an unreadable schedule from an empty one and need not overwrite it.
        if (bytes.error().isMissing())
            return NotificationScheduleDocument();
        return failure(NotificationError{QStringLiteral("Não foi possível ler %1: %2")
                                             .arg(path, describe(bytes.error(), maximumBytes))});
    }
    auto decoded = decode(bytes.value());
    if (!decoded.ok()) {
        return failure(NotificationError{
            QStringLiteral("%1 não pôde ser lido: %2").arg(path, decoded.error().message)});
    }
    return decoded;
}

Result<void, NotificationError> write(const QString& path,
                                      const NotificationScheduleDocument& contents)
{
    // The folder has to exist before the file can be written into it, so this comes first and its
    // failure ends the call with nothing written.
    const auto folder = AppPaths::ensurePrivateFolder(QFileInfo(path).absolutePath());
    if (!folder.ok())
        return failure(NotificationError{folder.error().message});
    // An empty text means success here, unlike the `Result` values used around it. The document is
    // encoded in full before the write begins.
    if (const QString problem = OwnerOnlyFile::write(path, encode(contents)); !problem.isEmpty()) {
        return failure(
            NotificationError{QStringLiteral("Não foi possível gravar %1: %2").arg(path, problem)});
    }
    return {};
}

} // namespace Platform::NotificationScheduleFile
