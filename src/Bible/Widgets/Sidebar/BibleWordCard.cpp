/*
 * Lays out one original word as a card made of two controls side by side: a large button holding
 * five lines of text, and a narrow speaker. The text lines let the mouse through to the button,
 * whose click is passed on as the card's own signal, so the owner decides what a press does. The
 * card itself paints the background and the selected outline behind both.
 */
#include "Bible/Widgets/Sidebar/BibleWordCard.h"

#include "Bible/Widgets/BibleOriginalTextLayout.h"
#include "Bible/Widgets/Components/BibleWrappedText.h"
#include "Bible/Widgets/Sidebar/BibleSidebarButton.h"
#include "Bible/Widgets/Sidebar/BibleSidebarLabels.h"
#include "Bible/Widgets/Sidebar/BibleSpeechButton.h"
#include "Bible/Workspace/BibleReaderPresentation.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Tokens/BrandColor.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using DesignSystem::TextStyle;

namespace {

// Two lines always reserved, left to right even in a Hebrew row. A missing gloss keeps the
// secondary colour: dimmed further it would fall below 4.5:1 on the card.
DesignSystem::TintedLabel* glossLine(const QString& text)
{
    auto* line = BibleWrappedText::label(text, TextStyle::caption2, QFont::Normal,
                                         DesignSystem::SystemColor::secondaryLabel());
    line->setLayoutDirection(Qt::LeftToRight);
    line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A fixed height keeps the lines of neighbouring cards level whether a gloss is short or long:
    // with a line spacing of 14 the label is 28 high. The accessible name carries the whole text,
    // however much of it fits.
    line->setFixedHeight(QFontMetrics(line->font()).lineSpacing() * 2);
    line->setAccessibleName(text);
    return line;
}

} // namespace

BibleWordCard::BibleWordCard(const Content& content, double width,
                             BibleOriginalSpeechPlayer& player, QWidget* parent)
    : QWidget(parent), m_button(new BibleSidebarButton), m_tokenID(content.token.id),
      m_isSelected(content.isSelected)
{
    // The width is rounded to whole pixels, so 131.5 becomes 132. The card stays left to right in
    // a Hebrew row too, which keeps the speaker on the right.
    setFixedWidth(qRound(width));
    setLayoutDirection(Qt::LeftToRight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 6, 0);
    row->setSpacing(2);
    const BibleKit::OriginalToken& token = content.token;
    auto* stack = new QVBoxLayout(m_button);
    // Padded on both sides: a Hebrew word and its lemma stand at the trailing edge.
    stack->setContentsMargins(8, 8, 8, 8);
    stack->setSpacing(3);
    QFont face = BibleOriginalTextLayout::surfaceFont(token.languageCode == u"hbo");
    face.setWeight(QFont::DemiBold);
    auto* surface = new DesignSystem::TintedLabel(BibleReaderPresentation::displaySurface(token),
                                                  face, DesignSystem::SystemColor::primaryLabel());
    // Leading alignment follows the label's direction, so a Hebrew word (code "hbo") stands at the
    // right and a word in another language at the left.
    surface->setLayoutDirection(token.languageCode == u"hbo" ? Qt::RightToLeft : Qt::LeftToRight);
    surface->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    stack->addWidget(surface);
    const QString lemma = token.lemma ? token.lemma->normalizedForm : QStringLiteral("sem lema");
    stack->addWidget(BibleSidebarLabels::label(lemma, TextStyle::caption2, QFont::Normal,
                                               DesignSystem::SystemColor::secondaryLabel()));
    // A transliteration that is missing and one that is empty both give a dash, so the line keeps
    // its place and the glosses below stay level with those of other cards.
    const QString transliteration = token.transliteration && !token.transliteration->isEmpty()
                                        ? *token.transliteration
                                        : QStringLiteral("—");
    stack->addWidget(BibleSidebarLabels::label(transliteration, TextStyle::caption2, QFont::Normal,
                                               DesignSystem::SystemColor::secondaryLabel()));
    stack->addWidget(glossLine(content.portugueseLine));
    stack->addWidget(glossLine(content.englishLine));
    // Must come after the last label is added, since it reaches only the children present now. The
    // speaker is not among them: it sits beside the button and keeps its own mouse events.
    for (QWidget* child : m_button->findChildren<QWidget*>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_button->setAccessibility(BibleReaderPresentation::originalTokenAccessibilityLabel(token),
                               content.isSelected ? QStringLiteral("Selecionada para estudo")
                                                  : QStringLiteral("Disponível para estudo"),
                               cardHint);
    m_button->setSelected(content.isSelected);
    m_button->setProperty("tokenID", token.id);
    m_button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    DesignSystem::pointerCursor(m_button, true, false);
    connect(m_button, &QAbstractButton::clicked, this, &BibleWordCard::pressed);
    row->addWidget(m_button, 1);
    // The speaker is given a list of this single word, so its voice follows the word's own
    // language.
    QWidget* speech = BibleSpeechButton::make(player, {token},
                                              QStringLiteral("Ouvir pronúncia aproximada de ") +
                                                  BibleReaderPresentation::displaySurface(token));
    speech->setFixedWidth(24);
    row->addWidget(speech, 0, Qt::AlignVCenter);
}

void BibleWordCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The fill is drawn in by 0.75, half the width of the 1.5 outline, so its edge lies under the
    // middle of the outline and does not show outside it. On a card 120 wide it runs from 0.75 to
    // 119.25. An unselected card has the same inset and no outline, so the fill does not change
    // size with the selection.
    const QRectF bounds = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    const QColor fill =
        m_isSelected ? DesignSystem::BrandColor::ink().withOpacity(0.14).resolve(this)
                     : DesignSystem::SystemColor::secondaryLabel().withOpacity(0.07).resolve(this);
    DesignSystem::fillRounded(painter, bounds, 8, fill);
    if (m_isSelected)
        DesignSystem::strokeInside(painter, QRectF(rect()), 8,
                                   DesignSystem::BrandColor::ink().withOpacity(0.62).resolve(this),
                                   1.5);
}

#include "moc_BibleWordCard.cpp"
