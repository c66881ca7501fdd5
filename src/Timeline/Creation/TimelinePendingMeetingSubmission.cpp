/*
 * Turns a pending meeting record into JSON bytes and back. Encoding builds one object and leaves
 * the key order to the writer; decoding parses the bytes, then reads the members through one
 * decoder whose failure state is tested once, after the last read. The key names and state words
 * are written out separately for each direction, so a change to one side must be made to the
 * other.
 */
#include "Timeline/Creation/TimelinePendingMeetingSubmission.h"

#include "Platform/Core/Result.h"
#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonParser.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Json/JsonWriter.h"

#include <cmath>

using Platform::JsonDecoder;
using Platform::JsonValue;

namespace {

// These words are the stored form of the state: with one of them changed, records saved earlier
// would be refused as having an unknown state.
const QString pendingStateRaw = QStringLiteral("pending");
const QString confirmedStateRaw = QStringLiteral("confirmed");

// The two interval fields use different units: a half-hour meeting has a `duration` of 1800
// seconds, while `start` is in milliseconds. The end is not written, since it follows from the
// two.
JsonValue draftValue(const TimelineMeetingDraft& draft)
{
    JsonValue::Array guests;
    for (const QString& guest : draft.guestEmails)
        guests.emplace_back(guest);
    const JsonValue::Object interval{
        {QStringLiteral("duration"), draft.interval.seconds()},
        {QStringLiteral("start"), draft.interval.start.toMSecsSinceEpoch()},
    };
    return JsonValue::Object{
        {QStringLiteral("creationAttemptID"),
         draft.creationAttemptID.toString(QUuid::WithoutBraces).toUpper()},
        {QStringLiteral("destinationID"), draft.destinationID},
        {QStringLiteral("guestEmails"), std::move(guests)},
        {QStringLiteral("interval"), interval},
        {QStringLiteral("location"), draft.location},
        {QStringLiteral("meetingLink"), draft.meetingLink},
        {QStringLiteral("title"), draft.title},
    };
}

// A count of milliseconds that converts to qint64 exactly, with room for an instant plus a
// duration; anything else (1e300, infinity) is refused instead of converted.
qint64 milliseconds(const JsonDecoder& in, double value)
{
    // 2^53 is the limit up to which a double holds every integer. A start and a duration both at
    // the limit add up to 2^54, well inside qint64. A fraction is cut toward zero, so 1500.7 gives
    // 1500.
    constexpr double largest = 0x1.0p53;
    if (std::isfinite(value) && std::fabs(value) <= largest)
        return qint64(value);
    in.fail(QStringLiteral("número fora do intervalo aceito"));
    // Only a placeholder: the failure just recorded makes `decoded` return an error, so no record
    // carries this zero.
    return 0;
}

TimelineMeetingDraft decodedDraft(const JsonDecoder& in)
{
    TimelineMeetingDraft draft;
    draft.creationAttemptID = in.member(u"creationAttemptID").uuid();
    draft.destinationID = in.member(u"destinationID").string();
    draft.guestEmails = in.member(u"guestEmails").strings();
    const JsonDecoder interval = in.member(u"interval");
    const JsonDecoder start = interval.member(u"start");
    const JsonDecoder duration = interval.member(u"duration");
    draft.interval.start =
        QDateTime::fromMSecsSinceEpoch(milliseconds(start, start.number()), Qt::UTC);
    // The duration is scaled before the range check, so the limit applies to milliseconds: 1800
    // becomes 1800000 and puts the end half an hour after the start.
    draft.interval.end =
        draft.interval.start.addMSecs(milliseconds(duration, duration.number() * 1000.0));
    draft.location = in.member(u"location").string();
    draft.meetingLink = in.member(u"meetingLink").string();
    draft.title = in.member(u"title").string();
    return draft;
}

} // namespace

Platform::Result<QByteArray, Platform::JsonError> TimelinePendingMeetingSubmission::encoded() const
{
    JsonValue::Object root{{QStringLiteral("draft"), draftValue(draft)}};
    // The key is left out when there is no message, which reads back as nullopt and keeps that
    // case apart from an empty message.
    if (failureMessage)
        root.emplace_back(QStringLiteral("failureMessage"), *failureMessage);
    root.emplace_back(QStringLiteral("retryAllowed"), retryAllowed);
    root.emplace_back(QStringLiteral("schemaVersion"), schemaVersion);
    root.emplace_back(QStringLiteral("state"),
                      state == TimelinePendingMeetingSubmissionState::confirmed ? confirmedStateRaw
                                                                                : pendingStateRaw);
    return Platform::writeJson(JsonValue(std::move(root)), {.sortedKeys = true});
}

Platform::Result<TimelinePendingMeetingSubmission, Platform::JsonError>
TimelinePendingMeetingSubmission::decoded(const QByteArray& json)
{
    auto parsed = Platform::parseJson(json);
    if (!parsed)
        return Platform::failure(parsed.error());
    const JsonDecoder in(parsed.value());
    TimelinePendingMeetingSubmission record;
    record.draft = decodedDraft(in.member(u"draft"));
    if (const auto message = in.optionalMember(u"failureMessage"))
        record.failureMessage = message->string();
    if (const auto retry = in.optionalMember(u"retryAllowed"))
        record.retryAllowed = retry->boolean();
    record.schemaVersion = in.member(u"schemaVersion").integer();
    // An unknown word fails the whole record instead of falling back to pending, which could
    // present a settled attempt as an open one.
    if (const auto state = in.optionalMember(u"state")) {
        const QString raw = state->string();
        if (raw == confirmedStateRaw)
            record.state = TimelinePendingMeetingSubmissionState::confirmed;
        else if (raw != pendingStateRaw)
            state->fail(QStringLiteral("estado desconhecido \"%1\"").arg(raw));
    }
    // Covers all the reads above, so it must stay after the last of them; until here the record
    // may hold placeholder values.
    if (!in.ok())
        return Platform::failure(in.error());
    return record;
}
