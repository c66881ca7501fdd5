#include "App/MainWindow/WindowToolbarLayout.h"

#include "Platform/Core/CountPhrase.h"

#include <algorithm>

WindowToolbarLayout WindowToolbarLayout::forWidth(qreal windowWidth)
{
    const int fluid = int(std::max(windowWidth - 660, qreal(160)));
    if (windowWidth < 900)
        return {std::min(fluid, 220), 6, false, false};
    if (windowWidth < 1200)
        return {std::min(fluid, 280), 8, false, true};
    if (windowWidth < 1440)
        return {300, 8, false, true};
    return {380, 8, true, true};
}

QString WindowToolbarLayout::notificationsTitle(int unread)
{
    if (unread == 0)
        return QStringLiteral("Notificações");
    return CountPhrase::of(unread, QStringLiteral("aviso não lido"),
                           QStringLiteral("avisos não lidos"));
}

QString WindowToolbarLayout::notificationsValue(int unread)
{
    if (unread < 1)
        return QStringLiteral("Nenhuma não lida");
    return CountPhrase::of(unread, QStringLiteral("não lida"), QStringLiteral("não lidas"));
}

QString WindowToolbarLayout::unreadBadgeText(int unread)
{
    return unread < 100 ? QString::number(unread) : QStringLiteral("99+");
}

int WindowToolbarLayout::unreadBadgePadding(int unread)
{
    return unread < 10 ? 0 : 2;
}

QString WindowToolbarLayout::tagCountValue(int count)
{
    if (count == 0)
        return QStringLiteral("Nenhuma etiqueta");
    return CountPhrase::of(count, QStringLiteral("etiqueta"), QStringLiteral("etiquetas"));
}

QString WindowToolbarLayout::sidebarToggleTitle(bool sidebarShown)
{
    return sidebarShown ? QStringLiteral("Esconder barra lateral")
                        : QStringLiteral("Mostrar barra lateral");
}

QString WindowToolbarLayout::sidebarToggleSymbol(bool sidebarShown)
{
    return sidebarShown ? QStringLiteral("sidebar.left") : QStringLiteral("sidebar.right");
}
