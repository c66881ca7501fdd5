// One section of the settings page, from whichever area owns it: the sidebar entry it belongs
// to, its place among that entry's sections, and the widget the page shows for it (made anew
// each time its entry is shown, over the page's model). A new section is one provider added to
// the page's registry; the page never names a section.
#pragma once

#include "Settings/SettingsSection.h"

class QWidget;
class SettingsPageModel;

class SettingsSectionProvider {
public:
    virtual ~SettingsSectionProvider() = default;

    virtual SettingsSection entry() const = 0;
    // Lower first within the entry; SettingsSectionOrder.h holds the places in use.
    virtual int order() const = 0;
    virtual QWidget* makeSection(SettingsPageModel& page) = 0;
};
