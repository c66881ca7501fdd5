// What every backend operation answers: a future, finished on the main thread, that holds the
// value or the ForumRepositoryError.
#pragma once

#include "Integrations/Backend/ForumRepositoryError.h"

#include "Platform/Core/ResultFwd.h"

#include <QFuture>

template <class T> using ForumReply = QFuture<Platform::Result<T, ForumRepositoryError>>;
using ForumDone = ForumReply<void>;
