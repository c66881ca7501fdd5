/*
 * Maps a token's language code to a voice language, asks the synthesiser for a voice and hands it
 * the prepared text. Every lookup goes through voiceLanguage, so a code it does not map never
 * reaches the synthesiser. The synthesiser may answer "no voice" before its listing is done, and
 * its callback is passed on as the voicesListed signal.
 */
#include "Bible/Speech/BibleOriginalSpeechPlayer.h"

#include "Bible/Speech/QtSpeechSynthesizer.h"

#include <BibleKit/Study/BibleOriginalSpeechText.h>

BibleOriginalSpeechPlayer::BibleOriginalSpeechPlayer()
    : BibleOriginalSpeechPlayer(std::make_unique<QtSpeechSynthesizer>())
{
}

BibleOriginalSpeechPlayer::BibleOriginalSpeechPlayer(
    std::unique_ptr<BibleSpeechSynthesizer> synthesizer)
    : m_synthesizer(std::move(synthesizer))
{
    // The callback captures this, which holds because the player owns the synthesiser.
    m_synthesizer->setVoicesListed([this] { emit voicesListed(); });
}

BibleOriginalSpeechPlayer::~BibleOriginalSpeechPlayer() = default;

std::optional<QString> BibleOriginalSpeechPlayer::voiceLanguage(const QString& languageCode)
{
    const QString code = languageCode.toLower();
    if (code == u"hbo")
        return QStringLiteral("he-IL");
    if (code == u"grc")
        return QStringLiteral("el-GR");
    return std::nullopt;
}

std::optional<BibleSpeechVoice>
BibleOriginalSpeechPlayer::voice(const std::optional<QString>& languageCode)
{
    if (!languageCode)
        return std::nullopt;
    const std::optional<QString> language = voiceLanguage(*languageCode);
    if (!language)
        return std::nullopt;
    return m_synthesizer->voice(*language);
}

bool BibleOriginalSpeechPlayer::hasListedVoices(const std::optional<QString>& languageCode)
{
    const std::optional<QString> language =
        languageCode ? voiceLanguage(*languageCode) : std::nullopt;
    return !language || m_synthesizer->hasListedVoices(*language);
}

void BibleOriginalSpeechPlayer::speak(const QList<BibleKit::OriginalToken>& tokens)
{
    if (tokens.isEmpty())
        return;
    // With a synthesiser that lists voices later, the first request for a language can end here
    // silently; the same request can succeed after voicesListed.
    const std::optional<BibleSpeechVoice> found = voice(tokens.first().languageCode);
    if (!found)
        return;
    const QString text = BibleKit::BibleOriginalSpeechText::preparedText(tokens);
    if (text.isEmpty())
        return;
    // Stopping comes after every check: moved higher, it would silence the current utterance for a
    // request that then speaks nothing.
    m_synthesizer->stop();
    m_synthesizer->speak(text, *found, rateFactor);
}

void BibleOriginalSpeechPlayer::stop()
{
    m_synthesizer->stop();
}

#include "moc_BibleOriginalSpeechPlayer.cpp"
