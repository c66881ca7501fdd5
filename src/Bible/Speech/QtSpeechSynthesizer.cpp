#include "Bible/Speech/QtSpeechSynthesizer.h"

#include <QLocale>
#include <QTextToSpeech>
#include <QVoice>

#include <algorithm>

namespace {

// "he-IL" and "he_IL" name the same locale; a voice of the language alone ("he") also fits.
bool speaks(const QLocale& locale, const QLocale& wanted)
{
    return locale.language() == wanted.language() && (locale.territory() == wanted.territory() ||
                                                      locale.territory() == QLocale::AnyTerritory);
}

} // namespace

// The engine, used only on the synthesiser's thread.
class QtSpeechEngine final : public QObject {
public:
    std::optional<BibleSpeechVoice> voice(const QString& languageTag)
    {
        if (!useLocale(languageTag))
            return std::nullopt;
        const QList<QVoice> voices = engine().availableVoices();
        if (voices.isEmpty())
            return std::nullopt;
        return BibleSpeechVoice{voices.first().name(), languageTag};
    }

    void speak(const QString& text, const BibleSpeechVoice& voice, double rate)
    {
        if (!useLocale(voice.languageTag))
            return;
        QTextToSpeech& tts = engine();
        for (const QVoice& each : tts.availableVoices())
            if (each.name() == voice.name)
                tts.setVoice(each);
        tts.setRate(rate);
        tts.say(text);
    }

    void stop()
    {
        if (m_engine)
            m_engine->stop(QTextToSpeech::BoundaryHint::Immediate);
    }

private:
    QTextToSpeech& engine()
    {
        if (!m_engine)
            m_engine = std::make_unique<QTextToSpeech>();
        return *m_engine;
    }

    // Switches the engine to a locale of that language; false when it has none.
    bool useLocale(const QString& languageTag)
    {
        const QLocale wanted(languageTag);
        QTextToSpeech& tts = engine();
        if (tts.state() == QTextToSpeech::Error)
            return false;
        const QList<QLocale> locales = tts.availableLocales();
        const auto locale = std::find_if(locales.cbegin(), locales.cend(),
                                         [&](const QLocale& each) { return speaks(each, wanted); });
        if (locale == locales.cend())
            return false;
        if (tts.locale() != *locale)
            tts.setLocale(*locale);
        return true;
    }

    std::unique_ptr<QTextToSpeech> m_engine;
};

QtSpeechSynthesizer::QtSpeechSynthesizer() = default;

QtSpeechSynthesizer::~QtSpeechSynthesizer()
{
    if (!m_engine)
        return;
    // The engine goes on its own thread, after whatever it was doing.
    QMetaObject::invokeMethod(
        m_engine, [engine = m_engine] { delete engine; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

QtSpeechEngine& QtSpeechSynthesizer::engine()
{
    if (!m_engine) {
        m_engine = new QtSpeechEngine;
        m_engine->moveToThread(&m_thread);
        m_thread.setObjectName(QStringLiteral("Pronúncia"));
        m_thread.start();
    }
    return *m_engine;
}

void QtSpeechSynthesizer::list(const QString& languageTag)
{
    if (m_voices.contains(languageTag) || m_listing.contains(languageTag))
        return;
    m_listing.insert(languageTag);
    QtSpeechEngine* engine = &this->engine();
    QMetaObject::invokeMethod(engine, [this, engine, languageTag] {
        const std::optional<BibleSpeechVoice> found = engine->voice(languageTag);
        QMetaObject::invokeMethod(&m_answers, [this, languageTag, found] {
            m_listing.remove(languageTag);
            m_voices.insert(languageTag, found);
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
    return m_voices.value(languageTag);
}

void QtSpeechSynthesizer::speak(const QString& text, const BibleSpeechVoice& voice,
                                double rateFactor)
{
    QtSpeechEngine* engine = &this->engine();
    QMetaObject::invokeMethod(engine, [engine, text, voice, rate = engineRate(rateFactor)] {
        engine->speak(text, voice, rate);
    });
}

void QtSpeechSynthesizer::stop()
{
    if (!m_engine)
        return;
    QMetaObject::invokeMethod(m_engine, [engine = m_engine] { engine->stop(); });
}

double QtSpeechSynthesizer::engineRate(double rateFactor)
{
    return std::clamp(rateFactor - 1.0, -1.0, 1.0);
}
