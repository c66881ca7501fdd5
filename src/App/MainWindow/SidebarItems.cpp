#include "App/MainWindow/SidebarItems.h"

namespace {

using Kind = SidebarItem::Kind;

SidebarItem header(const char* title, bool showsDivider)
{
    return {Kind::sectionHeader, QString::fromUtf8(title), std::nullopt, showsDivider, {}};
}

SidebarItem row(TaskFilter::Kind kind, const QString& title = {})
{
    return {Kind::destination, title, TaskFilter(kind), false, {}};
}

SidebarItem plain(Kind kind)
{
    return {kind, {}, std::nullopt, false, {}};
}

} // namespace

namespace SidebarItems {

const QList<SidebarItem>& all()
{
    static const QList<SidebarItem> items{
        header("Tarefas", false),
        row(TaskFilter::Kind::today),
        row(TaskFilter::Kind::upcoming),
        row(TaskFilter::Kind::completed),
        row(TaskFilter::Kind::routines),
        row(TaskFilter::Kind::activity),
        plain(Kind::spacer),
        header("Espiritual", true),
        row(TaskFilter::Kind::bible),
        {Kind::placeholder, QStringLiteral("Mission Plan"), std::nullopt, false,
         QStringLiteral("cross")},
        plain(Kind::spacer),
        header("Projetos", true),
        plain(Kind::projectRows),
        row(TaskFilter::Kind::projectsOverview, QStringLiteral("Todos os projetos")),
        plain(Kind::spacer),
        header("Inteligência", true),
        row(TaskFilter::Kind::inbox),
        row(TaskFilter::Kind::notes),
        row(TaskFilter::Kind::agenda),
        row(TaskFilter::Kind::dashboard),
        row(TaskFilter::Kind::attributionRules),
        row(TaskFilter::Kind::connectedApps),
        plain(Kind::flexibleSpace),
        {Kind::footer, {}, TaskFilter(TaskFilter::Kind::forum), false, {}},
    };
    return items;
}

} // namespace SidebarItems
