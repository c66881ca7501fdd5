// The one place that knows whether a newer release exists. It asks the configured backend at
// "v1/app/latest" at launch when a check is due (once a day), when the user asks, and when a
// backend response advertises a newer version; remembers the newer release across launches;
// hands it out once per version for the in-app notice; and downloads, verifies and opens its
// installer. Every outcome is in its observed state, never thrown, and `changed` is emitted
// only when a value really changes.
//
// A check runs at most once at a time (`checking` refuses another), and at most one check
// started by an advertised version exists. A download that finds the release replaced or
// withdrawn when it ends discards the file; a file appears in the downloads folder only by the
// final move, under a free name, so a failed download leaves that folder untouched.
#pragma once

#include "Settings/Update/AppReleaseInfo.h"
#include "Settings/Update/AppUpdateError.h"
#include "Settings/Update/AppVersion.h"

#include "Platform/Http/HttpTransport.h"

#include <QDateTime>
#include <QFuture>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

class QTemporaryFile;
namespace Platform {
class Clock;
class UserDefaults;
} // namespace Platform

class AppUpdateService : public QObject {
    Q_OBJECT
public:
    struct CheckState {
        enum class Kind { idle, checking, upToDate, failed };
        Kind kind = Kind::idle;
        QString message; // for `failed`

        static CheckState failed(const QString& message) { return {Kind::failed, message}; }
        bool operator==(const CheckState&) const = default;
    };
    struct DownloadState {
        enum class Kind { idle, downloading, opened, failed };
        Kind kind = Kind::idle;
        QString value; // the saved file's path for `opened`, the message for `failed`

        static DownloadState failed(const QString& message) { return {Kind::failed, message}; }
        bool operator==(const DownloadState&) const = default;
    };

    // What the service works with. The providers are asked on each use.
    struct Environment {
        Platform::UserDefaults& defaults;
        Platform::HttpTransport& transport;
        const Platform::Clock& clock;
        std::function<VersionAndBuild()> currentVersion;
        // None when this build names no backend.
        std::function<std::optional<QUrl>()> baseURL;
        // True when the process isolates itself: no request then.
        std::function<bool()> isAutomation;
        // Where installers are saved.
        std::function<QString()> downloadsFolder;
        // Hands the verified installer to the desktop.
        std::function<void(const QString& path)> openInstaller;
        // Admits installer addresses over plain http to this machine, for a backend served on
        // this machine; the app's own service never does.
        bool allowsLoopbackInstallers = false;
    };

    static inline const QString availableReleaseKey = QStringLiteral("updates.availableRelease");
    static inline const QString lastCheckedAtKey = QStringLiteral("updates.lastCheckedAt");
    static inline const QString notifiedVersionKey = QStringLiteral("updates.notifiedVersion");
    static inline const QString automationText =
        QStringLiteral("A busca por atualizações fica desligada em modo de teste.");
    static constexpr qint64 launchCheckIntervalSeconds = 86400;

    // Restores the remembered release when it is still newer than this build and its
    // installer address is still allowed; otherwise forgets it and the last check time.
    explicit AppUpdateService(Environment environment, QObject* parent = nullptr);

    // What the process's service is made with: the standard preferences, `transport` (the
    // check's own, which reaches no connected service), this build's backend and version, the
    // downloads folder and the desktop's opener.
    static Environment processEnvironment(Platform::HttpTransport& transport);

    const CheckState& checkState() const { return m_checkState; }
    const DownloadState& downloadState() const { return m_downloadState; }
    const std::optional<AppReleaseInfo>& availableRelease() const { return m_availableRelease; }
    const std::optional<QDateTime>& lastCheckedAt() const { return m_lastCheckedAt; }
    bool hasUpdate() const { return m_availableRelease.has_value(); }
    // Whether this build names a backend to ask.
    bool isConfigured() const { return m_environment.baseURL().has_value(); }

    // Checks when none was made, the last is a day old, or its time lies ahead of `now` (a
    // clock set back); nothing at all when isolated. Finishes with the check.
    QFuture<void> checkAtLaunchIfNeeded(const QDateTime& now);
    QFuture<void> checkForUpdates();
    // The raw value of a response's advertised-version header: a version newer than this
    // build and than the known release starts one check.
    void noteServerAdvertisedVersion(const QString& headerValue);
    // The known release the first time it is asked for its display version; none after.
    std::optional<AppReleaseInfo> consumeNotificationIfNeeded();
    QFuture<void> downloadAndOpenInstaller();

signals:
    void changed();

private:
    bool isNewer(const VersionAndBuild& candidate) const;
    void handleCheck(const Platform::HttpResponse& response);
    void record(const AppReleaseInfo& release);
    void forgetRelease();
    void completeCheck();
    using DigestResult = Platform::Result<QString, QString>;
    // The transfer's body in a temporary file; none, with the failure shown, otherwise.
    // The hidden file in the downloads folder that the installer is written to as it arrives.
    std::shared_ptr<QTemporaryFile> openDownload();
    bool keepDownload(const Platform::HttpResult& result, QTemporaryFile& temporary);
    void placeInstaller(const AppReleaseInfo& release, QTemporaryFile& temporary,
                        const DigestResult& digest);
    void setCheckState(const CheckState& state);
    void setDownloadState(const DownloadState& state);
    void setAvailableRelease(const std::optional<AppReleaseInfo>& release);
    void setLastCheckedAt(const std::optional<QDateTime>& instant);

    Environment m_environment;
    CheckState m_checkState;
    DownloadState m_downloadState;
    std::optional<AppReleaseInfo> m_availableRelease;
    std::optional<QDateTime> m_lastCheckedAt;
    bool m_headerCheckRunning = false;
};
