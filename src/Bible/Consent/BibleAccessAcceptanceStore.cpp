/*
 * Writes the acceptance receipt and judges whether the stored one still holds. accept() and
 * isCurrent() take the version and the hash from BibleAccessDisclosureContent, so a receipt just
 * written is current until that content changes. acceptForEntry() adds the clean-up of the legacy
 * sync settings on top of accept().
 */
#include "Bible/Consent/BibleAccessAcceptanceStore.h"

#include "Bible/Consent/BibleAccessDisclosureContent.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/DurableDataWrite.h"
#include "Platform/Defaults/UserDefaults.h"

#include <QLocale>

namespace BibleAccessAcceptanceStore {

Platform::Result<BibleAccessAcceptanceReceipt, QString> accept(Platform::UserDefaults& defaults,
                                                               const QDateTime& now)
{
    const BibleAccessAcceptanceReceipt receipt{
        QUuid::createUuid(), BibleAccessDisclosureContent::version, now, QLocale().name(),
        BibleAccessDisclosureContent::evidenceHash()};
    // The write returns a problem text on failure and nothing on success, so the receipt is handed
    // out only once it has been stored.
    if (const auto problem = Platform::setDataDurably(defaults, receiptKey, receipt.encoded()))
        return Platform::failure(
            QStringLiteral("Não foi possível registrar o aceite neste computador: %1")
                .arg(*problem));
    return receipt;
}

Platform::Result<void, QString> acceptForEntry(Platform::UserDefaults& defaults,
                                               const QDateTime& now, bool enableCloudSync)
{
    // The receipt comes first: when it cannot be written, the legacy settings stay as they were.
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
    // The stored hash is compared with one computed now, not with a saved copy, so an edit to the
    // text takes effect at once.
    return receipt && receipt->version == BibleAccessDisclosureContent::version &&
           receipt->evidenceHash == BibleAccessDisclosureContent::evidenceHash();
}

} // namespace BibleAccessAcceptanceStore
