/*
 * Enters the forum in a window's search, sidebar and palette, then adds the provider that makes
 * its page and post detail. The registration object at the end carries addForumArea, which gathers
 * the window's services, passes them to addForumScreens and offers the resulting provider to other
 * areas as the way to open a post.
 */
#include "Forum/Widgets/ForumScreens.h"

#include "Forum/ForumAccountSession.h"
#include "Forum/ForumPages.h"
#include "Forum/Widgets/ForumDetailKinds.h"
#include "Forum/Widgets/ForumScreenProvider.h"
#include "Integrations/AccountSession/AccountSignInPresenter.h"
#include "Platform/Async/Timers.h"
#include "Platform/Core/Clock.h"
#include "Screens/Widgets/AreaRegistration.h"
#include "Screens/Widgets/AreaServices.h"
#include "Screens/Widgets/ScreenAreas.h"

void addForumScreens(ScreenAreas& areas, const ForumScreenInputs& inputs)
{
    areas.addSearchPage(
        {TaskFilter(ForumPages::forum), 700,
         QStringLiteral("Fórum dos Pelmar comunidade feedback bugs sugestões elogios")});
    areas.addSidebarPlace({TaskFilter(ForumPages::forum),
                           SidebarPlace::Section::footer,
                           100,
                           {},
                           QStringLiteral("Abre a comunidade de feedback")});
    areas.addPalettePage(
        {QStringLiteral("Abrir Fórum dos Pelmar"), QStringLiteral("Comunidade e feedback público"),
         QStringLiteral("bubble.left.and.bubble.right"), TaskFilter(ForumPages::forum), 900});
    // The entries above are registered even without a host or a session; only the page and the
    // detail need both.
    if (!inputs.session || !inputs.host)
        return;
    // Clock and timers fall back to the system's independently, so a caller may supply just one of
    // them.
    auto* provider = areas.add(std::make_unique<ForumScreenProvider>(
        *inputs.host, *inputs.session, inputs.requestSignIn,
        inputs.clock ? *inputs.clock : Platform::Clock::system(),
        inputs.timers ? *inputs.timers : Platform::Timers::system()));
    areas.addPage(ForumPages::forum, *provider);
    areas.addDetailKind(ForumDetailKinds::post, [](const ScreenHost&) {
        return DetailTitle{QStringLiteral("Publicação"), QStringLiteral("Fórum")};
    });
}

namespace {

// The forum over the process's session; it opens the posts other areas ask it to.
void addForumArea(ScreenAreas& areas, AreaServices& services)
{
    // The session is passed as a pointer that may be null; addForumScreens then adds no provider.
    addForumScreens(areas,
                    {&services.need<ScreenHost>(), services.find<ForumAccountSession>(),
                     services.need<AccountSignInPresenter>().present,
                     &services.need<const Platform::Clock>(), &services.need<Platform::Timers>()});
    // Post opening is offered only when a provider was really added above.
    if (auto* forum = areas.find<ForumScreenProvider>())
        services.provide<ForumPostOpening>(*forum);
}

const AreaRegistration forumArea{900, &addForumArea};

} // namespace
