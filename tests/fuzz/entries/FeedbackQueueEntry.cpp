#include "FuzzEntries.h"

#include "Assistant/Feedback/VelmoFeedbackCandidate.h"
#include "Assistant/Feedback/VelmoFeedbackConsentReceipt.h"
#include "Platform/Core/Result.h"

#include <QJsonDocument>
#include <QJsonObject>

bool Fuzz::feedbackQueue(const QByteArray& input)
{
    (void)Assistant::VelmoFeedbackCandidate::fromJson(QJsonDocument::fromJson(input).object());
    (void)Assistant::VelmoFeedbackConsentReceipt::decoded(input);
    return true;
}
