#include "ActivityScreens/Widgets/RuleExecutionHistoryDelegate.h"

#include "ActivityScreens/RuleExecutionHistory.h"
#include "ActivityScreens/Widgets/AppIconPainting.h"
#include "ActivityScreens/Widgets/CardPainting.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Model/Common/DateFormatting.h"
#include "Model/Rules/RuleExecutionEvent.h"

#include <QPainter>

using namespace DesignSystem;

namespace {

constexpr qreal historyCardGap = 12;
constexpr qreal historyHeader = 28 + 12;
constexpr qreal historyStep = 44;

const RuleExecutionGroup& groupOf(const QModelIndex& index)
{
    return *static_cast<const RuleExecutionGroup*>(index.data(Qt::UserRole).value<const void*>());
}

qreal stepHeight(const RuleExecutionEvent& event)
{
    qreal height = historyStep;
    if (!event.detail().isEmpty())
        height += 16;
    if (event.outcome() == RuleExecutionOutcome::failure)
        height += 14;
    return height;
}

QColor outcomeColor(const RuleExecutionEvent& event, ColorScheme scheme)
{
    switch (event.outcome()) {
    case RuleExecutionOutcome::success:
        return SemanticColor::success().resolve(scheme);
    case RuleExecutionOutcome::failure:
        return SemanticColor::danger().resolve(scheme);
    case RuleExecutionOutcome::information:
        break;
    }
    return SystemColor::secondaryLabel().resolve(scheme);
}

} // namespace

QSize RuleExecutionHistoryDelegate::sizeHint(const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    qreal height = 28 + (groupOf(index).events.isEmpty() ? 0 : historyHeader);
    for (const RuleExecutionEvent* event : groupOf(index).events)
        height += stepHeight(*event);
    return {option.rect.width(), int(height + historyCardGap)};
}

void RuleExecutionHistoryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    const RuleExecutionGroup& group = groupOf(index);
    const ColorScheme scheme = colorSchemeOf(option.palette);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(option.rect).adjusted(0, 0, 0, -historyCardGap);
    AppCardState state;
    state.isInteractive = false;
    state.cornerRadius = 12;
    CardPainting::paintCard(*painter, card, AppCardRole::standard, state, false, scheme);
    const qreal left = card.left() + 14;
    const qreal width = card.width() - 28;
    qreal y = card.top() + 14;
    if (!group.events.isEmpty()) {
        const RuleExecutionEvent& head = *group.events.first();
        paintAppIcon(*painter, QRectF(left, y, 28, 28), head.appBundleID(), head.appName(), scheme);
        CardPainting::drawLine(*painter, {left + 38, y - 1}, width - 38,
                               RuleExecutionHistory::appTitle(head),
                               textFont(TextStyle::headline, QFont::DemiBold),
                               SystemColor::primaryLabel().resolve(scheme));
        CardPainting::drawLine(
            *painter, {left + 38, y + 15}, width - 38,
            formattedPTBR(head.occurredAt(), DateStyle::abbreviated, TimeStyle::standard),
            textFont(TextStyle::caption), SystemColor::secondaryLabel().resolve(scheme));
        y += historyHeader;
    }
    for (qsizetype i = 0; i < group.events.size(); ++i) {
        const RuleExecutionEvent& event = *group.events.at(i);
        const bool connector = i < group.events.size() - 1;
        const QColor tone = outcomeColor(event, scheme);
        paintSymbol(*painter, QRectF(left, y, 22, 22), RuleExecutionHistory::stepSymbol(event),
                    tone);
        if (connector)
            painter->fillRect(QRectF(left + 10.5, y + 24, 1, stepHeight(event) - 26),
                              SystemColor::separator().resolve(scheme));
        const qreal textLeft = left + 32;
        const QString time =
            formattedPTBR(event.occurredAt(), DateStyle::omitted, TimeStyle::standard);
        const QFont small = textFont(TextStyle::caption2);
        const qreal timeWidth = QFontMetricsF(small).horizontalAdvance(time);
        CardPainting::drawLine(*painter, {textLeft, y + 2}, width - 32 - timeWidth - 8,
                               event.title(), textFont(TextStyle::subheadline, QFont::DemiBold),
                               SystemColor::primaryLabel().resolve(scheme));
        CardPainting::drawLine(*painter, {left + width - timeWidth, y + 4}, timeWidth, time, small,
                               SystemColor::tertiaryLabel().resolve(scheme));
        qreal line = y + 22;
        const bool failed = event.outcome() == RuleExecutionOutcome::failure;
        if (!event.detail().isEmpty()) {
            CardPainting::drawLine(*painter, {textLeft, line}, width - 32, event.detail(),
                                   textFont(TextStyle::caption),
                                   failed ? SemanticColor::danger().resolve(scheme)
                                          : SystemColor::secondaryLabel().resolve(scheme));
            line += 16;
        }
        if (failed)
            CardPainting::drawLine(*painter, {textLeft, line}, width - 32,
                                   RuleExecutionHistory::failureNote, small,
                                   SystemColor::secondaryLabel().resolve(scheme));
        y += stepHeight(event);
    }
    painter->restore();
}
