/*
 * Computes the fingerprint that ties an acceptance to the exact texts shown, once for the carried
 * texts and on demand for given ones.
 */
#include "Settings/LegalDocumentContent.h"

#include "Settings/LegalAcceptanceStore.h"
#include "Settings/LegalDocument.h"

#include <QCryptographicHash>

namespace LegalDocumentContent {

QString evidenceHash()
{
    // The texts include this build's contact sentence, so a build with another contact channel has
    // another hash.
    static const QString carried = evidenceHash(
        LegalAcceptanceStore::currentTermsVersion, LegalAcceptanceStore::currentPrivacyVersion,
        LegalDocuments::text(LegalDocument::terms), LegalDocuments::text(LegalDocument::privacy));
    return carried;
}

QString evidenceHash(const QString& termsVersion, const QString& privacyVersion,
                     const QString& termsMarkdown, const QString& privacyMarkdown)
{
    // The order of the four parts belongs to the hash: changing it would stop stored receipts from
    // matching.
    const QByteArray shown =
        (termsVersion + privacyVersion + termsMarkdown + privacyMarkdown).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(shown, QCryptographicHash::Sha256).toHex());
}

} // namespace LegalDocumentContent
