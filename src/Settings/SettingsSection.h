// The eight entries of the settings page's sidebar, in their order, stored under
// "settings.section" by their raw text; a stored text that names none reads as the account.
#pragma once

#include <QList>
#include <QString>

enum class SettingsSection {
    account,
    updates,
    tracking,
    appearance,
    notifications,
    localAI,
    data,
    legal
};

namespace SettingsSections {

inline const QString storageKey = QStringLiteral("settings.section");

const QList<SettingsSection>& all();
QString rawValue(SettingsSection section);
SettingsSection fromRaw(const QString& raw);
QString title(SettingsSection section);
// The symbol's name in the design system's catalogue.
QString icon(SettingsSection section);

} // namespace SettingsSections
