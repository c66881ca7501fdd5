/*
 * Adapts the capture service to the settings section. Reads go straight to the service, and its
 * changed signal is passed on so that views read again; nothing is cached, so the two cannot
 * disagree. The service is held by reference and must outlive the model.
 */
#include "Assistant/Feedback/VelmoFeedbackReviewSectionModel.h"

#include "Assistant/Feedback/VelmoFeedbackCaptureService.h"
#include "Assistant/Feedback/VelmoFeedbackDisclosureContent.h"

namespace Assistant {

VelmoFeedbackReviewSectionModel::VelmoFeedbackReviewSectionModel(
    VelmoFeedbackCaptureService& service, QObject* parent)
    : QObject(parent), m_service(service)
{
    connect(&m_service, &VelmoFeedbackCaptureService::changed, this,
            &VelmoFeedbackReviewSectionModel::changed);
}

bool VelmoFeedbackReviewSectionModel::isCaptureOn() const
{
    return m_service.isCaptureEnabled();
}

QString VelmoFeedbackReviewSectionModel::captureCaption() const
{
    return isCaptureOn() ? captureOnCaption : captureOffCaption;
}

QString VelmoFeedbackReviewSectionModel::captureConsentVersion() const
{
    return VelmoFeedbackDisclosureContent::version;
}

std::optional<QString> VelmoFeedbackReviewSectionModel::queueFailure() const
{
    return m_service.lastError();
}

QString VelmoFeedbackReviewSectionModel::queueFailureAccessibleName() const
{
    // Without an error this is the bare prefix, so queueFailure should be checked first.
    return queueFailurePrefix + m_service.lastError().value_or(QString());
}

QString VelmoFeedbackReviewSectionModel::queueCount() const
{
    return QString::number(m_service.candidates().size());
}

bool VelmoFeedbackReviewSectionModel::isQueueEmpty() const
{
    return m_service.candidates().isEmpty();
}

bool VelmoFeedbackReviewSectionModel::requestCapture(bool on)
{
    // Turning on changes nothing in the service; the true result merely asks the caller to open
    // the consent sheet. Turning off needs no sheet, hence false after the withdrawal.
    if (on)
        return true;
    m_service.withdrawConsent();
    return false;
}

void VelmoFeedbackReviewSectionModel::queueShown()
{
    m_service.reload();
}

} // namespace Assistant

#include "moc_VelmoFeedbackReviewSectionModel.cpp"
