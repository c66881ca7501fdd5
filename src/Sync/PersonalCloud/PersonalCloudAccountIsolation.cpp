/*
 * Compares a record name with an optional stored marker and gives one of four verdicts. Without a
 * marker it draws a salt and builds a new one; otherwise it hashes the name again with the stored
 * salt and compares the digests. Nothing is saved here: until the caller stores the marker inside
 * FirstAccount, each evaluation without one answers FirstAccount again.
 */
#include "Sync/PersonalCloud/PersonalCloudAccountIsolation.h"

#include "Platform/Core/ConstantTimeEquals.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace PersonalCloudAccountIsolation {

namespace {

QString urlSafeText(const QByteArray& bytes)
{
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

} // namespace

QByteArray makeSalt()
{
    QByteArray salt(32, Qt::Uninitialized);
    // The buffer starts uninitialized, so every byte must be written; each takes the low 8 bits of
    // a new draw.
    for (char& byte : salt)
        byte = char(QRandomGenerator::system()->generate64() & 0xff);
    return salt;
}

Verdict evaluate(const QString& recordName, const std::optional<PersonalCloudAccountMarker>& marker,
                 const QDateTime& now, const std::function<QByteArray()>& newSalt)
{
    if (!marker) {
        const QByteArray salt = newSalt();
        return FirstAccount{{1, urlSafeText(salt), digest(recordName, salt), now}};
    }
    if (marker->formatVersion != 1 || marker->userRecordDigest.isEmpty())
        return UnreadableMarker{};
    // Undoes urlSafeText() by restoring the standard alphabet and the padding. A salt of 32 bytes
    // is stored as 43 characters; 43 % 4 is 3, so one "=" is added to reach 44.
    QString standard = marker->saltBase64URL;
    standard.replace(QLatin1Char('-'), QLatin1Char('+'))
        .replace(QLatin1Char('_'), QLatin1Char('/'));
    while (standard.size() % 4 != 0)
        standard.append(QLatin1Char('='));
    // Qt's default decoding skips invalid characters. That would turn a damaged salt into a
    // different one and report DifferentAccount, so decoding aborts and the verdict is
    // UnreadableMarker.
    const auto decoded = QByteArray::fromBase64Encoding(standard.toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return UnreadableMarker{};
    if (Platform::constantTimeEquals(digest(recordName, decoded.decoded).toUtf8(),
                                     marker->userRecordDigest.toUtf8()))
        return SameAccount{};
    return DifferentAccount{};
}

QString digest(const QString& recordName, const QByteArray& salt)
{
    return urlSafeText(
        QMessageAuthenticationCode::hash(recordName.toUtf8(), salt, QCryptographicHash::Sha256));
}

} // namespace PersonalCloudAccountIsolation
