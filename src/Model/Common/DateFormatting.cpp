#include "Model/Common/DateFormatting.h"

#include <array>
#include <memory>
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

// Building a formatter loads the locale's data, so each thread keeps one per pair of styles.
icu::DateFormat* formatterFor(DateStyle dateStyle, TimeStyle timeStyle)
{
    constexpr std::size_t timeStyleCount = 4;
    thread_local std::array<std::unique_ptr<icu::DateFormat>, 5 * timeStyleCount> formatters;
    auto& slot = formatters[static_cast<std::size_t>(dateStyle) * timeStyleCount +
                            static_cast<std::size_t>(timeStyle)];
    if (!slot) {
        slot.reset(icu::DateFormat::createDateTimeInstance(icuStyle(dateStyle), icuStyle(timeStyle),
                                                           icu::Locale("pt", "BR")));
    }
    return slot.get();
}

// Qt and ICU share the IANA names; a zone ICU does not know by name (a fixed offset, a POSIX
// rule in TZ) is written with its offset at that instant, which is all the text needs.
std::unique_ptr<icu::TimeZone> icuTimeZone(const QTimeZone& timeZone, const QDateTime& date)
{
    const icu::UnicodeString id = icu::UnicodeString::fromUTF8(timeZone.id().toStdString());
    std::unique_ptr<icu::TimeZone> named(icu::TimeZone::createTimeZone(id));
    if (named && *named != icu::TimeZone::getUnknown())
        return named;
    return std::make_unique<icu::SimpleTimeZone>(timeZone.offsetFromUtc(date) * 1000, id);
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
    icu::DateFormat* formatter = formatterFor(dateStyle, timeStyle);
    if (!formatter)
        return {};
    formatter->adoptTimeZone(icuTimeZone(timeZone, date).release());
    icu::UnicodeString text;
    formatter->format(static_cast<UDate>(date.toMSecsSinceEpoch()), text);
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}
