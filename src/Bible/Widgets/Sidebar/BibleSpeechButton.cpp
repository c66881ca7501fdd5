/*
 * Builds a speaker button whose state is worked out from two things: the words it was given and
 * what the player knows of their voices. The state is computed when the button is made and again
 * whenever the player reports its voices, so a button made too early corrects itself.
 */
#include "Bible/Widgets/Sidebar/BibleSpeechButton.h"

#include "Bible/Presentation/BibleStudySidebarPresentation.h"
#include "Bible/Speech/BibleOriginalSpeechPlayer.h"
#include "Bible/Speech/SpeechModule.h"
#include "Bible/Widgets/Components/BibleInkIconButton.h"

namespace BibleSpeechButton {
namespace {

// What the player knows now of the words' voice.
DesignSystem::AppIconButtonOptions availability(BibleOriginalSpeechPlayer& player,
                                                const QList<BibleKit::OriginalToken>& tokens)
{
    const bool hasTokens = !tokens.isEmpty();
    // The first word's language stands for the whole list. An empty list counts as listed, so its
    // hint speaks of the missing words and not of voices still being looked up.
    const std::optional<QString> language =
        hasTokens ? std::optional(tokens.first().languageCode) : std::nullopt;
    const bool listed = !hasTokens || player.hasListedVoices(language);
    const bool hasVoice = hasTokens && listed && player.voice(language).has_value();
    const QString hint = !player.canSpeak() ? SpeechModule::unavailableText
                         : listed ? BibleStudySidebarPresentation::speechHint(hasTokens, hasVoice)
                                  : BibleStudySidebarPresentation::speechVoicesListingHint;
    DesignSystem::AppIconButtonOptions options = BibleInkIconButton::options();
    options.isEnabled = hasVoice;
    options.accessibilityHint = hint;
    options.disabledReason = hint;
    return options;
}

} // namespace

QWidget* make(BibleOriginalSpeechPlayer& player, const QList<BibleKit::OriginalToken>& tokens,
              const QString& accessibilityLabel)
{
    // The press handler keeps its own copy of the words but only a reference to the player, which
    // must outlive the button.
    DesignSystem::AppIconButton* button = BibleInkIconButton::make(
        accessibilityLabel, QStringLiteral("speaker.wave.2"), QString(),
        availability(player, tokens), [&player, tokens] { player.speak(tokens); });
    // The voices are listed away from the interface; the button follows once they are.
    QObject::connect(
        &player, &BibleOriginalSpeechPlayer::voicesListed, button,
        [&player, tokens, button] { button->setOptions(availability(player, tokens)); });
    return button;
}

} // namespace BibleSpeechButton
