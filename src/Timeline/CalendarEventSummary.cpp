/*
 * Builds the stable identity string of a provider's event and the hash of a whole event value. The
 * identity comes from writing four strings as a JSON array by hand and digesting its UTF-8 bytes,
 * so the exact output of the writer decides the id, and a changed escape would change the ids of
 * events whose text holds that character. The hash passes a running seed through the same fields
 * that the defaulted equality compares.
 */
#include "Timeline/CalendarEventSummary.h"

#include "Model/Common/RawValueEnum.h"

#include <QCryptographicHash>
#include <QHashFunctions>

namespace {

// A JSON string as the compact writer escapes it: quote, backslash and "/" escaped, control
// characters escaped, everything else as itself.
QString scopedIDJsonString(const QString& text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            out += QLatin1String("\\\"");
            break;
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '/':
            out += QLatin1String("\\/");
            break;
        case '\b':
            out += QLatin1String("\\b");
            break;
        case '\f':
            out += QLatin1String("\\f");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

// The presence flag is hashed along with the value, which keeps a missing text apart from an empty
// one.
size_t hashOptionalField(const std::optional<QString>& text, size_t seed)
{
    return text ? qHashMulti(seed, true, *text) : qHash(false, seed);
}

size_t hashOptionalField(const std::optional<QDateTime>& instant, size_t seed)
{
    return instant ? qHashMulti(seed, true, *instant) : qHash(false, seed);
}

} // namespace

QString CalendarEventSummary::scopedID(CalendarEventProvider provider, const QString& accountID,
                                       const QString& calendarID, const QString& sourceID)
{
    // Quotes and escapes keep the four parts apart, so "ab","c" and "a","bc" give different ids.
    // Only the account is normalised: " A@B " counts as "a@b", while calendar and source ids keep
    // their case and spaces.
    const QString json = QLatin1Char('[') + scopedIDJsonString(rawValue(provider)) +
                         QLatin1Char(',') + scopedIDJsonString(accountID.trimmed().toLower()) +
                         QLatin1Char(',') + scopedIDJsonString(calendarID) + QLatin1Char(',') +
                         scopedIDJsonString(sourceID) + QLatin1Char(']');
    const QByteArray digest =
        QCryptographicHash::hash(json.toUtf8(), QCryptographicHash::Sha256).toHex();
    return rawValue(provider) + QLatin1Char(':') + QString::fromLatin1(digest);
}

// Equal events must hash equally, so a field that equality ignored could not be added here.
size_t qHash(const CalendarEventSummary& event, size_t seed)
{
    seed = qHashMulti(seed, event.id, event.sourceID, event.title);
    seed = hashOptionalField(event.start, seed);
    seed = hashOptionalField(event.end, seed);
    seed = qHashMulti(seed, event.location, event.meetLink, event.eventLink, event.calendarName,
                      event.isAllDay);
    seed = hashOptionalField(event.notesDocID, seed);
    seed = hashOptionalField(event.notesDocTitle, seed);
    seed = qHashMulti(seed, rawValue(event.provider));
    seed = hashOptionalField(event.sourceAccountID, seed);
    return qHashMulti(seed, event.sourceCalendarID, rawValue(event.participationStatus));
}
