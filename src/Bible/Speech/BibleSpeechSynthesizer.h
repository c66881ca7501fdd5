// The system's speech synthesiser as the pronunciation player uses it: a voice looked up by a
// language tag ("he-IL"), one utterance at a time, stopped at once. A synthesiser may list a
// language's voices away from the interface: until it has, that language reads as unlisted and
// has no voice, and the listener it was given hears when it is listed. The program speaks
// through QTextToSpeech (QtSpeechSynthesizer); tests hand their own.
#pragma once

#include <QString>

#include <functional>
#include <optional>

struct BibleSpeechVoice {
    QString name;
    QString languageTag;
    bool operator==(const BibleSpeechVoice&) const = default;
};

class BibleSpeechSynthesizer {
public:
    virtual ~BibleSpeechSynthesizer() = default;

    // None when the system has no voice of that language, or has not listed them yet.
    virtual std::optional<BibleSpeechVoice> voice(const QString& languageTag) = 0;
    // Whether that language's voices are known; asking starts their listing.
    virtual bool hasListedVoices(const QString& languageTag)
    {
        Q_UNUSED(languageTag);
        return true;
    }
    // Called on the main thread each time a language's voices have been listed.
    virtual void setVoicesListed(std::function<void()> listed) { Q_UNUSED(listed); }
    // Speaks `text` with `voice` at `rateFactor` times the default speed; returns at once.
    virtual void speak(const QString& text, const BibleSpeechVoice& voice, double rateFactor) = 0;
    // Stops at once, mid-word.
    virtual void stop() = 0;
    // False once the synthesiser found it cannot speak at all (the program's speech module is
    // missing), when a language's voices were listed.
    virtual bool canSpeak() const { return true; }
};
