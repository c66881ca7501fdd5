// A settings section that shows the values of the settings record, and keeps what it shows
// while there is no record.
#pragma once

#include "Settings/Widgets/SettingsFormSection.h"

class AppSettings;

class SettingsRecordSection : public SettingsFormSection {
public:
    using SettingsFormSection::SettingsFormSection;

protected:
    void refresh() final;
    virtual void showValues(const AppSettings& settings) = 0;
};
