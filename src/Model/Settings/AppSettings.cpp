#include "Model/Settings/AppSettings.h"

namespace {

QStringList withoutCaseDuplicates(const QStringList& names)
{
    QStringList kept;
    for (const QString& name : names) {
        if (!kept.contains(name, Qt::CaseInsensitive))
            kept << name;
    }
    return kept;
}

} // namespace

const Store::EntityDescription& AppSettings::entity()
{
    // Each attribute reaches its field inside m_f.
#define ORV_ATTRIBUTE(name, perRecord)                                                             \
    attributeAt(#name, [](AppSettings& s) -> auto& { return s.m_f.name; }, perRecord)
    static const Store::EntityDescription e = [] {
        Store::EntityBuilder<AppSettings> b("AppSettings");
        b.ORV_ATTRIBUTE(trackingEnabled, false)
            .ORV_ATTRIBUTE(privateModeEnabled, false)
            .ORV_ATTRIBUTE(idleThresholdMinutes, false)
            .ORV_ATTRIBUTE(heartbeatSeconds, false)
            .ORV_ATTRIBUTE(breakReminderMinutes, false)
            .ORV_ATTRIBUTE(hydrationReminderMinutes, false)
            .ORV_ATTRIBUTE(lunchStartHour, false)
            .ORV_ATTRIBUTE(lunchEndHour, false)
            .ORV_ATTRIBUTE(dinnerStartHour, false)
            .ORV_ATTRIBUTE(dinnerEndHour, false)
            .ORV_ATTRIBUTE(calendarBlocksNotifications, false)
            .ORV_ATTRIBUTE(ritualNotificationsEnabled, false)
            .ORV_ATTRIBUTE(lastRitualNotificationSyncAt, false)
            .ORV_ATTRIBUTE(cloudSyncEnabled, false)
            .ORV_ATTRIBUTE(storeFullWindowTitles, false)
            .ORV_ATTRIBUTE(storeURLQueryStrings, false)
            .ORV_ATTRIBUTE(pinnedTagsRaw, false)
            .ORV_ATTRIBUTE(cardDensityRaw, false)
            .ORV_ATTRIBUTE(cardColorAccentRaw, false)
            .ORV_ATTRIBUTE(cardShowDueDate, false)
            .ORV_ATTRIBUTE(cardShowProject, false)
            .ORV_ATTRIBUTE(cardShowTags, false)
            .ORV_ATTRIBUTE(cardShowChecklist, false)
            .ORV_ATTRIBUTE(cardShowTime, false)
            .ORV_ATTRIBUTE(createdAt, true)
            .ORV_ATTRIBUTE(updatedAt, true);
        return b.build();
    }();
#undef ORV_ATTRIBUTE
    return e;
}

TaskCardAppearance AppSettings::cardAppearance() const
{
    TaskCardAppearance appearance;
    appearance.density = m_f.cardDensityRaw == QLatin1String("compact") ? CardDensity::compact
                                                                         : CardDensity::comfortable;
    appearance.showDueDate = m_f.cardShowDueDate;
    appearance.showProject = m_f.cardShowProject;
    appearance.showTags = m_f.cardShowTags;
    appearance.showChecklist = m_f.cardShowChecklist;
    appearance.showTime = m_f.cardShowTime;
    if (m_f.cardColorAccentRaw == QLatin1String("none"))
        appearance.colorAccent = CardColorAccent::none;
    else if (m_f.cardColorAccentRaw == QLatin1String("project"))
        appearance.colorAccent = CardColorAccent::project;
    else
        appearance.colorAccent = CardColorAccent::priority;
    return appearance;
}

QStringList AppSettings::pinnedTags() const
{
    QStringList names;
    for (const QString& piece : m_f.pinnedTagsRaw.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString trimmed = piece.trimmed();
        if (!trimmed.isEmpty())
            names << trimmed;
    }
    return withoutCaseDuplicates(names);
}

bool AppSettings::isTagPinned(const QString& name) const
{
    return pinnedTags().contains(name, Qt::CaseInsensitive);
}

void AppSettings::replacePinnedTag(const QString& oldName, const QString& newName)
{
    if (!isTagPinned(oldName))
        return;
    QStringList names = pinnedTags();
    for (QString& name : names) {
        if (name.compare(oldName, Qt::CaseInsensitive) == 0)
            name = newName;
    }
    storePinnedTags(withoutCaseDuplicates(names));
}

void AppSettings::removePinnedTag(const QString& name)
{
    if (!isTagPinned(name))
        return;
    QStringList names = pinnedTags();
    names.removeIf([&](const QString& n) { return n.compare(name, Qt::CaseInsensitive) == 0; });
    storePinnedTags(names);
}

void AppSettings::storePinnedTags(const QStringList& names)
{
    setPinnedTagsRaw(names.join(QLatin1Char('\n')));
    setUpdatedAt(QDateTime::currentDateTimeUtc());
}
