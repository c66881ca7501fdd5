// What a post card says beyond its visible texts: its spoken state and its comment count.
#pragma once

#include "Integrations/Backend/ForumPost.h"

namespace ForumPostCardText {

// The category, the author, then "Comentários bloqueados", "Conteúdo moderado" and
// "Conteúdo excluído" as they apply, joined with ", ".
QString accessibilityValue(const ForumPost& post);
// "1 comentário", otherwise the number and " comentários".
QString commentCountName(qint64 count);

} // namespace ForumPostCardText
