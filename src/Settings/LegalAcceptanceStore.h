// The acceptance of the legal documents kept in the user defaults under
// "legal.acceptance.receipt": it counts only while the receipt names the versions in force and
// the evidence hash of the texts this build carries, so a new version or a changed word asks
// again. Main thread only.
#pragma once

#include "Settings/LegalAcceptanceReceipt.h"
#include "Settings/LegalDocument.h"

#include <QString>
#include <optional>

namespace Platform {
template <class T, class E> class Result;
class Clock;
class UserDefaults;
} // namespace Platform

namespace LegalAcceptanceStore {

inline const QString receiptKey = QStringLiteral("legal.acceptance.receipt");
// Two constants that happen to hold the same version.
inline const QString currentTermsVersion = LegalDocuments::version;
inline const QString currentPrivacyVersion = LegalDocuments::version;

// None when nothing is stored or what is stored does not read as a receipt.
std::optional<LegalAcceptanceReceipt> currentReceipt(const Platform::UserDefaults& defaults);
// A receipt of the current versions and of the texts in force.
bool isCurrent(const Platform::UserDefaults& defaults);
// A new receipt of this moment, stored over any earlier one. When the defaults cannot be
// written the earlier value is put back and the error says why, in Portuguese.
Platform::Result<LegalAcceptanceReceipt, QString> accept(Platform::UserDefaults& defaults,
                                                         const Platform::Clock& clock);

} // namespace LegalAcceptanceStore
