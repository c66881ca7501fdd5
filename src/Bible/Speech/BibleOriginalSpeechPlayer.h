// Speaks an approximate pronunciation of original-language words: biblical Hebrew with a
// modern Israeli Hebrew voice, koine Greek with a modern Greek voice, slower than the system's
// default. A request that cannot be spoken (no words, another language, no voice, no text)
// does nothing and leaves what is playing alone; one that can replaces it. The synthesiser may
// list a language's voices later: `voicesListed` says when. Main thread only; it redraws nothing.
#pragma once

#include "Bible/Speech/BibleSpeechSynthesizer.h"

#include <BibleKit/Domain/OriginalToken.h>

#include <QList>
#include <QObject>

#include <memory>
#include <optional>

class BibleOriginalSpeechPlayer final : public QObject {
    Q_OBJECT
public:
    static constexpr float rateFactor = 0.78f;

    // The desktop's synthesiser.
    BibleOriginalSpeechPlayer();
    explicit BibleOriginalSpeechPlayer(std::unique_ptr<BibleSpeechSynthesizer> synthesizer);
    ~BibleOriginalSpeechPlayer() override;

    // The voice language of a token language code ("hbo" → "he-IL", "grc" → "el-GR", in any
    // letter case); none for every other code.
    static std::optional<QString> voiceLanguage(const QString& languageCode);

    std::optional<BibleSpeechVoice> voice(const std::optional<QString>& languageCode);
    // Whether it is known yet if words of that language can be spoken; a language without a
    // voice language is known at once.
    bool hasListedVoices(const std::optional<QString>& languageCode);
    // The first word's language decides for all of them.
    void speak(const QList<BibleKit::OriginalToken>& tokens);
    void stop();
    bool canSpeak() const { return m_synthesizer->canSpeak(); }

signals:
    void voicesListed();

private:
    std::unique_ptr<BibleSpeechSynthesizer> m_synthesizer;
};
