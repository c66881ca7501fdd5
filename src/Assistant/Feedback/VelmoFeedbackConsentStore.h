// Reading and writing the feedback consent receipt under
// "velmo.feedbackCapture.acceptance.receipt", as a data value of the receipt's JSON.
#pragma once

#include "Assistant/Feedback/VelmoFeedbackConsentReceipt.h"

#include <optional>

namespace Platform {
template <class T, class E> class Result;
class UserDefaults;
} // namespace Platform

namespace Assistant::VelmoFeedbackConsentStore {

inline const QString receiptKey = QStringLiteral("velmo.feedbackCapture.acceptance.receipt");

// None for a missing value, one that is not data, or data that does not decode; neither the
// version nor the hash is checked here.
std::optional<VelmoFeedbackConsentReceipt> currentReceipt(const Platform::UserDefaults& defaults);

// A new receipt for the built-in disclosure, written over any earlier one. When the defaults
// cannot write it, the earlier value is put back and the reason is the failure.
Platform::Result<VelmoFeedbackConsentReceipt, QString> accept(Platform::UserDefaults& defaults,
                                                              const QDateTime& now);

// Present, for the built-in version, with the freshly computed hash (compared exactly).
bool isCurrent(const std::optional<VelmoFeedbackConsentReceipt>& receipt);

} // namespace Assistant::VelmoFeedbackConsentStore
