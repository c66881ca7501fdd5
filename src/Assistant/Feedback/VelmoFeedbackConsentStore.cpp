#include "Assistant/Feedback/VelmoFeedbackConsentStore.h"

#include "Assistant/Feedback/VelmoFeedbackDisclosureContent.h"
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
    const std::optional<QByteArray> before = defaults.dataValue(receiptKey);
    QString writeFailure;
    const QMetaObject::Connection watch =
        QObject::connect(&defaults, &Platform::UserDefaults::writeFailed,
                         [&writeFailure](const QString& message) { writeFailure = message; });
    defaults.setData(receiptKey, receipt.encoded());
    QObject::disconnect(watch);
    if (!writeFailure.isEmpty()) {
        // A consent that would not survive a restart is not given: the earlier state returns.
        if (before)
            defaults.setData(receiptKey, *before);
        else
            defaults.remove(receiptKey);
        return Platform::failure(
            QStringLiteral("Não foi possível registrar o aceite neste computador: %1").arg(writeFailure));
    }
    return receipt;
}

bool isCurrent(const std::optional<VelmoFeedbackConsentReceipt>& receipt)
{
    return receipt && receipt->disclosureVersion == VelmoFeedbackDisclosureContent::version &&
           receipt->evidenceHash == VelmoFeedbackDisclosureContent::evidenceHash();
}

} // namespace Assistant::VelmoFeedbackConsentStore
