// The profiles whose shared usage totals must still be deleted at the backend, kept so that a
// revocation interrupted by a failure, a restart or a crash is sent again. The set holds opaque
// markers, never a profile id: the HMAC-SHA-256 of the profile's lower-case id under this
// installation's own 32-byte key, which is made on first need and replaced when it is missing
// or malformed (markers made with the old key then match no profile). Main thread only.
#pragma once

#include <QSet>
#include <QString>
#include <QUuid>

namespace Platform {
class UserDefaults;
}

class UsageDeletionMarkers {
public:
    static inline const QString pendingKey = QStringLiteral("hashedProfiles.v2");
    static inline const QString secretKey = QStringLiteral("markerSecret.v1");

    // `defaults` is the deletion suite and must outlive the markers.
    explicit UsageDeletionMarkers(Platform::UserDefaults& defaults);

    QString marker(const QUuid& profileID) const;
    QSet<QString> pending() const;
    bool isPending(const QUuid& profileID) const;
    void add(const QUuid& profileID);
    void clear(const QUuid& profileID);
    // Replaces the stored set.
    void store(const QSet<QString>& markers);

private:
    QByteArray secret() const;

    Platform::UserDefaults& m_defaults;
};
