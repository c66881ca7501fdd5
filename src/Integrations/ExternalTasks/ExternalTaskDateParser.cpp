/*
 * Reads provider timestamps by passing the text unchanged to the platform's internet date-time
 * reader.
 */
#include "Integrations/ExternalTasks/ExternalTaskDateParser.h"

#include "Platform/Core/InternetDateTime.h"

namespace ExternalTaskDateParser {

std::optional<QDateTime> parse(const QString& text)
{
    return Platform::InternetDateTime::read(text);
}

} // namespace ExternalTaskDateParser
