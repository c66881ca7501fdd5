// The Bible module's acceptance receipt under "bible.access.acceptance.receipt" in the user
// defaults. A receipt is current only for the built-in version and the hash of the text this
// build ships; its age and locale do not matter.
#pragma once

#include "Bible/Consent/BibleAccessAcceptanceReceipt.h"

namespace Platform {
template <class T, class E> class Result;
class UserDefaults;
} // namespace Platform

namespace BibleAccessAcceptanceStore {

inline const QString receiptKey = QStringLiteral("bible.access.acceptance.receipt");
// The dormant legacy cloud sync's opt-in and receipt, which an acceptance only clears.
inline const QString legacyCloudSyncEnabledKey = QStringLiteral("bible.cloudkit.enabled");
inline const QString legacyCloudSyncReceiptKey = QStringLiteral("bible.cloudkit.consent.receipt");
inline const QString legacyCloudSyncUnavailableText = QStringLiteral(
    "O caminho bíblico legado foi substituído pelo plano pessoal V6 e não pode ser ativado. Seus dados continuam somente neste computador.");

// A new receipt written over any earlier one. When the defaults cannot write it, the earlier
// value is put back and the reason is the failure.
Platform::Result<BibleAccessAcceptanceReceipt, QString> accept(Platform::UserDefaults& defaults,
                                                               const QDateTime& now);
// What "Entrar na Bíblia" does: the receipt, then the legacy sync's opt-in set off and its
// receipt removed. The legacy sync cannot be switched on: asking for it keeps the receipt but
// refuses with the legacy text, and the module is not entered.
Platform::Result<void, QString> acceptForEntry(Platform::UserDefaults& defaults,
                                               const QDateTime& now, bool enableCloudSync);
// Never fails: a missing or undecodable receipt is simply not current.
bool isCurrent(const Platform::UserDefaults& defaults);

} // namespace BibleAccessAcceptanceStore
