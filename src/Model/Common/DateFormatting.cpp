#include "Model/Common/DateFormatting.h"

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <unicode/datefmt.h>
#include <unicode/simpletz.h>
#include <unicode/timezone.h>

namespace {

icu::DateFormat::EStyle icuStyle(DateStyle style)
{
    switch (style) {
    case DateStyle::omitted:
        return icu::DateFormat::kNone;
    case DateStyle::numeric:
        return icu::DateFormat::kShort;
    case DateStyle::abbreviated:
        return icu::DateFormat::kMedium;
    case DateStyle::long_:
        return icu::DateFormat::kLong;
    case DateStyle::complete:
        return icu::DateFormat::kFull;
    }
    return icu::DateFormat::kNone;
}

icu::DateFormat::EStyle icuStyle(TimeStyle style)
{
    switch (style) {
    case TimeStyle::omitted:
        return icu::DateFormat::kNone;
    case TimeStyle::shortened:
        return icu::DateFormat::kShort;
    case TimeStyle::standard:
        return icu::DateFormat::kMedium;
    case TimeStyle::complete:
        return icu::DateFormat::kFull;
    }
    return icu::DateFormat::kNone;
}

// Building a formatter loads the locale's data, so each thread keeps one per pair of styles,
// with the zone it was last given.
struct Formatter {
    std::unique_ptr<icu::DateFormat> format;
    const icu::TimeZone* zone = nullptr;
};

Formatter& formatterFor(DateStyle dateStyle, TimeStyle timeStyle)
{
    constexpr std::size_t timeStyleCount = 4;
    thread_local std::array<Formatter, 5 * timeStyleCount> formatters;
    auto& slot = formatters[static_cast<std::size_t>(dateStyle) * timeStyleCount +
                            static_cast<std::size_t>(timeStyle)];
    if (!slot.format) {
        slot.format.reset(icu::DateFormat::createDateTimeInstance(
            icuStyle(dateStyle), icuStyle(timeStyle), icu::Locale("pt", "BR")));
    }
    return slot;
}

// Qt and ICU share the IANA names. Making a zone by name reads ICU's zone data, so each thread
// keeps the zones it was asked for, by name; none for a name ICU does not know.
const icu::TimeZone* namedTimeZone(const QByteArray& id)
{
    thread_local std::unordered_map<std::string, std::unique_ptr<icu::TimeZone>> zones;
    auto [place, isNew] = zones.try_emplace(id.toStdString());
    if (isNew) {
        std::unique_ptr<icu::TimeZone> named(
            icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(id.toStdString())));
        if (named && *named != icu::TimeZone::getUnknown())
            place->second = std::move(named);
    }
    return place->second.get();
}

// A zone ICU does not know by name (a fixed offset, a POSIX rule in TZ) is written with its
// offset at that instant, which is all the text needs.
void setTimeZone(Formatter& formatter, const QTimeZone& timeZone, const QDateTime& date)
{
    const QByteArray id = timeZone.id();
    if (const icu::TimeZone* named = namedTimeZone(id)) {
        if (formatter.zone != named) {
            formatter.format->setTimeZone(*named);
            formatter.zone = named;
        }
        return;
    }
    formatter.format->adoptTimeZone(new icu::SimpleTimeZone(
        timeZone.offsetFromUtc(date) * 1000, icu::UnicodeString::fromUTF8(id.toStdString())));
    formatter.zone = nullptr;
}

} // namespace

QString formattedPTBR(const QDateTime& date, DateStyle dateStyle, TimeStyle timeStyle)
{
    return formattedPTBR(date, dateStyle, timeStyle, QTimeZone::systemTimeZone());
}

QString formattedPTBR(const QDateTime& date, DateStyle dateStyle, TimeStyle timeStyle,
                      const QTimeZone& timeZone)
{
    if (!date.isValid() || (dateStyle == DateStyle::omitted && timeStyle == TimeStyle::omitted))
        return {};
    Formatter& formatter = formatterFor(dateStyle, timeStyle);
    if (!formatter.format)
        return {};
    setTimeZone(formatter, timeZone, date);
    icu::UnicodeString text;
    formatter.format->format(static_cast<UDate>(date.toMSecsSinceEpoch()), text);
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}
