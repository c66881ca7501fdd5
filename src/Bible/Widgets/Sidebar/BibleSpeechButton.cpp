#include "Bible/Widgets/Sidebar/BibleSpeechButton.h"

#include "Bible/Presentation/BibleStudySidebarPresentation.h"
#include "Bible/Speech/BibleOriginalSpeechPlayer.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Tokens/BrandColor.h"

namespace BibleSpeechButton {

QWidget* make(BibleOriginalSpeechPlayer& player, const QList<BibleKit::OriginalToken>& tokens,
              const QString& accessibilityLabel)
{
    const bool hasTokens = !tokens.isEmpty();
    const bool hasVoice = hasTokens && player.voice(tokens.first().languageCode).has_value();
    const QString hint = BibleStudySidebarPresentation::speechHint(hasTokens, hasVoice);
    DesignSystem::AppIconButtonOptions options;
    options.isEnabled = hasVoice;
    options.accessibilityHint = hint;
    options.disabledReason = hint;
    options.foreground = DesignSystem::BrandColor::inkText();
    options.hitTarget = 24;
    options.glyphSize = 13;
    auto* button =
        new DesignSystem::AppIconButton(accessibilityLabel, QStringLiteral("speaker.wave.2"),
                                        options, [&player, tokens] { player.speak(tokens); });
    button->setAccessibleName(accessibilityLabel);
    return button;
}

} // namespace BibleSpeechButton
