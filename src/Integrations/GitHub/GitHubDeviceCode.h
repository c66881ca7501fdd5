// What GitHub answered to a device-code request: the code only the app sees, the code the user
// types and the page where they type it, the codes' life and the pause between polls.
#pragma once

#include <QString>
#include <QUrl>

struct GitHubDeviceCode {
    QString deviceCode;
    QString userCode;
    QUrl verificationURI;
    qint64 expiresIn = 0; // seconds
    qint64 interval = 5;  // seconds

    const QString& id() const { return deviceCode; }
    bool operator==(const GitHubDeviceCode&) const = default;
};
