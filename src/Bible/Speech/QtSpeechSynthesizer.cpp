/*
 * Keeps the voice tables on the interface thread and does all engine work on a second thread,
 * started at the first request. Requests cross over as queued calls and run in the order they were
 * made, so a stop followed by a speak stays in that order. Voice answers return the same way
 * through m_answers, which lets the tables go without a lock.
 */
#include "Bible/Speech/QtSpeechSynthesizer.h"

// The module's engine, loaded and used only on the synthesiser's thread.
class SpeechEngineOnThread final : public QObject {
public:
    explicit SpeechEngineOnThread(SpeechModule::File& module) : m_module(module) {}

    // None without the module.
    SpeechEngine* loaded()
    {
        // Set before the attempt, so a failed load is final: later calls return null without
        // trying again.
        if (!m_tried) {
            m_tried = true;
            if (SpeechModule* module = m_module.get())
                m_loaded = module->engine();
        }
        return m_loaded.get();
    }

private:
    SpeechModule::File& m_module;
    bool m_tried = false;
    std::unique_ptr<SpeechEngine> m_loaded;
};

QtSpeechSynthesizer::QtSpeechSynthesizer(SpeechModule::File& module) : m_module(module) {}

QtSpeechSynthesizer::~QtSpeechSynthesizer()
{
    // Without an engine the thread was never started, so there is nothing to close.
    if (!m_engine)
        return;
    // The engine goes on its own thread, after whatever it was doing.
    QMetaObject::invokeMethod(
        m_engine, [engine = m_engine] { delete engine; }, Qt::BlockingQueuedConnection);
    // The event loop may end only now, since the blocking call above needs it running to delete
    // the engine.
    m_thread.quit();
    m_thread.wait();
}

SpeechEngineOnThread& QtSpeechSynthesizer::engine()
{
    if (!m_engine) {
        m_engine = new SpeechEngineOnThread(m_module);
        m_engine->moveToThread(&m_thread);
        m_thread.setObjectName(QStringLiteral("Pronúncia"));
        m_thread.start();
    }
    return *m_engine;
}

void QtSpeechSynthesizer::list(const QString& languageTag)
{
    // m_voices holds answered languages, including those with no voice, and m_listing those still
    // awaited; together they keep a language from being queried twice.
    if (m_voices.contains(languageTag) || m_listing.contains(languageTag))
        return;
    m_listing.insert(languageTag);
    SpeechEngineOnThread* engine = &this->engine();
    QMetaObject::invokeMethod(engine, [this, engine, languageTag] {
        SpeechEngine* loaded = engine->loaded();
        const std::optional<BibleSpeechVoice> found =
            loaded ? loaded->voice(languageTag) : std::nullopt;
        // Runs where m_answers lives, so the tables and the listener are never touched from the
        // engine's thread.
        QMetaObject::invokeMethod(&m_answers, [this, languageTag, found, canSpeak = bool(loaded)] {
            m_listing.remove(languageTag);
            m_voices.insert(languageTag, found);
            m_canSpeak = canSpeak;
            // Called after the tables are filled, so a listener that asks for the voice at once
            // finds the answer.
            if (m_listed)
                m_listed();
        });
    });
}

bool QtSpeechSynthesizer::hasListedVoices(const QString& languageTag)
{
    list(languageTag);
    return m_voices.contains(languageTag);
}

void QtSpeechSynthesizer::setVoicesListed(std::function<void()> listed)
{
    m_listed = std::move(listed);
}

std::optional<BibleSpeechVoice> QtSpeechSynthesizer::voice(const QString& languageTag)
{
    list(languageTag);
    // An unlisted language gives an empty optional, the same as one without a voice;
    // hasListedVoices tells them apart.
    return m_voices.value(languageTag);
}

void QtSpeechSynthesizer::speak(const QString& text, const BibleSpeechVoice& voice,
                                double rateFactor)
{
    SpeechEngineOnThread* engine = &this->engine();
    QMetaObject::invokeMethod(engine, [engine, text, voice, rate = engineRate(rateFactor)] {
        if (SpeechEngine* loaded = engine->loaded())
            loaded->speak(text, voice, rate);
    });
}

void QtSpeechSynthesizer::stop()
{
    // Nothing can be playing before the engine exists, and asking for it would start the thread
    // for no use.
    if (!m_engine)
        return;
    QMetaObject::invokeMethod(m_engine, [engine = m_engine] {
        if (SpeechEngine* loaded = engine->loaded())
            loaded->stop();
    });
}

double QtSpeechSynthesizer::engineRate(double rateFactor)
{
    // A factor of 0.78 becomes about -0.22, and 3.0 is held at 1.0.
    return std::clamp(rateFactor - 1.0, -1.0, 1.0);
}
