/*
 * Writes a task as JSON text key by key, since a QJsonObject would sort the keys, and reads it
 * back through Qt's parser. Writing uses one JsonObjectWriter for the task and a second for the
 * nested confidence object. Reading first checks the surrogates of the whole document, then takes
 * the fields through a FieldReader that remembers the first refusal, and builds the task only if
 * there was none. Both directions signal failure by an empty result, with a Portuguese reason if
 * the caller gave a place for it.
 */
#include "NLTaskParsing/ParsedTaskJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <optional>

namespace NLTaskParsing {
namespace {

using namespace Qt::StringLiterals;

// 2001-01-01 00:00:00 UTC, the reference date of the coded form, in milliseconds since 1970.
constexpr qint64 referenceDateMSecs = Q_INT64_C(978307200000);
// Beyond about 285,000 years either way the milliseconds no longer fit a qint64.
constexpr double largestDateSeconds = 9.0e12;

void setError(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
}

QString numberText(double value)
{
    // The shortest digits that read back as the same double, without an exponent: 0.7 is written
    // as 0.7 and 1.0 as 1.
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

// Compact JSON, "/" escaped as "\/", the rest of Unicode written as UTF-8.
class JsonObjectWriter {
public:
    // The closing brace comes from finish, so a writer given no keys yields an empty object.
    JsonObjectWriter() { m_out.append('{'); }

    void key(QStringView name)
    {
        // A size of 1 means that only the opening brace is there, so the first key gets no comma.
        if (m_out.size() > 1)
            m_out.append(',');
        // Remembered before the name is written, so that a lone surrogate in the name itself is
        // reported under this key too.
        m_key = name.toString();
        appendString(name);
        m_out.append(':');
    }
    // The first key whose name or value held a lone surrogate, which UTF-8 cannot carry.
    const std::optional<QString>& malformedKey() const { return m_malformedKey; }
    void string(QStringView value) { appendString(value); }
    // Nothing is escaped or checked here: the text must already be one complete JSON value, such
    // as a number or a finished object.
    void raw(const QByteArray& text) { m_out.append(text); }
    void stringArray(const QStringList& values)
    {
        m_out.append('[');
        for (qsizetype i = 0; i < values.size(); ++i) {
            if (i > 0)
                m_out.append(',');
            appendString(values[i]);
        }
        m_out.append(']');
    }
    // Callable only on an rvalue, because it moves the buffer out and leaves the writer spent.
    QByteArray finish() &&
    {
        m_out.append('}');
        return std::move(m_out);
    }

private:
    void appendString(QStringView value)
    {
        static constexpr char hex[] = "0123456789abcdef";
        // Tested on the UTF-16 text, because toUtf8 would silently substitute a lone surrogate.
        // Writing carries on regardless, and encode refuses the result at the end.
        if (!value.isValidUtf16() && !m_malformedKey)
            m_malformedKey = m_key;
        m_out.append('"');
        // Going byte by byte does not break longer characters: all bytes of a multi-byte UTF-8
        // sequence are 0x80 or above, so none equals a character escaped here.
        for (const char byte : value.toUtf8()) {
            const auto code = static_cast<unsigned char>(byte);
            switch (byte) {
            case '"':
                m_out.append("\\\"");
                break;
            case '\\':
                m_out.append("\\\\");
                break;
            case '/':
                m_out.append("\\/");
                break;
            case '\b':
                m_out.append("\\b");
                break;
            case '\f':
                m_out.append("\\f");
                break;
            case '\n':
                m_out.append("\\n");
                break;
            case '\r':
                m_out.append("\\r");
                break;
            case '\t':
                m_out.append("\\t");
                break;
            default:
                // The unsigned copy matters where char is signed, as the bytes of an accented
                // letter would be negative and pass for control characters. Byte 0x1f is split
                // into 1 and f, giving the escape digits 001f.
                if (code < 0x20) {
                    m_out.append("\\u00");
                    m_out.append(hex[code >> 4]);
                    m_out.append(hex[code & 0xf]);
                } else {
                    m_out.append(byte);
                }
            }
        }
        m_out.append('"');
    }

    QByteArray m_out;
    QString m_key;
    std::optional<QString> m_malformedKey;
};

QString loneSurrogateReason(const QString& key)
{
    return QStringLiteral("O campo \"%1\" da tarefa proposta tem um texto com um surrogate UTF-16 "
                          "sem par.")
        .arg(key);
}

// Whether every text and member name within holds only whole UTF-16 pairs. The Qt reader lets
// a lone surrogate escape through, and the record would then be written back with "?".
bool holdsOnlyWellFormedText(const QJsonValue& value)
{
    if (value.isString())
        return QStringView(value.toString()).isValidUtf16();
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        return std::all_of(array.begin(), array.end(), [](const QJsonValue& element) {
            return holdsOnlyWellFormedText(element);
        });
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!QStringView(it.key()).isValidUtf16() || !holdsOnlyWellFormedText(it.value()))
                return false;
        }
    }
    // Numbers, booleans and null hold no text, and an empty array or object has nothing to refuse.
    return true;
}

// Reads the fields of one decoded object and keeps the first reason for refusing it.
class FieldReader {
public:
    explicit FieldReader(const QJsonObject& object) : m_object(object) {}

    bool failed() const { return !m_reason.isEmpty(); }
    const QString& reason() const { return m_reason; }

    // A missing key is already refused by required, so only a present value of another type is
    // reported here. A refused field yields an empty string, which decode discards.
    QString string(QStringView key)
    {
        const QJsonValue value = required(key);
        if (!value.isString() && !value.isUndefined())
            wrongType(key);
        return value.toString();
    }

    // Missing and null both mean an empty field and are no failure; any other non-string is
    // refused.
    std::optional<QString> optionalString(QStringView key)
    {
        const QJsonValue value = m_object.value(key);
        if (value.isUndefined() || value.isNull())
            return std::nullopt;
        if (!value.isString()) {
            wrongType(key);
            return std::nullopt;
        }
        return value.toString();
    }

    template <class Enum>
    Enum rawCase(QStringView key, std::optional<Enum> (*fromRaw)(QStringView), Enum fallback)
    {
        const QString raw = string(key);
        // Also true if an earlier field was refused: the outcome is settled by then, so the lookup
        // is skipped.
        if (failed())
            return fallback;
        if (const std::optional<Enum> value = fromRaw(raw))
            return *value;
        refuse(
            QStringLiteral("O campo \"%1\" da tarefa proposta tem um valor desconhecido: \"%2\".")
                .arg(key, raw));
        return fallback;
    }

    qint64 integer(QStringView key)
    {
        const QJsonValue value = required(key);
        if (value.isUndefined())
            return 0;
        // A number that is not integral, or does not fit, reads back as each default in turn.
        const qint64 reading = value.toInteger(0);
        // 90 reads as 90 both times, while 2.5 reads as 0 and then 1, and the difference reveals
        // it.
        if (!value.isDouble() || reading != value.toInteger(1))
            wrongType(key);
        return reading;
    }

    std::optional<QDateTime> optionalDate(QStringView key)
    {
        const QJsonValue value = m_object.value(key);
        if (value.isUndefined() || value.isNull())
            return std::nullopt;
        const double seconds = value.toDouble();
        // The negated comparison refuses a NaN as well, and the range check has to come before
        // llround, whose result is unspecified for values that do not fit.
        if (!value.isDouble() || !(std::abs(seconds) <= largestDateSeconds)) {
            wrongType(key);
            return std::nullopt;
        }
        // Rounded because the product can land just beside a whole millisecond. A value of 0.5
        // becomes 500 + 978,307,200,000, half a second into 2001.
        const qint64 msecs = std::llround(seconds * 1000.0) + referenceDateMSecs;
        return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
    }

    QStringList stringArray(QStringView key)
    {
        const QJsonValue value = required(key);
        if (!value.isArray() && !value.isUndefined())
            wrongType(key);
        QStringList strings;
        // A value that is not an array converts to an empty one, so the loop does not run. One
        // element of another type discards the whole list.
        for (const QJsonValue element : value.toArray()) {
            if (!element.isString()) {
                wrongType(key);
                return QStringList();
            }
            strings.append(element.toString());
        }
        return strings;
    }

    QMap<QString, double> numberMap(QStringView key)
    {
        const QJsonValue value = required(key);
        if (!value.isObject() && !value.isUndefined())
            wrongType(key);
        QMap<QString, double> numbers;
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            // The reason names the outer key, not the entry whose value is no number.
            if (!it.value().isDouble()) {
                wrongType(key);
                return QMap<QString, double>();
            }
            numbers.insert(it.key(), it.value().toDouble());
        }
        return numbers;
    }

private:
    // A missing key reads as undefined, which differs from null: a null required field passes here
    // and is then refused by the caller as a wrong type.
    QJsonValue required(QStringView key)
    {
        const QJsonValue value = m_object.value(key);
        if (value.isUndefined())
            refuse(QStringLiteral("Falta o campo \"%1\" na tarefa proposta.").arg(key));
        return value;
    }
    void wrongType(QStringView key)
    {
        refuse(QStringLiteral("O campo \"%1\" da tarefa proposta tem um tipo inválido.").arg(key));
    }
    void refuse(const QString& reason)
    {
        // Later refusals are dropped, so the reason given is that of the first field at fault in
        // reading order.
        if (m_reason.isEmpty())
            m_reason = reason;
    }

    // Borrowed, not copied: the object must outlive the reader, as the local one in decode does.
    const QJsonObject& m_object;
    QString m_reason;
};

// Only the instant survives, to the millisecond; the zone is not written, and decode returns the
// date in UTC. An instant 1,500 ms after the reference date is written as 1.5.
std::optional<QByteArray> dateNumber(const QDateTime& date)
{
    if (!date.isValid())
        return std::nullopt;
    const qint64 msecs = date.toMSecsSinceEpoch() - referenceDateMSecs;
    return numberText(static_cast<double>(msecs) / 1000.0).toLatin1();
}

} // namespace

// Dates and confidences are refused as they are met, while lone surrogates are checked once after
// all texts are written. Output is returned only at the end, so a refusal leaves no partial
// record.
std::optional<QByteArray> ParsedTaskJson::encode(const ParsedTask& task, QString* error)
{
    JsonObjectWriter writer;
    const auto writeOptionalString = [&writer](QStringView key,
                                               const std::optional<QString>& value) {
        if (value) {
            writer.key(key);
            writer.string(*value);
        }
    };
    // An absent date counts as success and writes nothing; false means that the reason is already
    // set and encode must stop.
    const auto writeOptionalDate = [&writer, error](QStringView key,
                                                    const std::optional<QDateTime>& value) {
        if (!value)
            return true;
        const std::optional<QByteArray> number = dateNumber(*value);
        if (!number) {
            setError(error,
                     QStringLiteral("O campo \"%1\" da tarefa proposta tem uma data inválida.")
                         .arg(key));
            return false;
        }
        writer.key(key);
        writer.raw(*number);
        return true;
    };

    writer.key(u"title");
    writer.string(task.title);
    writer.key(u"detail");
    writer.string(task.detail);
    writer.key(u"priority");
    writer.string(rawValue(task.priority));
    writer.key(u"status");
    writer.string(rawValue(task.status));
    if (!writeOptionalDate(u"dueAt", task.dueAt))
        return std::nullopt;
    writeOptionalString(u"scheduledDayKey", task.scheduledDayKey);
    if (!writeOptionalDate(u"scheduledAt", task.scheduledAt))
        return std::nullopt;
    writer.key(u"estimateSeconds");
    writer.raw(QByteArray::number(task.estimateSeconds));
    writer.key(u"tags");
    writer.stringArray(task.tags);
    writeOptionalString(u"projectName", task.projectName);
    writeOptionalString(u"projectStableID", task.projectStableID);
    writeOptionalString(u"sourceLink", task.sourceLink);

    // A separate writer gives the nested object its own comma handling. QMap iterates in key
    // order, so equal maps produce equal text.
    JsonObjectWriter confidence;
    for (auto it = task.fieldConfidence.begin(); it != task.fieldConfidence.end(); ++it) {
        // JSON has no notation for NaN or infinity.
        if (!std::isfinite(it.value())) {
            setError(error, QStringLiteral("A confiança do campo \"%1\" não é um número finito.")
                                .arg(it.key()));
            return std::nullopt;
        }
        confidence.key(it.key());
        confidence.raw(numberText(it.value()).toLatin1());
    }
    if (writer.malformedKey() || confidence.malformedKey()) {
        // A fault in the task's own texts is named first; otherwise the faulty text is a
        // confidence key, reported under the field that holds the map.
        setError(error, loneSurrogateReason(writer.malformedKey().value_or(u"fieldConfidence"_s)));
        return std::nullopt;
    }
    writer.key(u"fieldConfidence");
    writer.raw(std::move(confidence).finish());
    return std::move(writer).finish();
}

std::optional<ParsedTask> ParsedTaskJson::decode(const QByteArray& json, QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        setError(error, QStringLiteral("A tarefa proposta não é um JSON válido (posição %1).")
                            .arg(parseError.offset));
        return std::nullopt;
    }
    if (!document.isObject()) {
        setError(error, QStringLiteral("A tarefa proposta não é um objeto JSON."));
        return std::nullopt;
    }

    // Read in key order, so the reason given is that of the first key at fault.
    const QJsonObject object = document.object();
    // Runs before any field is read, so a lone surrogate is reported ahead of a missing key or a
    // wrong type.
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!QStringView(it.key()).isValidUtf16()) {
            setError(error, QStringLiteral("A tarefa proposta tem um nome de campo com um "
                                           "surrogate UTF-16 sem par."));
            return std::nullopt;
        }
        if (!holdsOnlyWellFormedText(it.value())) {
            setError(error, loneSurrogateReason(it.key()));
            return std::nullopt;
        }
    }
    // The fields are read straight through without stopping at a refusal, since the reader hands
    // out placeholder values. The check of failed() below must therefore come before the task is
    // built.
    FieldReader read(object);
    QString title = read.string(u"title");
    QString detail = read.string(u"detail");
    const ParsedPriority priority =
        read.rawCase(u"priority", parsedPriorityFromRaw, ParsedPriority::medium);
    const ParsedStatus status = read.rawCase(u"status", parsedStatusFromRaw, ParsedStatus::inbox);
    std::optional<QDateTime> dueAt = read.optionalDate(u"dueAt");
    std::optional<QString> scheduledDayKey = read.optionalString(u"scheduledDayKey");
    std::optional<QDateTime> scheduledAt = read.optionalDate(u"scheduledAt");
    const qint64 estimateSeconds = read.integer(u"estimateSeconds");
    QStringList tags = read.stringArray(u"tags");
    std::optional<QString> projectName = read.optionalString(u"projectName");
    std::optional<QString> projectStableID = read.optionalString(u"projectStableID");
    std::optional<QString> sourceLink = read.optionalString(u"sourceLink");
    QMap<QString, double> fieldConfidence = read.numberMap(u"fieldConfidence");
    if (read.failed()) {
        setError(error, read.reason());
        return std::nullopt;
    }
    return ParsedTask(std::move(title), std::move(detail), priority, status, std::move(dueAt),
                      std::move(scheduledDayKey), std::move(scheduledAt), estimateSeconds,
                      std::move(tags), std::move(projectName), std::move(projectStableID),
                      std::move(sourceLink), std::move(fieldConfidence));
}

} // namespace NLTaskParsing
