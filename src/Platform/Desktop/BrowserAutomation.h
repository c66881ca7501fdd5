// The browsers whose open page the tracker may read, by desktop entry id, and what a reading
// of the page in front gives: its address and title, a refusal (the desktop's accessibility
// switched off, so browsers expose nothing), or nothing usable.
#pragma once

#include "Platform/Desktop/DesktopEntryIndex.h"

#include <QHash>
#include <QList>
#include <QString>

namespace Platform::BrowserAutomation {

// Desktop entry id to the browser's name.
const QHash<QString, QString>& supported();

struct InstalledBrowser {
    QString applicationId;
    QString name;
    bool operator==(const InstalledBrowser&) const = default;
};
// The supported browsers with a desktop entry, by name.
QList<InstalledBrowser> installedBrowsers(DesktopEntryIndex& entries);

struct ProbeOutcome {
    enum class Kind { success, denied, unavailable };
    Kind kind = Kind::unavailable;
    QString url;
    QString title;

    // Success with the trimmed address and title; an empty address is unavailable.
    static ProbeOutcome answered(const QString& url, const QString& title);
    static ProbeOutcome denied() { return {Kind::denied, {}, {}}; }
    static ProbeOutcome unavailable() { return {}; }
    bool operator==(const ProbeOutcome&) const = default;
};

} // namespace Platform::BrowserAutomation
