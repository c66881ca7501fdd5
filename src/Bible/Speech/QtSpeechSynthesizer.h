// The synthesiser of the desktop: QTextToSpeech over the system's speech service (Debian's
// speech-dispatcher). The engine is opened at the first look-up, not when the player is made,
// so a workspace that never shows original words never starts the service.
#pragma once

#include "Bible/Speech/BibleSpeechSynthesizer.h"

#include <memory>

class QTextToSpeech;

class QtSpeechSynthesizer final : public BibleSpeechSynthesizer {
public:
    QtSpeechSynthesizer();
    ~QtSpeechSynthesizer() override;

    std::optional<BibleSpeechVoice> voice(const QString& languageTag) override;
    void speak(const QString& text, const BibleSpeechVoice& voice, double rateFactor) override;
    void stop() override;

    // QTextToSpeech's rate is an offset from the engine's normal speed (0) between -1 and 1.
    static double engineRate(double rateFactor);

private:
    QTextToSpeech& engine();
    // Switches the engine to a locale of that language; false when it has none.
    bool useLocale(const QString& languageTag);

    std::unique_ptr<QTextToSpeech> m_engine;
};
