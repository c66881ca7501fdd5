/*
 * Reads the input both as a candidate's JSON and as an encoded receipt; whichever reads must come
 * through writing and a second read unchanged. Input that neither reader accepts passes.
 */
#include "FuzzEntries.h"

#include "Assistant/Feedback/VelmoFeedbackCandidate.h"
#include "Assistant/Feedback/VelmoFeedbackConsentReceipt.h"
#include "Platform/Core/Result.h"

#include <QJsonDocument>
#include <QJsonObject>

// A candidate or a consent receipt that reads is written back to one that reads the same.
bool Fuzz::feedbackQueue(const QByteArray& input)
{
    using Assistant::VelmoFeedbackCandidate;
    using Assistant::VelmoFeedbackConsentReceipt;
    if (const auto candidate =
            VelmoFeedbackCandidate::fromJson(QJsonDocument::fromJson(input).object())) {
        const auto again = VelmoFeedbackCandidate::fromJson(candidate.value().toJson());
        if (!again || !(again.value() == candidate.value()))
            return false;
    }
    if (const auto receipt = VelmoFeedbackConsentReceipt::decoded(input)) {
        const auto again = VelmoFeedbackConsentReceipt::decoded(receipt->encoded());
        // A second read that gives nothing fails like a differing one, and is tested first because
        // an empty result can't be dereferenced.
        if (!again || !(*again == *receipt))
            return false;
    }
    return true;
}
