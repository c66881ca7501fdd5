#include "Bible/Speech/SpeechModule.h"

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

// QTextToSpeech over the system's speech service, opened at the first call.
class QtTextToSpeechEngine final : public SpeechEngine {
public:
    std::optional<BibleSpeechVoice> voice(const QString& languageTag) override
    {
        if (!useLocale(languageTag))
            return std::nullopt;
        const QList<QVoice> voices = engine().availableVoices();
        if (voices.isEmpty())
            return std::nullopt;
        return BibleSpeechVoice{voices.first().name(), languageTag};
    }

    void speak(const QString& text, const BibleSpeechVoice& voice, double rate) override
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

    void stop() override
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

class QtTextToSpeechModule final : public SpeechModule {
public:
    std::unique_ptr<SpeechEngine> engine() override
    {
        return std::make_unique<QtTextToSpeechEngine>();
    }
};

} // namespace

// The caller owns the module's object and keeps the module loaded while it lives.
extern "C" Q_DECL_EXPORT SpeechModule* orvMakeSpeechModule()
{
    return new QtTextToSpeechModule;
}
