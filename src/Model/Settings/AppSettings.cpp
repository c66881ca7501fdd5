/*
 * Describes the preferences record to the store and derives two richer values from its plain
 * fields: the look of task cards and the list of pinned tags. The tags live in one string, so each
 * query parses it again and each change parses, edits and rewrites the whole list. Tag names are
 * compared without regard to case throughout, and a rewrite ends in storePinnedTags, which also
 * stamps the change time.
 */
#include "Model/Settings/AppSettings.h"

#include "Platform/Store/EntityBuilder.h"

namespace {

// Keeps the first spelling and the order of the names: "Home", "work", "HOME" gives "Home",
// "work". Each name is searched for in the list kept so far, which suits short lists.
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
    // The quoted names are separate from the members, so renaming a member does not rename the
    // stored field.
    static const Store::EntityDescription e =
        Store::EntityBuilder<AppSettings>("AppSettings")
            .field("trackingEnabled", &Fields::trackingEnabled)
            .field("privateModeEnabled", &Fields::privateModeEnabled)
            .field("idleThresholdMinutes", &Fields::idleThresholdMinutes)
            .field("heartbeatSeconds", &Fields::heartbeatSeconds)
            .field("breakReminderMinutes", &Fields::breakReminderMinutes)
            .field("hydrationReminderMinutes", &Fields::hydrationReminderMinutes)
            .field("lunchStartHour", &Fields::lunchStartHour)
            .field("lunchEndHour", &Fields::lunchEndHour)
            .field("dinnerStartHour", &Fields::dinnerStartHour)
            .field("dinnerEndHour", &Fields::dinnerEndHour)
            .field("calendarBlocksNotifications", &Fields::calendarBlocksNotifications)
            .field("ritualNotificationsEnabled", &Fields::ritualNotificationsEnabled)
            .field("lastRitualNotificationSyncAt", &Fields::lastRitualNotificationSyncAt)
            .field("cloudSyncEnabled", &Fields::cloudSyncEnabled)
            .field("storeFullWindowTitles", &Fields::storeFullWindowTitles)
            .field("storeURLQueryStrings", &Fields::storeURLQueryStrings)
            .field("pinnedTagsRaw", &Fields::pinnedTagsRaw)
            .field("cardDensityRaw", &Fields::cardDensityRaw)
            .field("cardColorAccentRaw", &Fields::cardColorAccentRaw)
            .field("cardShowDueDate", &Fields::cardShowDueDate)
            .field("cardShowProject", &Fields::cardShowProject)
            .field("cardShowTags", &Fields::cardShowTags)
            .field("cardShowChecklist", &Fields::cardShowChecklist)
            .field("cardShowTime", &Fields::cardShowTime)
            .field("createdAt", &Fields::createdAt, true)
            .field("updatedAt", &Fields::updatedAt, true)
            .build();
    return e;
}

TaskCardAppearance AppSettings::cardAppearance() const
{
    TaskCardAppearance appearance;
    // The match is exact and case-sensitive, so any other text, "Compact" included, reads as
    // comfortable.
    appearance.density = m_f.cardDensityRaw == QLatin1String("compact") ? CardDensity::compact
                                                                        : CardDensity::comfortable;
    appearance.showDueDate = m_f.cardShowDueDate;
    appearance.showProject = m_f.cardShowProject;
    appearance.showTags = m_f.cardShowTags;
    appearance.showChecklist = m_f.cardShowChecklist;
    appearance.showTime = m_f.cardShowTime;
    // Priority is the fallback as well as the default, so unknown accent text looks the same as
    // "priority".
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
    // With the lines "Work", an empty one, "  home " and "WORK", the split drops the empty line,
    // trimming gives "home", and the final step drops "WORK", leaving "Work" and "home".
    for (const QString& piece : m_f.pinnedTagsRaw.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString trimmed = piece.trimmed();
        // The split skips only empty pieces; a line of spaces becomes empty after trimming and is
        // dropped here.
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
    // Leaving early keeps both the stored text and updatedAt unchanged when there is nothing to
    // rename.
    if (!isTagPinned(oldName))
        return;
    QStringList names = pinnedTags();
    for (QString& name : names) {
        // Renaming in place keeps the tag's position in the list.
        if (name.compare(oldName, Qt::CaseInsensitive) == 0)
            name = newName;
    }
    // The new name may already be pinned. With "Work" and "Home", renaming "work" to "HOME" gives
    // "HOME" and "Home", and only the first, "HOME", is kept.
    storePinnedTags(withoutCaseDuplicates(names));
}

void AppSettings::removePinnedTag(const QString& name)
{
    if (!isTagPinned(name))
        return;
    QStringList names = pinnedTags();
    // No second pass for duplicates is needed, because removing names from a list without
    // duplicates cannot create one.
    names.removeIf([&](const QString& n) { return n.compare(name, Qt::CaseInsensitive) == 0; });
    storePinnedTags(names);
}

void AppSettings::storePinnedTags(const QStringList& names)
{
    // The line break is the separator pinnedTags() splits on, so a name must not contain one. An
    // empty list is stored as an empty string, which reads back as no tags.
    setPinnedTagsRaw(names.join(QLatin1Char('\n')));
    // The field setter does not stamp the record, so the change time is written here for both
    // callers.
    setUpdatedAt(now());
}
