/*
 * Builds a post and its comments from one JSON object with the members `post` and `comments`;
 * there is no encoder.
 */
#include "Integrations/Backend/ForumPostDetail.h"

#include "Integrations/Backend/WireCoding.h"

ForumPostDetail ForumPostDetail::decode(const Platform::JsonDecoder& decoder)
{
    ForumPostDetail detail;
    detail.post = ForumPost::decode(decoder.member(u"post"));
    detail.comments = WireCoding::list<ForumComment>(decoder.member(u"comments"));
    return detail;
}
