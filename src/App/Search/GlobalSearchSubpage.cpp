#include "App/Search/GlobalSearchSubpage.h"

#include "Platform/Defaults/UserDefaults.h"

#include <array>

namespace {

using Case = GlobalSearchSubpage::Case;
using Page = TaskFilter::Kind;

struct Row {
    Case value;
    const char16_t* raw;
    const char16_t* title;
    const char16_t* icon;
    Page page;
    const char16_t* key;
    const char16_t* text; // null for an integer value
    qint64 number;
};

// The dashboard's period as its stored JSON text: a preset range.
#define ORV_DASHBOARD_PRESET(name) u"{\"preset\":{\"_0\":\"" name u"\"}}"

constexpr std::array<Row, 33> rows{{
    {Case::todayTimeline, u"todayTimeline", u"Timeline", u"stopwatch", Page::today,
     u"todayViewMode", u"timeline", 0},
    {Case::todayBoard, u"todayBoard", u"Quadro", u"rectangle.split.3x1", Page::today,
     u"todayViewMode", u"board", 0},
    {Case::todayList, u"todayList", u"Lista", u"list.bullet", Page::today, u"todayViewMode",
     u"list", 0},
    {Case::upcomingTwoDays, u"upcomingTwoDays", u"2 dias", u"calendar.badge.clock", Page::upcoming,
     u"upcoming.calendarMode", u"2 dias", 0},
    {Case::upcomingWeek, u"upcomingWeek", u"Semana", u"calendar.badge.clock", Page::upcoming,
     u"upcoming.calendarMode", u"Semana", 0},
    {Case::upcomingMonth, u"upcomingMonth", u"Mês", u"calendar.badge.clock", Page::upcoming,
     u"upcoming.calendarMode", u"Mês", 0},
    {Case::upcomingAll, u"upcomingAll", u"Todas", u"list.bullet", Page::upcoming,
     u"upcoming.calendarMode", u"Todas", 0},
    {Case::completedList, u"completedList", u"Lista", u"list.bullet", Page::completed,
     u"completedTaskDisplayMode", u"Lista", 0},
    {Case::completedTwoDays, u"completedTwoDays", u"2 dias", u"calendar.badge.clock",
     Page::completed, u"completedTaskDisplayMode", u"2 dias", 0},
    {Case::completedWeek, u"completedWeek", u"1 semana", u"calendar.badge.clock", Page::completed,
     u"completedTaskDisplayMode", u"1 semana", 0},
    {Case::completedMonth, u"completedMonth", u"Mês", u"calendar.badge.clock", Page::completed,
     u"completedTaskDisplayMode", u"Mês", 0},
    {Case::agendaDay, u"agendaDay", u"Dia", u"calendar.badge.clock", Page::agenda,
     u"calendar.displayMode", u"Dia", 0},
    {Case::agendaWeek, u"agendaWeek", u"Semana", u"calendar.badge.clock", Page::agenda,
     u"calendar.displayMode", u"Semana", 0},
    {Case::agendaMonth, u"agendaMonth", u"Mês", u"calendar.badge.clock", Page::agenda,
     u"calendar.displayMode", u"Mes", 0},
    {Case::dashboardDay, u"dashboardDay", u"Hoje", u"chart.bar.xaxis", Page::dashboard,
     u"dashboard.dateRange", ORV_DASHBOARD_PRESET(u"today"), 0},
    {Case::dashboardWeek, u"dashboardWeek", u"Últimos 7 dias", u"chart.bar.xaxis", Page::dashboard,
     u"dashboard.dateRange", ORV_DASHBOARD_PRESET(u"last7Days"), 0},
    {Case::dashboardMonth, u"dashboardMonth", u"Este mês", u"chart.bar.xaxis", Page::dashboard,
     u"dashboard.dateRange", ORV_DASHBOARD_PRESET(u"thisMonth"), 0},
    {Case::activityDay, u"activityDay", u"Últimas 24 horas", u"clock.arrow.circlepath",
     Page::activity, u"activity.windowHours", nullptr, 24},
    {Case::activityThreeDays, u"activityThreeDays", u"Últimos 3 dias", u"clock.arrow.circlepath",
     Page::activity, u"activity.windowHours", nullptr, 72},
    {Case::activityWeek, u"activityWeek", u"Últimos 7 dias", u"clock.arrow.circlepath",
     Page::activity, u"activity.windowHours", nullptr, 168},
    {Case::bibleReader, u"bibleReader", u"Leitura", u"text.book.closed", Page::bible,
     u"bible.workspace", u"reader", 0},
    {Case::bibleStudy, u"bibleStudy", u"Estudo acadêmico", u"books.vertical", Page::bible,
     u"bible.workspace", u"study", 0},
    {Case::bibleTranslations, u"bibleTranslations", u"Traduções", u"character.book.closed",
     Page::bible, u"bible.workspace", u"translations", 0},
    {Case::bibleAskVelmo, u"bibleAskVelmo", u"Perguntar ao Velmo", u"sparkles.rectangle.stack",
     Page::bible, u"bible.workspace", u"askVelmo", 0},
    {Case::bibleSources, u"bibleSources", u"Fontes e licenças", u"checkmark.seal", Page::bible,
     u"bible.workspace", u"sources", 0},
    {Case::settingsAccount, u"settingsAccount", u"Conta", u"person.crop.circle", Page::settings,
     u"settings.section", u"account", 0},
    {Case::settingsUpdates, u"settingsUpdates", u"Atualizações do sistema", u"arrow.down.circle",
     Page::settings, u"settings.section", u"updates", 0},
    {Case::settingsTracking, u"settingsTracking", u"Rastreamento", u"record.circle", Page::settings,
     u"settings.section", u"tracking", 0},
    {Case::settingsAppearance, u"settingsAppearance", u"Aparência", u"paintbrush", Page::settings,
     u"settings.section", u"appearance", 0},
    {Case::settingsNotifications, u"settingsNotifications", u"Notificações & Rotinas", u"bell",
     Page::settings, u"settings.section", u"notifications", 0},
    {Case::settingsLocalAI, u"settingsLocalAI", u"IA neste Mac", u"cpu", Page::settings,
     u"settings.section", u"localAI", 0},
    {Case::settingsData, u"settingsData", u"Dados", u"externaldrive", Page::settings,
     u"settings.section", u"data", 0},
    {Case::settingsLegal, u"settingsLegal", u"Legal", u"checkmark.shield", Page::settings,
     u"settings.section", u"legal", 0},
}};

#undef ORV_DASHBOARD_PRESET

const Row& rowOf(Case value)
{
    return rows[static_cast<std::size_t>(value)];
}

QString text(const char16_t* chars)
{
    return QString::fromUtf16(chars);
}

} // namespace

QList<GlobalSearchSubpage> GlobalSearchSubpage::allCases()
{
    QList<GlobalSearchSubpage> cases;
    cases.reserve(rows.size());
    for (const Row& row : rows)
        cases.append(GlobalSearchSubpage(row.value));
    return cases;
}

std::optional<GlobalSearchSubpage> GlobalSearchSubpage::fromRaw(const QString& raw)
{
    for (const Row& row : rows)
        if (raw == text(row.raw))
            return GlobalSearchSubpage(row.value);
    return std::nullopt;
}

QString GlobalSearchSubpage::rawValue() const
{
    return text(rowOf(m_case).raw);
}

QString GlobalSearchSubpage::title() const
{
    return text(rowOf(m_case).title);
}

QString GlobalSearchSubpage::iconName() const
{
    return text(rowOf(m_case).icon);
}

TaskFilter GlobalSearchSubpage::page() const
{
    return TaskFilter(rowOf(m_case).page);
}

GlobalSearchPreference GlobalSearchSubpage::preference() const
{
    const Row& row = rowOf(m_case);
    if (!row.text)
        return {text(row.key), row.number};
    return {text(row.key), text(row.text)};
}

void GlobalSearchSubpage::apply(Platform::UserDefaults& defaults) const
{
    const GlobalSearchPreference stored = preference();
    if (const qint64* number = std::get_if<qint64>(&stored.value))
        defaults.setInteger(stored.key, *number);
    else
        defaults.setString(stored.key, std::get<QString>(stored.value));
}
