// An in-app notice that the automations and the assistant leave for the user: a headline, an
// optional body, who left it and whether the user has seen it. Once made, only its read flag
// changes.
#pragma once

#include "Model/Notices/AppNotificationSource.h"
#include "Platform/Store/PersistentModel.h"

#include <QDateTime>

class AppNotification final : public Store::PersistentModel {
public:
    // The raw string the schema gives a new record.
    static QString defaultSourceRawValue();

    struct Fields {
        QString title;
        QString body;
        QString sourceRawValue = defaultSourceRawValue();
        QDateTime createdAt; // the insertion instant when left invalid
        bool read = false;
    };

    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }
    void stampInsertion(const QDateTime& now) override { stampUnset(now, {&m_f.createdAt}); }

    AppNotification() : AppNotification(Fields{}) {}
    explicit AppNotification(const Fields& fields) : m_f(fields) {}
    AppNotification(const QString& title, const QString& body, AppNotificationSource source,
                    const QDateTime& createdAt, bool read);

    ORV_STORED_FIELD(QString, title, setTitle)
    ORV_STORED_FIELD(QString, body, setBody)
    ORV_STORED_FIELD(QString, sourceRawValue, setSourceRawValue)
    ORV_STORED_FIELD(QDateTime, createdAt, setCreatedAt)
    ORV_STORED_FIELD(bool, read, setRead)

    // An unknown stored source reads as system.
    AppNotificationSource source() const;
    // The title to show: calendar notices of earlier versions get the newer wording.
    QString displayTitle() const;

private:
    friend class Store::EntityBuilder<AppNotification>;

    Fields m_f;
};
