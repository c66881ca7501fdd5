// The secrets of one web sign-in, kept only in this process: a random state and the PKCE code
// verifier, whose S256 challenge alone goes out until the last step.
#pragma once

#include <QString>

struct ForumBrowserSignInChallenge {
    QString state;
    QString codeVerifier;

    // Two fresh 43-character values from the system's secure random source.
    static ForumBrowserSignInChallenge generate();
    // SHA-256 of the verifier in URL-safe Base64 without padding.
    QString codeChallenge() const;
    // Between `minimum` and `maximum` UTF-8 bytes, each an ASCII letter, a digit, '-' or '_':
    // the form of every opaque value the backend issues and this program only relays.
    static bool isOpaqueValue(const QString& value, int minimum, int maximum);

    bool operator==(const ForumBrowserSignInChallenge&) const = default;
};
