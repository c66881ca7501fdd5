// The backend's release manifest read into a release. Only a body that is not a JSON object of
// the expected form, or a version that is not one, refuses the manifest; an installer address,
// digest or date that fails its check is dropped quietly, and the download reports what is
// missing.
#pragma once

#include "Settings/Update/AppReleaseInfo.h"
#include "Settings/Update/AppUpdateError.h"

#include <QByteArray>
#include <QUrl>

namespace Platform {
template <class T, class E> class Result;
}

namespace AppUpdateManifestDecoder {

Platform::Result<AppReleaseInfo, AppUpdateError> decode(const QByteArray& body,
                                                        bool allowsLoopbackHTTP = false);

// An https address whose path ends in ".deb" or ".AppImage", in any letter case: the two
// packages a Linux release ships. `allowsLoopbackHTTP` also admits plain http to this
// machine's own loopback names, for a backend served on this machine; the app never sets it.
bool isAllowedInstallerURL(const QUrl& url, bool allowsLoopbackHTTP = false);

} // namespace AppUpdateManifestDecoder
