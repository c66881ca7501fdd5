/*
 * Packs a paging position into a URL-friendly string and unpacks it again. Both directions enforce
 * the same JSON size limit, and each refusal is the same error, so callers cannot tell the causes
 * apart.
 */
#include "Integrations/ExternalTasks/ExternalTaskCursorCodec.h"

#include "Integrations/ExternalTasks/ExternalTaskPageCursor.h"
#include "Platform/Core/Result.h"

#include <QJsonDocument>

using Platform::failure;

namespace {

Platform::Failure<ExternalTaskAdapterError> refusedCursor()
{
    return failure(ExternalTaskAdapterError::of(ExternalTaskAdapterError::Kind::invalidNextCursor));
}

} // namespace

namespace ExternalTaskCursorCodec {

Platform::Result<QString, ExternalTaskAdapterError> encode(const QJsonObject& record)
{
    const QByteArray json = QJsonDocument(record).toJson(QJsonDocument::Compact);
    // At the limit, 3,000 bytes become 4,000 base64 characters, which still fits the 4,096 bytes
    // that decode accepts.
    if (json.size() > longestJson)
        return refusedCursor();
    return QString::fromLatin1(
        json.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

Platform::Result<QJsonObject, ExternalTaskAdapterError> decode(const QString& cursor)
{
    const QByteArray text = cursor.toUtf8();
    // Measured before decoding, so an oversized string costs no further work.
    if (text.size() > ExternalTaskPageCursor::maximumBytes)
        return refusedCursor();
    QByteArray padded = text;
    padded.replace('-', '+').replace('_', '/');
    // Restores the padding encode left off: 6 characters gain two "=" to reach 8.
    while (padded.size() % 4 != 0)
        padded.append('=');
    // Without the abort option, Qt would skip invalid characters and decode what remains.
    const auto decoded =
        QByteArray::fromBase64Encoding(padded, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() > longestJson)
        return refusedCursor();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(decoded.decoded, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return refusedCursor();
    return document.object();
}

} // namespace ExternalTaskCursorCodec
