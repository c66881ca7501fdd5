// One conversation with a model under fixed instructions and without tools. Making one costs
// nothing, so a request that must not see earlier ones opens its own and drops it afterwards.
// The model must outlive every response it has started.
#pragma once

#include "Platform/LanguageModel/GenerationOptions.h"
#include "Platform/LanguageModel/LanguageModel.h"

#include <QString>

namespace Platform {

class GenerationSchema;

class LanguageModelSession {
public:
    LanguageModelSession(LanguageModel& model, QString instructions);

    const QString& instructions() const { return m_instructions; }

    // A text answer; anything else fails as decodingFailure.
    QFuture<Result<QString, LanguageModelError>> respond(const QString& prompt,
                                                         const GenerationOptions& options,
                                                         CancellationToken token = {}) const;

    // An answer that fits `schema`; one that does not fails as decodingFailure.
    QFuture<LanguageModelAnswer> respond(const QString& prompt, const GenerationSchema& schema,
                                         bool includeSchemaInPrompt,
                                         const GenerationOptions& options,
                                         CancellationToken token = {}) const;

private:
    LanguageModel* m_model;
    QString m_instructions;
};

} // namespace Platform
