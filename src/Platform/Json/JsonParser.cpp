/*
 * Reads JSON text by recursive descent straight from the bytes, without a separate token pass. One
 * cursor moves forward through the input: each parse method starts on the first byte of its
 * construct and, on success, leaves the cursor just after it, while the containers and the
 * document skip the white space between. A method that fails records a position and a reason and
 * returns false, and its callers pass that false up at once. Only then is the position turned into
 * a line and column. A parser object serves for one document, as its cursor and depth are not
 * reset.
 */
#include "Platform/Json/JsonParser.h"

#include "Platform/Core/Result.h"

#include <QSet>

#include <charconv>

namespace Platform {

namespace {

// Arrays and objects are read by recursion, so this also bounds how much call stack a document can
// use.
constexpr int maximumDepth = 512;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Gives 0 to 15, or -1 for any other byte, including the '\0' that peek() returns at the end.
int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Writes one to four bytes by the size of the code point: U+20AC falls in the third range and
// becomes E2 82 AC. Surrogates must not come here; parseUnicodeEscape refuses lone ones and joins
// pairs first.
void appendUtf8(QByteArray& out, char32_t code)
{
    if (code < 0x80) {
        out.append(char(code));
    } else if (code < 0x800) {
        out.append(char(0xC0 | (code >> 6)));
        out.append(char(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.append(char(0xE0 | (code >> 12)));
        out.append(char(0x80 | ((code >> 6) & 0x3F)));
        out.append(char(0x80 | (code & 0x3F)));
    } else {
        out.append(char(0xF0 | (code >> 18)));
        out.append(char(0x80 | ((code >> 12) & 0x3F)));
        out.append(char(0x80 | ((code >> 6) & 0x3F)));
        out.append(char(0x80 | (code & 0x3F)));
    }
}

class Parser {
public:
    Parser(QByteArrayView text, JsonParseOptions options) : m_text(text), m_options(options) {}

    Result<JsonValue, JsonError> parseDocument()
    {
        // The cursor moves past the mark but the text stays whole, so every position remains an
        // index into the original bytes.
        if (m_text.startsWith("\xEF\xBB\xBF"))
            m_pos = 3;
        skipWhitespace();
        if (atEnd()) {
            fail(QStringLiteral("o documento está vazio"));
            return failure(error());
        }
        JsonValue value;
        if (!parseValue(value))
            return failure(error());
        skipWhitespace();
        // Content left over is tolerated only after a complete value; the option does not soften
        // an error inside the value itself.
        if (!atEnd() && !m_options.trailingContentIgnored) {
            fail(QStringLiteral("há conteúdo depois do fim do documento"));
            return failure(error());
        }
        return value;
    }

private:
    // Compared with >= because a backslash as the last byte lets parseString step the cursor one
    // past the end before it fails.
    bool atEnd() const { return m_pos >= m_text.size(); }
    // The '\0' at the end spares callers a bounds check: it equals no character they look for, so
    // it takes their failing branch. A NUL byte in the text looks the same, and atEnd() tells the
    // two apart.
    char peek() const { return atEnd() ? '\0' : m_text[m_pos]; }

    void skipWhitespace()
    {
        while (!atEnd()) {
            const char c = m_text[m_pos];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
                return;
            ++m_pos;
        }
    }

    bool fail(const QString& reason) { return failAt(m_pos, reason); }

    // Returns false so that a caller can record the error and leave in one statement.
    bool failAt(qsizetype position, const QString& reason)
    {
        m_errorPosition = position;
        m_reason = reason;
        return false;
    }

    JsonError error() const
    {
        int line = 1;
        int column = 1;
        for (qsizetype i = 0; i < m_errorPosition && i < m_text.size(); ++i) {
            const auto byte = uchar(m_text[i]);
            if (byte == '\n') {
                ++line;
                column = 1;
            } else if ((byte & 0xC0) != 0x80) {
                ++column;
            }
        }
        // The reason goes in last because it may quote a key from the document: a "%1" in that key
        // would otherwise be filled by a later arg().
        return {QStringLiteral("JSON inválido na linha %1, coluna %2: %3")
                    .arg(line)
                    .arg(column)
                    .arg(m_reason)};
    }

    bool expect(char c, const QString& reason)
    {
        if (peek() != c)
            return fail(reason);
        ++m_pos;
        return true;
    }

    // Expects white space to be skipped already. The first byte alone decides the kind of value,
    // so no branch ever has to back up.
    bool parseValue(JsonValue& out)
    {
        switch (peek()) {
        case '{':
            return parseObject(out);
        case '[':
            return parseArray(out);
        case '"': {
            QString text;
            if (!parseString(text))
                return false;
            out = JsonValue(text);
            return true;
        }
        case 't':
            return parseWord("true", JsonValue(true), out);
        case 'f':
            return parseWord("false", JsonValue(false), out);
        case 'n':
            return parseWord("null", JsonValue(), out);
        default:
            if (peek() == '-' || isDigit(peek()))
                return parseNumber(out);
            return fail(atEnd() ? QStringLiteral("o documento termina antes de um valor")
                                : QStringLiteral("esperava um valor"));
        }
    }

    bool parseWord(QByteArrayView word, JsonValue value, JsonValue& out)
    {
        // Only the prefix is compared: "truex" yields true and leaves the cursor on "x", for the
        // enclosing container or the end-of-document check to deal with.
        if (m_text.sliced(m_pos).startsWith(word)) {
            m_pos += word.size();
            out = std::move(value);
            return true;
        }
        return fail(QStringLiteral("esperava um valor"));
    }

    // Checks the depth before stepping over the bracket, so the error points at the bracket that
    // went too deep: the 512th level passes, the 513th fails. The matching decrement happens only
    // when a container closes, since a failure ends the whole read.
    bool enter()
    {
        if (++m_depth > maximumDepth)
            return fail(QStringLiteral("mais de %1 níveis de aninhamento").arg(maximumDepth));
        ++m_pos;
        skipWhitespace();
        return true;
    }

    bool parseObject(JsonValue& out)
    {
        if (!enter())
            return false;
        JsonValue::Object members;
        // Repeated keys: a scan while the object is small, a set (kept in step with the
        // members) once it grows.
        QSet<QString> keys;
        // Members below this index are already in the set. The first lookup with 32 members
        // inserts all 32; later ones add only what was appended since, which keeps large objects
        // from costing quadratic time.
        std::size_t indexed = 0;
        const auto isRepeated = [&](const QString& key) {
            if (members.size() < 32)
                return std::any_of(members.cbegin(), members.cend(),
                                   [&](const JsonValue::Member& m) { return m.first == key; });
            for (; indexed < members.size(); ++indexed)
                keys.insert(members[indexed].first);
            return keys.contains(key);
        };
        if (peek() != '}') {
            while (true) {
                // Kept because the cursor is past the key by the time a repetition is known, and
                // the error should point at the key.
                const qsizetype keyPosition = m_pos;
                QString key;
                // Also reached after a comma, which is how a trailing one is refused: in {"a":1,}
                // the '}' is found where a name must start.
                if (peek() != '"')
                    return fail(QStringLiteral("esperava o nome de um campo entre aspas"));
                if (!parseString(key))
                    return false;
                // Must run before the key is moved into the members. The answer is kept because it
                // is needed again once the value has been read.
                const bool repeated = isRepeated(key);
                if (repeated && !m_options.firstOfRepeatedKeysKept)
                    return failAt(keyPosition,
                                  QStringLiteral("o campo \"%1\" aparece duas vezes").arg(key));
                skipWhitespace();
                if (!expect(':', QStringLiteral("esperava ':' depois do nome do campo")))
                    return false;
                skipWhitespace();
                JsonValue value;
                // The value of a repeated key is parsed even when it will be dropped: the cursor
                // has to get past it, and its syntax must still be valid.
                if (!parseValue(value))
                    return false;
                if (!repeated)
                    members.emplace_back(std::move(key), std::move(value));
                skipWhitespace();
                if (peek() != ',')
                    break;
                ++m_pos;
                skipWhitespace();
            }
        }
        if (!expect('}', QStringLiteral("esperava ',' ou '}' no objeto")))
            return false;
        --m_depth;
        out = JsonValue(std::move(members));
        return true;
    }

    bool parseArray(JsonValue& out)
    {
        if (!enter())
            return false;
        JsonValue::Array elements;
        if (peek() != ']') {
            while (true) {
                JsonValue value;
                // After a comma a value is required, so "[1,]" fails on the ']'.
                if (!parseValue(value))
                    return false;
                elements.push_back(std::move(value));
                skipWhitespace();
                if (peek() != ',')
                    break;
                ++m_pos;
                skipWhitespace();
            }
        }
        if (!expect(']', QStringLiteral("esperava ',' ou ']' na lista")))
            return false;
        --m_depth;
        out = JsonValue(std::move(elements));
        return true;
    }

    // Four hexadecimal digits after "\u".
    bool parseHex4(char32_t& code)
    {
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = hexValue(peek());
            if (digit < 0)
                return fail(QStringLiteral("escape \\u sem quatro dígitos hexadecimais"));
            code = code * 16 + char32_t(digit);
            ++m_pos;
        }
        return true;
    }

    bool parseUnicodeEscape(QByteArray& out)
    {
        const qsizetype start = m_pos - 2;
        char32_t code = 0;
        if (!parseHex4(code))
            return false;
        if (code >= 0xDC00 && code <= 0xDFFF)
            return failAt(start, QStringLiteral("escape de surrogate baixo sem o alto"));
        if (code >= 0xD800 && code <= 0xDBFF) {
            char32_t low = 0;
            if (!m_text.sliced(m_pos).startsWith("\\u"))
                return failAt(start, QStringLiteral("escape de surrogate alto sem o baixo"));
            m_pos += 2;
            if (!parseHex4(low))
                return false;
            if (low < 0xDC00 || low > 0xDFFF)
                return failAt(start, QStringLiteral("escape de surrogate alto sem o baixo"));
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(out, code);
        return true;
    }

    // Starts on the opening quote and ends after the closing one. Decoded content gathers as UTF-8
    // bytes and becomes a QString once, at the end; a text without escapes skips that buffer.
    bool parseString(QString& out)
    {
        const qsizetype start = m_pos;
        ++m_pos;
        QByteArray bytes;
        while (true) {
            if (atEnd())
                return failAt(start, QStringLiteral("texto sem as aspas finais"));
            const char c = m_text[m_pos];
            if (c == '"') {
                ++m_pos;
                break;
            }
            // The cast matters where char is signed: bytes from 0x80 on would be negative and pass
            // for control characters.
            if (uchar(c) < 0x20)
                return fail(QStringLiteral("caractere de controle sem escape dentro de um texto"));
            if (c != '\\') {
                // The plain run up to the next quote, escape or control character, at once.
                const qsizetype runStart = m_pos;
                while (m_pos < m_text.size() && m_text[m_pos] != '"' && m_text[m_pos] != '\\' &&
                       uchar(m_text[m_pos]) >= 0x20)
                    ++m_pos;
                const QByteArrayView run = m_text.sliced(runStart, m_pos - runStart);
                // Most texts are one plain run: no copy before the conversion.
                if (runStart == start + 1 && m_pos < m_text.size() && m_text[m_pos] == '"') {
                    ++m_pos;
                    if (!run.isValidUtf8())
                        return failAt(start, QStringLiteral("texto com UTF-8 inválido"));
                    out = QString::fromUtf8(run);
                    return true;
                }
                bytes.append(run);
                continue;
            }
            ++m_pos;
            // At the end of the text this is '\0', which matches no case and so fails as an
            // unknown escape.
            const char escaped = peek();
            ++m_pos;
            switch (escaped) {
            case '"':
            case '\\':
            case '/':
                bytes.append(escaped);
                break;
            case 'b':
                bytes.append('\b');
                break;
            case 'f':
                bytes.append('\f');
                break;
            case 'n':
                bytes.append('\n');
                break;
            case 'r':
                bytes.append('\r');
                break;
            case 't':
                bytes.append('\t');
                break;
            case 'u':
                if (!parseUnicodeEscape(bytes))
                    return false;
                break;
            default:
                return failAt(m_pos - 2, QStringLiteral("escape desconhecido dentro de um texto"));
            }
        }
        // Checking the joined bytes is enough: an escape adds only complete characters, so it
        // cannot finish a sequence the raw text left broken.
        if (!QByteArrayView(bytes).isValidUtf8())
            return failAt(start, QStringLiteral("texto com UTF-8 inválido"));
        out = QString::fromUtf8(bytes);
        return true;
    }

    bool parseDigits()
    {
        if (!isDigit(peek()))
            return fail(QStringLiteral("número incompleto"));
        while (isDigit(peek()))
            ++m_pos;
        return true;
    }

    // Walks the grammar first and converts afterwards, because from_chars alone would accept forms
    // JSON forbids, such as leading zeros. It also ignores the locale, so the decimal point is
    // always '.'.
    bool parseNumber(JsonValue& out)
    {
        const qsizetype start = m_pos;
        if (peek() == '-')
            ++m_pos;
        // A zero must stand alone before any fraction or exponent: "0.5" goes on, "01" fails on
        // the 1.
        if (peek() == '0') {
            ++m_pos;
            if (isDigit(peek()))
                return fail(QStringLiteral("número com zero à esquerda"));
        } else if (!parseDigits()) {
            return false;
        }
        bool integral = true;
        if (peek() == '.') {
            integral = false;
            ++m_pos;
            if (!parseDigits())
                return false;
        }
        if (peek() == 'e' || peek() == 'E') {
            integral = false;
            ++m_pos;
            if (peek() == '+' || peek() == '-')
                ++m_pos;
            if (!parseDigits())
                return false;
        }
        const char* first = m_text.data() + start;
        const char* last = m_text.data() + m_pos;
        if (integral) {
            qint64 integer = 0;
            // An integer too large for 64 bits is not an error: 9223372036854775808 is one past
            // the maximum, fails here and is read below as a double.
            if (std::from_chars(first, last, integer).ec == std::errc()) {
                out = JsonValue(integer);
                return true;
            }
        }
        double number = 0;
        if (std::from_chars(first, last, number).ec != std::errc())
            return failAt(start, QStringLiteral("número fora do alcance de um double"));
        out = JsonValue(number);
        return true;
    }

    // A view, not a copy: the caller's bytes must stay valid while the parser runs.
    QByteArrayView m_text;
    JsonParseOptions m_options;
    qsizetype m_pos = 0;
    int m_depth = 0;
    qsizetype m_errorPosition = 0;
    QString m_reason;
};

} // namespace

Result<JsonValue, JsonError> parseJson(QByteArrayView utf8, JsonParseOptions options)
{
    return Parser(utf8, options).parseDocument();
}

} // namespace Platform
