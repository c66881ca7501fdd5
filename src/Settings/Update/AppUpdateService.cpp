/*
 * Drives the update cycle: it asks the backend for the latest release, remembers one that is newer
 * than the running program, and on request downloads, verifies and opens its installer. The check
 * state, download state, known release and last check time live in members whose setters emit
 * changed(); the release and the check time are also written to the defaults and restored by the
 * constructor. Requests finish in continuations bound to the service, and failures end up as text
 * in one of the two states rather than in the returned futures. A download moves through
 * openDownload, keepDownload, hashing and placeInstaller, and each step relies on the one before
 * it.
 */
#include "Settings/Update/AppUpdateService.h"

#include "Integrations/Backend/ForumBackendConfiguration.h"
#include "Model/Common/DateFormatting.h"
#include "Platform/Core/Result.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Settings/Update/AppUpdateManifestDecoder.h"
#include "Settings/Update/InstallerFile.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPromise>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QtConcurrent/QtConcurrentRun>
#include <memory>

namespace {

// The slash is added only when missing, so bases ending in "/api" and "/api/" both give
// "/api/v1/app/latest"; without it the first would become "/apiv1/app/latest".
QUrl latestReleaseURL(QUrl base)
{
    QString path = base.path();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    base.setPath(path + QStringLiteral("v1/app/latest"));
    return base;
}

// An installer is large and may come slowly, but neither without end. The manifest names no
// size: the bound is over twice what the whole installed program takes (some 410 MB, the
// Bible's data most of it), so an endless answer fills no more of the disk than that.
constexpr qint64 installerBodyLimit = qint64(1) * 1024 * 1024 * 1024;
constexpr std::chrono::hours installerDeadline{1};

QFuture<void> finished()
{
    // An already finished future lets callers chain on it without asking whether any work was
    // started.
    return QtFuture::makeReadyFuture();
}

// A request the transport dropped before it ended, as a transport that is going away does.
QString dropped()
{
    return Platform::HttpError::of(Platform::HttpError::Kind::cancelled).description();
}

QString downloadsFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    return folder.isEmpty() ? QDir::home().filePath(QStringLiteral("Downloads")) : folder;
}

// An AppImage runs by itself once its owner may execute it; a package only needs reading.
void makeOpenable(const QString& path)
{
    // These permissions replace the file's whole set, so group and others get no access.
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (path.endsWith(QLatin1String(".appimage"), Qt::CaseInsensitive))
        permissions |= QFileDevice::ExeOwner;
    QFile::setPermissions(path, permissions);
}

} // namespace

// Restores the last check time and the remembered release by assigning the members directly, so
// changed() is not emitted. The stored release is tested again because the program may have been
// updated since: once the running version has caught up with it, it is no longer newer and is
// discarded.
AppUpdateService::AppUpdateService(Environment environment, QObject* parent)
    : QObject(parent), m_environment(std::move(environment))
{
    Platform::UserDefaults& defaults = m_environment.defaults;
    m_lastCheckedAt = defaults.dateValue(lastCheckedAtKey);
    const std::optional<QByteArray> stored = defaults.dataValue(availableReleaseKey);
    if (!stored)
        return;
    const std::optional<AppReleaseInfo> release = AppReleaseInfo::fromStoredForm(*stored);
    // A release without an address stays usable: it can still be announced, and
    // downloadAndOpenInstaller reports the missing installer.
    const bool usable = release && isNewer({release->version, release->build}) &&
                        (!release->downloadURL ||
                         AppUpdateManifestDecoder::isAllowedInstallerURL(
                             *release->downloadURL, m_environment.allowsLoopbackInstallers));
    if (usable) {
        m_availableRelease = release;
        return;
    }
    // The check time goes together with the discarded release, so that checkAtLaunchIfNeeded finds
    // no earlier check and asks the server at once instead of waiting out the interval.
    defaults.remove(availableReleaseKey);
    defaults.remove(lastCheckedAtKey);
    m_lastCheckedAt.reset();
}

AppUpdateService::Environment
AppUpdateService::processEnvironment(Platform::HttpTransport& transport)
{
    return {
        Platform::UserDefaults::standard(),
        transport,
        Platform::Clock::system(),
        [] { return AppVersion::current(); },
        [] { return ForumBackendConfiguration::buildResolution().configuredURL(); },
        [] { return ProcessFlags::current().isIsolated(); },
        downloadsFolder,
        [](const QString& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); },
    };
}

bool AppUpdateService::isNewer(const VersionAndBuild& candidate) const
{
    const VersionAndBuild running = m_environment.currentVersion();
    // A running program that knows no build number counts as build 0.
    return AppVersion::isNewer(candidate, running.version, running.build.value_or(0));
}

QFuture<void> AppUpdateService::checkAtLaunchIfNeeded(const QDateTime& now)
{
    // Without a server there is nothing to ask; the section says so already.
    if (m_environment.isAutomation() || !isConfigured())
        return finished();
    // A last check ahead of now means the clock went back: waiting for it would skip checks
    // for as long, so it counts as due.
    const bool due = !m_lastCheckedAt || *m_lastCheckedAt > now ||
                     m_lastCheckedAt->secsTo(now) >= launchCheckIntervalSeconds;
    // A check made exactly launchCheckIntervalSeconds ago is already due; one second less is not.
    return due ? checkForUpdates() : finished();
}

// Runs one check at a time. A call during a running check gets a finished future, not the future
// of that check, so its end says nothing about the result; the outcome is read from the check
// state.
QFuture<void> AppUpdateService::checkForUpdates()
{
    if (m_checkState.kind == CheckState::Kind::checking)
        return finished();
    if (m_environment.isAutomation()) {
        setCheckState(CheckState::failed(automationText));
        return finished();
    }
    const std::optional<QUrl> base = m_environment.baseURL();
    if (!base) {
        // Said with the time of the press, so each press visibly answers.
        setCheckState(CheckState::failed(
            QStringLiteral("Busca não feita às ") +
            formattedPTBR(m_environment.clock.now(), DateStyle::omitted, TimeStyle::shortened) +
            QStringLiteral(". ") +
            AppUpdateError::of(AppUpdateError::Kind::notConfigured).description()));
        return finished();
    }
    // Set before the request goes out, since this state is what turns away a second check.
    setCheckState({CheckState::Kind::checking, {}});
    // Clears partial files left by earlier downloads. It is skipped during a download because that
    // download's own partial file lies in the same folder.
    if (m_downloadState.kind != DownloadState::Kind::downloading)
        InstallerFile::removePartialDownloads(m_environment.downloadsFolder());
    Platform::HttpRequest request;
    request.url = latestReleaseURL(*base);
    request.headers = {{"Accept", "application/json"}};
    request.timeLimit = std::chrono::seconds(60);
    // Passing the service as context runs the continuations on its thread and drops them if it is
    // destroyed. A request can fail in two ways: with an error inside the result, or by
    // cancellation, which skips the first continuation. The second must be handled too, or the
    // state would stay at checking and block later checks.
    return m_environment.transport.send(std::move(request))
        .then(this,
              [this](const Platform::HttpResult& result) {
                  if (!result.ok()) {
                      setCheckState(CheckState::failed(result.error().description()));
                      return;
                  }
                  handleCheck(result.value());
              })
        .onCanceled(this, [this] { setCheckState(CheckState::failed(dropped())); });
}

void AppUpdateService::handleCheck(const Platform::HttpResponse& response)
{
    const int status = response.statusCode;
    // A 404 is an answer, not a failure: the server offers no release, so the known one is dropped
    // and the check counts as completed.
    if (status == 404) {
        forgetRelease();
        completeCheck();
        return;
    }
    // From here on a failure changes only the check state. The known release and the last check
    // time stay, so a failed check does not postpone the next one at launch.
    if (status < 200 || status > 299) {
        setCheckState(CheckState::failed(AppUpdateError::server(status).description()));
        return;
    }
    const auto release =
        AppUpdateManifestDecoder::decode(response.body, m_environment.allowsLoopbackInstallers);
    if (!release.ok()) {
        setCheckState(CheckState::failed(release.error().description()));
        return;
    }
    // Must come before completeCheck, which chooses between idle and up to date by whether an
    // update is known.
    record(release.value());
    completeCheck();
}

void AppUpdateService::record(const AppReleaseInfo& release)
{
    // A manifest naming the running version or an older one also clears a release remembered
    // earlier, for instance after the server went back to a previous version.
    if (!isNewer({release.version, release.build})) {
        forgetRelease();
        return;
    }
    setAvailableRelease(release);
    m_environment.defaults.setData(availableReleaseKey, release.storedForm());
}

void AppUpdateService::forgetRelease()
{
    setAvailableRelease(std::nullopt);
    // The download state described the release being forgotten. A download still running is not
    // stopped here; placeInstaller later notices that its release is gone.
    setDownloadState({});
    m_environment.defaults.remove(availableReleaseKey);
}

void AppUpdateService::completeCheck()
{
    const QDateTime now = m_environment.clock.now();
    setLastCheckedAt(now);
    m_environment.defaults.setDate(lastCheckedAtKey, now);
    setCheckState({hasUpdate() ? CheckState::Kind::idle : CheckState::Kind::upToDate, {}});
}

// The advertised version only prompts a check; what is stored and offered comes from the manifest
// that the check fetches. A value that does not parse or is not newer is ignored.
void AppUpdateService::noteServerAdvertisedVersion(const QString& headerValue)
{
    const std::optional<VersionAndBuild> advertised = AppVersion::parseHeader(headerValue);
    if (!advertised || !isNewer(*advertised))
        return;
    // The release is already known, so asking again would bring nothing new. Version and build
    // must both match: with 1.4.0 build 57 known, an advertised build 58 still starts a check.
    if (m_availableRelease && m_availableRelease->version == advertised->version &&
        m_availableRelease->build == advertised->build)
        return;
    if (m_headerCheckRunning)
        return;
    // Raised before the call is queued, so several responses carrying the header in the same turn
    // start one check. It is lowered when the check's future finishes, which includes the calls
    // that return at once.
    m_headerCheckRunning = true;
    // Started on the next turn, as a task of its own; the service's going ends it.
    QMetaObject::invokeMethod(
        this, [this] { checkForUpdates().then(this, [this] { m_headerCheckRunning = false; }); },
        Qt::QueuedConnection);
}

// Hands out a release for its notice once, even across launches, by comparing its display text
// with the last one stored. The build is part of that text, so "1.4.0 (build 58)" is announced
// after "1.4.0 (build 57)". The text is stored before the release is returned, so a caller that
// drops the result loses the notice.
std::optional<AppReleaseInfo> AppUpdateService::consumeNotificationIfNeeded()
{
    if (!m_availableRelease)
        return std::nullopt;
    const QString version = m_availableRelease->displayVersion();
    if (m_environment.defaults.stringValue(notifiedVersionKey) == version)
        return std::nullopt;
    m_environment.defaults.setString(notifiedVersionKey, version);
    return m_availableRelease;
}

QFuture<void> AppUpdateService::downloadAndOpenInstaller()
{
    if (!m_availableRelease)
        return finished();
    // A copy, because a check may replace or clear the known release while the download runs;
    // placeInstaller compares the two at the end.
    const AppReleaseInfo release = *m_availableRelease;
    if (!release.downloadURL) {
        setDownloadState(DownloadState::failed(
            AppUpdateError::of(AppUpdateError::Kind::missingDownload).description()));
        return finished();
    }
    // Refused before anything is fetched, as the file could not be verified afterwards;
    // placeInstaller also reads the digest without testing that it is present.
    if (!release.sha256) {
        setDownloadState(DownloadState::failed(
            AppUpdateError::of(AppUpdateError::Kind::missingChecksum).description()));
        return finished();
    }
    if (m_environment.isAutomation())
        return finished();
    // Set before the file is opened, since openDownload may replace it with a failure and then
    // returns null.
    setDownloadState({DownloadState::Kind::downloading, {}});
    const std::shared_ptr<QTemporaryFile> temporary = openDownload();
    if (!temporary)
        return finished();
    Platform::HttpRequest request;
    request.url = *release.downloadURL;
    request.followRedirects = true;
    // The body goes to the file as it arrives instead of being collected in memory. The request
    // holds a bare pointer; the shared pointer captured by the continuations is what keeps the
    // file object alive until they are done.
    request.bodySink = temporary.get();
    request.bodyLimit = installerBodyLimit;
    request.deadline = installerDeadline;
    // Finished once the download has ended whichever way; cancelled with the service.
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    // A partial file not placed is gone before the download counts as ended, not whenever the
    // last continuation holding it happens to be destroyed.
    const auto end = [temporary, done] {
        // Auto-remove is still on unless placeInstaller has moved the file. After that move the
        // object names the installer itself, so removing it unconditionally would delete what was
        // just placed.
        if (temporary->autoRemove())
            temporary->remove();
        done->finish();
    };
    m_environment.transport.send(std::move(request))
        .then(this,
              [this, release, temporary, end](const Platform::HttpResult& result) {
                  // On false the download state already holds the reason, and only the clean-up is
                  // left.
                  if (!keepDownload(result, *temporary)) {
                      end();
                      return;
                  }
                  // Hashed off the main thread: an installer of some hundred megabytes takes a
                  // second or more.
                  QtConcurrent::run([path = temporary->fileName()] {
                      // The worker gets a copy of the path and never touches the temporary file
                      // object, which stays with the service's thread. It can read the complete
                      // file because keepDownload has flushed and closed it.
                      return InstallerFile::sha256(path);
                  }).then(this, [this, release, temporary, end](const DigestResult& digest) {
                      placeInstaller(release, *temporary, digest);
                      end();
                  });
              })
        .onCanceled(this, [this, end] {
            // Without this branch a dropped request would leave the state at downloading and the
            // returned future unfinished.
            setDownloadState(DownloadState::failed(dropped()));
            end();
        });
    return done->future();
}

std::shared_ptr<QTemporaryFile> AppUpdateService::openDownload()
{
    // In the downloads folder itself, hidden and owner-only, so that placing it is a rename
    // within one file system: a temporary folder on a tmpfs cannot be renamed from.
    const QString folder = m_environment.downloadsFolder();
    if (const auto made = InstallerFile::makeFolder(folder); !made.ok()) {
        setDownloadState(DownloadState::failed(made.error()));
        return nullptr;
    }
    auto temporary = std::make_shared<QTemporaryFile>(
        QDir(folder).filePath(InstallerFile::partialDownloadPattern));
    // The unique file name exists only once open() has succeeded; before that there is just the
    // pattern.
    if (!temporary->open()) {
        setDownloadState(DownloadState::failed(
            QStringLiteral("Não foi possível guardar o instalador baixado: ") +
            temporary->errorString()));
        return nullptr;
    }
    return temporary;
}

// Decides whether the received body is worth hashing: the transport must have succeeded, the
// status must be 2xx and the bytes must have reached the file. An error page sent with a 404 is
// thus reported as a server error and not as a checksum mismatch.
bool AppUpdateService::keepDownload(const Platform::HttpResult& result, QTemporaryFile& temporary)
{
    if (!result.ok()) {
        setDownloadState(DownloadState::failed(result.error().description()));
        return false;
    }
    const int status = result.value().statusCode;
    if (status < 200 || status > 299) {
        setDownloadState(DownloadState::failed(AppUpdateError::server(status).description()));
        return false;
    }
    // Writes out buffered bytes before the file is read again by its path; a full disk can show up
    // only here.
    if (!temporary.flush()) {
        setDownloadState(DownloadState::failed(
            QStringLiteral("Não foi possível guardar o instalador baixado: ") +
            temporary.errorString()));
        return false;
    }
    // Closing keeps the file on disk: a QTemporaryFile is removed when it is destroyed or on
    // request, not when it is closed.
    temporary.close();
    return true;
}

// Takes the downloaded file through its last tests and moves it to its final name. The tests come
// first, so a file gets an installer's name only after its digest has matched and its release is
// still the one on offer.
void AppUpdateService::placeInstaller(const AppReleaseInfo& release, QTemporaryFile& temporary,
                                      const DigestResult& digest)
{
    // The temporary file goes with `temporary` on every way out but the final move.
    if (!digest.ok()) {
        setDownloadState(DownloadState::failed(digest.error()));
        return;
    }
    if (digest.value() != *release.sha256) {
        setDownloadState(DownloadState::failed(
            AppUpdateError::of(AppUpdateError::Kind::checksumMismatch).description()));
        return;
    }
    // Compares every field, so a release whose notes alone changed during the download counts as a
    // different one.
    if (m_availableRelease != release) {
        setDownloadState(DownloadState::failed(
            AppUpdateError::of(AppUpdateError::Kind::releaseWithdrawn).description()));
        return;
    }
    // The folder is taken from the temporary file rather than asked for again, so the move stays
    // within the folder where the download was written.
    const auto destination = InstallerFile::destination(
        QFileInfo(temporary.fileName()).path(), InstallerFile::safeFileName(*release.downloadURL));
    if (!destination.ok()) {
        setDownloadState(DownloadState::failed(destination.error()));
        return;
    }
    // rename() never replaces a file that appeared at the destination meanwhile.
    if (!temporary.rename(destination.value())) {
        setDownloadState(DownloadState::failed(
            QStringLiteral("Não foi possível mover o instalador para Downloads: ") +
            temporary.errorString()));
        return;
    }
    // Must follow the successful rename: from here on neither the clean-up in
    // downloadAndOpenInstaller nor the file object's destructor deletes the installer.
    temporary.setAutoRemove(false);
    // Comes before opening, because an AppImage cannot be started until its owner may execute it.
    makeOpenable(destination.value());
    m_environment.openInstaller(destination.value());
    setDownloadState({DownloadState::Kind::opened, destination.value()});
}

// Like the three setters below, it assigns first and emits afterwards, so a slot connected to
// changed() reads the new value. Setting an equal value emits nothing.
void AppUpdateService::setCheckState(const CheckState& state)
{
    if (m_checkState == state)
        return;
    m_checkState = state;
    emit changed();
}

void AppUpdateService::setDownloadState(const DownloadState& state)
{
    if (m_downloadState == state)
        return;
    m_downloadState = state;
    emit changed();
}

// Changes only the member; record and forgetRelease update the stored copy themselves.
void AppUpdateService::setAvailableRelease(const std::optional<AppReleaseInfo>& release)
{
    if (m_availableRelease == release)
        return;
    m_availableRelease = release;
    emit changed();
}

// The stored date is likewise written by the caller, completeCheck.
void AppUpdateService::setLastCheckedAt(const std::optional<QDateTime>& instant)
{
    if (m_lastCheckedAt == instant)
        return;
    m_lastCheckedAt = instant;
    emit changed();
}

#include "moc_AppUpdateService.cpp"
