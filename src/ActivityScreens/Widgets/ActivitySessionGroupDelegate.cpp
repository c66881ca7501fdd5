#include "ActivityScreens/Widgets/ActivitySessionGroupDelegate.h"

#include "ActivityScreens/ActivityAppDetailModel.h"
#include "ActivityScreens/SessionTexts.h"
#include "ActivityScreens/Widgets/CardPainting.h"
#include "Commands/ActivityIdentityCommands.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Common/DateFormatting.h"
#include "Model/Tasks/IssueTask.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>

using namespace DesignSystem;

namespace {

IssueTask* liveTask(const ActivitySegment& segment)
{
    IssueTask* task = segment.task();
    return task && !task->isDeleted() ? task : nullptr;
}

} // namespace

ActivitySessionGroupDelegate::ActivitySessionGroupDelegate(
    ActivityAppDetailModel& detail, const QList<ActivitySessionDisplayGroup>& groups,
    QObject* parent)
    : QStyledItemDelegate(parent), m_detail(detail), m_groups(groups)
{
}

QSize ActivitySessionGroupDelegate::sizeHint(const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    const ActivitySessionDisplayGroup& group = m_groups.at(index.row());
    // As wide as the view, never wider: the cards wrap nothing sideways.
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    const int width = view ? view->viewport()->width() : option.rect.width();
    return {width, int((group.isUnified() ? headerHeight : 0) +
                       rowHeight * qreal(group.segments.size()) + gap)};
}

QRectF ActivitySessionGroupDelegate::sessionRect(const QRectF& card, bool unified, int row)
{
    return QRectF(card.left(), card.top() + (unified ? headerHeight : 0) + rowHeight * row,
                  card.width(), rowHeight);
}

QRectF ActivitySessionGroupDelegate::tickRect(const QRectF& session)
{
    return QRectF(session.left() + 10, session.top() + 10, 16, 16);
}

QRectF ActivitySessionGroupDelegate::taskRect(const QRectF& session)
{
    return QRectF(session.left() + 36, session.top() + 46, session.width() - 36 - 70, 16);
}

QRectF ActivitySessionGroupDelegate::changeRect(const QRectF& session)
{
    return QRectF(session.right() - 62, session.top() + 42, 24, 22);
}

QRectF ActivitySessionGroupDelegate::removeRect(const QRectF& session)
{
    return QRectF(session.right() - 32, session.top() + 42, 24, 22);
}

QRectF ActivitySessionGroupDelegate::separateRect(const QRectF& card)
{
    return QRectF(card.right() - 70, card.top() + 4, 62, 20);
}

void ActivitySessionGroupDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    const ActivitySessionDisplayGroup& group = m_groups.at(index.row());
    const ColorScheme scheme = colorSchemeOf(option.palette);
    const QColor primary = SystemColor::primaryLabel().resolve(scheme);
    const QColor secondary = SystemColor::secondaryLabel().resolve(scheme);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(option.rect).adjusted(0, 0, 0, -gap);
    const bool unified = group.isUnified();
    fillRounded(*painter, card, 10, SystemColor::controlBackground().resolve(scheme));
    strokeInside(*painter, card, 10,
                 unified ? faded(BrandColor::ink().resolve(scheme), 0.28)
                         : faded(SystemColor::separator().resolve(scheme), 0.35),
                 0.5);
    const QFont caption = textFont(TextStyle::caption);
    const QFont captionBold = textFont(TextStyle::caption, QFont::DemiBold);
    if (unified) {
        const QColor ink = BrandColor::inkText().resolve(scheme);
        paintSymbol(*painter, QRectF(card.left() + 10, card.top() + 7, 14, 14),
                    QStringLiteral("rectangle.connected.to.line.below"), ink);
        const qreal used =
            CardPainting::drawLine(*painter, {card.left() + 30, card.top() + 6}, card.width() / 2,
                                   QStringLiteral("Sessão unificada"), captionBold, ink);
        CardPainting::drawLine(*painter, {card.left() + 40 + used, card.top() + 6}, 80,
                               SessionTexts::duration(group.totalMilliseconds()), captionBold,
                               primary);
        CardPainting::drawLine(*painter, separateRect(card).topLeft() + QPointF(8, 2), 54,
                               QStringLiteral("Separar"), caption, ink);
    }
    for (int row = 0; row < group.segments.size(); ++row) {
        const ActivitySegment& segment = *group.segments.at(row);
        const QRectF session = sessionRect(card, unified, row);
        const QRectF tick = tickRect(session);
        strokeInside(*painter, tick, 3, secondary, 1);
        if (m_detail.isTicked(&segment)) {
            fillRounded(*painter, tick, 3, BrandColor::ink().resolve(scheme));
            paintSymbol(*painter, tick.adjusted(2, 2, -2, -2), QStringLiteral("checkmark"),
                        BrandColor::onInk().resolve(scheme));
        }
        const qreal left = session.left() + 36;
        const qreal width = session.width() - 36 - 10;
        const qreal top = session.top() + 8;
        qreal x = left;
        x += CardPainting::drawLine(
                 *painter, {x, top}, width / 3,
                 formattedPTBR(segment.startedAt(), DateStyle::abbreviated, TimeStyle::omitted),
                 captionBold, primary) +
             8;
        CardPainting::drawLine(*painter, {x, top}, width / 2, SessionTexts::timeRange(segment),
                               caption, secondary);
        const QString duration =
            SessionTexts::duration(IssueCommands::activityDurationMilliseconds(segment));
        const qreal durationWidth = QFontMetricsF(captionBold).horizontalAdvance(duration);
        CardPainting::drawLine(*painter, {left + width - durationWidth, top}, durationWidth,
                               duration, captionBold, primary);
        CardPainting::drawLine(*painter, {left, top + 17}, width,
                               SessionTexts::activityTitle(segment), textFont(TextStyle::callout),
                               primary);
        const QRectF task = taskRect(session);
        if (const IssueTask* assigned = liveTask(segment)) {
            paintSymbol(*painter, QRectF(task.left(), task.top() + 1, 12, 12),
                        QStringLiteral("checklist"), BrandColor::inkText().resolve(scheme));
            CardPainting::drawLine(*painter, {task.left() + 16, task.top()}, task.width() - 16,
                                   assigned->title(), caption,
                                   BrandColor::inkText().resolve(scheme));
        } else {
            const QColor warning = SemanticColor::warning().resolve(scheme);
            paintSymbol(*painter, QRectF(task.left(), task.top() + 1, 12, 12),
                        QStringLiteral("questionmark.circle"), warning);
            CardPainting::drawLine(*painter, {task.left() + 16, task.top()}, task.width() - 16,
                                   QStringLiteral("Sem tarefa"), caption, warning);
        }
        paintSymbol(*painter, changeRect(session).adjusted(5, 4, -5, -4),
                    QStringLiteral("arrow.left.arrow.right"), secondary);
        paintSymbol(*painter, removeRect(session).adjusted(5, 4, -5, -4), QStringLiteral("trash"),
                    SemanticColor::danger().resolve(scheme));
    }
    painter->restore();
}

bool ActivitySessionGroupDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                               const QStyleOptionViewItem& option,
                                               const QModelIndex& index)
{
    // A double click is two clicks here; taken, it does not also activate the card.
    if (event->type() == QEvent::MouseButtonDblClick)
        return true;
    if (event->type() != QEvent::MouseButtonRelease)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPointF at = mouse->position();
    // A copy: every intent may rebuild the list of groups.
    const ActivitySessionDisplayGroup group = m_groups.at(index.row());
    const QRectF card = QRectF(option.rect).adjusted(0, 0, 0, -gap);
    if (group.isUnified() && separateRect(card).contains(at)) {
        m_detail.ungroup(group);
        return true;
    }
    for (int row = 0; row < group.segments.size(); ++row) {
        const QRectF session = sessionRect(card, group.isUnified(), row);
        if (!session.contains(at))
            continue;
        ActivitySegment* segment = group.segments.at(row);
        if (tickRect(session).adjusted(-6, -6, 6, 6).contains(at))
            m_detail.setTicked(segment, !m_detail.isTicked(segment));
        else if (changeRect(session).contains(at))
            emit changeTaskRequested(segment, mouse->globalPosition().toPoint());
        else if (removeRect(session).contains(at))
            emit removeRequested(segment);
        else if (IssueTask* task = liveTask(*segment); task && taskRect(session).contains(at))
            m_detail.host().openTask(task);
        else
            m_detail.host().openSegment(segment);
        return true;
    }
    return true;
}

#include "moc_ActivitySessionGroupDelegate.cpp"
