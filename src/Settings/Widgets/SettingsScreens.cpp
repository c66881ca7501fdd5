/*
 * Adds the settings page, its search and palette entries and the sections wired here to a window's
 * ScreenAreas. Control comes in through the registration constant at the end: its function looks
 * up the services, packs them into SettingsScreenInputs and calls addSettingsScreens, then adds
 * the deletion hooks. Services taken with need are used as references without a test, while those
 * taken with find stay pointers and are tested wherever they are dereferenced. One account session
 * is shared by the sections and the hooks.
 */
#include "Settings/Widgets/SettingsScreens.h"

#include "Assistant/Feedback/VelmoFeedbackCaptureService.h"
#include "Assistant/VelmoSkillControl.h"
#include "Integrations/AccountSession/AccountSessionLocalDataHook.h"
#include "Integrations/AccountSession/AccountSignInPresenter.h"
#include "Integrations/Services/ConnectedServices.h"
#include "Model/Account/LocalDataHooks.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/LanguageModel/LanguageModel.h"
#include "Platform/Store/ModelContext.h"
#include "Screens/Widgets/AreaRegistration.h"
#include "Screens/Widgets/AreaServices.h"
#include "Screens/Widgets/ScreenAreas.h"
#include "Settings/SettingsPageHost.h"
#include "Settings/Update/AppUpdateService.h"
#include "Settings/Widgets/Account/AccountSettingsSection.h"
#include "Settings/Widgets/LocalAISettingsSections.h"
#include "Settings/Widgets/PersonalCloudStatusSection.h"
#include "Settings/Widgets/SettingsScreenProvider.h"
#include "Settings/Widgets/Sharing/ProfileUsageSharingSection.h"
#include "Sharing/ProfileUsageLocalDataHook.h"
#include "Sharing/ProfileUsageSharing.h"
#include "Sharing/VelmoInsightLocalDataHook.h"
#include "Sharing/VelmoInsightSharing.h"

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

// Creates the page's provider first, because the sections below go into the registry that this
// provider hands out. The order of the add calls matters only between sections with the same entry
// and the same order number, where the first added comes first.
void addSettingsScreens(ScreenAreas& areas, const SettingsScreenInputs& inputs)
{
    areas.addSearchPage({TaskFilter(TaskFilter::Kind::settings), 1600});
    auto* settings = areas.add(
        std::make_unique<SettingsScreenProvider>(inputs.host, inputs.updates, inputs.feedbackReview,
                                                 inputs.defaults, inputs.clock, inputs.files));
    settings->showSectionsOf(areas);
    areas.addSearchSubpages(searchTabs);
    areas.addPalettePage({QStringLiteral("Abrir Configurações"),
                          QStringLiteral("Privacidade e rastreamento"), QStringLiteral("gearshape"),
                          TaskFilter(TaskFilter::Kind::settings), 1300});
    // Added without a condition, since both inputs are references and have no absent state.
    LocalAISettingsSections::addTo(settings->sections(), inputs.skills, inputs.languageModel);
    // The null test guards the dereference. presentSignIn is passed on even when it is an empty
    // function, its default, so a caller that sets an account should set it too.
    if (inputs.account)
        AccountSettingsSection::addTo(settings->sections(), *inputs.account, inputs.presentSignIn);
    // Insight sharing gets no section here: the provider is handed the sharing and the session
    // instead. With either one missing the call is left out.
    if (inputs.account && inputs.insightSharing)
        settings->sendInsightsThrough(*inputs.insightSharing, *inputs.account);
    // All three pointers are dereferenced, so all three are tested. A sharing service without a
    // model context therefore gives no section, even with an account.
    if (inputs.account && inputs.usageSharing && inputs.modelContext)
        ProfileUsageSharingSection::addTo(settings->sections(), *inputs.usageSharing,
                                          *inputs.account, *inputs.modelContext);
    // Depends on the coordinator alone, so this section can appear without an account.
    if (inputs.personalCloud)
        PersonalCloudStatusSection::addTo(settings->sections(), *inputs.personalCloud);
}

namespace {

// The page comes last: every other area has added its sections by then. Its sharing sections
// and its account section bring their parts in the local account's deletion: the sharing revokes
// first, while the forum session still holds its bearer, and the session signs out after.
void addSettingsArea(ScreenAreas& areas, AreaServices& services)
{
    // The session belongs to the services. Its address goes into the inputs and the same object
    // into each hook below, so it must outlive them wherever they keep a reference.
    AccountSession& account = services.need<ConnectedServices>().accountSession();
    // Null when the service is absent. This pointer and the next are used twice, for the sections
    // and for the hooks, so both uses see the same answer.
    auto* usageSharing = services.find<ProfileUsageSharing>();
    auto* insightSharing = services.find<VelmoInsightSharing>();
    // The values fill the struct by position, so their order must follow the fields of
    // SettingsScreenInputs: the sixth, the file chooser, lands in files, and the eleventh, the
    // sync coordinator, in personalCloud. A field added in the middle of the struct needs its
    // value at the same place here. The struct is a temporary that ends with this call, so
    // addSettingsScreens must not keep a reference to it.
    addSettingsScreens(areas, {services.need<SettingsPageHost>(), services.need<AppUpdateService>(),
                               services.need<Assistant::VelmoFeedbackCaptureService>(),
                               services.need<Platform::UserDefaults>(),
                               services.need<const Platform::Clock>(),
                               services.find<LocalDataFileChooser>(),
                               services.need<Assistant::VelmoSkillControl>(),
                               services.need<Platform::LanguageModel>(), &account,
                               services.need<AccountSignInPresenter>().present,
                               services.find<PersonalCloudSyncCoordinator>(), usageSharing,
                               services.find<Store::ModelContext>(), insightSharing});
    LocalDataHooks& hooks = services.need<LocalDataHooks>();
    // Depends on the sharing alone, not on the model context that the section also needs: the hook
    // is added even where no usage section is shown.
    if (usageSharing)
        hooks.add(std::make_shared<ProfileUsageLocalDataHook>(*usageSharing, account));
    if (insightSharing)
        hooks.add(std::make_shared<VelmoInsightLocalDataHook>(*insightSharing, account));
    hooks.add(std::make_shared<AccountSessionLocalDataHook>(account));
}

const AreaRegistration settingsArea{1100, &addSettingsArea};

} // namespace
