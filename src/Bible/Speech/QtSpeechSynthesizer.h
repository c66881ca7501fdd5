// The synthesiser of the desktop: QTextToSpeech over the system's speech service (Debian's
// speech-dispatcher), from the program's speech module (SpeechModule), on a thread of its own.
// Opening the service and listing its voices takes the better part of a second, so it never
// happens on the interface thread: the module loads and the engine opens at the first request, a
// language's voices are listed the first time they are asked for, and speaking and stopping are
// handed to that thread. A workspace that never shows original words never starts the service.
#pragma once

#include "Bible/Speech/BibleSpeechSynthesizer.h"
#include "Bible/Speech/SpeechModule.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QThread>

#include <memory>

class SpeechEngineOnThread;

class QtSpeechSynthesizer final : public BibleSpeechSynthesizer {
public:
    explicit QtSpeechSynthesizer(SpeechModule::File& module = SpeechModule::shared());
    // Waits for the engine to close on its thread.
    ~QtSpeechSynthesizer() override;

    std::optional<BibleSpeechVoice> voice(const QString& languageTag) override;
    bool hasListedVoices(const QString& languageTag) override;
    void setVoicesListed(std::function<void()> listed) override;
    void speak(const QString& text, const BibleSpeechVoice& voice, double rateFactor) override;
    void stop() override;
    bool canSpeak() const override { return m_canSpeak; }

    // QTextToSpeech's rate is an offset from the engine's normal speed (0) between -1 and 1.
    static double engineRate(double rateFactor);

private:
    SpeechEngineOnThread& engine();
    void list(const QString& languageTag);

    SpeechModule::File& m_module;
    QThread m_thread;
    // Lives on m_thread from its first use.
    SpeechEngineOnThread* m_engine = nullptr;
    // Answers come back through it, on the main thread.
    QObject m_answers;
    QHash<QString, std::optional<BibleSpeechVoice>> m_voices;
    QSet<QString> m_listing;
    std::function<void()> m_listed;
    bool m_canSpeak = true;
};
