// A published release of the application, as the update backend describes it and as the update
// service remembers it between launches. Every field but the version and the notes may be
// absent; an installer address is present only when it passed the installer-address rule.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUrl>
#include <optional>

struct AppReleaseInfo {
    QString version;
    std::optional<qint64> build;
    // Trimmed; empty when the manifest had none.
    QString releaseNotes;
    std::optional<QUrl> downloadURL;
    // 64 lower-case hexadecimal digits.
    std::optional<QString> sha256;
    std::optional<QDateTime> publishedAt;

    // "1.4.0", or "1.4.0 (build 57)" with a build: the identity of a release for its notice.
    QString displayVersion() const;

    // The stored JSON form: "version" and "releaseNotes" always, the optional fields only when
    // present, "publishedAt" as seconds since 2001-01-01. Reading it back needs the two
    // required keys with their types; anything else yields none.
    QByteArray storedForm() const;
    static std::optional<AppReleaseInfo> fromStoredForm(const QByteArray& bytes);

    bool operator==(const AppReleaseInfo&) const = default;
};
