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

QtSpeechSynthesizer::QtSpeechSynthesizer() = default;
QtSpeechSynthesizer::~QtSpeechSynthesizer() = default;

QTextToSpeech& QtSpeechSynthesizer::engine()
{
    if (!m_engine)
        m_engine = std::make_unique<QTextToSpeech>();
    return *m_engine;
}

bool QtSpeechSynthesizer::useLocale(const QString& languageTag)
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

std::optional<BibleSpeechVoice> QtSpeechSynthesizer::voice(const QString& languageTag)
{
    if (!useLocale(languageTag))
        return std::nullopt;
    const QList<QVoice> voices = engine().availableVoices();
    if (voices.isEmpty())
        return std::nullopt;
    return BibleSpeechVoice{voices.first().name(), languageTag};
}

void QtSpeechSynthesizer::speak(const QString& text, const BibleSpeechVoice& voice,
                                double rateFactor)
{
    if (!useLocale(voice.languageTag))
        return;
    QTextToSpeech& tts = engine();
    for (const QVoice& each : tts.availableVoices())
        if (each.name() == voice.name)
            tts.setVoice(each);
    tts.setRate(engineRate(rateFactor));
    tts.say(text);
}

void QtSpeechSynthesizer::stop()
{
    if (m_engine)
        m_engine->stop(QTextToSpeech::BoundaryHint::Immediate);
}

double QtSpeechSynthesizer::engineRate(double rateFactor)
{
    return std::clamp(rateFactor - 1.0, -1.0, 1.0);
}
