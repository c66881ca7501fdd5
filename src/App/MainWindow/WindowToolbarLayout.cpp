#include "App/MainWindow/WindowToolbarLayout.h"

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
    if (unread == 1)
        return QStringLiteral("1 aviso não lido");
    return QString::number(unread) + QStringLiteral(" avisos não lidos");
}

QString WindowToolbarLayout::notificationsValue(int unread)
{
    if (unread < 1)
        return QStringLiteral("Nenhuma não lida");
    return QString::number(unread) + QStringLiteral(" não lidas");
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
    if (count == 1)
        return QStringLiteral("1 etiqueta");
    return QString::number(count) + QStringLiteral(" etiquetas");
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
