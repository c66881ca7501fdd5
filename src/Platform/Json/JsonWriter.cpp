#include "Platform/Json/JsonWriter.h"

#include "Platform/Json/DoubleText.h"
#include "Platform/Json/JsonValue.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

namespace Platform {

namespace {

// Whether `a` comes before `b` in the order of their UTF-8 bytes, which is the order of their
// code points: UTF-16 units agree with it except that surrogates (U+10000 and above) must
// sort after U+E000 to U+FFFF.
bool utf8Less(QStringView a, QStringView b)
{
    const auto mismatch = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    if (mismatch.second == b.end())
        return false;
    if (mismatch.first == a.end())
        return true;
    const auto rank = [](QChar c) {
        const char16_t u = c.unicode();
        return u >= 0xD800 && u <= 0xDFFF ? u + 0x2000 : u >= 0xE000 ? u - 0x800 : int(u);
    };
    return rank(*mismatch.first) < rank(*mismatch.second);
}

// The encoder's "-0" reads back as the integer 0, so negative zero keeps its fraction and
// comes back as itself.
QByteArray numberText(double value)
{
    if (value == 0 && std::signbit(value))
        return QByteArrayLiteral("-0.0");
    return DoubleText::jsonNumber(value).toLatin1();
}

class Writer {
public:
    explicit Writer(const JsonWriteOptions& options) : m_options(options) {}

    bool write(const JsonValue& value)
    {
        switch (value.type()) {
        case JsonValue::Type::Null:
            put("null");
            return true;
        case JsonValue::Type::Bool:
            put(value.toBool() ? std::string_view("true") : std::string_view("false"));
            return true;
        case JsonValue::Type::Integer:
            putBytes(QByteArray::number(value.toInteger()));
            return true;
        case JsonValue::Type::Double:
            if (!std::isfinite(value.toDouble())) {
                m_error = JsonPath::errorAt(
                    pathText(), QStringLiteral("o número %1 não pode ser escrito em JSON")
                                    .arg(DoubleText::description(value.toDouble())));
                return false;
            }
            putBytes(numberText(value.toDouble()));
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

    QByteArray takeBytes()
    {
        m_out.truncate(m_used);
        return std::move(m_out);
    }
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

    void indent()
    {
        static const QByteArray spaces(256, ' ');
        for (qsizetype left = qsizetype(m_indent) * 2; left > 0; left -= spaces.size())
            put({spaces.constData(), size_t(std::min(left, spaces.size()))});
    }

    void open(char bracket)
    {
        put(bracket);
        if (m_options.prettyPrinted) {
            put('\n');
            ++m_indent;
        }
    }

    // Before each element: "," after the first and, pretty-printed, a new indented line.
    void separator(bool first)
    {
        if (!first) {
            put(',');
            if (m_options.prettyPrinted)
                put('\n');
        }
        if (m_options.prettyPrinted)
            indent();
    }

    // Pretty-printed, an empty container thus still spans a blank line: "[\n\n]".
    void close(char bracket)
    {
        if (m_options.prettyPrinted) {
            put('\n');
            --m_indent;
            indent();
        }
        put(bracket);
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
            std::sort(order.begin(), order.end(),
                      [](const auto* a, const auto* b) { return utf8Less(a->first, b->first); });
        }
        open('{');
        for (std::size_t i = 0; i < order.size(); ++i) {
            separator(i == 0);
            writeString(order[i]->first);
            put(m_options.prettyPrinted ? std::string_view(" : ") : std::string_view(":"));
            if (!writeStep(order[i]->second, {&order[i]->first}))
                return false;
        }
        close('}');
        return true;
    }

    // A text of ASCII alone is read in place; any other is converted to UTF-8 first. Runs that
    // need no escape are appended whole.
    void writeString(const QString& text)
    {
        put('"');
        // constData(): utf16() would copy a literal to give it a terminating zero.
        const auto* units = reinterpret_cast<const char16_t*>(text.constData());
        const qsizetype size = text.size();
        // The leading run of ASCII that needs no escape, usually the whole text, is copied
        // as it is checked.
        char* out = tail(size);
        qsizetype plain = 0;
        while (plain < size && units[plain] < 0x80 && !mayNeedEscape(char(units[plain]))) {
            out[plain] = char(units[plain]);
            ++plain;
        }
        m_used -= size - plain;
        const QStringView rest(units + plain, size - plain);
        if (std::all_of(rest.begin(), rest.end(), [](QChar c) { return c.unicode() < 0x80; })) {
            appendEscaped(rest.utf16(), rest.size());
        } else {
            const QByteArray utf8 = rest.toUtf8();
            appendEscaped(utf8.constData(), utf8.size());
        }
        put('"');
    }

    // False for every character from '0' on but the backslash.
    static bool mayNeedEscape(char c) { return uchar(c) < '0' || c == '\\'; }

    const char* escapeFor(char c) const
    {
        switch (c) {
        case '"':
            return "\\\"";
        case '\\':
            return "\\\\";
        case '/':
            return m_options.escapeSlashes ? "\\/" : nullptr;
        case '\b':
            return "\\b";
        case '\f':
            return "\\f";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        default:
            return nullptr;
        }
    }

    // `Unit` is a UTF-8 byte, or a UTF-16 unit of an ASCII text.
    template <class Unit> void appendEscaped(const Unit* units, qsizetype size)
    {
        static const char hex[] = "0123456789abcdef";
        qsizetype runStart = 0;
        for (qsizetype i = 0; i < size; ++i) {
            const auto byte = uchar(units[i]);
            if (!mayNeedEscape(char(byte)))
                continue;
            const char* escape = escapeFor(char(byte));
            if (!escape && byte >= 0x20)
                continue;
            appendRun(units + runStart, i - runStart);
            runStart = i + 1;
            if (escape) {
                put(std::string_view(escape));
            } else {
                put("\\u00");
                put(hex[byte >> 4]);
                put(hex[byte & 0xF]);
            }
        }
        appendRun(units + runStart, size - runStart);
    }

    void appendRun(const char* bytes, qsizetype size) { put({bytes, size_t(size)}); }
    void appendRun(const char16_t* ascii, qsizetype size)
    {
        std::transform(ascii, ascii + size, tail(size), [](char16_t c) { return char(c); });
    }

    // The output is written through a pointer into a buffer grown by doubling, then cut to
    // the bytes used: a document is millions of small appends.
    char* tail(qsizetype size)
    {
        if (m_used + size > m_capacity) [[unlikely]]
            grow(size);
        char* at = m_data + m_used;
        m_used += size;
        return at;
    }
    void grow(qsizetype size)
    {
        m_out.resize(std::max(m_capacity * 2, m_used + size + 4096));
        m_capacity = m_out.size();
        m_data = m_out.data();
    }
    void put(char c) { *tail(1) = c; }
    void put(std::string_view text)
    {
        std::memcpy(tail(qsizetype(text.size())), text.data(), text.size());
    }
    void putBytes(const QByteArray& bytes) { put({bytes.constData(), size_t(bytes.size())}); }

    const JsonWriteOptions& m_options;
    QByteArray m_out;
    char* m_data = nullptr;
    qsizetype m_capacity = 0;
    qsizetype m_used = 0;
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
    return writer.takeBytes();
}

} // namespace Platform
