/*
 * Reads and changes a JSON value held as one alternative of a variant. The typed readers probe the
 * variant and hand back a fallback or a shared empty value on a mismatch, so lookups and loops run
 * on a value of another type without a check first. Object members sit in a vector, so finding,
 * inserting and removing a key scan it from the front.
 */
#include "Platform/Json/JsonValue.h"

#include <QtGlobal>

namespace Platform {

bool JsonValue::toBool(bool fallback) const
{
    const bool* value = std::get_if<bool>(&m_value);
    return value ? *value : fallback;
}

qint64 JsonValue::toInteger(qint64 fallback) const
{
    const qint64* value = std::get_if<qint64>(&m_value);
    return value ? *value : fallback;
}

double JsonValue::toDouble(double fallback) const
{
    if (const double* value = std::get_if<double>(&m_value))
        return *value;
    // Integers are converted, so one beyond 2^53 may come back rounded.
    if (const qint64* value = std::get_if<qint64>(&m_value))
        return double(*value);
    return fallback;
}

const QString& JsonValue::toString() const
{
    // A static empty string gives the returned reference something that outlives the call when the
    // type does not match.
    static const QString empty;
    const QString* value = std::get_if<QString>(&m_value);
    return value ? *value : empty;
}

const JsonValue::Array& JsonValue::toArray() const
{
    static const Array empty;
    const Array* value = std::get_if<Array>(&m_value);
    return value ? *value : empty;
}

const JsonValue::Object& JsonValue::toObject() const
{
    static const Object empty;
    const Object* value = std::get_if<Object>(&m_value);
    return value ? *value : empty;
}

qsizetype JsonValue::size() const
{
    if (const Array* elements = std::get_if<Array>(&m_value))
        return qsizetype(elements->size());
    if (const Object* members = std::get_if<Object>(&m_value))
        return qsizetype(members->size());
    return 0;
}

const JsonValue* JsonValue::find(QStringView key) const
{
    const Member* member = findMember(key);
    return member ? &member->second : nullptr;
}

const JsonValue::Member* JsonValue::findMember(QStringView key) const
{
    // For any other type toObject() is empty, so the loop does not run and the result is null. The
    // pointer returned leads into the vector: inserting or removing members can invalidate it.
    for (const Member& member : toObject()) {
        if (member.first == key)
            return &member;
    }
    return nullptr;
}

void JsonValue::insert(const QString& key, JsonValue value)
{
    if (isNull())
        m_value = Object();
    // Only null turns into an object. With assertions compiled out, any other type makes std::get
    // throw std::bad_variant_access.
    Q_ASSERT(isObject());
    Object& members = std::get<Object>(m_value);
    for (Member& member : members) {
        if (member.first == key) {
            // Assigning in place keeps the key's position: setting "a" to 3 in {"a":1,"b":2} gives
            // {"a":3,"b":2}.
            member.second = std::move(value);
            return;
        }
    }
    members.emplace_back(key, std::move(value));
}

bool JsonValue::remove(QStringView key)
{
    Object* members = std::get_if<Object>(&m_value);
    if (!members)
        return false;
    return std::erase_if(*members, [key](const Member& member) { return member.first == key; }) > 0;
}

void JsonValue::append(JsonValue element)
{
    if (isNull())
        m_value = Array();
    Q_ASSERT(isArray());
    std::get<Array>(m_value).push_back(std::move(element));
}

bool operator==(const JsonValue& a, const JsonValue& b)
{
    // Numbers come before the variant comparison, which would call 3 and 3.0 different because
    // they are different alternatives. Two integers are compared as such, since as doubles
    // 9007199254740993 and 9007199254740992 would be equal.
    if (a.isNumber() && b.isNumber()) {
        if (a.type() == JsonValue::Type::Integer && b.type() == JsonValue::Type::Integer)
            return a.toInteger() == b.toInteger();
        return a.toDouble() == b.toDouble();
    }
    if (a.isObject() && b.isObject()) {
        // Keys are unique within an object, so same size and every member found means equal.
        if (a.size() != b.size())
            return false;
        for (const JsonValue::Member& member : a.toObject()) {
            const JsonValue* other = b.find(member.first);
            if (!other || !(*other == member.second))
                return false;
        }
        return true;
    }
    // Variants are equal only with the same alternative and equal contents. Arrays compare element
    // by element through this operator, so [1] equals [1.0].
    return a.m_value == b.m_value;
}

} // namespace Platform
