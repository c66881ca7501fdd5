// Everything one response is asked for: the session's instructions, the prompt, and for a
// guided response the structure to produce. The session has no tools, so a request has none.
#pragma once

#include "Platform/LanguageModel/GenerationOptions.h"
#include "Platform/LanguageModel/GenerationSchema.h"

#include <QString>

#include <optional>

namespace Platform {

struct GenerationRequest {
    QString instructions;
    QString prompt;
    std::optional<GenerationSchema> schema; // absent: a plain-text response
    bool includeSchemaInPrompt = false;     // the structure is also spelled out in the prompt
    GenerationOptions options;
};

} // namespace Platform
