// The on-device language model, as the rest of the program sees it: whether it can be used,
// which languages it takes, and one response at a time. The program holds one live model and
// hands it down by reference; tests hand down a ScriptedLanguageModel instead. Nothing of a
// request, an answer or a failure is logged or kept by this layer.
#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/LanguageModel/LanguageModelAvailability.h"
#include "Platform/LanguageModel/LanguageModelError.h"

#include <QFuture>

class QLocale;

namespace Platform {

class JsonValue;
struct GenerationRequest;
template <class T, class E> class Result;

// A plain response is a JSON string; a guided one is the generated structure.
using LanguageModelAnswer = Result<JsonValue, LanguageModelError>;

class LanguageModel {
public:
    virtual ~LanguageModel() = default;
    LanguageModel(const LanguageModel&) = delete;
    LanguageModel& operator=(const LanguageModel&) = delete;

    virtual LanguageModelAvailability availability() const = 0;
    bool isAvailable() const { return availability().isAvailable(); }
    virtual bool supportsLocale(const QLocale& locale) const = 0;

    // Starts one response on the main thread; the answer arrives there later, without blocking
    // it. Once `token` is cancelled the model stops and the future is cancelled, with no answer.
    // Callers go through a LanguageModelSession, which checks the answer's form.
    virtual QFuture<LanguageModelAnswer> generate(const GenerationRequest& request,
                                                  CancellationToken token) = 0;

protected:
    LanguageModel() = default;
};

} // namespace Platform
