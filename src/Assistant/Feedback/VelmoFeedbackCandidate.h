// One queued improvement idea and its review, as the queue file keeps it: one JSON object keyed
// by the field names, dates as milliseconds since 1970, UUIDs in their 36-character form,
// enumerations by raw value, and empty optional fields left out.
#pragma once

#include "Assistant/Feedback/VelmoFeedbackCaptureError.h"
#include "Assistant/Feedback/VelmoFeedbackDraft.h"

#include <QDateTime>
#include <QJsonObject>
#include <QUuid>

#include <optional>

namespace Platform {
template <class T, class E> class Result;
}

namespace Assistant {

enum class VelmoFeedbackCandidateStatus { pendingReview, authorizedForFutureTransfer };

QString rawValue(VelmoFeedbackDetectionMethod method);
QString rawValue(VelmoFeedbackCandidateStatus status);

struct VelmoFeedbackCandidate {
    static constexpr qint64 currentSchemaVersion = 1;

    qint64 schemaVersion = currentSchemaVersion;
    QUuid id;
    QString title;
    QString suggestedImprovement;
    VelmoFeedbackCategory category = VelmoFeedbackCategory::other;
    QDateTime detectedAt;
    VelmoFeedbackDetectionMethod detectionMethod = VelmoFeedbackDetectionMethod::foundationModels;
    VelmoFeedbackCandidateStatus status = VelmoFeedbackCandidateStatus::pendingReview;
    std::optional<QDateTime> reviewedAt;
    std::optional<QDateTime> authorizedAt;
    std::optional<QString> authorizationDisclosureVersion;
    std::optional<QString> authorizationEvidenceHash;
    std::optional<QUuid> authorizedProfileID;
    std::optional<QUuid> transferID;
    std::optional<QDateTime> transferredAt;

    // Newly queued: a fresh id, the draft's fields, pending review and nothing else.
    static VelmoFeedbackCandidate queued(const VelmoFeedbackDraft& draft, const QDateTime& now);

    VelmoFeedbackDraft draft() const;
    // Both a bound profile and a transfer identifier: from the transfer's preparation on.
    bool isTransferred() const { return authorizedProfileID && transferID; }
    // Clears the authorisation and the transfer.
    void clearAuthorization();

    QJsonObject toJson() const;
    // Every key of a required field with a value of its type; an unknown raw value or an
    // invalid UUID fails the whole candidate.
    static Platform::Result<VelmoFeedbackCandidate, VelmoFeedbackCaptureError>
    fromJson(const QJsonObject& object);

    bool operator==(const VelmoFeedbackCandidate&) const = default;
};

} // namespace Assistant
