/*
 * Turns the update service's state and a release's fields into the Portuguese texts of the updates
 * section. The functions keep nothing between calls, so a caller has to ask again after the
 * service's state changes. The check and the download are worded separately, and so one can report
 * a failure while the other is idle.
 */
#include "Settings/UpdateSectionPresentation.h"

#include "Platform/Core/AppLocale.h"

#include <QFileInfo>

namespace UpdateSectionPresentation {

using Check = AppUpdateService::CheckState;
using Download = AppUpdateService::DownloadState;

// A version without a build is shown as build 0.
QString installedVersionText(const VersionAndBuild& running)
{
    return running.version + QStringLiteral(" (build ") +
           QString::number(running.build.value_or(0)) + QLatin1Char(')');
}

Line statusLine(const AppUpdateService& service)
{
    // The check's own state speaks first. Only an idle check falls through to the remembered
    // facts, in this order: a known release, no backend, never checked, the last check time.
    switch (service.checkState().kind) {
    case Check::Kind::checking:
        return {QStringLiteral("Procurando...")};
    case Check::Kind::upToDate:
        return {QStringLiteral("Nenhuma atualização disponível.")};
    case Check::Kind::failed:
        return {service.checkState().message};
    case Check::Kind::idle:
        break;
    }
    if (service.hasUpdate())
        return {QStringLiteral("Há uma versão nova abaixo.")};
    // A build without a backend says so before anyone asks, rather than promise a check.
    if (!service.isConfigured())
        return {AppUpdateError::of(AppUpdateError::Kind::notConfigured).description()};
    if (!service.lastCheckedAt())
        return {QStringLiteral("Ainda não verificado neste computador.")};
    return {lastCheckedText(*service.lastCheckedAt())};
}

std::optional<Line> downloadStatus(const Download& state)
{
    switch (state.kind) {
    case Download::Kind::idle:
        return std::nullopt;
    case Download::Kind::downloading:
        return Line{QStringLiteral("Baixando o instalador...")};
    case Download::Kind::opened:
        // Only the file's name is shown: a path ending in "Downloads/app.deb" gives "app.deb".
        return Line{QStringLiteral("Instalador aberto: ") + QFileInfo(state.value).fileName(),
                    Tone::success};
    case Download::Kind::failed:
        return Line{state.value, Tone::danger};
    }
    return std::nullopt;
}

// The first reason that applies is given, so a release with neither installer nor digest is
// reported as lacking the installer. A download that failed or was opened gives no reason, which
// lets the user start another.
std::optional<QString> downloadDisabledReason(const AppReleaseInfo& release, const Download& state)
{
    if (!release.downloadURL)
        return QStringLiteral("Esta versão ainda não tem instalador para baixar");
    if (!release.sha256)
        return QStringLiteral("Esta versão ainda não tem verificação de integridade publicada");
    if (state.kind == Download::Kind::downloading)
        return QStringLiteral("O download já está em andamento");
    return std::nullopt;
}

QString releaseFooter(const AppReleaseInfo& release)
{
    // Only the path of the address is tested, so a query after ".deb" does not hide the extension.
    // A release without an address gets the AppImage text.
    const bool isPackage = release.downloadURL && release.downloadURL->path().endsWith(
                                                      QLatin1String(".deb"), Qt::CaseInsensitive);
    if (isPackage)
        return QStringLiteral(
            "O pacote é baixado para Downloads e conferido antes de abrir. Conclua a instalação no instalador de programas do sistema, feche o app atual e abra-o de novo. Suas notas e tarefas continuam neste computador.");
    return QStringLiteral(
        "O instalador é baixado para Downloads e conferido antes de abrir. Depois, feche o app atual, guarde o AppImage novo onde você mantém seus programas e abra-o a partir de lá. Suas notas e tarefas continuam neste computador.");
}

// The day is the one on this computer's clock: 01:00 UTC on 1 October reads as 30 September three
// hours west. The quotes in the pattern keep "de" literal; its "d" would otherwise print the day
// again.
QString publishedText(const QDateTime& publishedAt)
{
    // The long date without its weekday: "30 de setembro de 2026".
    return Platform::AppLocale::locale().toString(publishedAt.toLocalTime().date(),
                                                  QStringLiteral("d 'de' MMMM 'de' yyyy"));
}

QString lastCheckedText(const QDateTime& lastCheckedAt)
{
    const QLocale locale = Platform::AppLocale::locale();
    // Date and time both come from this one local value, so they cannot fall on different sides of
    // midnight.
    const QDateTime local = lastCheckedAt.toLocalTime();
    return QStringLiteral("Última verificação: ") +
           locale.toString(local.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(local.time(), QLocale::ShortFormat);
}

} // namespace UpdateSectionPresentation
