/*
 * Keeps one consent receipt in the user defaults, under a single key. accept builds a receipt from
 * the built-in disclosure and hands it back once the write has succeeded; currentReceipt reads it
 * again later. Decoding a receipt does not make it valid for today's disclosure, so its result has
 * to go through isCurrent before it counts as consent.
 */
#include "Assistant/Feedback/VelmoFeedbackConsentStore.h"

#include "Assistant/Feedback/VelmoFeedbackDisclosureContent.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/DurableDataWrite.h"
#include "Platform/Defaults/UserDefaults.h"

#include <QLocale>

namespace Assistant::VelmoFeedbackConsentStore {

std::optional<VelmoFeedbackConsentReceipt> currentReceipt(const Platform::UserDefaults& defaults)
{
    const std::optional<QByteArray> data = defaults.dataValue(receiptKey);
    if (!data)
        return std::nullopt;
    return VelmoFeedbackConsentReceipt::decoded(*data);
}

Platform::Result<VelmoFeedbackConsentReceipt, QString> accept(Platform::UserDefaults& defaults,
                                                              const QDateTime& now)
{
    const VelmoFeedbackConsentReceipt receipt{
        QUuid::createUuid(),
        VelmoFeedbackDisclosureContent::version,
        now,
        QLocale().name(),
        VelmoFeedbackConsentReceipt::localChannel,
        VelmoFeedbackDisclosureContent::evidenceHash(),
    };
    // A consent that would not survive a restart is not given: the earlier state returns.
    if (const auto problem = Platform::setDataDurably(defaults, receiptKey, receipt.encoded()))
        return Platform::failure(
            QStringLiteral("Não foi possível registrar o aceite neste computador: %1")
                .arg(*problem));
    return receipt;
}

bool isCurrent(const std::optional<VelmoFeedbackConsentReceipt>& receipt)
{
    // Version and hash must both match. If the disclosure text is edited while the version string
    // stays the same, the hash differs and the stored acceptance stops counting.
    return receipt && receipt->disclosureVersion == VelmoFeedbackDisclosureContent::version &&
           receipt->evidenceHash == VelmoFeedbackDisclosureContent::evidenceHash();
}

} // namespace Assistant::VelmoFeedbackConsentStore
