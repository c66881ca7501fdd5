/*
 * Turns suite values into tagged JSON and back, by functions that call themselves for lists and
 * maps. `storable` narrows a value to the types the document knows, and `encode` relies on that
 * having been done. `read` goes the other way: it parses, checks the header, then decodes each
 * value by itself, gathering problems instead of stopping at the first bad value. `sameValue`
 * tells callers whether a change is worth keeping.
 */
#include "Platform/Defaults/DefaultsDocument.h"

#include "Platform/Core/Result.h"
#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonForms.h"
#include "Platform/Json/JsonParser.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Json/JsonWriter.h"

#include <QDateTime>

#include <cmath>
#include <limits>

namespace Platform::DefaultsDocument {

namespace {

// `encode` writes this number and `read` accepts no other, so raising it alone would make every
// document already on disk give no values.
constexpr qint64 documentVersion = 1;

// The names `untagged` accepts, also listed in its error text. A new type needs its name here and
// a branch in `tagged`, `untagged` and `storable`.
const QStringList tags = {"bool", "integer", "double", "string",
                          "data", "date",    "array",  "dictionary"};

// JSON has no literal for these numbers, so they travel as texts that `untaggedDouble` turns back.
// Call it only for a value that is not finite: any other would come out as an infinity.
JsonValue nonFinite(double value)
{
    if (std::isnan(value))
        return "nan";
    return value > 0 ? "inf" : "-inf";
}

// Declared ahead because a map holds tagged values and a tagged value may be a map.
JsonValue tagged(const QVariant& value);

JsonValue taggedMap(const QVariantMap& map)
{
    JsonValue::Object members;
    for (auto it = map.begin(); it != map.end(); ++it)
        members.emplace_back(it.key(), tagged(it.value()));
    return members;
}

// Expects a value that `storable` let through. The type is matched exactly: a 64-bit integer is
// tagged "integer", and whatever no case names is taken for a map.
JsonValue tagged(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return JsonValue::Object{{"bool", value.toBool()}};
    case QMetaType::LongLong:
        return JsonValue::Object{{"integer", value.toLongLong()}};
    case QMetaType::Double: {
        const double number = value.toDouble();
        return JsonValue::Object{
            {"double", std::isfinite(number) ? JsonValue(number) : nonFinite(number)}};
    }
    case QMetaType::QString:
        return JsonValue::Object{{"string", value.toString()}};
    case QMetaType::QByteArray:
        return JsonValue::Object{{"data", QString::fromLatin1(value.toByteArray().toBase64())}};
    case QMetaType::QDateTime:
        return JsonValue::Object{{"date", JsonForms::referenceSeconds(value.toDateTime())}};
    case QMetaType::QVariantList: {
        JsonValue::Array elements;
        for (const QVariant& element : value.toList())
            elements.push_back(tagged(element));
        return JsonValue::Object{{"array", std::move(elements)}};
    }
    default:
        return JsonValue::Object{{"dictionary", taggedMap(value.toMap())}};
    }
}

QVariant untagged(const JsonDecoder& in);

QVariantMap untaggedMap(const JsonDecoder& in)
{
    QVariantMap map;
    for (const auto& [key, member] : in.members())
        map.insert(key, untagged(member));
    return map;
}

// Takes a JSON number or one of the three texts `nonFinite` writes. A number in quotes is refused:
// {"double":"1.5"} is a problem, not 1.5.
double untaggedDouble(const JsonDecoder& in)
{
    if (!in.value().isString())
        return in.number();
    const QString text = in.string();
    if (text == QLatin1String("nan"))
        return std::nan("");
    if (text == QLatin1String("inf"))
        return std::numeric_limits<double>::infinity();
    if (text == QLatin1String("-inf"))
        return -std::numeric_limits<double>::infinity();
    in.fail(QStringLiteral("esperava um número, \"nan\", \"inf\" ou \"-inf\""));
    // Only a placeholder: the failure noted above makes `read` drop the whole value.
    return 0;
}

QVariant untagged(const JsonDecoder& in)
{
    // Exactly one known tag is required, so {} fails and so does {"bool":true,"integer":1}, where
    // neither type could be preferred.
    const QStringList present = in.keys();
    if (present.size() != 1 || !tags.contains(present.front())) {
        in.fail(QStringLiteral("esperava um valor com um dos tipos %1").arg(tags.join(u", ")));
        return {};
    }
    const QString& tag = present.front();
    const JsonDecoder payload = in.member(tag);
    if (tag == QLatin1String("bool"))
        return payload.boolean();
    if (tag == QLatin1String("integer"))
        return payload.integer();
    if (tag == QLatin1String("double"))
        return untaggedDouble(payload);
    if (tag == QLatin1String("string"))
        return payload.string();
    if (tag == QLatin1String("data"))
        return payload.base64Data();
    if (tag == QLatin1String("date"))
        return payload.referenceDate();
    if (tag == QLatin1String("array")) {
        QVariantList list;
        // A bad element does not end the loop, but its failure counts against the whole top-level
        // value, so a list is never kept with a hole in it.
        for (qsizetype i = 0; i < payload.count(); ++i)
            list.append(untagged(payload.element(i)));
        return list;
    }
    // Only "dictionary" is left here, since the check against `tags` let no other name through.
    return untaggedMap(payload);
}

// The parsed document. One that is not strict JSON is read again leniently, the first of a
// repeated key kept and bytes after the document ignored, so that such damage loses nothing
// that is still there; one that cannot be parsed even so gives none.
std::optional<JsonValue> parsedDocument(QByteArrayView document, QStringList& problems)
{
    auto strict = parseJson(document);
    if (strict.ok())
        return std::move(strict).value();
    // Noted even when the lenient reading succeeds, so a document that was recovered still reports
    // a problem and its caller can keep the original bytes.
    problems.append(strict.error().message);
    auto lenient =
        parseJson(document, {.firstOfRepeatedKeysKept = true, .trailingContentIgnored = true});
    if (!lenient.ok())
        return std::nullopt;
    return std::move(lenient).value();
}

} // namespace

// The type must match exactly: a QVariant made from a qint64 is kept, one made from an int gives
// none. Lists and maps are all or nothing, so one element that cannot be stored refuses the
// container at whatever depth it sits.
std::optional<QVariant> storable(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return value;
    case QMetaType::QDateTime: {
        // Only dates the document can read back: valid, and within its range of seconds.
        const QDateTime date = value.toDateTime();
        // Sends the date to seconds and back as a reader of the document would; what does not
        // survive that is refused now, not found missing at the next start.
        if (!JsonForms::dateFromReferenceSeconds(JsonForms::referenceSeconds(date)).isValid())
            return std::nullopt;
        return date.toUTC();
    }
    case QMetaType::QVariantList: {
        QVariantList list;
        for (const QVariant& element : value.toList()) {
            const auto kept = storable(element);
            if (!kept)
                return std::nullopt;
            list.append(*kept);
        }
        return list;
    }
    case QMetaType::QVariantMap: {
        const QVariantMap source = value.toMap();
        QVariantMap map;
        for (auto it = source.begin(); it != source.end(); ++it) {
            const auto kept = storable(it.value());
            if (!kept)
                return std::nullopt;
            map.insert(it.key(), *kept);
        }
        return map;
    }
    default:
        return std::nullopt;
    }
}

// Types are compared first because QVariant's own equality converts between number types, which
// would make the integer 1 equal to the double 1.0 and lose a change of type.
bool sameValue(const QVariant& a, const QVariant& b)
{
    if (a.typeId() != b.typeId())
        return false;
    switch (a.typeId()) {
    case QMetaType::Double: {
        const double x = a.toDouble();
        const double y = b.toDouble();
        // NaN is unequal to itself, so without the second test a stored NaN would look changed at
        // each comparison.
        return x == y || (std::isnan(x) && std::isnan(y));
    }
    case QMetaType::QVariantList: {
        const QVariantList x = a.toList();
        const QVariantList y = b.toList();
        return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(), sameValue);
    }
    case QMetaType::QVariantMap: {
        const QVariantMap x = a.toMap();
        const QVariantMap y = b.toMap();
        // QVariantMap keeps its keys sorted, so equal key lists mean equal key sets, and the
        // lookup below finds a partner for each key.
        if (x.keys() != y.keys())
            return false;
        for (auto it = x.begin(); it != x.end(); ++it) {
            if (!sameValue(it.value(), y.value(it.key())))
                return false;
        }
        return true;
    }
    default:
        return a == b;
    }
}

QByteArray encode(const QVariantMap& values)
{
    const JsonValue document =
        JsonValue::Object{{"values", taggedMap(values)}, {"version", documentVersion}};
    // Every number here is finite (non-finite doubles are tagged as texts), so writing cannot fail.
    return writeJson(document, {.prettyPrinted = true, .sortedKeys = true}).value();
}

Reading read(QByteArrayView document)
{
    Reading reading;
    const auto root = parsedDocument(document, reading.problems);
    if (!root)
        return reading;
    const JsonDecoder header(*root);
    const JsonDecoder version = header.member(u"version");
    // `integer()` is called before `ok()` on purpose: reading is what notes a missing or mistyped
    // version, and the message about an unknown version is then left for a number that was really
    // read.
    if (version.integer() != documentVersion && header.ok())
        version.fail(QStringLiteral("versão %1 desconhecida").arg(version.integer()));
    const JsonDecoder values = header.member(u"values");
    if (header.ok() && !values.value().isObject())
        values.fail(QStringLiteral("esperava um objeto"));
    if (!header.ok()) {
        reading.problems.append(header.error().message);
        return reading;
    }
    // Each value is read on its own, so one that does not fit loses only itself.
    for (const auto& [key, tagged] : values.value().toObject()) {
        // A fresh decoder for each entry keeps its failure away from the others, and the path
        // built from the key lets the message say where it was. With {"a":{"bool":true},"b":{}}
        // the result holds "a" and one problem for "b".
        const JsonDecoder in(tagged, JsonPath::member(values.path(), key));
        QVariant value = untagged(in);
        if (in.ok())
            reading.values.insert(key, std::move(value));
        else
            reading.problems.append(in.error().message);
    }
    return reading;
}

} // namespace Platform::DefaultsDocument
