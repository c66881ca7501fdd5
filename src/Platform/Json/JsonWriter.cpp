#include "Platform/Json/JsonWriter.h"

#include "Platform/Json/DoubleText.h"
#include "Platform/Json/JsonValue.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

class Writer {
public:
    explicit Writer(const JsonWriteOptions& options) : m_options(options) {}

    bool write(const JsonValue& value)
    {
        switch (value.type()) {
        case JsonValue::Type::Null:
            m_out += "null";
            return true;
        case JsonValue::Type::Bool:
            m_out += value.toBool() ? "true" : "false";
            return true;
        case JsonValue::Type::Integer:
            m_out += QByteArray::number(value.toInteger());
            return true;
        case JsonValue::Type::Double:
            if (!std::isfinite(value.toDouble())) {
                m_error = JsonPath::errorAt(
                    pathText(), QStringLiteral("o número %1 não pode ser escrito em JSON")
                                    .arg(DoubleText::description(value.toDouble())));
                return false;
            }
            m_out += DoubleText::jsonNumber(value.toDouble()).toLatin1();
            return true;
        case JsonValue::Type::String:
            writeString(value.toString());
            return true;
        case JsonValue::Type::Array:
            return writeArray(value.toArray());
        case JsonValue::Type::Object:
            return writeObject(value.toObject());
        }
        return true;
    }

    QByteArray bytes() const { return m_out; }
    JsonError error() const { return m_error; }

private:
    // Where the writer stands: a member's key, or an element's index when the key is null.
    // Kept as steps so that a path text is only made for an error.
    struct PathStep {
        const QString* key = nullptr;
        qsizetype index = 0;
    };

    QString pathText() const
    {
        QString path;
        for (const PathStep& step : m_path)
            path =
                step.key ? JsonPath::member(path, *step.key) : JsonPath::element(path, step.index);
        return path;
    }

    bool writeStep(const JsonValue& value, PathStep step)
    {
        m_path.push_back(step);
        const bool written = write(value);
        m_path.pop_back();
        return written;
    }

    void indent() { m_out += QByteArray(m_indent * 2, ' '); }

    void open(char bracket)
    {
        m_out += bracket;
        if (m_options.prettyPrinted) {
            m_out += '\n';
            ++m_indent;
        }
    }

    // Before each element: "," after the first and, pretty-printed, a new indented line.
    void separator(bool first)
    {
        if (!first) {
            m_out += ',';
            if (m_options.prettyPrinted)
                m_out += '\n';
        }
        if (m_options.prettyPrinted)
            indent();
    }

    // Pretty-printed, an empty container thus still spans a blank line: "[\n\n]".
    void close(char bracket)
    {
        if (m_options.prettyPrinted) {
            m_out += '\n';
            --m_indent;
            indent();
        }
        m_out += bracket;
    }

    bool writeArray(const JsonValue::Array& elements)
    {
        open('[');
        for (std::size_t i = 0; i < elements.size(); ++i) {
            separator(i == 0);
            if (!writeStep(elements[i], {nullptr, qsizetype(i)}))
                return false;
        }
        close(']');
        return true;
    }

    bool writeObject(const JsonValue::Object& members)
    {
        std::vector<const JsonValue::Member*> order;
        order.reserve(members.size());
        for (const JsonValue::Member& member : members)
            order.push_back(&member);
        if (m_options.sortedKeys) {
            std::vector<std::pair<QByteArray, const JsonValue::Member*>> keyed;
            for (const JsonValue::Member* member : order)
                keyed.emplace_back(member->first.toUtf8(), member);
            std::sort(keyed.begin(), keyed.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
            for (std::size_t i = 0; i < keyed.size(); ++i)
                order[i] = keyed[i].second;
        }
        open('{');
        for (std::size_t i = 0; i < order.size(); ++i) {
            separator(i == 0);
            writeString(order[i]->first);
            m_out += m_options.prettyPrinted ? " : " : ":";
            if (!writeStep(order[i]->second, {&order[i]->first}))
                return false;
        }
        close('}');
        return true;
    }

    void writeString(const QString& text)
    {
        static const char hex[] = "0123456789abcdef";
        m_out += '"';
        for (const char c : text.toUtf8()) {
            switch (c) {
            case '"':
                m_out += "\\\"";
                break;
            case '\\':
                m_out += "\\\\";
                break;
            case '/':
                m_out += m_options.escapeSlashes ? "\\/" : "/";
                break;
            case '\b':
                m_out += "\\b";
                break;
            case '\f':
                m_out += "\\f";
                break;
            case '\n':
                m_out += "\\n";
                break;
            case '\r':
                m_out += "\\r";
                break;
            case '\t':
                m_out += "\\t";
                break;
            default:
                if (uchar(c) < 0x20) {
                    m_out += "\\u00";
                    m_out += hex[uchar(c) >> 4];
                    m_out += hex[uchar(c) & 0xF];
                } else {
                    m_out += c;
                }
            }
        }
        m_out += '"';
    }

    const JsonWriteOptions& m_options;
    QByteArray m_out;
    int m_indent = 0;
    std::vector<PathStep> m_path;
    JsonError m_error;
};

} // namespace

Result<QByteArray, JsonError> writeJson(const JsonValue& value, const JsonWriteOptions& options)
{
    Writer writer(options);
    if (!writer.write(value))
        return failure(writer.error());
    return writer.bytes();
}

} // namespace Platform
