/*
 * Enters the inbox into a window's areas: its search page, sidebar place, screen provider, palette
 * page and the titles of its two detail kinds. Control starts at the registration object at the
 * end, which holds the address of addInboxArea; that function looks up the services and hands them
 * to addInboxScreens as one struct of inputs.
 */
#include "Inbox/Widgets/InboxScreens.h"

#include "Assistant/VelmoSkillControl.h"
#include "Commands/TaskCreator.h"
#include "Inbox/InboxDetailKinds.h"
#include "Inbox/Widgets/InboxScreenProvider.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/LanguageModel/LanguageModel.h"
#include "Screens/Widgets/AreaRegistration.h"
#include "Screens/Widgets/AreaServices.h"
#include "Screens/Widgets/ScreenAreas.h"

void addInboxScreens(ScreenAreas& areas, const InboxScreenInputs& inputs)
{
    areas.addSearchPage({TaskFilter(TaskFilter::Kind::inbox), 1000});
    areas.addSidebarPlace(
        {TaskFilter(TaskFilter::Kind::inbox), SidebarPlace::Section::intelligence, 100});
    areas.add(std::make_unique<InboxScreenProvider>(inputs.host, inputs.flags, inputs.services,
                                                    inputs.defaults, inputs.taskCreator,
                                                    inputs.assistant));
    areas.addPalettePage({QStringLiteral("Abrir Inbox"), QStringLiteral("E-mails conectados"),
                          QStringLiteral("tray"), TaskFilter(TaskFilter::Kind::inbox), 100});
    // Both title callbacks ignore the host, so the header reads the same whichever summary or
    // message is open.
    areas.addDetailKind(InboxDetailKinds::summary, [](const ScreenHost&) {
        return DetailTitle{QStringLiteral("Resumo"), QStringLiteral("Inbox")};
    });
    areas.addDetailKind(InboxDetailKinds::message, [](const ScreenHost&) {
        return DetailTitle{QStringLiteral("Mensagem"), QStringLiteral("E-mail")};
    });
}

namespace {

void addInboxArea(ScreenAreas& areas, AreaServices& services)
{
    // The braces fill InboxScreenInputs by position, so their order must follow the order of its
    // fields.
    addInboxScreens(areas,
                    {services.need<ScreenHost>(), services.need<const ProcessFlags>(),
                     services.need<ConnectedServices>(), services.need<Platform::UserDefaults>(),
                     services.need<TaskCreator>(),
                     Assistant::VelmoSkillContext{services.need<Platform::LanguageModel>(),
                                                  services.need<Assistant::VelmoSkillControl>()}});
}

// Nothing calls addInboxArea by name; its address leaves this file only through this object.
const AreaRegistration inboxArea{600, &addInboxArea};

} // namespace
