// Writes one JSON document piece by piece, in exactly the form writeJson gives a whole value, so
// that a large document goes from its records straight to bytes without being built as values
// first. With sorted keys the caller gives each object's keys in the order of their UTF-8
// bytes; the writer checks that order, and a key out of it fails the document.
#pragma once

#include "Platform/Json/JsonWriter.h"

#include <QStringView>
#include <optional>
#include <vector>

class QDateTime;

namespace Platform {

class JsonStreamWriter {
public:
    explicit JsonStreamWriter(const JsonWriteOptions& options = {});

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // In an object, the key of the member whose value comes next. Its text must last until the
    // object ends: it is read again for the order and for a failure's path.
    void key(QStringView key);

    void null();
    void boolean(bool value);
    void integer(qint64 value);
    // A NaN or infinite number fails the document, naming its path.
    void number(double value);
    void string(QStringView text);
    // JsonForms::iso8601Text of the date, written without making that text.
    void iso8601Date(const QDateTime& date);
    // A whole value; with sorted keys its objects' members are sorted here.
    void value(const JsonValue& value);

    // The bytes written, or the document's first failure.
    Result<QByteArray, JsonError> finish();

private:
    struct Level {
        bool isObject;
        qsizetype count = 0; // members or elements so far
        QStringView lastKey; // of an object's latest member
    };

    void open(char bracket, bool isObject);
    void close(char bracket);
    void beforeValue();
    void writeKey(QStringView key);
    qsizetype separatorSize() const;
    char* writeSeparator(char* out, bool first) const;
    void indent();
    void fail(const QString& reason);
    QString pathText() const;

    // A text's quoted form needs no more than the six bytes of "\u00XX" a unit.
    static qsizetype stringRoom(QStringView text) { return 6 * text.size() + 2; }
    char* writeString(char* out, QStringView text) const;
    void writeAscii(const char* text, qsizetype size);
    // Room for `size` more bytes at the end, grown by doubling (a document is millions of
    // small appends); what is used of it is kept by commit().
    char* room(qsizetype size)
    {
        if (m_used + size > m_capacity) [[unlikely]]
            grow(size);
        return m_data + m_used;
    }
    void grow(qsizetype size);
    void commit(const char* end) { m_used = end - m_data; }
    void put(char c) { *room(1) = c, ++m_used; }

    const JsonWriteOptions m_options;
    QByteArray m_out;
    char* m_data = nullptr;
    qsizetype m_capacity = 0;
    qsizetype m_used = 0;
    std::vector<Level> m_levels;
    std::optional<JsonError> m_error;
};

} // namespace Platform
