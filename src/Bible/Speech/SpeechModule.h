// What the program's speech module makes (TextToSpeech/, on Qt Text to Speech): the program does
// not link Qt Text to Speech, which every start loaded and relocated before its first frame. A
// synthesiser loads the module on its own thread at its first use; without it (an installation
// missing it) no language has a voice, and the speaker says `unavailableText`.
#pragma once

#include "Bible/Speech/BibleSpeechSynthesizer.h"
#include "Platform/Core/ProgramModules.h"

#include <memory>

// One synthesiser's engine over the system's speech service, used only on the synthesiser's
// thread.
class SpeechEngine {
public:
    virtual ~SpeechEngine() = default;
    // None when the system has no voice of that language.
    virtual std::optional<BibleSpeechVoice> voice(const QString& languageTag) = 0;
    // `rate` is an offset from the engine's normal speed (0), between -1 and 1.
    virtual void speak(const QString& text, const BibleSpeechVoice& voice, double rate) = 0;
    virtual void stop() = 0;
};

class SpeechModule {
public:
    using File = Platform::ProgramModule<SpeechModule>;

    static inline const QString unavailableText = QStringLiteral(
        "Não é possível ouvir a pronúncia: o módulo de voz do programa não está instalado.");

    virtual ~SpeechModule() = default;
    virtual std::unique_ptr<SpeechEngine> engine() = 0;

    // The process's module, beside the running program.
    static File& shared();
    // The module at `path`, another installation's.
    static std::unique_ptr<File> at(const QString& path);
};
