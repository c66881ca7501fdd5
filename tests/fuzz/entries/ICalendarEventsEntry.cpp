#include "FuzzEntries.h"

#include "Platform/EvolutionCalendar/ICalendarEvents.h"

#include <memory>

namespace {

using ICalendarEvents::Ref;

// The first event of a calendar text, or the text's own component when it is one.
Ref<ICalComponent> firstEvent(const QByteArray& text)
{
    Ref<ICalComponent> component(i_cal_component_new_from_string(text.constData()));
    if (!component)
        return {};
    if (i_cal_component_isa(component.get()) == I_CAL_VEVENT_COMPONENT)
        return component;
    return Ref<ICalComponent>(
        i_cal_component_get_first_component(component.get(), I_CAL_VEVENT_COMPONENT));
}

// Whether libical holds the time, which `apply` writes only then.
bool holdable(const std::optional<QDateTime>& time, bool isDate)
{
    return time && ICalendarEvents::writableTime(*time, isDate);
}

// A text or an address as `apply` writes it (an empty one is left out), but for the blanks
// around it, which libical does not keep in front of a value.
QString written(const std::optional<QString>& text, bool isAddress = false)
{
    return ICalendarEvents::writableText(text.value_or(QString()), isAddress).trimmed();
}

// With no end written, the store gives none, or one its start leads to (the end of a whole
// day's).
bool endFromTheStart(const SystemCalendarEvent& event)
{
    return !event.end || (event.start && *event.end >= *event.start);
}

// What `apply` writes: the texts and the times libical holds; an end of another kind than its
// start (a day after a timed start, a time after a whole day) is written as its start's kind.
bool sameWrittenFields(const SystemCalendarEvent& a, const SystemCalendarEvent& b,
                       bool endOfItsStartsKind)
{
    const bool startWritten = holdable(a.start, a.isAllDay);
    return written(a.title) == written(b.title) && written(a.location) == written(b.location) &&
           written(a.notes) == written(b.notes) && written(a.url, true) == written(b.url, true) &&
           (startWritten ? a.start == b.start && a.isAllDay == b.isAllDay : !b.start) &&
           (!endOfItsStartsKind ||
            (holdable(a.end, a.isAllDay) ? a.end == b.end : endFromTheStart(b)));
}

} // namespace

// An event of the desktop's calendar store, read, written over a new event as a save writes it,
// and read again from that event's text, has the same fields.
bool Fuzz::iCalendarEvents(const QByteArray& input)
{
    const QByteArray text = input + '\0';
    const Ref<ICalComponent> component = firstEvent(text);
    if (!component)
        return true;
    const ICalendarEvents::CalendarReading calendar{QStringLiteral("calendario"),
                                                    QStringLiteral("ana@example.com")};
    const SystemCalendarEvent read = ICalendarEvents::eventOf(component.get(), calendar);
    const Ref<ICalTime> end(i_cal_component_get_dtend(component.get()));
    const bool endOfItsStartsKind = !read.start || !end || i_cal_time_is_null_time(end.get()) ||
                                    bool(i_cal_time_is_date(end.get())) == read.isAllDay;
    const Ref<ICalComponent> saved(i_cal_component_new_vevent());
    i_cal_component_set_uid(saved.get(), "evento-1");
    ICalendarEvents::apply(read, saved.get());
    const std::unique_ptr<gchar, decltype(&g_free)> savedText(
        i_cal_component_as_ical_string(saved.get()), g_free);
    const Ref<ICalComponent> again = firstEvent(QByteArray(savedText.get()));
    return again && sameWrittenFields(read, ICalendarEvents::eventOf(again.get(), calendar),
                                      endOfItsStartsKind);
}
