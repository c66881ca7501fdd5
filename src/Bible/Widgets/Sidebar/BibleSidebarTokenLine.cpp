/*
 * Builds one button per original word and sets them in a wrapping flow whose direction follows the
 * first word's language. Each button stacks the word over its transliteration, carries the token's
 * id and hands the token to the select callback when clicked. The line is built once in the
 * constructor; other tokens or another selection need a new line.
 */
#include "Bible/Widgets/Sidebar/BibleSidebarTokenLine.h"

#include "Bible/Widgets/BibleOriginalTextLayout.h"
#include "Bible/Widgets/Sidebar/BibleSidebarButton.h"
#include "Bible/Widgets/Sidebar/BibleSidebarLabels.h"
#include "Bible/Workspace/BibleReaderPresentation.h"
#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Layout/FlowLayout.h"
#include "DesignSystem/Tokens/BrandAccent.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

BibleSidebarTokenLine::BibleSidebarTokenLine(const QList<BibleKit::OriginalToken>& tokens,
                                             const std::optional<QString>& selectedTokenID,
                                             Select select, QWidget* parent)
    : QWidget(parent)
{
    // The isEmpty test guards first(), which needs a non-empty list. An empty list gives a
    // left-to-right line without buttons.
    const bool isHebrew = !tokens.isEmpty() && tokens.first().languageCode == u"hbo";
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* words = new QWidget;
    words->setLayoutDirection(isHebrew ? Qt::RightToLeft : Qt::LeftToRight);
    auto* flow = new DesignSystem::FlowLayout(8, words);
    for (const BibleKit::OriginalToken& token : tokens) {
        auto* button = new BibleSidebarButton;
        auto* stack = new QVBoxLayout(button);
        stack->setContentsMargins(2, 2, 2, 2);
        stack->setSpacing(1);
        auto* surface = new DesignSystem::TintedLabel(
            BibleReaderPresentation::displaySurface(token),
            BibleOriginalTextLayout::surfaceFont(isHebrew), DesignSystem::BrandAccent::text());
        surface->setLayoutDirection(isHebrew ? Qt::RightToLeft : Qt::LeftToRight);
        surface->setAlignment(Qt::AlignCenter);
        stack->addWidget(surface);
        // A missing or empty transliteration adds no label, so that button holds the word alone.
        if (token.transliteration && !token.transliteration->isEmpty()) {
            auto* transliteration = BibleSidebarLabels::label(
                *token.transliteration, DesignSystem::TextStyle::caption, QFont::Normal,
                DesignSystem::SystemColor::secondaryLabel());
            // Set explicitly, since the label would otherwise inherit right to left from a Hebrew
            // line.
            transliteration->setLayoutDirection(Qt::LeftToRight);
            transliteration->setAccessibleName(
                BibleReaderPresentation::transliterationAccessibilityLabel(token));
            transliteration->setAlignment(Qt::AlignCenter);
            stack->addWidget(transliteration);
        }
        // The labels cover the button, so they pass the mouse through to it.
        for (QWidget* child : button->findChildren<QWidget*>())
            child->setAttribute(Qt::WA_TransparentForMouseEvents);
        // With no selection the optional is empty and equals no id, so no word is marked.
        const bool isSelected = selectedTokenID == token.id;
        button->setAccessibility(BibleReaderPresentation::originalTokenAccessibilityLabel(token),
                                 QString(), QStringLiteral("Abre o estudo desta palavra original"));
        button->setSelected(isSelected);
        button->setProperty("tokenID", token.id);
        DesignSystem::pointerCursor(button, true, false);
        // The callback and the token are captured by value, because the click comes long after the
        // constructor's arguments are gone.
        connect(button, &QAbstractButton::clicked, this, [select, token] { select(token); });
        flow->addWidget(button);
        // If an id occurs twice, both buttons are shown but the lookup finds the later one.
        m_buttons.insert(token.id, button);
    }
    outer->addWidget(words, 1);
}

BibleSidebarButton* BibleSidebarTokenLine::button(const QString& tokenID) const
{
    // An unknown id gives nullptr, so callers must check the result.
    return m_buttons.value(tokenID);
}

#include "moc_BibleSidebarTokenLine.cpp"
