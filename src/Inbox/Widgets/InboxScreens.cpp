#include "Inbox/Widgets/InboxScreens.h"

#include "Inbox/InboxDetailKinds.h"
#include "Inbox/Widgets/InboxScreenProvider.h"
#include "Screens/Widgets/ScreenAreas.h"

void addInboxScreens(ScreenAreas& areas, const InboxScreenInputs& inputs)
{
    areas.add(std::make_unique<InboxScreenProvider>(inputs.host, inputs.flags, inputs.services,
                                                    inputs.defaults, inputs.taskCreator,
                                                    inputs.assistant));
    areas.addPalettePage({QStringLiteral("Abrir Inbox"), QStringLiteral("E-mails conectados"),
                          QStringLiteral("tray"), TaskFilter::Kind::inbox, 100});
    areas.addDetailKind(InboxDetailKinds::summary, [](const ScreenHost&) {
        return DetailTitle{QStringLiteral("Resumo"), QStringLiteral("Inbox")};
    });
    areas.addDetailKind(InboxDetailKinds::message, [](const ScreenHost&) {
        return DetailTitle{QStringLiteral("Mensagem"), QStringLiteral("E-mail")};
    });
}
