// What a backend answer outside 2xx means: the error code in its body ({"error":{"code":...}})
// first, whatever the status, then the status itself.
#pragma once

#include "Integrations/Backend/ForumRepositoryError.h"

#include <QByteArray>

namespace ForumHTTPErrorMapping {

ForumRepositoryError mapHTTPError(int status, const QByteArray& body);

} // namespace ForumHTTPErrorMapping
