// Why a provisional identity could not be made or kept, with the Portuguese text shown; the
// status codes are kept for the log only.
#pragma once

#include <QString>

class ProvisionalForumIdentityError {
public:
    enum class Kind { randomGeneration, keychain, invalidName };

    ProvisionalForumIdentityError(Kind kind = Kind::invalidName, qint32 status = 0)
        : m_kind(kind), m_status(status)
    {
    }

    Kind kind() const { return m_kind; }
    qint32 status() const { return m_status; }
    QString description() const;

    bool operator==(const ProvisionalForumIdentityError&) const = default;

private:
    Kind m_kind;
    qint32 m_status;
};
