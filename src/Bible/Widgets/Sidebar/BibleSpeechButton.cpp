#include "Bible/Widgets/Sidebar/BibleSpeechButton.h"

#include "Bible/Presentation/BibleStudySidebarPresentation.h"
#include "Bible/Speech/BibleOriginalSpeechPlayer.h"
#include "Bible/Widgets/Components/BibleInkIconButton.h"

namespace BibleSpeechButton {

QWidget* make(BibleOriginalSpeechPlayer& player, const QList<BibleKit::OriginalToken>& tokens,
              const QString& accessibilityLabel)
{
    const bool hasTokens = !tokens.isEmpty();
    const bool hasVoice = hasTokens && player.voice(tokens.first().languageCode).has_value();
    const QString hint = BibleStudySidebarPresentation::speechHint(hasTokens, hasVoice);
    DesignSystem::AppIconButtonOptions options = BibleInkIconButton::options();
    options.isEnabled = hasVoice;
    options.accessibilityHint = hint;
    options.disabledReason = hint;
    return BibleInkIconButton::make(accessibilityLabel, QStringLiteral("speaker.wave.2"), QString(),
                                    options, [&player, tokens] { player.speak(tokens); });
}

} // namespace BibleSpeechButton
