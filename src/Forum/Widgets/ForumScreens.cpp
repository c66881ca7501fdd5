#include "Forum/Widgets/ForumScreens.h"

#include "Forum/Widgets/ForumDetailKinds.h"
#include "Forum/Widgets/ForumScreenProvider.h"
#include "Platform/Async/Timers.h"
#include "Platform/Core/Clock.h"
#include "Screens/Widgets/ScreenAreas.h"

void addForumScreens(ScreenAreas& areas, const ForumScreenInputs& inputs)
{
    areas.addPalettePage(
        {QStringLiteral("Abrir Fórum dos Pelmar"), QStringLiteral("Comunidade e feedback público"),
         QStringLiteral("bubble.left.and.bubble.right"), TaskFilter::Kind::forum, 900});
    if (!inputs.session || !inputs.host)
        return;
    areas.add(std::make_unique<ForumScreenProvider>(
        *inputs.host, *inputs.session, inputs.requestSignIn,
        inputs.clock ? *inputs.clock : Platform::Clock::system(),
        inputs.timers ? *inputs.timers : Platform::Timers::system()));
    areas.addDetailKind(ForumDetailKinds::post, [](const ScreenHost&) {
        return DetailTitle{QStringLiteral("Publicação"), QStringLiteral("Fórum")};
    });
}
