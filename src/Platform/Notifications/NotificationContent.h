// What a notification shows and carries. The user info holds texts (QString) and numbers
// (double) only, so that it reads back exactly as it was given after a restart.
#pragma once

#include <QString>
#include <QVariantMap>

namespace Platform {

enum class NotificationSound { None, Default };

struct NotificationContent {
    QString title;
    QString body;
    NotificationSound sound = NotificationSound::None;
    QString threadIdentifier;
    // The category whose buttons the notification shows; an unknown one shows none.
    QString categoryIdentifier;
    QVariantMap userInfo;

    friend bool operator==(const NotificationContent&, const NotificationContent&) = default;
};

} // namespace Platform
