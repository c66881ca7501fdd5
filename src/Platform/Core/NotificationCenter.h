// The process's in-app notification centre: named notifications posted on the main thread,
// heard by any observer connected to `posted`.
#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

namespace Platform {

class NotificationCenter : public QObject {
    Q_OBJECT
public:
    static NotificationCenter& defaultCenter();

    void post(const QString& name, const QVariantMap& userInfo = {});

signals:
    void posted(const QString& name, const QVariantMap& userInfo);
};

} // namespace Platform
