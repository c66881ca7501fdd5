#include "Platform/EvolutionCalendar/EvolutionCalendarStore.h"

#include "Platform/EvolutionCalendar/ICalendarEvents.h"

#include <QTimeZone>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

using namespace ICalendarEvents;

namespace {

struct ErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
using Error = std::unique_ptr<GError, ErrorFree>;

constexpr int secondsPerDay = 86400;

QString messageOf(const Error& error)
{
    return error ? QString::fromUtf8(error->message) : QStringLiteral("erro desconhecido");
}

struct Collection {
    CalendarReading calendar;
    QList<SystemCalendarEvent> events;
};

gboolean collectInstance(ICalComponent* component, ICalTime* start, ICalTime* end, gpointer data,
                         GCancellable*, GError**)
{
    auto* collection = static_cast<Collection*>(data);
    collection->events.append(eventOf(component, start, end, collection->calendar));
    return TRUE;
}

bool overlaps(const SystemCalendarEvent& event, const QDateTime& from, const QDateTime& to)
{
    if (!event.start)
        return false;
    const QDateTime end = event.end.value_or(*event.start);
    if (end <= *event.start)
        return *event.start >= from && *event.start < to;
    return *event.start < to && end > from;
}

void tellChangedObjects(ECalClientView*, const GSList*, gpointer changed)
{
    (*static_cast<std::function<void()>*>(changed))();
}

} // namespace

struct EvolutionCalendarStore::Connections {
    struct Calendar {
        Ref<ECalClient> client;
        CalendarReading reading;
        // Every object of the calendar, so that any change is told.
        Ref<ECalClientView> view;
    };

    explicit Connections(std::function<void()> changed) : changed(std::move(changed)) {}
    ~Connections()
    {
        for (auto& [identifier, calendar] : calendars)
            if (calendar.view) {
                g_signal_handlers_disconnect_by_data(calendar.view.get(), &changed);
                e_cal_client_view_stop(calendar.view.get(), nullptr);
            }
    }

    std::function<void()> changed;
    // Held while the registry lives, so that the registry's connection is this one.
    Ref<GDBusConnection> bus;
    Ref<ESourceRegistry> registry;
    std::map<QString, Calendar> calendars;

    // The view's signals come on this thread's main context, which Qt's event loop runs.
    void watch(Calendar& calendar)
    {
        ECalClientView* view = nullptr;
        if (!e_cal_client_get_view_sync(calendar.client.get(), "#t", &view, nullptr, nullptr))
            return;
        calendar.view.reset(view);
        // What is there already is no change.
        e_cal_client_view_set_flags(view, E_CAL_CLIENT_VIEW_FLAGS_NONE, nullptr);
        for (const char* signal : {"objects-added", "objects-modified", "objects-removed"})
            g_signal_connect(view, signal, G_CALLBACK(tellChangedObjects), &changed);
        e_cal_client_view_start(view, nullptr);
    }

    ESourceRegistry* sourceRegistry()
    {
        if (registry)
            return registry.get();
        // GLib ends the whole process when its session bus connection closes; a calendar
        // that goes away must not take the app with it. The process's connection is one
        // object only while someone holds it: let go before the registry asked for it, it
        // could be freed, and the registry would get a new one that ends the process.
        if (!bus)
            bus.reset(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr));
        if (bus)
            g_dbus_connection_set_exit_on_close(bus.get(), FALSE);
        registry.reset(e_source_registry_new_sync(nullptr, nullptr));
        return registry.get();
    }

    std::vector<Ref<ESource>> enabledCalendars()
    {
        std::vector<Ref<ESource>> sources;
        ESourceRegistry* sources_ = sourceRegistry();
        if (!sources_)
            return sources;
        GList* list = e_source_registry_list_enabled(sources_, E_SOURCE_EXTENSION_CALENDAR);
        for (GList* item = list; item; item = item->next)
            sources.emplace_back(E_SOURCE(item->data));
        g_list_free(list);
        return sources;
    }

    Calendar* calendar(ESource* source)
    {
        const QString identifier = text(e_source_get_uid(source));
        if (const auto known = calendars.find(identifier); known != calendars.end())
            return &known->second;
        // Without waiting for a remote calendar to come online (the largest count means no
        // wait): until it does, its copy on this machine answers.
        EClient* client = e_cal_client_connect_sync(source, E_CAL_CLIENT_SOURCE_TYPE_EVENTS,
                                                    G_MAXUINT32, nullptr, nullptr);
        if (!client)
            return nullptr;
        Calendar calendar{Ref<ECalClient>(E_CAL_CLIENT(client)), {identifier, QString()}};
        e_cal_client_set_default_timezone(calendar.client.get(), localZone());
        gchar* address = nullptr;
        if (e_client_get_backend_property_sync(client, E_CAL_BACKEND_PROPERTY_CAL_EMAIL_ADDRESS,
                                               &address, nullptr, nullptr))
            calendar.reading.ownerAddress = text(address);
        g_free(address);
        Calendar& kept = calendars.emplace(identifier, std::move(calendar)).first->second;
        watch(kept);
        return &kept;
    }

    Calendar* calendar(const QString& identifier)
    {
        ESourceRegistry* sources = sourceRegistry();
        if (!sources || identifier.isEmpty())
            return nullptr;
        const Ref<ESource> source(
            e_source_registry_ref_source(sources, identifier.toUtf8().constData()));
        if (!source || !e_source_get_enabled(source.get()) ||
            !e_source_has_extension(source.get(), E_SOURCE_EXTENSION_CALENDAR))
            return nullptr;
        return calendar(source.get());
    }

    // The occurrences of a series changed on their own, by identifier: the store expands a
    // series as if none were.
    std::map<QString, SystemCalendarEvent> changedOccurrences(Calendar& calendar,
                                                              const QString& uid)
    {
        std::map<QString, SystemCalendarEvent> changed;
        GSList* stored = nullptr;
        if (!e_cal_client_get_objects_for_uid_sync(calendar.client.get(), uid.toUtf8().constData(),
                                                   &stored, nullptr, nullptr))
            return changed;
        for (GSList* item = stored; item; item = item->next) {
            ICalComponent* component =
                e_cal_component_get_icalcomponent(E_CAL_COMPONENT(item->data));
            if (e_cal_util_component_is_instance(component)) {
                SystemCalendarEvent event = eventOf(component, calendar.reading);
                changed.emplace(event.identifier, std::move(event));
            }
        }
        e_client_util_free_object_slist(stored);
        return changed;
    }

    // The stored component of the event, or, for an occurrence never changed on its own, one
    // made from its series: the series' fields with the occurrence's start as its recurrence id.
    Ref<ICalComponent> component(Calendar& calendar, const QString& identifier)
    {
        const EventKey key = keyOf(identifier);
        GSList* stored = nullptr;
        if (!e_cal_client_get_objects_for_uid_sync(
                calendar.client.get(), key.uid.toUtf8().constData(), &stored, nullptr, nullptr))
            return nullptr;
        Ref<ICalComponent> found;
        ICalComponent* series = nullptr;
        for (GSList* item = stored; item && !found; item = item->next) {
            ICalComponent* candidate =
                e_cal_component_get_icalcomponent(E_CAL_COMPONENT(item->data));
            if (!e_cal_util_component_is_instance(candidate))
                series = candidate;
            if (eventOf(candidate, calendar.reading).identifier == identifier ||
                (key.occurrence.isEmpty() && candidate == series))
                found.reset(i_cal_component_clone(candidate));
        }
        if (!found && series && !key.occurrence.isEmpty())
            found = occurrenceOfSeries(calendar, series, key);
        e_client_util_free_object_slist(stored);
        return found;
    }

    Ref<ICalComponent> occurrenceOfSeries(Calendar& calendar, ICalComponent* series,
                                          const EventKey& key)
    {
        const QString identifier = key.uid + occurrenceSeparator + key.occurrence;
        const Ref<ICalTime> recurrence(
            i_cal_time_new_from_string(key.occurrence.toUtf8().constData()));
        if (!recurrence || i_cal_time_is_null_time(recurrence.get()))
            return nullptr;
        Collection collection{calendar.reading, {}};
        const qint64 around = dateTimeOf(recurrence.get()).toSecsSinceEpoch();
        e_cal_client_generate_instances_for_object_sync(
            calendar.client.get(), series, static_cast<time_t>(around - secondsPerDay),
            static_cast<time_t>(around + secondsPerDay), nullptr, collectInstance, &collection);
        const auto occurrence = std::find_if(
            collection.events.cbegin(), collection.events.cend(),
            [&](const SystemCalendarEvent& event) { return event.identifier == identifier; });
        if (occurrence == collection.events.cend() || !occurrence->start || !occurrence->end)
            return nullptr;
        // The store's own form of the occurrence when it gives one, for it takes that back.
        ICalComponent* given = nullptr;
        Ref<ICalComponent> instance;
        if (e_cal_client_get_object_sync(calendar.client.get(), key.uid.toUtf8().constData(),
                                         key.occurrence.toUtf8().constData(), &given, nullptr,
                                         nullptr))
            instance.reset(given);
        else
            instance.reset(i_cal_component_clone(series));
        for (const ICalPropertyKind kind : {I_CAL_RRULE_PROPERTY, I_CAL_RDATE_PROPERTY,
                                            I_CAL_EXRULE_PROPERTY, I_CAL_EXDATE_PROPERTY})
            removeAll(instance.get(), kind);
        i_cal_component_set_recurrenceid(instance.get(), recurrence.get());
        removeAll(instance.get(), I_CAL_DURATION_PROPERTY);
        i_cal_component_set_dtstart(instance.get(),
                                    icalTimeOf(*occurrence->start, occurrence->isAllDay).get());
        i_cal_component_set_dtend(instance.get(),
                                  icalTimeOf(*occurrence->end, occurrence->isAllDay).get());
        return instance;
    }
};

EvolutionCalendarStore::EvolutionCalendarStore()
    : m_connections(std::make_unique<Connections>([this] { tellChanged(); }))
{
}

EvolutionCalendarStore::~EvolutionCalendarStore() = default;

QList<SystemCalendarInfo> EvolutionCalendarStore::calendars()
{
    QList<SystemCalendarInfo> calendars;
    for (const Ref<ESource>& source : m_connections->enabledCalendars()) {
        const Connections::Calendar* calendar = m_connections->calendar(source.get());
        calendars.append({text(e_source_get_uid(source.get())),
                          text(e_source_get_display_name(source.get())),
                          calendar && !e_client_is_readonly(E_CLIENT(calendar->client.get()))});
    }
    return calendars;
}

std::optional<QString> EvolutionCalendarStore::defaultCalendarIdentifier()
{
    ESourceRegistry* sources = m_connections->sourceRegistry();
    if (!sources)
        return std::nullopt;
    const Ref<ESource> source(e_source_registry_ref_default_calendar(sources));
    if (!source || !e_source_get_enabled(source.get()))
        return std::nullopt;
    return text(e_source_get_uid(source.get()));
}

QList<SystemCalendarEvent>
EvolutionCalendarStore::events(const QDateTime& from, const QDateTime& to,
                               const std::optional<QStringList>& calendars)
{
    QList<SystemCalendarEvent> events;
    if (to <= from)
        return events;
    for (const Ref<ESource>& source : m_connections->enabledCalendars()) {
        if (calendars && !calendars->contains(text(e_source_get_uid(source.get()))))
            continue;
        Connections::Calendar* calendar = m_connections->calendar(source.get());
        if (!calendar)
            continue;
        Collection collection{calendar->reading, {}};
        e_cal_client_generate_instances_sync(
            calendar->client.get(), static_cast<time_t>(from.toSecsSinceEpoch()),
            static_cast<time_t>(to.toSecsSinceEpoch()), nullptr, collectInstance, &collection);
        std::map<QString, std::map<QString, SystemCalendarEvent>> changedBySeries;
        for (SystemCalendarEvent& event : collection.events) {
            if (const EventKey key = keyOf(event.identifier); !key.occurrence.isEmpty()) {
                auto series = changedBySeries.find(key.uid);
                if (series == changedBySeries.end())
                    series =
                        changedBySeries
                            .emplace(key.uid, m_connections->changedOccurrences(*calendar, key.uid))
                            .first;
                if (const auto changed = series->second.find(event.identifier);
                    changed != series->second.end())
                    event = changed->second;
            }
            if (overlaps(event, from, to))
                events.append(std::move(event));
        }
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const SystemCalendarEvent& a, const SystemCalendarEvent& b) {
                         return a.start < b.start;
                     });
    return events;
}

std::optional<SystemCalendarEvent> EvolutionCalendarStore::event(const QString& identifier)
{
    if (identifier.isEmpty())
        return std::nullopt;
    for (const Ref<ESource>& source : m_connections->enabledCalendars()) {
        Connections::Calendar* calendar = m_connections->calendar(source.get());
        if (!calendar)
            continue;
        if (const Ref<ICalComponent> component = m_connections->component(*calendar, identifier))
            return eventOf(component.get(), calendar->reading);
    }
    return std::nullopt;
}

std::optional<QString> EvolutionCalendarStore::save(SystemCalendarEvent& event)
{
    Connections::Calendar* calendar = m_connections->calendar(event.calendarIdentifier);
    if (!calendar)
        return unavailableCalendarText();
    ECalClient* client = calendar->client.get();
    if (e_client_is_readonly(E_CLIENT(client)))
        return QStringLiteral("o calendário não permite alterações");
    GError* failure = nullptr;
    if (event.identifier.isEmpty()) {
        const Ref<ICalComponent> component(i_cal_component_new_vevent());
        apply(event, component.get());
        gchar* uid = nullptr;
        const bool created = e_cal_client_create_object_sync(
            client, component.get(), E_CAL_OPERATION_FLAG_NONE, &uid, nullptr, &failure);
        const Error error(failure);
        if (!created)
            return messageOf(error);
        event.identifier = text(uid);
        g_free(uid);
        return std::nullopt;
    }
    const Ref<ICalComponent> component = m_connections->component(*calendar, event.identifier);
    if (!component)
        return QStringLiteral("o compromisso não existe mais");
    apply(event, component.get());
    const ECalObjModType scope =
        e_cal_util_component_is_instance(component.get()) ? E_CAL_OBJ_MOD_THIS : E_CAL_OBJ_MOD_ALL;
    const bool saved = e_cal_client_modify_object_sync(
        client, component.get(), scope, E_CAL_OPERATION_FLAG_NONE, nullptr, &failure);
    const Error error(failure);
    if (!saved)
        return messageOf(error);
    return std::nullopt;
}
