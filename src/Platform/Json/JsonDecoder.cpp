#include "Platform/Json/JsonDecoder.h"

#include "Platform/Json/JsonValue.h"

#include <QByteArray>
#include <QDateTime>
#include <QUuid>

#include <cmath>

namespace Platform {

struct JsonDecoder::State {
    std::optional<JsonError> error;
};

namespace {

const JsonValue& nullValue()
{
    static const JsonValue null;
    return null;
}

QString typeName(const JsonValue& value)
{
    switch (value.type()) {
    case JsonValue::Type::Null:
        return QStringLiteral("nulo");
    case JsonValue::Type::Bool:
        return QStringLiteral("um booleano");
    case JsonValue::Type::Integer:
    case JsonValue::Type::Double:
        return QStringLiteral("um número");
    case JsonValue::Type::String:
        return QStringLiteral("um texto");
    case JsonValue::Type::Array:
        return QStringLiteral("uma lista");
    case JsonValue::Type::Object:
        return QStringLiteral("um objeto");
    }
    return {};
}

} // namespace

JsonDecoder::JsonDecoder(const JsonValue& root, QString path)
    : JsonDecoder(&root, std::move(path), std::make_shared<State>())
{
}

JsonDecoder::JsonDecoder(const JsonValue* value, QString path, std::shared_ptr<State> state)
    : m_value(value), m_path(std::move(path)), m_state(std::move(state))
{
}

bool JsonDecoder::ok() const
{
    return !m_state->error;
}

JsonError JsonDecoder::error() const
{
    return m_state->error.value_or(JsonError{});
}

void JsonDecoder::fail(const QString& reason) const
{
    if (!m_state->error)
        m_state->error = JsonPath::errorAt(m_path, reason);
}

bool JsonDecoder::expect(bool fits, const QString& expected) const
{
    if (!fits)
        fail(QStringLiteral("esperava %1, encontrou %2").arg(expected, typeName(*m_value)));
    return fits;
}

JsonDecoder JsonDecoder::missing(QString path) const
{
    return JsonDecoder(&nullValue(), std::move(path), m_state);
}

JsonDecoder JsonDecoder::member(QStringView key) const
{
    QString path = JsonPath::member(m_path, key);
    if (!expect(m_value->isObject(), QStringLiteral("um objeto")))
        return missing(std::move(path));
    const JsonValue* found = m_value->find(key);
    if (!found) {
        const JsonDecoder absent = missing(std::move(path));
        absent.fail(QStringLiteral("falta este campo obrigatório"));
        return absent;
    }
    return JsonDecoder(found, std::move(path), m_state);
}

std::optional<JsonDecoder> JsonDecoder::optionalMember(QStringView key) const
{
    if (!expect(m_value->isObject(), QStringLiteral("um objeto")))
        return std::nullopt;
    const JsonValue* found = m_value->find(key);
    if (!found || found->isNull())
        return std::nullopt;
    return JsonDecoder(found, JsonPath::member(m_path, key), m_state);
}

QStringList JsonDecoder::keys() const
{
    QStringList names;
    if (expect(m_value->isObject(), QStringLiteral("um objeto"))) {
        for (const JsonValue::Member& member : m_value->toObject())
            names.append(member.first);
    }
    return names;
}

std::vector<std::pair<QString, JsonDecoder>> JsonDecoder::members() const
{
    std::vector<std::pair<QString, JsonDecoder>> decoders;
    if (expect(m_value->isObject(), QStringLiteral("um objeto"))) {
        decoders.reserve(std::size_t(m_value->size()));
        for (const JsonValue::Member& member : m_value->toObject())
            decoders.emplace_back(
                member.first,
                JsonDecoder(&member.second, JsonPath::member(m_path, member.first), m_state));
    }
    return decoders;
}

qsizetype JsonDecoder::count() const
{
    return expect(m_value->isArray(), QStringLiteral("uma lista")) ? m_value->size() : 0;
}

JsonDecoder JsonDecoder::element(qsizetype index) const
{
    QString path = JsonPath::element(m_path, index);
    if (!expect(m_value->isArray(), QStringLiteral("uma lista")))
        return missing(std::move(path));
    if (index < 0 || index >= m_value->size()) {
        const JsonDecoder absent = missing(std::move(path));
        absent.fail(QStringLiteral("a lista não tem este elemento"));
        return absent;
    }
    return JsonDecoder(&m_value->toArray()[std::size_t(index)], std::move(path), m_state);
}

bool JsonDecoder::boolean() const
{
    return expect(m_value->isBool(), QStringLiteral("um booleano")) && m_value->toBool();
}

qint64 JsonDecoder::integer() const
{
    if (m_value->type() == JsonValue::Type::Integer)
        return m_value->toInteger();
    const double number = m_value->toDouble();
    // 2^63 itself is out of range; every whole double below it converts exactly.
    const bool whole = m_value->type() == JsonValue::Type::Double && std::trunc(number) == number &&
                       std::fabs(number) < 0x1.0p63;
    return expect(whole, QStringLiteral("um número inteiro")) ? qint64(number) : 0;
}

double JsonDecoder::number() const
{
    return expect(m_value->isNumber(), QStringLiteral("um número")) ? m_value->toDouble() : 0;
}

QStringList JsonDecoder::strings() const
{
    QStringList texts;
    const qsizetype size = count();
    texts.reserve(size);
    for (qsizetype i = 0; i < size; ++i)
        texts.append(element(i).string());
    return texts;
}

QString JsonDecoder::string() const
{
    return expect(m_value->isString(), QStringLiteral("um texto")) ? m_value->toString()
                                                                   : QString();
}

QByteArray JsonDecoder::base64Data() const
{
    if (!expect(m_value->isString(), QStringLiteral("dados em Base64")))
        return {};
    auto decoded = QByteArray::fromBase64Encoding(m_value->toString().toLatin1(),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        fail(QStringLiteral("esperava dados em Base64"));
        return {};
    }
    return *decoded;
}

QDateTime JsonDecoder::referenceDate() const
{
    if (!expect(m_value->isNumber(), QStringLiteral("uma data em segundos (um número)")))
        return {};
    const QDateTime date = JsonForms::dateFromReferenceSeconds(m_value->toDouble());
    if (!date.isValid())
        fail(QStringLiteral("a data está fora do alcance"));
    return date;
}

QDateTime JsonDecoder::unixDate() const
{
    if (!expect(m_value->isNumber(), QStringLiteral("uma data em segundos (um número)")))
        return {};
    const QDateTime date = JsonForms::dateFromUnixSeconds(m_value->toDouble());
    if (!date.isValid())
        fail(QStringLiteral("a data está fora do alcance"));
    return date;
}

QDateTime JsonDecoder::iso8601Date(JsonForms::FractionalSeconds fraction) const
{
    const QString expected = QStringLiteral("uma data ISO 8601 como 2026-09-30T11:15:02Z");
    if (!expect(m_value->isString(), expected))
        return {};
    const auto date = JsonForms::dateFromIso8601(m_value->toString(), fraction);
    if (!date)
        fail(QStringLiteral("esperava %1, encontrou \"%2\"").arg(expected, m_value->toString()));
    return date.value_or(QDateTime());
}

QUuid JsonDecoder::uuid() const
{
    if (!expect(m_value->isString(), QStringLiteral("um UUID")))
        return {};
    const auto id = JsonForms::uuidFromText(m_value->toString());
    if (!id)
        fail(QStringLiteral("esperava um UUID, encontrou \"%1\"").arg(m_value->toString()));
    return id.value_or(QUuid());
}

JsonEnumCase JsonDecoder::enumCase(const QStringList& cases) const
{
    QStringList present;
    for (const QString& name : keys()) {
        if (cases.contains(name))
            present.append(name);
    }
    if (present.size() != 1) {
        if (m_value->isObject()) {
            fail(present.isEmpty()
                     ? QStringLiteral("nenhum dos casos esperados (%1)").arg(cases.join(u", "))
                     : QStringLiteral("mais de um caso (%1)").arg(present.join(u", ")));
        }
        return {QString(), missing(m_path)};
    }
    const JsonDecoder payload = member(present.front());
    payload.expect(payload.value().isObject(), QStringLiteral("um objeto"));
    return {present.front(), payload};
}

} // namespace Platform
