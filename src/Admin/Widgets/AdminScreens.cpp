/*
 * Puts the owner directory into a window. The area function gathers the window's services,
 * `addAdminScreens` picks the repository and registers the provider with its page, and the
 * provider is then offered back to the services as the account menu's directory.
 */
#include "Admin/Widgets/AdminScreens.h"

#include "Admin/AdminPages.h"
#include "Admin/UnavailableAdminUserDirectoryRepository.h"
#include "Admin/Widgets/AdminScreenProvider.h"
#include "Forum/ForumPages.h"
#include "Forum/ForumPostOpening.h"
#include "Integrations/AccountSession/AccountSession.h"
#include "Integrations/Backend/ForumAPIClient.h"
#include "Integrations/Services/ConnectedServices.h"
#include "Model/Tasks/TaskFilter.h"
#include "Platform/Async/Timers.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/ProcessFlags.h"
#include "Screens/ScreenHost.h"
#include "Screens/Widgets/AreaRegistration.h"
#include "Screens/Widgets/AreaServices.h"
#include "Screens/Widgets/ScreenAreas.h"

AccountMenuDirectory& addAdminScreens(ScreenAreas& areas, const AdminScreenInputs& inputs)
{
    // Begins with the refusing repository and replaces it only when there is a session, the
    // process is not isolated and the client is configured. An isolated process does not even ask
    // the session for its client.
    std::shared_ptr<const AdminUserDirectoryRepository> repository =
        std::make_shared<UnavailableAdminUserDirectoryRepository>();
    if (inputs.session && !inputs.flags.isIsolated()) {
        std::shared_ptr<ForumAPIClient> client = inputs.session->sharedForumAPI();
        if (client && client->isConfigured())
            repository = std::move(client);
    }
    // Ownership passes to `areas`; the plain pointer serves to register the page and to return the
    // reference, which is valid only as long as the provider exists.
    auto* provider = areas.add(std::make_unique<AdminScreenProvider>(
        AdminScreenProvider::Inputs{inputs.host, std::move(repository), inputs.session,
                                    inputs.openForumPost, inputs.clock, inputs.timers}));
    areas.addPage(AdminPages::ownerDirectory, *provider);
    return *provider;
}

namespace {

// A post the directory opens shows in the forum's detail column; a window without the forum
// only goes to its destination.
void addAdminArea(ScreenAreas& areas, AreaServices& services)
{
    ScreenHost& host = services.need<ScreenHost>();
    // The post callback is kept by the provider and holds `services` and `host` by reference, so
    // both must outlive its use. It looks for the forum when a post is opened, not here, so the
    // forum may be provided before or after this area.
    AccountMenuDirectory& directory = addAdminScreens(
        areas, {host, services.need<const ProcessFlags>(),
                &services.need<ConnectedServices>().accountSession(),
                [&services, &host](const QUuid& post) {
                    if (auto* forum = services.find<ForumPostOpening>())
                        forum->openPost(post);
                    else
                        host.setSelectedFilter(TaskFilter(ForumPages::forum));
                },
                services.need<const Platform::Clock>(), services.need<Platform::Timers>()});
    services.provide(directory);
}

const AreaRegistration adminArea{1000, &addAdminArea};

} // namespace
