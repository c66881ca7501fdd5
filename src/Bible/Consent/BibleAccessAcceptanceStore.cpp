#include "Bible/Consent/BibleAccessAcceptanceStore.h"

#include "Bible/Consent/BibleAccessDisclosureContent.h"
#include "Platform/Defaults/UserDefaults.h"

#include <QLocale>

namespace BibleAccessAcceptanceStore {

Platform::Result<BibleAccessAcceptanceReceipt, QString> accept(Platform::UserDefaults& defaults,
                                                               const QDateTime& now)
{
    const BibleAccessAcceptanceReceipt receipt{
        QUuid::createUuid(), BibleAccessDisclosureContent::version, now, QLocale().name(),
        BibleAccessDisclosureContent::evidenceHash()};
    const std::optional<QByteArray> before = defaults.dataValue(receiptKey);
    QString writeFailure;
    const QMetaObject::Connection watch =
        QObject::connect(&defaults, &Platform::UserDefaults::writeFailed,
                         [&writeFailure](const QString& message) { writeFailure = message; });
    defaults.setData(receiptKey, receipt.encoded());
    QObject::disconnect(watch);
    if (!writeFailure.isEmpty()) {
        // An acceptance that would not survive a restart is not given.
        if (before)
            defaults.setData(receiptKey, *before);
        else
            defaults.remove(receiptKey);
        return Platform::failure(
            QStringLiteral("Não foi possível registrar o aceite neste computador: %1")
                .arg(writeFailure));
    }
    return receipt;
}

Platform::Result<void, QString> acceptForEntry(Platform::UserDefaults& defaults,
                                               const QDateTime& now, bool enableCloudSync)
{
    if (auto accepted = accept(defaults, now); !accepted)
        return Platform::failure(accepted.error());
    if (enableCloudSync)
        return Platform::failure(legacyCloudSyncUnavailableText);
    defaults.setBool(legacyCloudSyncEnabledKey, false);
    defaults.remove(legacyCloudSyncReceiptKey);
    return {};
}

bool isCurrent(const Platform::UserDefaults& defaults)
{
    const std::optional<QByteArray> data = defaults.dataValue(receiptKey);
    if (!data)
        return false;
    const std::optional<BibleAccessAcceptanceReceipt> receipt =
        BibleAccessAcceptanceReceipt::decoded(*data);
    return receipt && receipt->version == BibleAccessDisclosureContent::version &&
           receipt->evidenceHash == BibleAccessDisclosureContent::evidenceHash();
}

} // namespace BibleAccessAcceptanceStore
