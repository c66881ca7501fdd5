/*
 * Relays each post as a signal of one shared object; nothing is stored, so observers connected
 * later miss it.
 */
#include "Platform/Core/NotificationCenter.h"

namespace Platform {

NotificationCenter& NotificationCenter::defaultCenter()
{
    static NotificationCenter center;
    return center;
}

void NotificationCenter::post(const QString& name, const QVariantMap& userInfo)
{
    emit posted(name, userInfo);
}

} // namespace Platform

#include "moc_NotificationCenter.cpp"
