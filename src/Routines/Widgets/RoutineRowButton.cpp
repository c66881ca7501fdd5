/*
 * Paints a routine as one clickable row with its name, an optional badge and a one-line summary,
 * using no child widgets. setRoutine() stores what is shown, and nameRect() is the shared measure:
 * heightForWidth() derives the row's height from it and paintLabel() places the text and badge by
 * it, so that layout and drawing agree.
 */
#include "Routines/Widgets/RoutineRowButton.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Routines/RoutinesPageModel.h"
#include "Routines/Widgets/RoutineOriginBadge.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int inset = 8;
constexpr int badgeGap = 6;
constexpr int lineGap = 2;

QFont nameFont()
{
    return DesignSystem::textFont(DesignSystem::TextStyle::headline, QFont::DemiBold);
}

QFont summaryFont()
{
    return DesignSystem::textFont(DesignSystem::TextStyle::caption);
}

} // namespace

RoutineRowButton::RoutineRowButton(QWidget* parent)
    : StyledButton(DesignSystem::ButtonStyle::content, parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setCheckable(false);
}

void RoutineRowButton::setRoutine(const Routine& routine, const QString& summary, bool isOpen)
{
    m_routine = routine;
    m_summary = summary;
    // The selected state is what paintBackground() reads to mark the open routine.
    setSelected(isOpen);
    const bool system = RoutinesPageModel::isSystemRoutine(routine);
    // The badge is only painted, so its text has to be added to the name for assistive technology.
    setAccessibleName(routine.name +
                      (system ? QStringLiteral(", ") + RoutineOriginBadge::text : QString()));
    setAccessibleDescription(summary + (isOpen ? QStringLiteral(", aberta no editor") : QString()));
    // A new name may wrap differently and change the height, so the layout is told as well as the
    // painting.
    updateGeometry();
    update();
}

// Finds the space the name really takes once room for the badge is set aside. For a width of 320
// and a badge 60 wide, the text wraps within 320 - 16 - 66 = 238. The floor of 40 keeps that width
// positive in a very narrow row, and the height is capped at two lines.
QRectF RoutineRowButton::nameRect(qreal width) const
{
    const bool system = RoutinesPageModel::isSystemRoutine(m_routine);
    const qreal reserved = system ? RoutineOriginBadge::badgeSize().width() + badgeGap : 0;
    const QFontMetrics metrics(nameFont());
    const QRect text = metrics.boundingRect(
        QRect(0, 0, int(std::max<qreal>(40, width - 2 * inset - reserved)), 2 * metrics.height()),
        Qt::TextWordWrap, m_routine.name);
    return QRectF(inset, inset, text.width(), std::min(text.height(), 2 * metrics.height()));
}

// Adds up what paintLabel() stacks: a name 20 high and a summary 14 high give 20 + 2 + 14 + 16 =
// 52.
int RoutineRowButton::heightForWidth(int width) const
{
    return int(nameRect(width).height()) + lineGap + QFontMetrics(summaryFont()).height() +
           2 * inset;
}

QSize RoutineRowButton::sizeHint() const
{
    // Measured at 320 or wider, so a row that has no real width yet does not ask for the height of
    // a heavily wrapped name.
    return {320, heightForWidth(std::max(width(), 320))};
}

// The routine open in the editor keeps a faint fill; hover and press are the style's.
void RoutineRowButton::paintBackground(QPainter& painter, const QRectF& bounds)
{
    // Filled before the base call, so that what the style paints lies over it.
    if (isSelected())
        DesignSystem::fillRounded(
            painter, bounds, 8,
            DesignSystem::SystemColor::secondaryLabel().withOpacity(0.12).resolve(this));
    StyledButton::paintBackground(painter, bounds);
}

void RoutineRowButton::paintLabel(QPainter& painter, const QRectF& bounds)
{
    const DesignSystem::AdaptiveColor& color = m_routine.isEnabled
                                                   ? DesignSystem::SystemColor::primaryLabel()
                                                   : DesignSystem::SystemColor::secondaryLabel();
    const DesignSystem::ColorScheme scheme = DesignSystem::colorSchemeOf(this);
    const QRectF name = nameRect(bounds.width()).translated(bounds.topLeft());
    painter.setFont(nameFont());
    painter.setPen(color.resolve(scheme));
    painter.drawText(name, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, m_routine.name);
    if (RoutinesPageModel::isSystemRoutine(m_routine)) {
        const QFontMetrics metrics(nameFont());
        // Centres the badge on the first line of the name, even when the name takes two: a line of
        // 20 and a badge of 16 put it 2 lower than the name's top.
        const qreal top =
            name.top() + (metrics.height() - RoutineOriginBadge::badgeSize().height()) / 2;
        RoutineOriginBadge::paint(painter, QPointF(name.right() + badgeGap, top), m_routine.id,
                                  this);
    }
    painter.setFont(summaryFont());
    painter.setPen(DesignSystem::SystemColor::secondaryLabel().resolve(scheme));
    const QRectF summary(bounds.left() + inset, name.bottom() + lineGap, bounds.width() - 2 * inset,
                         QFontMetrics(summaryFont()).height());
    // The summary has a single line, so what does not fit is cut with an ellipsis.
    painter.drawText(
        summary, Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetrics(summaryFont()).elidedText(m_summary, Qt::ElideRight, int(summary.width())));
}

#include "moc_RoutineRowButton.cpp"
