/*
 * Draws each inbox row directly, so its buttons are not widgets but rectangles. Painting, clicks
 * and tooltips all take those rectangles from buttonRect(), which keeps what is seen and what
 * responds in the same place. The row's data comes through rowAt() of the list model given at
 * construction, not from item roles; without a row nothing is painted and events go to the base
 * class. The static texts and enabled rules depend only on the row passed in, and a click leaves
 * as a signal for others to act on.
 */
#include "Inbox/Widgets/EmailRowDelegate.h"

#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Inbox/InboxPresentation.h"
#include "Inbox/Widgets/InboxBadges.h"
#include "Inbox/Widgets/InboxMessageListModel.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>
#include <QToolTip>

using namespace DesignSystem;

namespace {

// One height for every row, so no text is measured for sizing. paint() stacks its lines downwards
// from the top, so another line there needs more height here.
constexpr int rowHeight = 80;
constexpr qreal inset = 16;
constexpr qreal buttonSize = 28;

// The order is the one on screen, left to right. buttonRect() derives positions from it, and the
// loops for painting and hit testing run over it, so a new button must be added here to appear at
// all.
constexpr std::array buttons{EmailRowDelegate::Button::createTask,
                             EmailRowDelegate::Button::assignNewsletter,
                             EmailRowDelegate::Button::unsubscribe};

// Two symbols also show state: the newspaper is filled once the sender is assigned, and the minus
// turns into arrows while the unsubscribe request runs.
QString symbolOf(const InboxPageModel::Row& row, EmailRowDelegate::Button button)
{
    switch (button) {
    case EmailRowDelegate::Button::createTask:
        return QStringLiteral("plus");
    case EmailRowDelegate::Button::assignNewsletter:
        return row.isNewsletterAssigned ? QStringLiteral("newspaper.fill")
                                        : QStringLiteral("newspaper");
    case EmailRowDelegate::Button::unsubscribe:
        return row.isUnsubscribing ? QStringLiteral("arrow.triangle.2.circlepath")
                                   : QStringLiteral("minus.circle");
    }
    return {};
}

} // namespace

EmailRowDelegate::EmailRowDelegate(const InboxMessageListModel& rows, QObject* parent)
    : QStyledItemDelegate(parent), m_rows(rows)
{
}

QSize EmailRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // The width is whatever the option offers, since paint() cuts the text to fit.
    return {option.rect.width(), rowHeight};
}

// Buttons are packed against the right inset and centred vertically. The + 1 makes up for
// QRect::right() being left + width - 1. In a row 400 wide and 80 high at the origin, right() is
// 399, so the first button starts at 399 - 16 - 84 + 1 = 300 and the last at 356, ending at 384,
// which is 16 from the edge; their top is (80 - 28) / 2 = 26.
QRectF EmailRowDelegate::buttonRect(const QRect& row, Button button)
{
    const int order = int(std::find(buttons.begin(), buttons.end(), button) - buttons.begin());
    const qreal left = row.right() - inset - buttonSize * (int(buttons.size()) - order) + 1;
    return QRectF(left, row.top() + (row.height() - buttonSize) / 2, buttonSize, buttonSize);
}

QString EmailRowDelegate::title(const InboxPageModel::Row& row, Button button)
{
    switch (button) {
    case Button::createTask:
        return QStringLiteral("Criar tarefa");
    case Button::assignNewsletter:
        return row.isNewsletterAssigned ? QStringLiteral("Remetente já atribuído à newsletter")
                                        : QStringLiteral("Atribuir remetente à newsletter");
    case Button::unsubscribe:
        return QStringLiteral("Cancelar assinatura");
    }
    return {};
}

// The text does not depend on isEnabled(); an enabled button has one too. For unsubscribing, the
// plan's own reason takes its place when there is no method.
QString EmailRowDelegate::hint(const InboxPageModel::Row& row, Button button)
{
    switch (button) {
    case Button::createTask:
        return QStringLiteral("Cria uma tarefa preservando os dados deste e-mail");
    case Button::assignNewsletter:
        return row.isNewsletterAssigned
                   ? QStringLiteral(
                         "A classificação será reutilizada nos próximos e-mails deste remetente")
                   : QStringLiteral("Classifica este endereço de remetente e evita duplicatas");
    case Button::unsubscribe:
        return row.message.unsubscribePlan.method
                   ? QStringLiteral(
                         "Pede confirmação antes de usar o método informado pelo remetente")
                   : row.message.unsubscribePlan.unavailableReason;
    }
    return {};
}

// Painting, clicks and tooltips share this rule, so a greyed button is also one that emits
// nothing. Unsubscribing needs a method, no request already running and remote actions allowed.
bool EmailRowDelegate::isEnabled(const InboxPageModel::Row& row, Button button)
{
    switch (button) {
    case Button::createTask:
        return true;
    case Button::assignNewsletter:
        return row.hasSenderAddress;
    case Button::unsubscribe:
        return row.message.unsubscribePlan.method && !row.isUnsubscribing &&
               !row.remoteActionsDisabled;
    }
    return false;
}

void EmailRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    const InboxPageModel::Row* row = m_rows.rowAt(index.row());
    if (!row)
        return;
    const InboxMessage& message = row->message;
    const ColorScheme scheme = colorSchemeOf(option.palette);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The highlight stays 2 px inside the row at top and bottom, which leaves 4 px between the
    // highlights of neighbouring rows.
    const QRectF bounds = QRectF(option.rect).adjusted(4, 2, -4, -2);
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    if (selected || option.state.testFlag(QStyle::State_MouseOver)) {
        QColor fill = BrandColor::ink().resolve(scheme);
        // A selected row under the mouse keeps the stronger selection fill; the two are not added
        // up.
        fill.setAlphaF(selected ? 0.14 : 0.06);
        painter->setPen(Qt::NoPen);
        painter->setBrush(fill);
        painter->drawRoundedRect(bounds, 10, 10);
    }
    // Drawn separately from the fill, so keyboard focus shows on an unselected row too. The radius
    // shrinks by the same 1 px as the rectangle, so the corners stay parallel.
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        QColor ring = BrandColor::ink().resolve(scheme);
        ring.setAlphaF(0.6);
        painter->setPen(QPen(ring, 1.5));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(bounds.adjusted(1, 1, -1, -1), 9, 9);
    }

    const qreal top = option.rect.top() + 12;
    const qreal left = option.rect.left() + inset;
    if (message.unread) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(BrandColor::dawn().resolve(scheme));
        painter->drawEllipse(QRectF(left, top + 6, 7, 7));
    }
    // The dot's 7 px and a gap of 10 are reserved for read messages too, so the text of all rows
    // lines up.
    const qreal textLeft = left + 7 + 10;
    // Text ends 12 px before the first button. In the 400 px row at the origin it runs from 33 to
    // 288, a width of 255.
    const qreal textRight = buttonRect(option.rect, Button::createTask).left() - 12;
    const qreal width = std::max<qreal>(0, textRight - textLeft);
    const QColor primary = SystemColor::primaryLabel().resolve(scheme);
    const QColor secondary = SystemColor::secondaryLabel().resolve(scheme);

    // Sender, then the badges while they fit.
    const QFont senderFont =
        textFont(TextStyle::subheadline, message.unread ? QFont::DemiBold : QFont::Normal);
    const QFontMetricsF senderMetrics(senderFont);
    const QSizeF provider = InboxBadges::providerSize(message.provider);
    const QSizeF category = InboxBadges::categorySize(row->category);
    const qreal badges = provider.width() + 6 + category.width() + 6;
    // The sender gives up room so that the badges fit, but keeps at least 40 px. With a width of
    // 300 and badges of 50 and 70, badges is 132 and the sender may take 168.
    const QString sender =
        senderMetrics.elidedText(InboxPresentation::senderDisplayName(message.from), Qt::ElideRight,
                                 std::max<qreal>(40, width - badges));
    painter->setFont(senderFont);
    painter->setPen(primary);
    const qreal lineHeight = senderMetrics.height();
    painter->drawText(QRectF(textLeft, top, width, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                      sender);
    qreal x = textLeft + senderMetrics.horizontalAdvance(sender) + 6;
    const qreal badgeTop = top + (lineHeight - provider.height()) / 2;
    // The sum in badges ends with a gap that nothing follows, hence the + 6 on the right. In the
    // example above x is textLeft + 174, and 174 + 132 = 306 is exactly the limit. When the 40 px
    // minimum applies, the badges may not fit, and then both are left out.
    if (x + badges <= textRight + 6) {
        InboxBadges::paintProvider(*painter, QPointF(x, badgeTop), message.provider, scheme);
        x += provider.width() + 6;
        InboxBadges::paintCategory(*painter, QPointF(x, badgeTop), row->category, scheme);
    }

    qreal y = top + lineHeight + 2;
    const QFont subjectFont = textFont(TextStyle::headline, QFont::DemiBold);
    const QFontMetricsF subjectMetrics(subjectFont);
    painter->setFont(subjectFont);
    painter->setPen(primary);
    painter->drawText(
        QRectF(textLeft, y, width, subjectMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
        subjectMetrics.elidedText(InboxPresentation::subjectText(message.subject),
                                  Qt::ElideRight, width));
    y += subjectMetrics.height() + 1;
    const QFont snippetFont = textFont(TextStyle::caption);
    const QFontMetricsF snippetMetrics(snippetFont);
    painter->setFont(snippetFont);
    painter->setPen(secondary);
    // Two lines at most, the second cut with an ellipsis.
    QTextLayout layout(message.snippet.simplified(), snippetFont);
    layout.beginLayout();
    for (int line = 0; line < 2; ++line) {
        QTextLine text = layout.createLine();
        if (!text.isValid())
            break;
        text.setLineWidth(width);
        // The first line takes just what the layout put on it. The second takes all the remaining
        // text (-1), because eliding needs more text than fits to know that something was cut.
        const QString part =
            layout.text().mid(text.textStart(), line == 0 ? text.textLength() : -1);
        painter->drawText(
            QRectF(textLeft, y, width, snippetMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
            line == 0 ? part : snippetMetrics.elidedText(part, Qt::ElideRight, width));
        y += snippetMetrics.height();
    }
    layout.endLayout();

    for (Button button : buttons) {
        const QRectF rect = buttonRect(option.rect, button);
        QColor tint = primary;
        if (button == Button::assignNewsletter && row->isNewsletterAssigned)
            tint = SemanticColor::success().resolve(scheme);
        // Tested after the success tint, so a disabled button is grey even when the sender is
        // already assigned.
        if (!isEnabled(*row, button))
            tint = SystemColor::tertiaryLabel().resolve(scheme);
        paintSymbol(*painter, rect.adjusted(6, 6, -6, -6), symbolOf(*row, button), tint);
    }
    painter->restore();
}

// Both press and release over a button are consumed, so a click there does not reach the base
// class.
bool EmailRowDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                   const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const InboxPageModel::Row* row = m_rows.rowAt(index.row());
    if (row && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        for (Button button : buttons)
            if (buttonRect(option.rect, button).contains(mouse->position())) {
                // A disabled button still swallows the release; it only emits nothing.
                if (isEnabled(*row, button))
                    emit buttonClicked(row->message, button);
                return true;
            }
    }
    if (row && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        for (Button button : buttons)
            if (buttonRect(option.rect, button).contains(mouse->position()))
                return true; // a button press does not select the row
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

// An enabled button shows its title. A disabled one shows its hint instead, which for
// unsubscribing without a method is the reason it is unavailable.
bool EmailRowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                 const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const InboxPageModel::Row* row = m_rows.rowAt(index.row());
    if (row && event->type() == QEvent::ToolTip)
        for (Button button : buttons)
            if (buttonRect(option.rect, button).contains(event->pos())) {
                QToolTip::showText(
                    event->globalPos(),
                    isEnabled(*row, button) ? title(*row, button) : hint(*row, button), view);
                return true;
            }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

#include "moc_EmailRowDelegate.cpp"
