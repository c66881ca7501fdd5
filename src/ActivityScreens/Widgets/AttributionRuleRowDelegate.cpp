/*
 * Lays out, paints and hit-tests the rows of the automation page's list. A row counts as a rule
 * when its model index yields a rule pointer, and as a suggestion otherwise; that one test picks
 * height, painting and click handling. The static rectangle helpers are shared by painting and by
 * editorEvent, so a button is clickable exactly where it is drawn, and a geometry change belongs
 * in them. Nothing about a row is stored here: selection, switch state and suggestions are read
 * from the page model on each paint, and clicks go back to it, except deletion, which is emitted
 * as a signal.
 */
#include "ActivityScreens/Widgets/AttributionRuleRowDelegate.h"

#include "DesignSystem/Controls/Painting.h"

#include "ActivityScreens/AttributionRulesPageModel.h"
#include "ActivityScreens/RuleReading.h"
#include "ActivityScreens/Widgets/AttributionRuleListModel.h"
#include "ActivityScreens/Widgets/CardPainting.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Theme/BrandFonts.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Model/Rules/AttributionRule.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

using namespace DesignSystem;

namespace {

// Must hold the text stacked in paintRule, whose last line starts 78 below the card's top (12 + 24
// + 22 + 20).
constexpr qreal ruleCardHeight = 104;
constexpr qreal suggestionCardHeight = 134;
// Extra room above the first suggestion's card for the section title. It belongs to the row, not
// to the card.
constexpr qreal suggestionHeading = 34;

// Gives null for a suggestion row, which callers use as the test between the two kinds. The cast
// back from void* is unchecked, so the model has to store a pointer that was an AttributionRule*
// when it became void*.
AttributionRule* ruleOf(const QModelIndex& index)
{
    return static_cast<AttributionRule*>(
        index.data(AttributionRuleListModel::RuleRole).value<void*>());
}

} // namespace

AttributionRuleRowDelegate::AttributionRuleRowDelegate(AttributionRulesPageModel& page,
                                                       QObject* parent)
    : QStyledItemDelegate(parent), m_page(page)
{
}

// The gap between cards is part of each row's height. A rule row takes 104 + 10 = 114, the first
// suggestion 134 + 10 + 34 = 178 and a later suggestion 144. These sums have to agree with
// cardRect, or cards overlap or drift apart.
QSize AttributionRuleRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    if (ruleOf(index))
        return {option.rect.width(), int(ruleCardHeight) + spacing};
    const bool first = index.data(AttributionRuleListModel::FirstSuggestionRole).toBool();
    return {option.rect.width(),
            int(suggestionCardHeight + spacing + (first ? suggestionHeading : 0))};
}

// The heading room is taken from the top of the row and the spacing is left over at its bottom.
// For a first suggestion whose row starts at 200, the card covers 234 to 368 and the row ends at
// 378.
QRectF AttributionRuleRowDelegate::cardRect(const QRect& row, const QModelIndex& index)
{
    // This flag shifts the card for either kind of row, while sizeHint adds the heading only to
    // suggestions, so the model must answer false for rules.
    const bool first = index.data(AttributionRuleListModel::FirstSuggestionRole).toBool();
    const qreal top = row.top() + (first ? suggestionHeading : 0);
    const qreal height = ruleOf(index) ? ruleCardHeight : suggestionCardHeight;
    return QRectF(row.left(), top, row.width(), height);
}

QRectF AttributionRuleRowDelegate::switchRect(const QRectF& card)
{
    return QRectF(card.left() + 14, card.top() + 14, 34, 20);
}

// The width is measured from the title, so the text here must stay the same as the one paintRule
// draws, or the label is cut or the button is too wide.
QRectF AttributionRuleRowDelegate::deleteRect(const QRectF& card)
{
    const qreal width = CardPainting::buttonWidth(QStringLiteral("Excluir"));
    return QRectF(card.right() - 14 - width, card.top() + 14, width, 26);
}

QRectF AttributionRuleRowDelegate::acceptRect(const QRectF& card)
{
    const qreal width = CardPainting::buttonWidth(QStringLiteral("Criar regra"));
    return QRectF(card.right() - 14 - width, card.top() + 14, width, 26);
}

void AttributionRuleRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    // The view paints its rows with one painter, and the helpers below change font, pen and render
    // hints, so the state is restored before the next row.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = colorSchemeOf(option.palette);
    const QRectF card = cardRect(option.rect, index);
    if (AttributionRule* rule = ruleOf(index)) {
        paintRule(*painter, card, *rule, option);
    } else {
        // The section title sits in the 34 units that cardRect keeps free above this card.
        if (index.data(AttributionRuleListModel::FirstSuggestionRole).toBool())
            CardPainting::drawLine(*painter, QPointF(option.rect.left(), option.rect.top() + 8),
                                   option.rect.width(), QStringLiteral("Sugestões por correções"),
                                   BrandFonts::sectionLabel(),
                                   SystemColor::secondaryLabel().resolve(scheme));
        // The number is a position in the page's suggestion list, not the row number, because
        // rules come first in the model.
        paintSuggestion(*painter, card,
                        index.data(AttributionRuleListModel::SuggestionIndexRole).toInt(), option);
    }
    painter->restore();
}

void AttributionRuleRowDelegate::paintRule(QPainter& painter, const QRectF& card,
                                           const AttributionRule& rule,
                                           const QStyleOptionViewItem& option) const
{
    const ColorScheme scheme = colorSchemeOf(option.palette);
    const bool hovering = option.state.testFlag(QStyle::State_MouseOver);
    AppCardState state;
    // Selection comes from the page, since the view's own selection is switched off.
    state.isSelected = m_page.isSelected(rule);
    state.cornerRadius = 12;
    CardPainting::paintCard(painter, card, AppCardRole::standard, state, hovering, scheme);
    DesignSystem::paintSwitch(painter, switchRect(card), rule.isEnabled(), scheme);

    const QRectF remove = deleteRect(card);
    CardPainting::paintButton(painter, remove, QStringLiteral("trash"), QStringLiteral("Excluir"),
                              scheme);
    const qreal left = switchRect(card).right() + 12;
    // Text fills the space between switch and button, with 12 on both sides. On a card 400 wide
    // with a button of 80, the text starts at 60 and the button at 306, which leaves 306 - 12 - 60
    // = 234.
    const qreal width = remove.left() - 12 - left;
    const QColor secondary = SystemColor::secondaryLabel().resolve(scheme);
    qreal y = card.top() + 12;
    CardPainting::drawLine(painter, {left, y}, width, rule.name(),
                           textFont(TextStyle::headline, QFont::DemiBold),
                           SystemColor::primaryLabel().resolve(scheme));
    y += 24;
    CardPainting::drawLine(painter, {left, y}, width, RuleReading::ruleDescription(rule),
                           textFont(TextStyle::body), secondary);
    y += 22;
    QString actionLine = RuleReading::primaryActionSummary(rule);
    // The separating spaces are added only along with a confidence text, so a rule without one has
    // no trailing gap.
    if (const QString confidence = RuleReading::confidenceText(rule); !confidence.isEmpty())
        actionLine += QStringLiteral("   ") + confidence;
    CardPainting::drawLine(painter, {left, y}, width, actionLine, textFont(TextStyle::caption),
                           secondary);
    y += 20;
    CardPainting::drawLine(
        painter, {left, y}, width, RuleReading::counterTexts(rule).join(QStringLiteral("   ")),
        textFont(TextStyle::caption2), SystemColor::tertiaryLabel().resolve(scheme));
}

// The index has to lie inside the page's current suggestions, because at() does not tolerate one
// out of range.
void AttributionRuleRowDelegate::paintSuggestion(QPainter& painter, const QRectF& card, int index,
                                                 const QStyleOptionViewItem& option) const
{
    const AttributionRuleSuggestion& suggestion = m_page.inputs().suggestions.at(index);
    const ColorScheme scheme = colorSchemeOf(option.palette);
    AppCardState state;
    // Only the button of a suggestion reacts to clicks, so the card is drawn without hover or
    // selection.
    state.isInteractive = false;
    state.cornerRadius = 12;
    CardPainting::paintCard(painter, card, AppCardRole::standard, state, false, scheme);
    paintSymbol(painter, QRectF(card.left() + 14, card.top() + 18, 18, 18),
                QStringLiteral("lightbulb"), SemanticColor::attention().resolve(scheme));
    const QRectF accept = acceptRect(card);
    CardPainting::paintButton(painter, accept, QStringLiteral("plus.circle"),
                              QStringLiteral("Criar regra"), scheme);
    const qreal left = card.left() + 14 + 18 + 12;
    const qreal width = accept.left() - 12 - left;
    const QColor secondary = SystemColor::secondaryLabel().resolve(scheme);
    const QColor tertiary = SystemColor::tertiaryLabel().resolve(scheme);
    qreal y = card.top() + 16;
    CardPainting::drawLine(painter, {left, y}, width, suggestion.name(),
                           textFont(TextStyle::headline, QFont::DemiBold),
                           SystemColor::primaryLabel().resolve(scheme));
    y += 24;
    CardPainting::drawLine(painter, {left, y}, width, RuleReading::suggestionMatchText(suggestion),
                           textFont(TextStyle::body), secondary);
    y += 22;
    // The height returned is the height used, so a one-line evidence text pulls the lines below it
    // up. The two-line limit is what bounds the text; drawWrapped does not read the 36.
    y += CardPainting::drawWrapped(painter, QRectF(left, y, width, 36),
                                   suggestion.evidenceDescription(), textFont(TextStyle::caption),
                                   secondary, 2) +
         4;
    const QFont caption = textFont(TextStyle::caption);
    qreal x = left;
    x += CardPainting::drawLine(painter, {x, y}, width, QStringLiteral("Alvo"), caption, tertiary) +
         3;
    // The value gets what the label left over. With left 44, width 300 and a label 24 wide, x
    // becomes 71 and 273 remain.
    CardPainting::drawLine(painter, {x, y}, left + width - x, suggestion.targetDescription(),
                           caption, secondary);
    y += 20;
    x = left;
    // Chips run along one line, each label and value starting where the last text ended, with less
    // width left each time.
    for (const auto& [label, value] : RuleReading::suggestionChips(suggestion)) {
        x +=
            CardPainting::drawLine(painter, {x, y}, left + width - x, label, caption, tertiary) + 3;
        x += CardPainting::drawLine(painter, {x, y}, left + width - x, value, caption, secondary) +
             10;
    }
}

// Acts on release, not on press; other events go to the base class. True means the click was used
// up, which includes a click on a suggestion card outside its button, where nothing happens.
bool AttributionRuleRowDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                             const QStyleOptionViewItem& option,
                                             const QModelIndex& index)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    // Both the event position and option.rect are in viewport coordinates, so they compare
    // directly.
    const QPointF at = static_cast<QMouseEvent*>(event)->position();
    const QRectF card = cardRect(option.rect, index);
    // The section title and the gap between cards are part of the row but not clickable.
    if (!card.contains(at))
        return false;
    if (AttributionRule* rule = ruleOf(index)) {
        // Four units of slack on each side make the 34 by 20 switch a 42 by 28 target. Switch and
        // button are tested first, because the rest of the card selects the rule.
        if (switchRect(card).adjusted(-4, -4, 4, 4).contains(at))
            m_page.setRuleEnabled(*rule, !rule->isEnabled());
        else if (deleteRect(card).contains(at))
            emit deleteRequested(rule);
        else
            m_page.selectRule(rule);
        return true;
    }
    if (acceptRect(card).contains(at)) {
        const int suggestion = index.data(AttributionRuleListModel::SuggestionIndexRole).toInt();
        // A copy: accepting rebuilds the page's list.
        const AttributionRuleSuggestion chosen = m_page.inputs().suggestions.at(suggestion);
        m_page.acceptSuggestion(chosen);
    }
    return true;
}

#include "moc_AttributionRuleRowDelegate.cpp"
