// What the tracker stores under the present settings, as the privacy section's five rows say
// it: it records only while tracking is on and private mode is off, and the two storage
// switches widen what it stores only then.
#pragma once

#include <QList>
#include <QString>

class AppSettings;

struct PrivacyEffectiveValue {
    QString label;
    QString value;

    bool operator==(const PrivacyEffectiveValue&) const = default;
};

namespace PrivacyEffectiveValues {

QList<PrivacyEffectiveValue> make(const AppSettings& settings);

} // namespace PrivacyEffectiveValues
