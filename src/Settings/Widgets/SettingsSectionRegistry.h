// The sections the settings page shows, by entry and order; the first added of two with the
// same place comes first.
#pragma once

#include "Settings/Widgets/SettingsSectionProvider.h"

#include <QList>
#include <functional>
#include <memory>
#include <vector>

class SettingsSectionRegistry {
public:
    void add(std::unique_ptr<SettingsSectionProvider> provider);
    // A provider made of its three answers, for a section with nothing else to keep.
    void add(SettingsSection entry, int order,
             std::function<QWidget*(SettingsPageModel&)> makeSection);

    QList<SettingsSectionProvider*> sectionsFor(SettingsSection entry) const;

private:
    std::vector<std::unique_ptr<SettingsSectionProvider>> m_providers;
};
