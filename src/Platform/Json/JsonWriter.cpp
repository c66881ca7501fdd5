/*
 * Feeds the whole value to a stream writer made for this call and returns what its finish() gives.
 */
#include "Platform/Json/JsonWriter.h"

#include "Platform/Core/Result.h"
#include "Platform/Json/JsonStreamWriter.h"

namespace Platform {

Result<QByteArray, JsonError> writeJson(const JsonValue& value, const JsonWriteOptions& options)
{
    JsonStreamWriter writer(options);
    writer.value(value);
    return writer.finish();
}

} // namespace Platform
