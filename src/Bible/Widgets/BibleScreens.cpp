#include "Bible/Widgets/BibleScreens.h"

#include "Bible/Widgets/BibleScreenProvider.h"
#include "Screens/GlobalSearchSubpage.h"
#include "Screens/Widgets/ScreenAreas.h"

void addBibleScreens(ScreenAreas& areas, const BibleScreenInputs& inputs)
{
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
