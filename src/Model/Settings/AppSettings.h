// The one persistent record of the user's preferences: tracking and its privacy, reminder
// intervals, meal hours, notification and sync switches, task cards and pinned tags.
// Writing a field stamps nothing; the operations that change the record stamp updatedAt.
#pragma once

#include "Model/Tasks/TaskCardAppearance.h"
#include "Platform/Store/PersistentModel.h"

#include <QDateTime>
#include <QStringList>
#include <optional>

class AppSettings final : public Store::PersistentModel {
public:
    struct Fields {
        bool trackingEnabled = false;
        bool privateModeEnabled = false;
        qint64 idleThresholdMinutes = 3;
        qint64 heartbeatSeconds = 10;
        qint64 breakReminderMinutes = 50;
        qint64 hydrationReminderMinutes = 90;
        qint64 lunchStartHour = 12;
        qint64 lunchEndHour = 14;
        qint64 dinnerStartHour = 19;
        qint64 dinnerEndHour = 21;
        bool calendarBlocksNotifications = true;
        bool ritualNotificationsEnabled = false;
        std::optional<QDateTime> lastRitualNotificationSyncAt;
        bool cloudSyncEnabled = false;
        bool storeFullWindowTitles = false;
        bool storeURLQueryStrings = false;
        QString pinnedTagsRaw;
        QString cardDensityRaw = QStringLiteral("comfortable");
        QString cardColorAccentRaw = QStringLiteral("priority");
        bool cardShowDueDate = true;
        bool cardShowProject = true;
        bool cardShowTags = false;
        bool cardShowChecklist = true;
        bool cardShowTime = true;
        QDateTime createdAt; // the insertion instant when left invalid
        QDateTime updatedAt = createdAt;
    };

    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }
    void stampInsertion(const QDateTime& now) override
    {
        stampUnset(now, {&m_f.createdAt, &m_f.updatedAt});
    }

    AppSettings() : AppSettings(Fields{}) {}
    explicit AppSettings(const Fields& fields) : m_f(fields) {}

    // Every stored field, read as a whole; the setters below write one field each.
    const Fields& fields() const { return m_f; }

    ORV_STORED_FIELD(bool, trackingEnabled, setTrackingEnabled)
    ORV_STORED_FIELD(bool, privateModeEnabled, setPrivateModeEnabled)
    ORV_STORED_FIELD(qint64, idleThresholdMinutes, setIdleThresholdMinutes)
    ORV_STORED_FIELD(qint64, heartbeatSeconds, setHeartbeatSeconds)
    ORV_STORED_FIELD(qint64, breakReminderMinutes, setBreakReminderMinutes)
    ORV_STORED_FIELD(qint64, hydrationReminderMinutes, setHydrationReminderMinutes)
    ORV_STORED_FIELD(qint64, lunchStartHour, setLunchStartHour)
    ORV_STORED_FIELD(qint64, lunchEndHour, setLunchEndHour)
    ORV_STORED_FIELD(qint64, dinnerStartHour, setDinnerStartHour)
    ORV_STORED_FIELD(qint64, dinnerEndHour, setDinnerEndHour)
    ORV_STORED_FIELD(bool, calendarBlocksNotifications, setCalendarBlocksNotifications)
    ORV_STORED_FIELD(bool, ritualNotificationsEnabled, setRitualNotificationsEnabled)
    ORV_STORED_FIELD(std::optional<QDateTime>, lastRitualNotificationSyncAt,
                     setLastRitualNotificationSyncAt)
    ORV_STORED_FIELD(bool, cloudSyncEnabled, setCloudSyncEnabled)
    ORV_STORED_FIELD(bool, storeFullWindowTitles, setStoreFullWindowTitles)
    ORV_STORED_FIELD(bool, storeURLQueryStrings, setStoreURLQueryStrings)
    ORV_STORED_FIELD(QString, pinnedTagsRaw, setPinnedTagsRaw)
    ORV_STORED_FIELD(QString, cardDensityRaw, setCardDensityRaw)
    ORV_STORED_FIELD(QString, cardColorAccentRaw, setCardColorAccentRaw)
    ORV_STORED_FIELD(bool, cardShowDueDate, setCardShowDueDate)
    ORV_STORED_FIELD(bool, cardShowProject, setCardShowProject)
    ORV_STORED_FIELD(bool, cardShowTags, setCardShowTags)
    ORV_STORED_FIELD(bool, cardShowChecklist, setCardShowChecklist)
    ORV_STORED_FIELD(bool, cardShowTime, setCardShowTime)
    ORV_STORED_FIELD(QDateTime, createdAt, setCreatedAt)
    ORV_STORED_FIELD(QDateTime, updatedAt, setUpdatedAt)

    TaskCardAppearance cardAppearance() const;

    // Pinned tag names: one per line, trimmed, blanks dropped, the first of each
    // case-insensitive group kept.
    QStringList pinnedTags() const;
    bool isTagPinned(const QString& name) const;
    // Both stamp updatedAt from the clock, and only when the name was pinned.
    void replacePinnedTag(const QString& oldName, const QString& newName);
    void removePinnedTag(const QString& name);

private:
    friend class Store::EntityBuilder<AppSettings>;

    void storePinnedTags(const QStringList& names);

    Fields m_f;
};
