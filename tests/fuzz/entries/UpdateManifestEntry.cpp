#include "FuzzEntries.h"

#include "Platform/Core/Result.h"
#include "Settings/Update/AppUpdateManifestDecoder.h"

#include <QRegularExpression>

// A release that reads names only an installer the download may fetch, a digest of 64
// lower-case hexadecimal digits and trimmed notes, and keeps all of it in its stored form.
bool Fuzz::updateManifest(const QByteArray& input)
{
    const auto release = AppUpdateManifestDecoder::decode(input);
    if (!release)
        return true;
    const AppReleaseInfo& info = release.value();
    static const QRegularExpression digest(QStringLiteral("^[0-9a-f]{64}$"));
    if (info.downloadURL && !AppUpdateManifestDecoder::isAllowedInstallerURL(*info.downloadURL))
        return false;
    if (info.sha256 && !digest.match(*info.sha256).hasMatch())
        return false;
    if (info.releaseNotes != info.releaseNotes.trimmed() || info.version.isEmpty())
        return false;
    const auto stored = AppReleaseInfo::fromStoredForm(info.storedForm());
    return stored && *stored == info;
}
