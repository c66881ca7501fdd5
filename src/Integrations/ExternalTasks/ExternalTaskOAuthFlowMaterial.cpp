/*
 * Draws the random values of one authorisation and derives the PKCE challenge from the verifier.
 */
#include "Integrations/ExternalTasks/ExternalTaskOAuthFlowMaterial.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace {

// Base64's "+", "/" and "=" would need escaping in a URL; these options avoid all three.
constexpr auto urlSafe = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QString randomBase64URL(qsizetype byteCount)
{
    QByteArray bytes(byteCount, Qt::Uninitialized);
    // The system generator reads the kernel's entropy and never reports failure.
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    return QString::fromLatin1(bytes.toBase64(urlSafe));
}

} // namespace

ExternalTaskOAuthFlowMaterial ExternalTaskOAuthFlowMaterial::make(ExternalTaskProvider provider)
{
    // 32 bytes encode to 43 characters, the shortest verifier PKCE allows.
    ExternalTaskOAuthFlowMaterial material{randomBase64URL(32), std::nullopt, std::nullopt};
    if (provider == ExternalTaskProvider::asana) {
        material.codeVerifier = randomBase64URL(32);
        material.codeChallenge = challenge(*material.codeVerifier);
    }
    return material;
}

QString ExternalTaskOAuthFlowMaterial::challenge(const QString& verifier)
{
    // The digest covers the verifier's encoded text, not the random bytes behind it.
    return QString::fromLatin1(
        QCryptographicHash::hash(verifier.toUtf8(), QCryptographicHash::Sha256).toBase64(urlSafe));
}
