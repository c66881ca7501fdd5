#include "Platform/Core/LocalTimeZone.h"

#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

namespace Platform::LocalTimeZone {

namespace {

constexpr auto systemZoneFile = "/etc/localtime";

// The name of the zone /etc/localtime links to, when the C library finds that same file by the
// name: the link names a file in the library's folder (one TZDIR does not move), by no step back.
QByteArray linkedZoneName()
{
    if (qEnvironmentVariableIsSet("TZDIR"))
        return {};
    static constexpr QLatin1StringView zoneFolder("/usr/share/zoneinfo/");
    const QString target = QFile::symLinkTarget(QString::fromLatin1(systemZoneFile));
    if (!target.startsWith(zoneFolder) || target.contains(QLatin1String("/..")) ||
        !QFileInfo(target).isFile())
        return {};
    return target.mid(zoneFolder.size()).toUtf8();
}

} // namespace

void readOnce()
{
    if (qEnvironmentVariableIsSet("TZ"))
        return;
    // The leading colon names a file to the C library, relative to its zone folder or absolute;
    // Qt reads the rest as the zone's name, or the system's zone for /etc/localtime itself.
    const QByteArray name = linkedZoneName();
    qputenv("TZ", ':' + (name.isEmpty() ? QByteArray(systemZoneFile) : name));
}

} // namespace Platform::LocalTimeZone
