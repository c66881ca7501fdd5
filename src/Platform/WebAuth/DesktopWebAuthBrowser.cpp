/*
 * Opens the address through Qt's desktop services and reports whether that succeeded.
 */
#include "Platform/WebAuth/DesktopWebAuthBrowser.h"

#include <QDesktopServices>

namespace Platform {

bool DesktopWebAuthBrowser::open(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace Platform
