/*
 * Makes the random values of an attempt and derives the public challenge from the verifier. All of
 * them are unpadded URL-safe Base64, whose alphabet is the one `isOpaqueValue` accepts.
 */
#include "Integrations/ForumIdentity/ForumBrowserSignInChallenge.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace {

QString urlSafeText(const QByteArray& bytes)
{
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString randomValue()
{
    // The buffer is filled as 32 / 4 = 8 words of 32 bits. Its size must stay a multiple of four,
    // or the last bytes would remain uninitialised.
    QByteArray bytes(32, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()),
                                          bytes.size() / int(sizeof(quint32)));
    return urlSafeText(bytes);
}

} // namespace

ForumBrowserSignInChallenge ForumBrowserSignInChallenge::generate()
{
    QString state = randomValue();
    return {std::move(state), randomValue()};
}

QString ForumBrowserSignInChallenge::codeChallenge() const
{
    // The hash covers the verifier's text, not the 32 bytes it encodes, because PKCE defines the
    // challenge over the text that is sent.
    return urlSafeText(QCryptographicHash::hash(codeVerifier.toUtf8(), QCryptographicHash::Sha256));
}

bool ForumBrowserSignInChallenge::isOpaqueValue(const QString& value, int minimum, int maximum)
{
    const QByteArray bytes = value.toUtf8();
    if (bytes.size() < minimum || bytes.size() > maximum)
        return false;
    for (const char c : bytes) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                             (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!allowed)
            return false;
    }
    return true;
}
