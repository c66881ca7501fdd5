#include "Sync/PersonalCloud/PersonalCloudAccountIsolation.h"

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
    for (char& byte : salt)
        byte = char(QRandomGenerator::system()->generate64() & 0xff);
    return salt;
}

Verdict evaluate(const QString& recordName, const std::optional<PersonalCloudAccountMarker>& marker,
                 const QDateTime& now, const std::function<QByteArray()>& makeSalt)
{
    if (!marker) {
        const QByteArray salt = makeSalt();
        return FirstAccount{{1, urlSafeText(salt), digest(recordName, salt), now}};
    }
    if (marker->formatVersion != 1 || marker->userRecordDigest.isEmpty())
        return UnreadableMarker{};
    QString standard = marker->saltBase64URL;
    standard.replace(QLatin1Char('-'), QLatin1Char('+'))
        .replace(QLatin1Char('_'), QLatin1Char('/'));
    while (standard.size() % 4 != 0)
        standard.append(QLatin1Char('='));
    const auto decoded = QByteArray::fromBase64Encoding(standard.toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return UnreadableMarker{};
    if (constantTimeEquals(digest(recordName, decoded.decoded), marker->userRecordDigest))
        return SameAccount{};
    return DifferentAccount{};
}

QString digest(const QString& recordName, const QByteArray& salt)
{
    return urlSafeText(
        QMessageAuthenticationCode::hash(recordName.toUtf8(), salt, QCryptographicHash::Sha256));
}

bool constantTimeEquals(const QString& a, const QString& b)
{
    const QByteArray left = a.toUtf8();
    const QByteArray right = b.toUtf8();
    const qsizetype length = std::max(left.size(), right.size());
    unsigned char difference = left.size() == right.size() ? 0 : 1;
    for (qsizetype index = 0; index < length; ++index) {
        const auto l = index < left.size() ? static_cast<unsigned char>(left[index]) : 0;
        const auto r = index < right.size() ? static_cast<unsigned char>(right[index]) : 0;
        difference |= static_cast<unsigned char>(l ^ r);
    }
    return difference == 0;
}

} // namespace PersonalCloudAccountIsolation
