// The proof key of a code exchange (RFC 7636, method S256) and the state of one sign-in: 32
// bytes from the system's secure generator each, in unpadded Base64url (43 characters).
#pragma once

#include <QString>

namespace Platform::Pkce {

QString randomCodeVerifier();
// SHA-256 of the verifier's UTF-8 bytes, in unpadded Base64url.
QString codeChallenge(const QString& verifier);

struct Values {
    QString verifier;
    QString challenge;
    QString state; // independent of the verifier
    static Values make();
};

} // namespace Platform::Pkce
