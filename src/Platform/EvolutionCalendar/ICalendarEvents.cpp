/*
 * Converts between libical components and event values, keeping no state between calls. Reading
 * runs through eventOf, which builds the identifier from the uid and an occurrence key and turns
 * times into instants with dateTimeOf; keyOf takes such an identifier apart again. Writing runs
 * through apply, which cleans texts with writableText and lets a time through only when
 * writableTime reads it back unchanged. Objects owned here are held in Ref, while time zones are
 * borrowed pointers that nothing here releases.
 */
#include "Platform/EvolutionCalendar/ICalendarEvents.h"

namespace ICalendarEvents {

namespace {

ICalTimezone* utcZone()
{
    return i_cal_timezone_get_utc_timezone();
}

// The original start of an occurrence, in UTC (a bare date for all-day series).
QString occurrenceKey(ICalTime* time)
{
    // A start at 09:30 on 5 March 2024 in UTC-3 gives 20240305T123000Z, and an all-day one gives
    // 20240305. The bare date must not pass through UTC: dateTimeOf returns local midnight for it,
    // which east of Greenwich is still the previous day in UTC.
    const QDateTime instant = dateTimeOf(time);
    if (i_cal_time_is_date(time))
        return instant.date().toString(QStringLiteral("yyyyMMdd"));
    return instant.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

SystemCalendarParticipantStatus statusOf(ICalParameterPartstat status)
{
    switch (status) {
    case I_CAL_PARTSTAT_NEEDSACTION:
        return SystemCalendarParticipantStatus::pending;
    case I_CAL_PARTSTAT_ACCEPTED:
        return SystemCalendarParticipantStatus::accepted;
    case I_CAL_PARTSTAT_DECLINED:
        return SystemCalendarParticipantStatus::declined;
    case I_CAL_PARTSTAT_TENTATIVE:
        return SystemCalendarParticipantStatus::tentative;
    case I_CAL_PARTSTAT_DELEGATED:
        return SystemCalendarParticipantStatus::delegated;
    case I_CAL_PARTSTAT_COMPLETED:
        return SystemCalendarParticipantStatus::completed;
    case I_CAL_PARTSTAT_INPROCESS:
        return SystemCalendarParticipantStatus::inProcess;
    default:
        return SystemCalendarParticipantStatus::unknown;
    }
}

// The entry of the first attendee whose address is the calendar owner's.
std::optional<SystemCalendarParticipantStatus> userStatusOf(ICalComponent* component,
                                                            const QString& ownerAddress)
{
    if (ownerAddress.isEmpty())
        return std::nullopt;
    // The component itself remembers where this walk stands, so the body must not start another
    // property walk on it.
    for (Ref<ICalProperty> attendee(
             i_cal_component_get_first_property(component, I_CAL_ATTENDEE_PROPERTY));
         attendee;
         attendee.reset(i_cal_component_get_next_property(component, I_CAL_ATTENDEE_PROPERTY))) {
        QString address = text(i_cal_property_get_attendee(attendee.get()));
        if (address.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive))
            address = address.mid(7);
        if (address.compare(ownerAddress, Qt::CaseInsensitive) != 0)
            continue;
        const Ref<ICalParameter> status(
            i_cal_property_get_first_parameter(attendee.get(), I_CAL_PARTSTAT_PARAMETER));
        // An entry without PARTSTAT gives unknown, which stays distinct from nullopt, the result
        // when no attendee matches.
        return status ? statusOf(i_cal_parameter_get_partstat(status.get()))
                      : SystemCalendarParticipantStatus::unknown;
    }
    return std::nullopt;
}

void setText(ICalComponent* component, ICalPropertyKind kind, const std::optional<QString>& value)
{
    // Removal comes first and takes duplicates too, so an absent or empty value deletes the
    // property.
    removeAll(component, kind);
    if (!value || value->isEmpty())
        return;
    const QByteArray utf8 = writableText(*value, kind == I_CAL_URL_PROPERTY).toUtf8();
    switch (kind) {
    case I_CAL_SUMMARY_PROPERTY:
        i_cal_component_set_summary(component, utf8.constData());
        break;
    case I_CAL_LOCATION_PROPERTY:
        i_cal_component_set_location(component, utf8.constData());
        break;
    case I_CAL_DESCRIPTION_PROPERTY:
        i_cal_component_set_description(component, utf8.constData());
        break;
    case I_CAL_URL_PROPERTY:
        // The component takes ownership of the new property, so it is not wrapped in a Ref.
        i_cal_component_take_property(component, i_cal_property_new_url(utf8.constData()));
        break;
    default:
        break;
    }
}

} // namespace

QString writableText(const QString& value, bool isAddress)
{
    // libical escapes a text's line feed but writes a carriage return or another control
    // character as it is, and a reader then drops it or what follows it. Line endings are
    // written as line feeds and the other control characters but the tab are left out; an
    // address holds no line break or tab at all, as browsers read one.
    QString text = value;
    // Pairs go first, or one \r\n would become two line feeds. The text a\r\nb\rc becomes a\nb\nc,
    // which the filter below cuts to abc in an address.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    text.removeIf([isAddress](QChar c) {
        const bool lineOrTab = c == u'\n' || c == u'\t';
        return (c.unicode() < 0x20 || c.unicode() == 0x7f) && (isAddress || !lineOrTab);
    });
    return text;
}

QString text(const char* value)
{
    return value ? QString::fromUtf8(value) : QString();
}

ICalTimezone* localZone()
{
    ICalTimezone* zone = e_cal_util_get_system_timezone();
    return zone ? zone : utcZone();
}

QDateTime dateTimeOf(ICalTime* time)
{
    // An impossible date, such as one in month 13, gives an invalid QDateTime, which eventOf
    // checks for.
    if (i_cal_time_is_date(time))
        return QDate(i_cal_time_get_year(time), i_cal_time_get_month(time),
                     i_cal_time_get_day(time))
            .startOfDay();
    // A time without a zone of its own is floating and falls to the desktop's. libical converts
    // its null time to second 0, a plausible instant in 1970, so eventOf tests for null before
    // calling.
    ICalTimezone* zone = i_cal_time_is_utc(time) ? utcZone() : i_cal_time_get_timezone(time);
    const time_t seconds = i_cal_time_as_timet_with_zone(time, zone ? zone : localZone());
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}

Ref<ICalTime> icalTimeOf(const QDateTime& instant, bool isDate)
{
    if (isDate) {
        // The day is the local one: in UTC-3, 02:00 UTC on 6 March is written as 5 March.
        // dateTimeOf reads a date as the start of the local day, so both directions agree.
        const QDate day = instant.toLocalTime().date();
        Ref<ICalTime> time(i_cal_time_new_null_time());
        i_cal_time_set_date(time.get(), day.year(), day.month(), day.day());
        i_cal_time_set_is_date(time.get(), TRUE);
        return time;
    }
    return Ref<ICalTime>(i_cal_time_new_from_timet_with_zone(
        static_cast<time_t>(instant.toSecsSinceEpoch()), FALSE, utcZone()));
}

Ref<ICalTime> writableTime(const QDateTime& instant, bool isDate)
{
    Ref<ICalTime> time = icalTimeOf(instant, isDate);
    if (i_cal_time_is_null_time(time.get()) || !i_cal_time_is_valid_time(time.get()))
        return {};
    const QDateTime read = dateTimeOf(time.get());
    // Dates compare by day because the value read back is the start of the day, while the instant
    // may be any hour of it. Timed values must match exactly, so one with a fraction of a second
    // gives none too: icalTimeOf keeps whole seconds.
    const bool same = isDate ? read.date() == instant.toLocalTime().date() : read == instant;
    return same ? std::move(time) : Ref<ICalTime>();
}

EventKey keyOf(const QString& identifier)
{
    // A uid with no separator comes back whole with an empty occurrence; abc, the separator and
    // 20240305 come back as abc and 20240305.
    const qsizetype separator = identifier.indexOf(occurrenceSeparator);
    if (separator < 0)
        return {identifier, QString()};
    return {identifier.left(separator), identifier.mid(separator + 1)};
}

SystemCalendarEvent eventOf(ICalComponent* component, ICalTime* start, ICalTime* end,
                            const CalendarReading& calendar)
{
    SystemCalendarEvent event;
    event.identifier = text(i_cal_component_get_uid(component));
    if (e_cal_util_component_is_instance(component)) {
        // The key comes from RECURRENCE-ID and not from the start, so an occurrence moved to
        // another time keeps its identifier.
        const Ref<ICalTime> recurrence(i_cal_component_get_recurrenceid(component));
        event.identifier += occurrenceSeparator + occurrenceKey(recurrence.get());
    } else if (e_cal_util_component_has_recurrences(component) && start) {
        // For the series component itself, the start passed in tells which occurrence is meant.
        // The overload below passes DTSTART, so there it is the series' own start.
        event.identifier += occurrenceSeparator + occurrenceKey(start);
    }
    event.calendarIdentifier = calendar.identifier;
    if (const char* summary = i_cal_component_get_summary(component))
        event.title = QString::fromUtf8(summary);
    // A time that names no day (a thirteenth month, a day 50) is read as none.
    if (start && !i_cal_time_is_null_time(start)) {
        if (const QDateTime instant = dateTimeOf(start); instant.isValid()) {
            event.start = instant;
            event.isAllDay = i_cal_time_is_date(start);
        }
    }
    // iCalendar's end is exclusive and is kept so: an all-day event on 5 March has DTEND 6 March
    // and ends here as the 6th begins.
    if (end && !i_cal_time_is_null_time(end))
        if (const QDateTime instant = dateTimeOf(end); instant.isValid())
            event.end = instant;
    event.location = text(i_cal_component_get_location(component));
    if (const Ref<ICalProperty> url(
            i_cal_component_get_first_property(component, I_CAL_URL_PROPERTY));
        url)
        event.url = text(i_cal_property_get_url(url.get()));
    if (const char* description = i_cal_component_get_description(component))
        event.notes = QString::fromUtf8(description);
    event.isCancelled = i_cal_component_get_status(component) == I_CAL_STATUS_CANCELLED;
    event.userStatus = userStatusOf(component, calendar.ownerAddress);
    return event;
}

SystemCalendarEvent eventOf(ICalComponent* component, const CalendarReading& calendar)
{
    const Ref<ICalTime> start(i_cal_component_get_dtstart(component));
    const Ref<ICalTime> end(i_cal_component_get_dtend(component));
    return eventOf(component, start.get(), end.get(), calendar);
}

void removeAll(ICalComponent* component, ICalPropertyKind kind)
{
    // Each pass starts again from the first property of the kind, because removing one disturbs a
    // walk in progress. The Ref keeps the property alive through its removal.
    while (const Ref<ICalProperty> property{i_cal_component_get_first_property(component, kind)})
        i_cal_component_remove_property(component, property.get());
}

void apply(const SystemCalendarEvent& event, ICalComponent* component)
{
    setText(component, I_CAL_SUMMARY_PROPERTY, event.title);
    setText(component, I_CAL_LOCATION_PROPERTY, event.location);
    setText(component, I_CAL_DESCRIPTION_PROPERTY, event.notes);
    setText(component, I_CAL_URL_PROPERTY, event.url);
    // iCalendar allows an event DTEND or DURATION but not both, so the duration goes before an end
    // is written.
    removeAll(component, I_CAL_DURATION_PROPERTY);
    // A time libical cannot hold (far past its years, or before them, where it counts days
    // otherwise) would be written as 00000000T000000 or another day: the component keeps the
    // time it had.
    if (event.start)
        if (const Ref<ICalTime> start = writableTime(*event.start, event.isAllDay))
            i_cal_component_set_dtstart(component, start.get());
    if (event.end)
        if (const Ref<ICalTime> end = writableTime(*event.end, event.isAllDay))
            i_cal_component_set_dtend(component, end.get());
}

} // namespace ICalendarEvents
