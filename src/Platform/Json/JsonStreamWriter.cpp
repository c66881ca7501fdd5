#include "Platform/Json/JsonStreamWriter.h"

#include "Platform/Core/Result.h"
#include "Platform/Json/DoubleText.h"
#include "Platform/Json/JsonForms.h"
#include "Platform/Json/JsonValue.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

bool needsEscape(char16_t unit, bool escapeSlashes)
{
    return unit < 0x20 || unit == u'"' || unit == u'\\' || (unit == u'/' && escapeSlashes);
}

// How many of the first `size` units are ASCII that is written as it is; their bytes go to
// `out`, which has room for `size` bytes. Most texts are such a run from end to end, so it is
// checked eight units at a time where the processor allows.
qsizetype copyPlainAscii(const char16_t* units, qsizetype size, char* out, bool escapeSlashes)
{
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i space = _mm_set1_epi16(0x20);
    const __m128i printable = _mm_set1_epi16(0x7F - 0x20);
    const __m128i quote = _mm_set1_epi16(u'"');
    const __m128i backslash = _mm_set1_epi16(u'\\');
    const __m128i slash = _mm_set1_epi16(escapeSlashes ? u'/' : u'"');
    for (; i + 8 <= size; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + i));
        // Zero exactly for the units from 0x20 to 0x7F: controls wrap around and rise too.
        const __m128i outside = _mm_subs_epu16(_mm_sub_epi16(v, space), printable);
        const __m128i escaped =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(v, quote), _mm_cmpeq_epi16(v, backslash)),
                         _mm_cmpeq_epi16(v, slash));
        const __m128i plain =
            _mm_andnot_si128(escaped, _mm_cmpeq_epi16(outside, _mm_setzero_si128()));
        // All eight bytes are stored; those past the run are written over later.
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(v, v));
        const auto mask = unsigned(_mm_movemask_epi8(plain));
        if (mask != 0xFFFF)
            return i + std::countr_one(mask) / 2;
    }
#endif
    for (; i < size && units[i] < 0x80 && !needsEscape(units[i], escapeSlashes); ++i)
        out[i] = char(units[i]);
    return i;
}

char* writeEscape(char* out, char16_t unit)
{
    const auto two = [&out](char second) {
        *out++ = '\\';
        *out++ = second;
        return out;
    };
    switch (unit) {
    case u'"':
        return two('"');
    case u'\\':
        return two('\\');
    case u'/':
        return two('/');
    case u'\b':
        return two('b');
    case u'\f':
        return two('f');
    case u'\n':
        return two('n');
    case u'\r':
        return two('r');
    case u'\t':
        return two('t');
    default:
        static const char hex[] = "0123456789abcdef";
        std::memcpy(out, "\\u00", 4);
        out[4] = hex[unit >> 4];
        out[5] = hex[unit & 0xF];
        return out + 6;
    }
}

// The character at `i` (from U+0080 on) in UTF-8, moving `i` past it. A surrogate that is not
// half of a pair becomes "?", as in QString::toUtf8.
char* writeUtf8(char* out, const char16_t* units, qsizetype size, qsizetype& i)
{
    const char32_t u = units[i++];
    if (u < 0x800) {
        *out++ = char(0xC0 | u >> 6);
        *out++ = char(0x80 | (u & 0x3F));
        return out;
    }
    if (u < 0xD800 || u > 0xDFFF) {
        *out++ = char(0xE0 | u >> 12);
        *out++ = char(0x80 | (u >> 6 & 0x3F));
        *out++ = char(0x80 | (u & 0x3F));
        return out;
    }
    if (u > 0xDBFF || i == size || units[i] < 0xDC00 || units[i] > 0xDFFF) {
        *out++ = '?';
        return out;
    }
    const char32_t c = 0x10000 + ((u - 0xD800) << 10) + (units[i++] - 0xDC00);
    *out++ = char(0xF0 | c >> 18);
    *out++ = char(0x80 | (c >> 12 & 0x3F));
    *out++ = char(0x80 | (c >> 6 & 0x3F));
    *out++ = char(0x80 | (c & 0x3F));
    return out;
}

// The encoder's "-0" reads back as the integer 0, so negative zero keeps its fraction and
// comes back as itself.
QByteArray numberText(double value)
{
    if (value == 0 && std::signbit(value))
        return QByteArrayLiteral("-0.0");
    return DoubleText::jsonNumber(value).toLatin1();
}

} // namespace

JsonStreamWriter::JsonStreamWriter(const JsonWriteOptions& options) : m_options(options) {}

void JsonStreamWriter::grow(qsizetype size)
{
    m_out.resize(std::max(m_capacity * 2, m_used + size + 4096));
    m_capacity = m_out.size();
    m_data = m_out.data();
}

void JsonStreamWriter::writeAscii(const char* text, qsizetype size)
{
    std::memcpy(room(size), text, size_t(size));
    m_used += size;
}

qsizetype JsonStreamWriter::separatorSize() const
{
    return 2 + (m_options.prettyPrinted ? 2 * qsizetype(m_levels.size()) : 0);
}

// Before each member or element: "," after the first and, pretty-printed, a new line indented
// two spaces a level. `out` has room for separatorSize() bytes.
char* JsonStreamWriter::writeSeparator(char* out, bool first) const
{
    if (!first) {
        *out++ = ',';
        if (m_options.prettyPrinted)
            *out++ = '\n';
    }
    if (!m_options.prettyPrinted)
        return out;
    const size_t indent = 2 * m_levels.size();
    std::memset(out, ' ', indent);
    return out + indent;
}

void JsonStreamWriter::indent()
{
    const size_t indent = 2 * m_levels.size();
    std::memset(room(qsizetype(indent)), ' ', indent);
    m_used += qsizetype(indent);
}

void JsonStreamWriter::open(char bracket, bool isObject)
{
    beforeValue();
    put(bracket);
    if (m_options.prettyPrinted)
        put('\n');
    m_levels.push_back({isObject});
}

// Pretty-printed, an empty container thus still spans a blank line: "[\n\n]".
void JsonStreamWriter::close(char bracket)
{
    m_levels.pop_back();
    if (m_options.prettyPrinted) {
        put('\n');
        indent();
    }
    put(bracket);
}

void JsonStreamWriter::beginObject()
{
    open('{', true);
}

void JsonStreamWriter::endObject()
{
    close('}');
}

void JsonStreamWriter::beginArray()
{
    open('[', false);
}

void JsonStreamWriter::endArray()
{
    close(']');
}

// An element's place in its array; a member's value follows its key, which placed it.
void JsonStreamWriter::beforeValue()
{
    if (m_levels.empty() || m_levels.back().isObject)
        return;
    Level& array = m_levels.back();
    commit(writeSeparator(room(separatorSize()), array.count == 0));
    ++array.count;
}

void JsonStreamWriter::key(QStringView key)
{
    const Level& object = m_levels.back();
    if (m_options.sortedKeys && object.count > 0 && !utf8Less(object.lastKey, key))
        fail(QStringLiteral("a chave \"%1\" veio depois de \"%2\", fora da ordem das chaves")
                 .arg(key, object.lastKey));
    writeKey(key);
}

void JsonStreamWriter::writeKey(QStringView key)
{
    Level& object = m_levels.back();
    char* out = room(separatorSize() + stringRoom(key) + 3);
    out = writeSeparator(out, object.count == 0);
    ++object.count;
    object.lastKey = key;
    out = writeString(out, key);
    if (m_options.prettyPrinted) {
        std::memcpy(out, " : ", 3);
        out += 3;
    } else {
        *out++ = ':';
    }
    commit(out);
}

void JsonStreamWriter::null()
{
    beforeValue();
    writeAscii("null", 4);
}

void JsonStreamWriter::boolean(bool value)
{
    beforeValue();
    if (value)
        writeAscii("true", 4);
    else
        writeAscii("false", 5);
}

void JsonStreamWriter::integer(qint64 value)
{
    beforeValue();
    char* out = room(20);
    commit(std::to_chars(out, out + 20, value).ptr);
}

void JsonStreamWriter::number(double value)
{
    beforeValue();
    if (!std::isfinite(value)) {
        fail(QStringLiteral("o número %1 não pode ser escrito em JSON")
                 .arg(DoubleText::description(value)));
        return;
    }
    const QByteArray text = numberText(value);
    writeAscii(text.constData(), text.size());
}

void JsonStreamWriter::string(QStringView text)
{
    beforeValue();
    commit(writeString(room(stringRoom(text)), text));
}

void JsonStreamWriter::iso8601Date(const QDateTime& date)
{
    char text[JsonForms::iso8601Length];
    if (!JsonForms::iso8601Characters(date, text))
        return string(JsonForms::iso8601Text(date));
    beforeValue();
    char* out = room(JsonForms::iso8601Length + 2);
    *out = '"';
    std::memcpy(out + 1, text, JsonForms::iso8601Length);
    out[JsonForms::iso8601Length + 1] = '"';
    m_used += JsonForms::iso8601Length + 2;
}

// Runs of plain ASCII are copied, other ASCII is escaped, and every character from U+0080 on is
// written in UTF-8, which never needs an escape.
char* JsonStreamWriter::writeString(char* out, QStringView text) const
{
    const char16_t* units = text.utf16();
    const qsizetype size = text.size();
    *out++ = '"';
    qsizetype i = 0;
    while (true) {
        const qsizetype plain = copyPlainAscii(units + i, size - i, out, m_options.escapeSlashes);
        out += plain;
        i += plain;
        if (i == size)
            break;
        if (units[i] < 0x80) {
            out = writeEscape(out, units[i++]);
            continue;
        }
        out = writeUtf8(out, units, size, i);
    }
    *out++ = '"';
    return out;
}

void JsonStreamWriter::value(const JsonValue& value)
{
    switch (value.type()) {
    case JsonValue::Type::Null:
        return null();
    case JsonValue::Type::Bool:
        return boolean(value.toBool());
    case JsonValue::Type::Integer:
        return integer(value.toInteger());
    case JsonValue::Type::Double:
        return number(value.toDouble());
    case JsonValue::Type::String:
        return string(value.toString());
    case JsonValue::Type::Array:
        beginArray();
        for (const JsonValue& element : value.toArray())
            this->value(element);
        return endArray();
    case JsonValue::Type::Object: {
        const JsonValue::Object& members = value.toObject();
        std::vector<const JsonValue::Member*> order;
        order.reserve(members.size());
        for (const JsonValue::Member& member : members)
            order.push_back(&member);
        if (m_options.sortedKeys)
            std::sort(order.begin(), order.end(),
                      [](const auto* a, const auto* b) { return utf8Less(a->first, b->first); });
        beginObject();
        for (const JsonValue::Member* member : order) {
            writeKey(member->first);
            this->value(member->second);
        }
        return endObject();
    }
    }
}

// Where the writer stands: each open container's latest member or element.
QString JsonStreamWriter::pathText() const
{
    QString path;
    for (const Level& level : m_levels) {
        if (level.count == 0)
            break;
        path = level.isObject ? JsonPath::member(path, level.lastKey)
                              : JsonPath::element(path, level.count - 1);
    }
    return path;
}

void JsonStreamWriter::fail(const QString& reason)
{
    if (!m_error)
        m_error = JsonPath::errorAt(pathText(), reason);
}

Result<QByteArray, JsonError> JsonStreamWriter::finish()
{
    if (m_error)
        return failure(*m_error);
    m_out.truncate(m_used);
    return std::move(m_out);
}

} // namespace Platform
