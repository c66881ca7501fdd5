#include "Model/Tasks/TaskFilter.h"

#include <QHashFunctions>
#include <array>

namespace {

struct Destination {
    TaskFilter::Kind kind;
    QStringView id;
    QStringView title;
    QStringView iconName;
    QStringView selectedIconName;
    bool isPage;
};

using K = TaskFilter::Kind;

// One row per kind, in the order of Kind; the project and tag rows lend only their icons.
constexpr std::array<Destination, 19> destinations{{
    {K::project, u"project", u"", u"folder", u"folder.fill", false},
    {K::tag, u"tag", u"", u"tag", u"tag.fill", false},
    {K::inbox, u"inbox", u"Inbox", u"tray", u"tray.fill", false},
    {K::today, u"today", u"Hoje", u"rectangle.split.3x1", u"rectangle.split.3x1.fill", false},
    {K::upcoming, u"upcoming", u"Próximas", u"calendar", u"calendar", false},
    {K::completed, u"completed", u"Concluídas", u"checkmark.circle", u"checkmark.circle.fill",
     false},
    {K::projectsOverview, u"projectsOverview", u"Projetos", u"folder", u"folder.fill", true},
    {K::tagsOverview, u"tagsOverview", u"Etiquetas", u"list.bullet", u"list.bullet", true},
    {K::agenda, u"agenda", u"Reuniões e Eventos", u"calendar.badge.clock", u"calendar.badge.clock",
     true},
    {K::dashboard, u"dashboard", u"Dashboard", u"chart.bar.xaxis", u"chart.bar.xaxis", true},
    {K::activity, u"activity", u"Atividade", u"clock.arrow.circlepath", u"clock.arrow.circlepath",
     true},
    {K::attributionRules, u"attributionRules", u"Automação",
     u"point.3.connected.trianglepath.dotted", u"point.3.connected.trianglepath.dotted", true},
    {K::connectedApps, u"connectedApps", u"Apps conectados", u"app.connected.to.app.below.fill",
     u"app.connected.to.app.below.fill", true},
    {K::notes, u"notes", u"Anotações", u"square.and.pencil", u"square.and.pencil", true},
    {K::routines, u"routines", u"Rotinas", u"repeat", u"repeat", true},
    {K::bible, u"bible", u"Bíblia", u"book.closed", u"book.closed.fill", true},
    {K::forum, u"forum", u"Fórum dos Pelmar", u"bubble.left.and.bubble.right",
     u"bubble.left.and.bubble.right", true},
    {K::ownerDirectory, u"ownerDirectory", u"Administração", u"lock.shield", u"lock.shield", true},
    {K::settings, u"settings", u"Configurações", u"gearshape", u"gearshape.fill", true},
}};

constexpr bool rowsFollowKinds()
{
    for (std::size_t i = 0; i < destinations.size(); ++i) {
        if (destinations[i].kind != K(i))
            return false;
    }
    return true;
}
static_assert(rowsFollowKinds());

const Destination& destination(K kind)
{
    return destinations[std::size_t(kind)];
}

} // namespace

TaskFilter TaskFilter::project(const QString& id, const QString& name)
{
    return TaskFilter(Kind::project, id, name);
}

TaskFilter TaskFilter::tag(const QString& name)
{
    return TaskFilter(Kind::tag, name, QString());
}

QString TaskFilter::id() const
{
    switch (m_kind) {
    case Kind::project:
        return QStringLiteral("project:") + m_first;
    case Kind::tag:
        return QStringLiteral("tag:") + m_first;
    default:
        return destination(m_kind).id.toString();
    }
}

QString TaskFilter::title() const
{
    switch (m_kind) {
    case Kind::project:
        return m_second;
    case Kind::tag:
        return u'#' + m_first;
    default:
        return destination(m_kind).title.toString();
    }
}

QString TaskFilter::iconName() const
{
    return destination(m_kind).iconName.toString();
}

QString TaskFilter::selectedIconName() const
{
    return destination(m_kind).selectedIconName.toString();
}

bool TaskFilter::isPage() const
{
    return destination(m_kind).isPage;
}

size_t qHash(const TaskFilter& filter, size_t seed)
{
    return qHashMulti(seed, int(filter.kind()), filter.projectID(), filter.projectName(),
                      filter.tagName());
}
