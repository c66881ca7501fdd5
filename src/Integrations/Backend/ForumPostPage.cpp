/*
 * Reads one page of posts together with the optional cursor that leads to the next page.
 */
#include "Integrations/Backend/ForumPostPage.h"

#include "Integrations/Backend/WireCoding.h"

ForumPostPage ForumPostPage::decode(const Platform::JsonDecoder& decoder)
{
    ForumPostPage page;
    page.posts = WireCoding::list<ForumPost>(decoder.member(u"posts"));
    page.nextCursor = WireCoding::optionalRecord<ForumPageCursor>(decoder, u"nextCursor");
    return page;
}
