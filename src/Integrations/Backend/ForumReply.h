// What every backend operation answers: a future, finished on the main thread, that holds the
// value or the ForumRepositoryError.
#pragma once

#include "Integrations/Backend/ForumRepositoryError.h"

#include <QFuture>

namespace Platform {
template <class T, class E> class Result;
}

template <class T> using ForumReply = QFuture<Platform::Result<T, ForumRepositoryError>>;
using ForumDone = ForumReply<void>;
