// Strict reading of a parsed document into records. Each decoder stands at one path of the
// document; the first value that does not fit (missing, of another type, malformed) records an
// error naming that path, and later reads give empty values. A decoding function thus reads
// every field it needs and checks `ok()` once at the end, refusing the whole document.
#pragma once

#include "Platform/Json/JsonError.h"
#include "Platform/Json/JsonForms.h"

#include <QStringList>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QByteArray;
class QDateTime;
class QUuid;

namespace Platform {

class JsonValue;
struct JsonEnumCase;

class JsonDecoder {
public:
    // `root` must outlive this decoder and every decoder taken from it. A decoder for one part
    // of a larger document, with its errors kept apart from the rest, names that part's `path`.
    explicit JsonDecoder(const JsonValue& root, QString path = QString());

    bool ok() const;
    // The first value that did not fit, naming its path; an empty message while ok().
    JsonError error() const;
    // Records a reason of the caller's own at this path (an unknown raw value, say), unless an
    // error was recorded before.
    void fail(const QString& reason) const;

    // Made from the steps that led here; the decoders keep only those, as a path is needed
    // only when an error names it.
    QString path() const;
    const JsonValue& value() const { return *m_value; }

    // Objects. A required member that is absent is an error; an optional one that is absent
    // or null gives no decoder. Member names come in document order.
    JsonDecoder member(QStringView key) const;
    std::optional<JsonDecoder> optionalMember(QStringView key) const;
    QStringList keys() const;
    // Every member with its decoder, in document order; for large objects, where looking each
    // key up again would take quadratic time.
    std::vector<std::pair<QString, JsonDecoder>> members() const;

    // Arrays.
    qsizetype count() const;
    JsonDecoder element(qsizetype index) const;
    // An array of texts.
    QStringList strings() const;

    // Values of one type; a value of another type is an error and gives the empty value.
    bool boolean() const;
    qint64 integer() const; // a whole double within range reads too
    double number() const;
    QString string() const;
    QByteArray base64Data() const;
    QDateTime referenceDate() const; // seconds since 2001-01-01T00:00:00Z
    QDateTime unixDate() const;      // seconds since 1970-01-01T00:00:00Z, fraction allowed
    QDateTime iso8601Date(
        JsonForms::FractionalSeconds fraction = JsonForms::FractionalSeconds::Refused) const;
    QUuid uuid() const; // the hyphenated text, either case

    // An enum written as {"case":{...}}: exactly one of `cases` must be among the keys, other
    // keys are ignored; its payload is the decoder of the case's object.
    JsonEnumCase enumCase(const QStringList& cases) const;

private:
    struct State;
    JsonDecoder(const JsonValue* value, qsizetype step, std::shared_ptr<State> state);
    bool expect(bool fits, const QString& expected) const;
    // The decoder of `value` one step down from here: a member's `key`, or an array's `index`.
    JsonDecoder child(const JsonValue& value, QString key,
                      std::optional<qsizetype> index = std::nullopt) const;
    // A value that is not there, one step down, or here.
    JsonDecoder missing(QString key, std::optional<qsizetype> index = std::nullopt) const;
    JsonDecoder missingHere() const;

    const JsonValue* m_value;
    qsizetype m_step;
    std::shared_ptr<State> m_state;
};

struct JsonEnumCase {
    QString name;
    JsonDecoder payload;
};

} // namespace Platform
