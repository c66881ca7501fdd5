#include "Admin/Widgets/AdminScreens.h"

#include "Admin/UnavailableAdminUserDirectoryRepository.h"
#include "Admin/Widgets/AdminScreenProvider.h"
#include "Integrations/AccountSession/AccountSession.h"
#include "Integrations/Backend/ForumAPIClient.h"
#include "Platform/Core/ProcessFlags.h"
#include "Screens/Widgets/ScreenAreas.h"

void addAdminScreens(ScreenAreas& areas, const AdminScreenInputs& inputs)
{
    std::shared_ptr<const AdminUserDirectoryRepository> repository =
        std::make_shared<UnavailableAdminUserDirectoryRepository>();
    if (inputs.session && !inputs.flags.isIsolated()) {
        std::shared_ptr<ForumAPIClient> client = inputs.session->sharedForumAPI();
        if (client && client->isConfigured())
            repository = std::move(client);
    }
    areas.add(std::make_unique<AdminScreenProvider>(
        AdminScreenProvider::Inputs{inputs.host, std::move(repository), inputs.session,
                                    inputs.openForumPost, inputs.clock, inputs.timers}));
}
