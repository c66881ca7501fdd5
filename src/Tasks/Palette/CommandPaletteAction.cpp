#include "Tasks/Palette/CommandPaletteAction.h"

#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectStructurePolicy.h"
#include "Model/Tasks/TaskScheduleDay.h"
#include "Platform/Core/AppLocale.h"

#include <algorithm>

namespace {

using Page = TaskFilter::Kind;

CommandPaletteAction fixed(const char* title, const char* subtitle, const char* icon, Page page)
{
    return {QString::fromUtf8(title), QString::fromUtf8(subtitle), QString::fromUtf8(icon),
            TaskFilter(page)};
}

} // namespace

QList<CommandPaletteAction> CommandPaletteAction::navigationActions(const QList<Project*>& projects)
{
    QList<CommandPaletteAction> actions{
        fixed("Abrir Inbox", "E-mails conectados", "tray", Page::inbox),
        fixed("Abrir Hoje", "Planejamento do dia", "rectangle.split.3x1", Page::today),
        fixed("Abrir Próximas", "Fila futura", "calendar", Page::upcoming),
        fixed("Abrir Reuniões e Eventos", "Calendários externos", "calendar.badge.clock",
              Page::agenda),
        fixed("Abrir Concluídas", "Histórico fechado", "checkmark.circle", Page::completed),
        fixed("Abrir Projetos", "Visão de projetos", "folder", Page::projectsOverview),
        fixed("Abrir Dashboard", "Métricas e foco", "chart.bar.xaxis", Page::dashboard),
        fixed("Abrir Atividade", "Timeline de segmentos", "clock.arrow.circlepath", Page::activity),
        fixed("Abrir Fórum dos Pelmar", "Comunidade e feedback público",
              "bubble.left.and.bubble.right", Page::forum),
        fixed("Abrir Automação", "Regras de atribuição", "point.3.connected.trianglepath.dotted",
              Page::attributionRules),
        fixed("Abrir Apps conectados", "E-mail, agenda e GitHub", "app.connected.to.app.below.fill",
              Page::connectedApps),
        fixed("Abrir Anotações", "Pastas do Notas deste computador", "square.and.pencil",
              Page::notes),
        fixed("Abrir Configurações", "Privacidade e rastreamento", "gearshape", Page::settings),
    };
    for (const Project* project : projects) {
        const QString path = ProjectStructurePolicy::displayPath(*project);
        actions.append(
            {path, project->parent() ? QStringLiteral("Subprojeto") : QStringLiteral("Projeto"),
             QStringLiteral("folder"), TaskFilter::project(project->stableID(), path)});
    }
    return actions;
}

QList<CommandPaletteAction>
CommandPaletteAction::filtered(const QList<CommandPaletteAction>& actions,
                               const QString& searchText)
{
    const QString query = searchText.trimmed();
    if (query.isEmpty())
        return actions;
    const QLocale locale = Platform::AppLocale::locale();
    const QString needle = locale.toLower(query);
    const auto contains = [&](const QString& text) {
        return locale.toLower(text).contains(needle);
    };
    QList<CommandPaletteAction> kept;
    std::copy_if(actions.cbegin(), actions.cend(), std::back_inserter(kept),
                 [&](const CommandPaletteAction& action) {
                     return contains(action.title) || contains(action.subtitle);
                 });
    return kept;
}

TaskSchedule CommandPaletteAction::taskSchedule(bool hasScheduledDate, bool hasScheduledTime,
                                                const QDateTime& date, const TaskCalendar& calendar)
{
    if (!hasScheduledDate)
        return TaskSchedule::none();
    if (!hasScheduledTime)
        return TaskSchedule::dateOnly(calendar.day(date));
    const QDateTime local = date.toTimeZone(calendar.timeZone());
    const QTime time = local.time();
    const QDateTime minute(local.date(), QTime(time.hour(), time.minute()), calendar.timeZone());
    return TaskSchedule::timed(minute.isValid() ? minute : date);
}
