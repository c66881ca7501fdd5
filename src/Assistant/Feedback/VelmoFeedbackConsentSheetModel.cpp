/*
 * Turns the ticked box into a stored consent receipt and passes it to the capture service, which
 * enables capture from then on if the receipt is current.
 */
#include "Assistant/Feedback/VelmoFeedbackConsentSheetModel.h"

#include "Assistant/Feedback/VelmoFeedbackCaptureService.h"
#include "Assistant/Feedback/VelmoFeedbackConsentStore.h"
#include "Assistant/Feedback/VelmoFeedbackDisclosureContent.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"

namespace Assistant {

VelmoFeedbackConsentSheetModel::VelmoFeedbackConsentSheetModel(VelmoFeedbackCaptureService& service,
                                                               const Platform::Clock& clock)
    : m_service(service), m_clock(clock)
{
}

QString VelmoFeedbackConsentSheetModel::versionLine()
{
    return QStringLiteral("Versão ") + VelmoFeedbackDisclosureContent::version;
}

bool VelmoFeedbackConsentSheetModel::accept()
{
    // Checked here too, so a call that bypasses the disabled button stores nothing.
    if (!canAccept())
        return false;
    auto receipt = VelmoFeedbackConsentStore::accept(m_service.defaults(), m_clock.now());
    if (!receipt) {
        m_saveError = receipt.error();
        return false;
    }
    // Runs only after the receipt is stored, so the service never gets one from here that failed
    // to save.
    m_service.setConsentReceipt(receipt.value());
    m_service.setLastError(std::nullopt);
    return true;
}

} // namespace Assistant
