// The one error of the Apple identity layer, each case with its fixed Portuguese text; the
// values two cases carry never appear in it.
#pragma once

#include <QString>

class ForumIdentityError {
public:
    enum class Kind {
        keychain,
        authorization,
        capabilityUnavailable,
        authorizationInProgress,
        cancelled,
        invalidState,
        expiredChallenge,
        missingUserIdentifier,
        invalidIdentityToken,
        missingAuthorizationCode,
        credentialRevoked,
        credentialNotFound,
        credentialTransferred,
        invalidForumSession,
        network,
        notConfigured,
        noPresentationAnchor,
        providerFailed,
    };

    // The keychain's own words, kept for the log; the text shown is the case's.
    static ForumIdentityError keychain(QString systemMessage);
    static ForumIdentityError authorization(QString message);
    static ForumIdentityError of(Kind kind);
    // What an empty result holds in its place; never reported.
    ForumIdentityError() = default;

    Kind kind() const { return m_kind; }
    // The keychain's or the authorisation's message; empty for the other cases.
    const QString& detail() const { return m_detail; }
    QString errorDescription() const;

    bool operator==(const ForumIdentityError&) const = default;

private:
    ForumIdentityError(Kind kind, QString detail) : m_kind(kind), m_detail(std::move(detail)) {}

    Kind m_kind = Kind::providerFailed;
    QString m_detail;
};
