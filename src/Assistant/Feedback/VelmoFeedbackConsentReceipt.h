// The record of one acceptance of the feedback disclosure, stored as a JSON object with the keys
// in field order: the id as an upper-case UUID, the acceptance time as seconds since
// 2001-01-01 UTC (a JSON number).
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>

namespace Assistant {

struct VelmoFeedbackConsentReceipt {
    static inline const QString localChannel = QStringLiteral("local-on-device");

    QUuid id;
    QString disclosureVersion;
    QDateTime acceptedAt;
    QString locale;
    QString channel;
    QString evidenceHash;

    QByteArray encoded() const;
    // None unless all six keys are there with values of their types.
    static std::optional<VelmoFeedbackConsentReceipt> decoded(const QByteArray& json);

    bool operator==(const VelmoFeedbackConsentReceipt&) const = default;
};

} // namespace Assistant
