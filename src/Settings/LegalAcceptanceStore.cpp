/*
 * Keeps a single receipt in the defaults and decides whether it still counts. Accepting builds a
 * receipt from the versions and the evidence hash in force, which are the values the check
 * compares later. A stored receipt that no longer matches stays readable but is not current.
 */
#include "Settings/LegalAcceptanceStore.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/DurableDataWrite.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Settings/LegalDocumentContent.h"
#include "Settings/Update/AppVersion.h"

#include <QLocale>

namespace LegalAcceptanceStore {

std::optional<LegalAcceptanceReceipt> currentReceipt(const Platform::UserDefaults& defaults)
{
    const std::optional<QByteArray> stored = defaults.dataValue(receiptKey);
    if (!stored)
        return std::nullopt;
    return LegalAcceptanceReceipt::fromJson(*stored);
}

bool isCurrent(const Platform::UserDefaults& defaults)
{
    const std::optional<LegalAcceptanceReceipt> receipt = currentReceipt(defaults);
    // The hash comes last: `&&` stops at the first mismatch, so a missing receipt or an old
    // version is refused without asking for it.
    return receipt && receipt->termsVersion == currentTermsVersion &&
           receipt->privacyVersion == currentPrivacyVersion &&
           receipt->evidenceHash == LegalDocumentContent::evidenceHash();
}

Platform::Result<LegalAcceptanceReceipt, QString> accept(Platform::UserDefaults& defaults,
                                                         const Platform::Clock& clock)
{
    const QString version = AppVersion::current().version;
    // The members are filled by position, so this order must follow the struct's declaration;
    // several neighbours are strings and a swap would still compile.
    LegalAcceptanceReceipt receipt{
        QUuid::createUuid(),
        currentTermsVersion,
        currentPrivacyVersion,
        clock.now(),
        QLocale::system().name(),
        QStringLiteral("local"),
        version.isEmpty() ? QStringLiteral("development") : version,
        LegalDocumentContent::evidenceHash(),
    };
    // A returned value is the text of the problem; the receipt is handed back only once this write
    // reported none.
    if (const auto problem = Platform::setDataDurably(defaults, receiptKey, receipt.toJson()))
        return Platform::failure(QStringLiteral("O aceite não pôde ser salvo: %1").arg(*problem));
    return receipt;
}

} // namespace LegalAcceptanceStore
