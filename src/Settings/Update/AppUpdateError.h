// Why an update check or an installer download failed, with the Portuguese text the updates
// section shows as it comes. The three kinds with a detail carry the network's, the decoder's
// or the file system's own reason.
#pragma once

#include <QString>

struct AppUpdateError {
    enum class Kind {
        server,           // the backend or the download host answered with an error status
        notConfigured,    // this build names no update backend
        invalidManifest,  // the manifest's version is not a version
        checksumMismatch, // the download is not the published file
        missingChecksum,  // the release publishes no digest
        missingDownload,  // the release names no installer
        releaseWithdrawn, // the release changed or went away during the download
        transport,        // no response: `detail` is the network's reason
        decoding,         // the manifest is no JSON object of the expected form: `detail` says how
        file,             // the installer could not be hashed, placed or moved: `detail` says how
    };

    Kind kind = Kind::transport;
    int statusCode = 0;
    QString detail;

    static AppUpdateError of(Kind kind) { return {kind, 0, {}}; }
    static AppUpdateError server(int statusCode) { return {Kind::server, statusCode, {}}; }
    static AppUpdateError withDetail(Kind kind, const QString& detail) { return {kind, 0, detail}; }

    QString description() const;

    bool operator==(const AppUpdateError&) const = default;
};
