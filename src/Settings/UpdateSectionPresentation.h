// What the updates section says of the update service's state: the check's status line, the
// download's status, why "Atualizar" is unavailable, and the footer for the release's package.
// A download is offered only for a release that names both an installer and its digest.
#pragma once

#include "Settings/Update/AppUpdateService.h"

#include <QString>
#include <optional>

namespace UpdateSectionPresentation {

enum class Tone { secondary, success, danger };

struct Line {
    QString text;
    Tone tone = Tone::secondary;

    bool operator==(const Line&) const = default;
};

// "Versão instalada": "1.4.0 (build 27)".
QString installedVersionText(const VersionAndBuild& running);
Line statusLine(const AppUpdateService& service);
// None while nothing was downloaded since launch.
std::optional<Line> downloadStatus(const AppUpdateService::DownloadState& state);
// None while "Atualizar" can start a download.
std::optional<QString> downloadDisabledReason(const AppReleaseInfo& release,
                                              const AppUpdateService::DownloadState& state);
// The next step after the download: a Debian package goes to the system's installer, anything
// else (an AppImage) is kept and started by the user.
QString releaseFooter(const AppReleaseInfo& release);
// "Publicada em": the long date, without the time, in the app's language.
QString publishedText(const QDateTime& publishedAt);
// "Última verificação: " and the abbreviated date with the short time.
QString lastCheckedText(const QDateTime& lastCheckedAt);

} // namespace UpdateSectionPresentation
