// What this computer keeps of one acceptance of the legal documents: which versions were
// accepted, when, in which language and build, and the evidence hash of the texts shown.
// Stored as one JSON object of eight keys; the date as seconds since 2001-01-01 UTC, the id as
// upper-case text.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>
#include <optional>

struct LegalAcceptanceReceipt {
    QUuid id;
    QString termsVersion;
    QString privacyVersion;
    QDateTime acceptedAt;
    QString locale;
    QString channel;
    QString appVersion;
    QString evidenceHash;

    QByteArray toJson() const;
    // None when the bytes are not an object holding all eight keys with their types; extra
    // keys are ignored.
    static std::optional<LegalAcceptanceReceipt> fromJson(const QByteArray& json);

    bool operator==(const LegalAcceptanceReceipt&) const = default;
};
