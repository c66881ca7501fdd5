#include "Bible/Widgets/BibleScreens.h"

#include "Bible/Feature/BibleFeatureModel.h"
#include "Bible/Feature/BibleLocalDataHook.h"
#include "Bible/Widgets/BibleScreenProvider.h"
#include "Bible/Workspace/BibleStudySidebarDisclosureState.h"
#include "Model/Account/LocalDataHooks.h"
#include "Platform/Async/Timers.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Screens/GlobalSearchSubpage.h"
#include "Screens/Widgets/AreaRegistration.h"
#include "Screens/Widgets/AreaServices.h"
#include "Screens/Widgets/ScreenAreas.h"

#include <functional>
#include <memory>

void addBibleScreens(ScreenAreas& areas, const BibleScreenInputs& inputs)
{
    areas.addSearchPage({TaskFilter(TaskFilter::Kind::bible), 600});
    areas.addSidebarPlace(
        {TaskFilter(TaskFilter::Kind::bible), SidebarPlace::Section::spiritual, 100});
    using Page = TaskFilter::Kind;
    static constexpr GlobalSearchSubpage::Row tabs[] = {
        {u"bibleReader", u"Leitura", u"text.book.closed", Page::bible, u"bible.workspace",
         u"reader"},
        {u"bibleStudy", u"Estudo acadêmico", u"books.vertical", Page::bible, u"bible.workspace",
         u"study"},
        {u"bibleTranslations", u"Traduções", u"character.book.closed", Page::bible,
         u"bible.workspace", u"translations"},
        {u"bibleAskVelmo", u"Perguntar ao Velmo", u"sparkles.rectangle.stack", Page::bible,
         u"bible.workspace", u"askVelmo"},
        {u"bibleSources", u"Fontes e licenças", u"checkmark.seal", Page::bible, u"bible.workspace",
         u"sources"},
    };
    areas.addSearchSubpages(tabs);
    if (!inputs.model || !inputs.disclosure)
        return;
    areas.add(std::make_unique<BibleScreenProvider>(inputs.host, *inputs.model, *inputs.disclosure,
                                                    inputs.defaults, inputs.timers));
}

namespace {

// What makes the window's one feature model, when the window has the Bible.
using BibleModelMaking = std::function<std::unique_ptr<BibleFeatureModel>()>;

// The page over the one feature model the area makes for the window, with its study sidebar's
// disclosure, both kept while the window's screens live (the page comes and goes with the
// destination), and the model's part in the local account's deletion.
void addBibleArea(ScreenAreas& areas, AreaServices& services)
{
    BibleFeatureModel* model = nullptr;
    BibleStudySidebarDisclosureState* disclosure = nullptr;
    if (const auto* make = services.find<BibleModelMaking>(); make && *make) {
        if (std::unique_ptr<BibleFeatureModel> made = (*make)()) {
            model = &areas.keep(std::move(made));
            disclosure = &areas.keep(std::make_unique<BibleStudySidebarDisclosureState>());
        }
    }
    addBibleScreens(areas,
                    {services.need<ScreenHost>(), model, disclosure,
                     services.need<Platform::UserDefaults>(), services.need<Platform::Timers>()});
    if (model)
        services.need<LocalDataHooks>().add(std::make_shared<BibleLocalDataHook>(*model));
}

const AreaRegistration bibleArea{800, &addBibleArea};

} // namespace
