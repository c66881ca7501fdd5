/*
 * Draws the verifier and the state separately from the system generator, derives the challenge
 * from the verifier, and encodes all three the same way.
 */
#include "Platform/WebAuth/Pkce.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <array>

namespace Platform::Pkce {

namespace {

QString base64Url(const QByteArray& bytes)
{
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

} // namespace

QString randomCodeVerifier()
{
    // Eight 32-bit words give the 32 bytes read below; Base64 makes 44 characters of them, the
    // last a "=" that is dropped.
    std::array<quint32, 8> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return base64Url(QByteArray(reinterpret_cast<const char*>(words.data()), 32));
}

QString codeChallenge(const QString& verifier)
{
    return base64Url(QCryptographicHash::hash(verifier.toUtf8(), QCryptographicHash::Sha256));
}

Values Values::make()
{
    Values values;
    values.verifier = randomCodeVerifier();
    // Hashes the verifier's encoded text, not its raw bytes, because that text is what the server
    // receives and hashes to compare.
    values.challenge = codeChallenge(values.verifier);
    values.state = randomCodeVerifier();
    return values;
}

} // namespace Platform::Pkce
