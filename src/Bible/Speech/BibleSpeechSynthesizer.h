// The system's speech synthesiser as the pronunciation player uses it: a voice looked up by a
// language tag ("he-IL"), one utterance at a time, stopped at once. The program speaks through
// QTextToSpeech (QtSpeechSynthesizer); tests hand their own.
#pragma once

#include <QString>

#include <optional>

struct BibleSpeechVoice {
    QString name;
    QString languageTag;
    bool operator==(const BibleSpeechVoice&) const = default;
};

class BibleSpeechSynthesizer {
public:
    virtual ~BibleSpeechSynthesizer() = default;

    // None when the system has no voice of that language.
    virtual std::optional<BibleSpeechVoice> voice(const QString& languageTag) = 0;
    // Speaks `text` with `voice` at `rateFactor` times the default speed; returns at once.
    virtual void speak(const QString& text, const BibleSpeechVoice& voice, double rateFactor) = 0;
    // Stops at once, mid-word.
    virtual void stop() = 0;
};
