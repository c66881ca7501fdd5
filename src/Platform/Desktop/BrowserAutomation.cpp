#include "Platform/Desktop/BrowserAutomation.h"

#include <algorithm>

namespace Platform::BrowserAutomation {

const QHash<QString, QString>& supported()
{
    static const QHash<QString, QString> browsers = [] {
        const QList<std::pair<QString, QStringList>> names{
            {QStringLiteral("Firefox"),
             {QStringLiteral("firefox"), QStringLiteral("firefox-esr"),
              QStringLiteral("org.mozilla.firefox")}},
            {QStringLiteral("Chromium"),
             {QStringLiteral("chromium"), QStringLiteral("chromium-browser"),
              QStringLiteral("org.chromium.Chromium")}},
            {QStringLiteral("Google Chrome"),
             {QStringLiteral("google-chrome"), QStringLiteral("google-chrome-beta"),
              QStringLiteral("google-chrome-unstable"), QStringLiteral("com.google.Chrome")}},
            {QStringLiteral("Brave Browser"),
             {QStringLiteral("brave-browser"), QStringLiteral("com.brave.Browser")}},
            {QStringLiteral("Microsoft Edge"),
             {QStringLiteral("microsoft-edge"), QStringLiteral("microsoft-edge-beta"),
              QStringLiteral("microsoft-edge-dev"), QStringLiteral("com.microsoft.Edge")}},
            {QStringLiteral("Vivaldi"),
             {QStringLiteral("vivaldi-stable"), QStringLiteral("vivaldi"),
              QStringLiteral("com.vivaldi.Vivaldi")}},
            {QStringLiteral("Opera"), {QStringLiteral("opera"), QStringLiteral("com.opera.Opera")}},
        };
        QHash<QString, QString> table;
        for (const auto& [name, ids] : names) {
            for (const QString& id : ids)
                table.insert(id, name);
        }
        return table;
    }();
    return browsers;
}

QList<InstalledBrowser> installedBrowsers(DesktopEntryIndex& entries)
{
    QList<InstalledBrowser> found;
    for (auto it = supported().cbegin(); it != supported().cend(); ++it) {
        if (entries.contains(it.key()))
            found.append({it.key(), it.value()});
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return std::pair(a.name, a.applicationId) < std::pair(b.name, b.applicationId);
    });
    return found;
}

ProbeOutcome ProbeOutcome::answered(const QString& url, const QString& title)
{
    const QString address = url.trimmed();
    if (address.isEmpty())
        return unavailable();
    return {Kind::success, address, title.trimmed()};
}

} // namespace Platform::BrowserAutomation
