/*
 * Converts a feedback candidate to and from the JSON object kept in the queue file, and builds new
 * candidates out of drafts. Writing goes field by field through toJson, with rawValue supplying
 * the text of the detection method and the status. Reading goes through a Reader that does not
 * stop at a bad field but keeps the first problem, which fromJson checks once at the end. The two
 * directions mirror each other, so a key, type or enumerator changed in one has to be changed in
 * the other. Nothing here touches the file or keeps state between calls.
 */
#include "Assistant/Feedback/VelmoFeedbackCandidate.h"

#include "Platform/Core/CheckedNumber.h"
#include "Platform/Core/Result.h"

#include <QJsonValue>

namespace Assistant {

namespace {

using Failure = VelmoFeedbackCaptureError;

// 2^53: every whole number up to it is exact in the file's doubles.
constexpr qint64 largestExactInteger = qint64(1) << 53;

QString uuidText(const QUuid& id)
{
    // Upper case is only the written form. QUuid parses either case, so lower-case letters read
    // back as the same id.
    return id.toString(QUuid::WithoutBraces).toUpper();
}

double milliseconds(const QDateTime& date)
{
    return double(date.toMSecsSinceEpoch());
}

std::optional<VelmoFeedbackDetectionMethod> methodFromRaw(const QString& raw)
{
    // Matching against rawValue gives reading and writing one shared spelling. A new enumerator
    // has to be added to this list as well as to rawValue, or its text is not recognised on
    // reading.
    for (const auto method : {VelmoFeedbackDetectionMethod::foundationModels,
                              VelmoFeedbackDetectionMethod::explicitFeedbackFallback})
        if (rawValue(method) == raw)
            return method;
    return std::nullopt;
}

std::optional<VelmoFeedbackCandidateStatus> statusFromRaw(const QString& raw)
{
    for (const auto status : {VelmoFeedbackCandidateStatus::pendingReview,
                              VelmoFeedbackCandidateStatus::authorizedForFutureTransfer})
        if (rawValue(status) == raw)
            return status;
    return std::nullopt;
}

// Reads the members of one candidate object, remembering the first problem.
class Reader {
public:
    explicit Reader(const QJsonObject& object) : m_object(object) {}

    const QString& problem() const { return m_problem; }

    QString text(const char* key)
    {
        // A missing key gives an undefined value, which is not a string, so absence and a wrong
        // type fail alike. The text returned after a failure is a placeholder that fromJson
        // discards.
        const QJsonValue value = m_object.value(QLatin1String(key));
        if (!value.isString())
            fail(key);
        return value.toString();
    }
    std::optional<QString> optionalText(const char* key)
    {
        // Only an absent key means no value. A key that is present with null or another type goes
        // on to text() and fails the candidate.
        if (!m_object.contains(QLatin1String(key)))
            return std::nullopt;
        return text(key);
    }
    double number(const char* key)
    {
        const QJsonValue value = m_object.value(QLatin1String(key));
        if (!value.isDouble())
            fail(key);
        return value.toDouble();
    }
    qint64 integer(const char* key)
    {
        return checked(key, Platform::CheckedNumber::integer(number(key), -largestExactInteger,
                                                             largestExactInteger));
    }
    QDateTime date(const char* key)
    {
        // The number is checked against the date range before it becomes a QDateTime. 1000 gives
        // 1970-01-01 00:00:01 UTC; a refused number gives 0, a placeholder date that is dropped
        // with the candidate.
        const qint64 milliseconds =
            checked(key, Platform::CheckedNumber::truncated(
                             number(key), -Platform::CheckedNumber::farthestDateMilliseconds,
                             Platform::CheckedNumber::farthestDateMilliseconds));
        return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC);
    }
    std::optional<QDateTime> optionalDate(const char* key)
    {
        if (!m_object.contains(QLatin1String(key)))
            return std::nullopt;
        return date(key);
    }
    QUuid uuid(const char* key)
    {
        const QString raw = text(key);
        const QUuid id = QUuid::fromString(raw);
        // The length rules out the 38-character form in braces, which fromString would accept.
        // Malformed text parses to a null UUID, so the second test catches it together with an
        // all-zero id.
        if (raw.size() != 36 || id.isNull())
            fail(key);
        return id;
    }
    std::optional<QUuid> optionalUuid(const char* key)
    {
        if (!m_object.contains(QLatin1String(key)))
            return std::nullopt;
        return uuid(key);
    }
    template <class T> T known(const char* key, std::optional<T> parsed)
    {
        if (!parsed) {
            fail(key);
            // This value only lets the reading go on; the recorded problem keeps it from reaching
            // a caller of fromJson.
            return T{};
        }
        return *parsed;
    }

private:
    qint64 checked(const char* key, const Platform::Result<qint64, QString>& converted)
    {
        if (converted)
            return converted.value();
        fail(key);
        return 0;
    }
    void fail(const char* key)
    {
        // The first problem wins. If detectionMethod is missing, text() records it, and known()
        // then fails for the same key without changing the message.
        if (m_problem.isEmpty())
            m_problem = QStringLiteral("valor invalido em %1").arg(QLatin1String(key));
    }
    // Held by reference, so the JSON object must outlive the reader.
    const QJsonObject& m_object;
    QString m_problem;
};

} // namespace

QString rawValue(VelmoFeedbackDetectionMethod method)
{
    // Every value other than foundationModels gets the second text, so a further enumerator needs
    // its own branch here.
    return method == VelmoFeedbackDetectionMethod::foundationModels
               ? QStringLiteral("foundationModels")
               : QStringLiteral("explicitFeedbackFallback");
}

QString rawValue(VelmoFeedbackCandidateStatus status)
{
    return status == VelmoFeedbackCandidateStatus::pendingReview
               ? QStringLiteral("pendingReview")
               : QStringLiteral("authorizedForFutureTransfer");
}

VelmoFeedbackCandidate VelmoFeedbackCandidate::queued(const VelmoFeedbackDraft& draft,
                                                      const QDateTime& now)
{
    // Status, schema version and the optional fields keep their in-class defaults, which is what
    // makes a new candidate pending and unauthorised.
    VelmoFeedbackCandidate candidate;
    candidate.id = QUuid::createUuid();
    candidate.title = draft.title;
    candidate.suggestedImprovement = draft.suggestedImprovement;
    candidate.category = draft.category;
    candidate.detectedAt = now;
    candidate.detectionMethod = draft.detectionMethod;
    return candidate;
}

VelmoFeedbackDraft VelmoFeedbackCandidate::draft() const
{
    // Filled by position. Title and improvement are both strings, so swapping them would still
    // compile.
    return {title, suggestedImprovement, category, detectionMethod};
}

void VelmoFeedbackCandidate::clearAuthorization()
{
    // Status and reviewedAt are left as they are, so a caller that returns the idea to review sets
    // them itself. With the profile and transfer id gone, isTransferred() turns false.
    authorizedAt.reset();
    authorizationDisclosureVersion.reset();
    authorizationEvidenceHash.reset();
    authorizedProfileID.reset();
    transferID.reset();
    transferredAt.reset();
}

QJsonObject VelmoFeedbackCandidate::toJson() const
{
    QJsonObject object{
        {QStringLiteral("schemaVersion"), double(schemaVersion)},
        {QStringLiteral("id"), uuidText(id)},
        {QStringLiteral("title"), title},
        {QStringLiteral("suggestedImprovement"), suggestedImprovement},
        {QStringLiteral("category"), VelmoFeedbackCategories::rawValue(category)},
        {QStringLiteral("detectedAt"), milliseconds(detectedAt)},
        {QStringLiteral("detectionMethod"), rawValue(detectionMethod)},
        {QStringLiteral("status"), rawValue(status)},
    };
    // An empty optional leaves its key out instead of writing null, because fromJson treats a
    // present null as a bad value.
    if (reviewedAt)
        object.insert(QStringLiteral("reviewedAt"), milliseconds(*reviewedAt));
    if (authorizedAt)
        object.insert(QStringLiteral("authorizedAt"), milliseconds(*authorizedAt));
    if (authorizationDisclosureVersion)
        object.insert(QStringLiteral("authorizationDisclosureVersion"),
                      *authorizationDisclosureVersion);
    if (authorizationEvidenceHash)
        object.insert(QStringLiteral("authorizationEvidenceHash"), *authorizationEvidenceHash);
    if (authorizedProfileID)
        object.insert(QStringLiteral("authorizedProfileID"), uuidText(*authorizedProfileID));
    if (transferID)
        object.insert(QStringLiteral("transferID"), uuidText(*transferID));
    if (transferredAt)
        object.insert(QStringLiteral("transferredAt"), milliseconds(*transferredAt));
    return object;
}

Platform::Result<VelmoFeedbackCandidate, VelmoFeedbackCaptureError>
VelmoFeedbackCandidate::fromJson(const QJsonObject& object)
{
    Reader read(object);
    VelmoFeedbackCandidate candidate;
    // The version only has to be a whole number in range; it is not compared with
    // currentSchemaVersion here.
    candidate.schemaVersion = read.integer("schemaVersion");
    candidate.id = read.uuid("id");
    candidate.title = read.text("title");
    candidate.suggestedImprovement = read.text("suggestedImprovement");
    candidate.category =
        read.known("category", VelmoFeedbackCategories::fromRaw(read.text("category")));
    candidate.detectedAt = read.date("detectedAt");
    candidate.detectionMethod =
        read.known("detectionMethod", methodFromRaw(read.text("detectionMethod")));
    candidate.status = read.known("status", statusFromRaw(read.text("status")));
    candidate.reviewedAt = read.optionalDate("reviewedAt");
    candidate.authorizedAt = read.optionalDate("authorizedAt");
    candidate.authorizationDisclosureVersion = read.optionalText("authorizationDisclosureVersion");
    candidate.authorizationEvidenceHash = read.optionalText("authorizationEvidenceHash");
    candidate.authorizedProfileID = read.optionalUuid("authorizedProfileID");
    candidate.transferID = read.optionalUuid("transferID");
    candidate.transferredAt = read.optionalDate("transferredAt");
    // Checked after the last read, so no partly filled candidate gets out. If both id and status
    // are bad, the error names id, which is read first.
    if (!read.problem().isEmpty())
        return Platform::failure(Failure::undecodable(read.problem()));
    return candidate;
}

} // namespace Assistant
