/*
 * Draws one message of a summary as a button that paints its own background and label. Whether the
 * row has a link decides its focus, mouse handling, accessible role and the room kept for the link
 * symbol. textWidth() and subjectLines() serve both measuring and painting, so the height a layout
 * reserves fits the lines that are drawn.
 */
#include "Inbox/Widgets/InboxSummaryMessageRow.h"

#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Icons/AppIconSymbol.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Theme/WrappedLines.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Inbox/Widgets/InboxBadges.h"

#include <QAccessibleWidget>
#include <QPainter>

using namespace DesignSystem;

namespace {

constexpr int rowInset = 9;
constexpr int rowSymbolColumn = 18;
constexpr int rowSpacing = 8;
constexpr int rowLineGap = 2;
constexpr int rowLinkGap = 4;
constexpr int subjectLineLimit = 2;

QFont rowSubjectFont()
{
    return textFont(TextStyle::callout, QFont::Medium);
}

QFont rowSenderFont()
{
    return textFont(TextStyle::caption);
}

int rowLinkSymbolSize()
{
    return QFontMetrics(rowSenderFont()).height();
}

// A link row is a button; a plain row is static text that offers no action.
class MessageRowAccessible final : public QAccessibleWidget {
public:
    // The role is chosen once, here. The row's data is set in its constructor and has no setter,
    // so the role cannot go stale.
    explicit MessageRowAccessible(InboxSummaryMessageRow* row)
        : QAccessibleWidget(row, row->isLink() ? QAccessible::Link : QAccessible::StaticText),
          m_row(row)
    {
    }
    QStringList actionNames() const override
    {
        return m_row->isLink() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& actionName) override
    {
        // A screen reader can ask for an action by name without looking at the offered list, so
        // the link and enabled state are checked again before the click.
        if (actionName == pressAction() && m_row->isLink() && m_row->isEnabled())
            m_row->click();
    }

private:
    InboxSummaryMessageRow* m_row;
};

QAccessibleInterface* messageRowAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String("InboxSummaryMessageRow"))
        return nullptr;
    // The class name checked above is what makes this cast valid.
    return new MessageRowAccessible(static_cast<InboxSummaryMessageRow*>(object));
}

} // namespace

InboxSummaryMessageRow::InboxSummaryMessageRow(InboxSummaryDetailModel::Row row, QWidget* parent)
    : StyledButton(ButtonStyle::content, parent), m_row(std::move(row))
{
    static const bool installed = [] {
        QAccessible::installFactory(messageRowAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The subject is the text the contrast of the row is read from.
    setText(m_row.subject);
    setAccessibleName(m_row.accessibleName());
    // A plain row stops here: it takes no focus, and mouse events pass through to the widget
    // beneath. The link hint, disabled reason and pointer cursor below are for links.
    if (!isLink()) {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        return;
    }
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleDescription(InboxSummaryDetailModel::linkHint);
    appDisabled(this, m_row.disabledReason.has_value(), m_row.disabledReason.value_or(QString()));
    // Reads isEnabled(), so it has to follow the call that applies the disabled reason.
    pointerCursor(this, isEnabled(), false);
}

// What is left for text after the insets, the symbol column and its gap. At width 320 a plain row
// gets 320 - 18 - 18 - 8 = 276; a link row with a caption height of 14 loses 4 + 14 more and gets
// 258. The floor of 40 keeps a very narrow or not yet sized row from wrapping at zero or less.
qreal InboxSummaryMessageRow::textWidth(qreal width) const
{
    const qreal reserved = isLink() ? rowLinkGap + rowLinkSymbolSize() : 0;
    return std::max<qreal>(40, width - 2 * rowInset - rowSymbolColumn - rowSpacing - reserved);
}

QStringList InboxSummaryMessageRow::subjectLines(int width) const
{
    return wrappedLines(m_row.subject, rowSubjectFont(), textWidth(width), subjectLineLimit);
}

int InboxSummaryMessageRow::heightForWidth(int width) const
{
    // An empty subject may wrap to no lines at all; one line is counted so the row keeps its usual
    // height. With line heights of 16 and 14, two subject lines give 18 + 32 + 2 + 14 = 66.
    const int lines = int(std::max<qsizetype>(1, subjectLines(width).size()));
    return 2 * rowInset + lines * QFontMetrics(rowSubjectFont()).height() + rowLineGap +
           QFontMetrics(rowSenderFont()).height();
}

QSize InboxSummaryMessageRow::sizeHint() const
{
    // The height is worked out for at least 320 pixels, so a row that has not been laid out yet
    // does not ask for the tall shape of a narrow one.
    return {320, heightForWidth(std::max(width(), 320))};
}

QSize InboxSummaryMessageRow::minimumSizeHint() const
{
    // The least width is 18 + 18 + 8 + 40 = 84, which leaves the text its floor of 40.
    return {int(2 * rowInset + rowSymbolColumn + rowSpacing + 40), heightForWidth(width())};
}

void InboxSummaryMessageRow::paintBackground(QPainter& painter, const QRectF& bounds)
{
    // Only an enabled link gets darker under the pointer; plain and disabled rows keep the resting
    // tint.
    const qreal opacity = isLink() && isHovering() && isEnabled() ? 0.1 : 0.06;
    fillRounded(painter, bounds, 8,
                SystemColor::secondaryLabel().withOpacity(opacity).resolve(this));
    StyledButton::paintBackground(painter, bounds);
}

void InboxSummaryMessageRow::paintLabel(QPainter& painter, const QRectF& bounds)
{
    const ColorScheme scheme = colorSchemeOf(this);
    // Measured from the whole widget rather than from `bounds`, because textWidth() and
    // heightForWidth() count the insets from the full width.
    const QRectF area =
        QRectF(rect()).marginsRemoved(QMarginsF(rowInset, rowInset, rowInset, rowInset));
    Q_UNUSED(bounds);
    const QFontMetrics subjectMetrics(rowSubjectFont());
    // No larger than a subject line or the 18 pixel column, and centred in that column: a 16 pixel
    // symbol starts 1 pixel in.
    const qreal symbol = std::min<qreal>(rowSymbolColumn, subjectMetrics.height());
    paintAppIconSymbol(
        painter, QRectF(area.left() + (rowSymbolColumn - symbol) / 2, area.top(), symbol, symbol),
        EmailCategories::icon(m_row.category), false,
        InboxBadges::categoryColor(m_row.category, scheme), scheme);
    const qreal x = area.left() + rowSymbolColumn + rowSpacing;
    const qreal width = textWidth(this->width());
    qreal y = area.top();
    painter.setFont(rowSubjectFont());
    painter.setPen(SystemColor::primaryLabel().resolve(scheme));
    for (const QString& line : subjectLines(this->width())) {
        painter.drawText(QRectF(x, y, width, subjectMetrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, line);
        y += subjectMetrics.height();
    }
    y += rowLineGap;
    const QFontMetrics senderMetrics(rowSenderFont());
    painter.setFont(rowSenderFont());
    painter.setPen(SystemColor::secondaryLabel().resolve(scheme));
    // The sender gets a single line and is cut with an ellipsis, since heightForWidth() reserves
    // just one line for it.
    painter.drawText(QRectF(x, y, width, senderMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     senderMetrics.elidedText(m_row.sender, Qt::ElideRight, int(width)));
    if (isLink()) {
        const int size = rowLinkSymbolSize();
        // Sits at the right edge, in the space textWidth() took away from the text of a link row.
        paintAppIconSymbol(painter, QRectF(area.right() - size, area.top(), size, size),
                           QStringLiteral("link"), false,
                           SystemColor::secondaryLabel().resolve(scheme), scheme);
    }
}

#include "moc_InboxSummaryMessageRow.cpp"
