/*
 * Holds the non-template helpers that records use to read and write dates, links, identifiers and
 * optional fields, and the writer for request bodies. Readers report a misfit through the decoder
 * and still return a value, so the result counts only while the decoder is ok.
 */
#include "Integrations/Backend/WireCoding.h"

#include "Platform/Json/JsonForms.h"
#include "Platform/Json/JsonWriter.h"

namespace WireCoding {

QDateTime date(const Platform::JsonDecoder& decoder)
{
    return decoder.unixDate();
}

QUrl url(const Platform::JsonDecoder& decoder)
{
    const QString text = decoder.string();
    // Leaves early so that a value that is not text keeps its own failure instead of also being
    // reported as a bad address.
    if (!decoder.ok())
        return {};
    const QUrl parsed(text, QUrl::StrictMode);
    // A text such as "/posts/1" is a valid URL but has no scheme, so the second test is what
    // refuses it.
    if (!parsed.isValid() || parsed.isRelative()) {
        decoder.fail(QStringLiteral("esperava um endereço absoluto, encontrou \"%1\"").arg(text));
        return {};
    }
    return parsed;
}

std::optional<QString> optionalString(const Platform::JsonDecoder& parent, QStringView key)
{
    const auto member = parent.optionalMember(key);
    // Only a missing member gives none; a present one of the wrong type fails the decoder.
    if (!member)
        return std::nullopt;
    return member->string();
}

std::optional<QDateTime> optionalDate(const Platform::JsonDecoder& parent, QStringView key)
{
    const auto member = parent.optionalMember(key);
    if (!member)
        return std::nullopt;
    return date(*member);
}

std::optional<QUuid> optionalUuid(const Platform::JsonDecoder& parent, QStringView key)
{
    const auto member = parent.optionalMember(key);
    if (!member)
        return std::nullopt;
    return member->uuid();
}

std::optional<qint64> optionalInteger(const Platform::JsonDecoder& parent, QStringView key)
{
    const auto member = parent.optionalMember(key);
    if (!member)
        return std::nullopt;
    return member->integer();
}

std::optional<QUrl> optionalUrl(const Platform::JsonDecoder& parent, QStringView key)
{
    const auto member = parent.optionalMember(key);
    if (!member)
        return std::nullopt;
    return url(*member);
}

QString lowerCaseText(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toLower();
}

Platform::JsonValue uuid(const QUuid& id)
{
    return Platform::JsonForms::uuidText(id);
}

Platform::JsonValue date(const QDateTime& instant)
{
    // Dividing by a double keeps the milliseconds: 1500 ms becomes 1.5, where integer division
    // would give 1.
    return double(instant.toMSecsSinceEpoch()) / 1000.0;
}

Platform::Result<QByteArray, ForumRepositoryError> body(const Platform::JsonValue& value)
{
    Platform::JsonWriteOptions options;
    // Sorting makes equal records give the same bytes whatever order their fields were added in.
    options.sortedKeys = true;
    options.escapeSlashes = false;
    auto written = Platform::writeJson(value, options);
    if (!written)
        return Platform::failure(ForumRepositoryError::unpreparedRequest());
    return std::move(written).value();
}

} // namespace WireCoding
