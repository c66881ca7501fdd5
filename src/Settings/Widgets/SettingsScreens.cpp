#include "Settings/Widgets/SettingsScreens.h"

#include "Screens/Widgets/ScreenAreas.h"
#include "Settings/Widgets/Account/AccountSettingsSection.h"
#include "Settings/Widgets/LocalAISettingsSections.h"
#include "Settings/Widgets/PersonalCloudStatusSection.h"
#include "Settings/Widgets/SettingsScreenProvider.h"
#include "Settings/Widgets/Sharing/ProfileUsageSharingSection.h"

namespace {

using Page = TaskFilter::Kind;

// The page's entries, as the global search lists them.
constexpr GlobalSearchSubpage::Row searchTabs[] = {
    {u"settingsAccount", u"Conta", u"person.crop.circle", Page::settings, u"settings.section",
     u"account"},
    {u"settingsUpdates", u"Atualizações do sistema", u"arrow.down.circle", Page::settings,
     u"settings.section", u"updates"},
    {u"settingsTracking", u"Rastreamento", u"record.circle", Page::settings, u"settings.section",
     u"tracking"},
    {u"settingsAppearance", u"Aparência", u"paintbrush", Page::settings, u"settings.section",
     u"appearance"},
    {u"settingsNotifications", u"Notificações & Rotinas", u"bell", Page::settings,
     u"settings.section", u"notifications"},
    {u"settingsLocalAI", u"IA neste computador", u"cpu", Page::settings, u"settings.section",
     u"localAI"},
    {u"settingsData", u"Dados", u"externaldrive", Page::settings, u"settings.section", u"data"},
    {u"settingsLegal", u"Legal", u"checkmark.shield", Page::settings, u"settings.section",
     u"legal"},
};

} // namespace

void addSettingsScreens(ScreenAreas& areas, const SettingsScreenInputs& inputs)
{
    auto* settings = areas.add(std::make_unique<SettingsScreenProvider>(
        inputs.host, inputs.updates, inputs.defaults, inputs.clock, inputs.files));
    settings->showSectionsOf(areas);
    areas.addSearchSubpages(searchTabs);
    areas.addPalettePage({QStringLiteral("Abrir Configurações"),
                          QStringLiteral("Privacidade e rastreamento"), QStringLiteral("gearshape"),
                          TaskFilter::Kind::settings, 1300});
    LocalAISettingsSections::addTo(settings->sections(), inputs.skills, inputs.languageModel);
    if (inputs.account)
        AccountSettingsSection::addTo(settings->sections(), *inputs.account, inputs.presentSignIn);
    if (inputs.account && inputs.insightSharing)
        settings->sendInsightsThrough(*inputs.insightSharing, *inputs.account);
    if (inputs.account && inputs.usageSharing && inputs.modelContext)
        ProfileUsageSharingSection::addTo(settings->sections(), *inputs.usageSharing,
                                          *inputs.account, *inputs.modelContext);
    if (inputs.personalCloud)
        PersonalCloudStatusSection::addTo(settings->sections(), *inputs.personalCloud);
}
