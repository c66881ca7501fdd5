/*
 * Fetches the record anew at each refresh, skipping a null one.
 */
#include "Settings/Widgets/SettingsRecordSection.h"

#include "Settings/SettingsPageModel.h"

void SettingsRecordSection::refresh()
{
    if (const AppSettings* settings = page().settings())
        showValues(*settings);
}
