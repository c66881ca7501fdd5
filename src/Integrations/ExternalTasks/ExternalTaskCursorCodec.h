// The opaque cursor strings of the providers' paging positions: base64url without padding
// of a compact JSON object of at most 3,000 bytes.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskAdapterError.h"

#include <QJsonObject>

namespace Platform {
template <class T, class E> class Result;
}

namespace ExternalTaskCursorCodec {

inline constexpr qsizetype longestJson = 3000;

Platform::Result<QString, ExternalTaskAdapterError> encode(const QJsonObject& record);
// Any fault, from a string over 4,096 bytes to text that is not a JSON object, is
// `invalidNextCursor`.
Platform::Result<QJsonObject, ExternalTaskAdapterError> decode(const QString& cursor);

} // namespace ExternalTaskCursorCodec
