// An in-app notice that the automations and the assistant leave for the user: a headline, an
// optional body, who left it and whether the user has seen it. Once made, only its read flag
// changes.
#pragma once

#include "Model/Notices/AppNotificationSource.h"
#include "Platform/Store/PersistentModel.h"

#include <QDateTime>

class AppNotification final : public Store::PersistentModel {
public:
    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }

    AppNotification() = default;
    AppNotification(const QString& title, const QString& body, AppNotificationSource source,
                    const QDateTime& createdAt, bool read);

    QString title() const { return m_title; }
    void setTitle(const QString& v) { assign(m_title, v); }
    QString body() const { return m_body; }
    void setBody(const QString& v) { assign(m_body, v); }
    QString sourceRawValue() const { return m_sourceRawValue; }
    void setSourceRawValue(const QString& v) { assign(m_sourceRawValue, v); }
    QDateTime createdAt() const { return m_createdAt; }
    void setCreatedAt(const QDateTime& v) { assign(m_createdAt, v); }
    bool read() const { return m_read; }
    void setRead(bool v) { assign(m_read, v); }

    // An unknown stored source reads as system.
    AppNotificationSource source() const;
    // The title to show: calendar notices of earlier versions get the newer wording.
    QString displayTitle() const;

private:
    QString m_title;
    QString m_body;
    QString m_sourceRawValue = QStringLiteral("system");
    QDateTime m_createdAt = QDateTime::currentDateTimeUtc();
    bool m_read = false;
};
