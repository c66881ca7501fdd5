/*
 * Reads typed values out of a parsed document while keeping one shared record of the first error.
 * A decoder is a small cursor: a pointer to its value, the index of its step, and the State it
 * shares with the root it came from. child() appends a step for each descent, and path() follows
 * the steps back to the root when an error needs words. The typed readers test the value through
 * expect() and return an empty result on a mismatch, so a caller can read on. The shared State has
 * no lock, so related decoders must not be used from several threads at once.
 */
#include "Platform/Json/JsonDecoder.h"

#include "Platform/Json/JsonValue.h"

#include <QByteArray>
#include <QDateTime>
#include <QUuid>

#include <cmath>

namespace Platform {

// Steps are appended and never removed, so an index stays valid for every decoder that holds it,
// while a pointer to a step would not survive the vector's growth.
struct JsonDecoder::State {
    // One step from the parent's step to a member or, with an index, an element; the first
    // is the root, its key the root's path.
    struct Step {
        // An index into `steps`; -1 for the root, which path() never follows because its walk
        // stops at step 0.
        qsizetype parent;
        QString key;
        std::optional<qsizetype> index;
    };

    std::optional<JsonError> error;
    std::vector<Step> steps;
};

namespace {

// Decoders keep only a pointer to their value, so a missing one needs a null that outlives them
// all.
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

// The delegated constructor already names step 0, and the push below makes that index exist.
// `path` becomes the root's key, so the errors of a partial document start with it.
JsonDecoder::JsonDecoder(const JsonValue& root, QString path)
    : JsonDecoder(&root, 0, std::make_shared<State>())
{
    m_state->steps.push_back({-1, std::move(path), std::nullopt});
}

JsonDecoder::JsonDecoder(const JsonValue* value, qsizetype step, std::shared_ptr<State> state)
    : m_value(value), m_step(step), m_state(std::move(state))
{
}

// For items[2].title the walk meets title, then 2, then items; prepending restores the order from
// the root, whose key starts the text. The pointers hold because nothing appends a step during the
// walk.
QString JsonDecoder::path() const
{
    QList<const State::Step*> walked;
    for (qsizetype step = m_step; step > 0; step = m_state->steps[std::size_t(step)].parent)
        walked.prepend(&m_state->steps[std::size_t(step)]);
    QString path = m_state->steps.front().key;
    for (const State::Step* step : std::as_const(walked))
        path =
            step->index ? JsonPath::element(path, *step->index) : JsonPath::member(path, step->key);
    return path;
}

// Only the address of `value` is kept, so it must lie in the document or be nullValue(), never a
// temporary.
JsonDecoder JsonDecoder::child(const JsonValue& value, QString key,
                               std::optional<qsizetype> index) const
{
    m_state->steps.push_back({m_step, std::move(key), index});
    return JsonDecoder(&value, qsizetype(m_state->steps.size()) - 1, m_state);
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
    // Testing before path() is called means that the steps are walked for the first error alone,
    // however many later reads mismatch.
    if (!m_state->error)
        m_state->error = JsonPath::errorAt(path(), reason);
}

bool JsonDecoder::expect(bool fits, const QString& expected) const
{
    if (!fits)
        fail(QStringLiteral("esperava %1, encontrou %2").arg(expected, typeName(*m_value)));
    return fits;
}

JsonDecoder JsonDecoder::missing(QString key, std::optional<qsizetype> index) const
{
    return child(nullValue(), std::move(key), index);
}

JsonDecoder JsonDecoder::missingHere() const
{
    return JsonDecoder(&nullValue(), m_step, m_state);
}

JsonDecoder JsonDecoder::member(QStringView key) const
{
    // The decoder returned here stands on null under the requested key, so chained reads stay
    // possible; their own mismatches leave the first error in place.
    if (!expect(m_value->isObject(), QStringLiteral("um objeto")))
        return missing(key.toString());
    const JsonValue::Member* found = m_value->findMember(key);
    if (!found) {
        const JsonDecoder absent = missing(key.toString());
        // Failing through the new decoder puts the absent member itself in the path: "route.task"
        // rather than "route".
        absent.fail(QStringLiteral("falta este campo obrigatório"));
        return absent;
    }
    return child(found->second, found->first);
}

std::optional<JsonDecoder> JsonDecoder::optionalMember(QStringView key) const
{
    // Being optional covers the member, not its parent: a null or a list at this decoder is still
    // an error.
    if (!expect(m_value->isObject(), QStringLiteral("um objeto")))
        return std::nullopt;
    const JsonValue::Member* found = m_value->findMember(key);
    if (!found || found->second.isNull())
        return std::nullopt;
    return child(found->second, found->first);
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
            decoders.emplace_back(member.first, child(member.second, member.first));
    }
    return decoders;
}

// Giving 0 for a value that is no list lets a loop over element() end at once, with the mismatch
// already recorded.
qsizetype JsonDecoder::count() const
{
    return expect(m_value->isArray(), QStringLiteral("uma lista")) ? m_value->size() : 0;
}

JsonDecoder JsonDecoder::element(qsizetype index) const
{
    if (!expect(m_value->isArray(), QStringLiteral("uma lista")))
        return missing({}, index);
    // The index is signed, and the cast below would turn -1 into a huge position, so both ends are
    // tested.
    if (index < 0 || index >= m_value->size()) {
        const JsonDecoder absent = missing({}, index);
        absent.fail(QStringLiteral("a lista não tem este elemento"));
        return absent;
    }
    return child(m_value->toArray()[std::size_t(index)], {}, index);
}

bool JsonDecoder::boolean() const
{
    return expect(m_value->isBool(), QStringLiteral("um booleano")) && m_value->toBool();
}

qint64 JsonDecoder::integer() const
{
    // Returned directly, because a detour through double would round integers beyond 2^53.
    if (m_value->type() == JsonValue::Type::Integer)
        return m_value->toInteger();
    const double number = m_value->toDouble();
    // 2^63 itself is out of range; every whole double below it converts exactly.
    const bool whole = m_value->type() == JsonValue::Type::Double && std::trunc(number) == number &&
                       std::fabs(number) < 0x1.0p63;
    // 3.0 gives 3, while 3.5 and NaN fail the trunc comparison. The cast runs only when `whole`
    // holds, as converting a double outside the range of qint64 is undefined.
    return expect(whole, QStringLiteral("um número inteiro")) ? qint64(number) : 0;
}

double JsonDecoder::number() const
{
    return expect(m_value->isNumber(), QStringLiteral("um número")) ? m_value->toDouble() : 0;
}

// An element that is no text still adds an empty entry, so the list keeps the length of the array.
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
    // Without the abort option Qt skips characters that are not Base64 and decodes the rest, so
    // damaged text would pass as data.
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
    // The number had the right type but no usable date; recording that here lets the caller rely
    // on ok() instead of testing each date.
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

// With the cases "task" and "note", {"task":{},"v":1} leaves only "task" in `present`, and the
// payload stands one step down at that key.
JsonEnumCase JsonDecoder::enumCase(const QStringList& cases) const
{
    QStringList present;
    for (const QString& name : keys()) {
        if (cases.contains(name))
            present.append(name);
    }
    if (present.size() != 1) {
        // For a value that is no object, keys() has already recorded the mismatch, so the messages
        // about cases are built for objects only.
        if (m_value->isObject()) {
            fail(present.isEmpty()
                     ? QStringLiteral("nenhum dos casos esperados (%1)").arg(cases.join(u", "))
                     : QStringLiteral("mais de um caso (%1)").arg(present.join(u", ")));
        }
        // No case was chosen, so there is no key to step into: the payload is a null at this
        // decoder's own path.
        return {QString(), missingHere()};
    }
    const JsonDecoder payload = member(present.front());
    // Tested here because a caller may read no field of a case without values, and a payload of
    // the wrong type would then go unnoticed.
    payload.expect(payload.value().isObject(), QStringLiteral("um objeto"));
    return {present.front(), payload};
}

} // namespace Platform
