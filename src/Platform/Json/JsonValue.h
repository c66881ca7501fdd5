// A JSON value whose objects keep their members in insertion order, so that a document is
// written back with the key order it was built or read with. Numbers keep whether they were
// integers. Comparison follows JSON's meaning: 3 equals 3.0, and two objects are equal when
// they hold the same members in any order.
#pragma once

#include <QString>

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

class JsonValue {
public:
    enum class Type { Null, Bool, Integer, Double, String, Array, Object };
    using Array = std::vector<JsonValue>;
    using Member = std::pair<QString, JsonValue>;
    using Object = std::vector<Member>;

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool value) : m_value(value) {}
    template <std::integral I>
    requires(!std::same_as<I, bool>) JsonValue(I value) : m_value(qint64(value))
    {
        static_assert(std::is_signed_v<I> || sizeof(I) < sizeof(qint64),
                      "unsigned 64-bit values do not fit a JSON integer here");
    }
    JsonValue(double value) : m_value(value) {}
    JsonValue(const QString& value) : m_value(value) {}
    JsonValue(const char* utf8) : m_value(QString::fromUtf8(utf8)) {}
    JsonValue(Array elements) : m_value(std::move(elements)) {}
    JsonValue(Object members) : m_value(std::move(members)) {}

    Type type() const { return Type(m_value.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isNumber() const { return type() == Type::Integer || type() == Type::Double; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }

    // Each returns the fallback (or an empty value) when the value is of another type;
    // toDouble also reads integers.
    bool toBool(bool fallback = false) const;
    qint64 toInteger(qint64 fallback = 0) const;
    double toDouble(double fallback = 0) const;
    const QString& toString() const;
    const Array& toArray() const;
    const Object& toObject() const;

    // Elements of an array or members of an object; 0 for anything else.
    qsizetype size() const;

    // Object members. `find` gives nullptr when the key is absent or this is no object;
    // `findMember` gives the member itself, whose key lives as long as the document.
    const JsonValue* find(QStringView key) const;
    const Member* findMember(QStringView key) const;
    bool contains(QStringView key) const { return find(key) != nullptr; }
    // Replaces the member in place when the key exists, appends it otherwise.
    // A null value becomes an empty object first.
    void insert(const QString& key, JsonValue value);
    bool remove(QStringView key);

    // Appends to an array; a null value becomes an empty array first.
    void append(JsonValue element);

    friend bool operator==(const JsonValue& a, const JsonValue& b);

private:
    std::variant<std::monostate, bool, qint64, double, QString, Array, Object> m_value;
};

} // namespace Platform
