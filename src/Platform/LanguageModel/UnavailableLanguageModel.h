// The live model of this build: no on-device model exists here, so it is never available and
// every request fails as assetsUnavailable. The skills then show their unavailable status and
// fall back to what they do without a model.
#pragma once

#include "Platform/LanguageModel/LanguageModel.h"

namespace Platform {

class UnavailableLanguageModel final : public LanguageModel {
public:
    UnavailableLanguageModel() = default;

    LanguageModelAvailability availability() const override;
    bool supportsLocale(const QLocale& locale) const override;
    QFuture<LanguageModelAnswer> generate(const GenerationRequest& request,
                                          CancellationToken token) override;
};

} // namespace Platform
