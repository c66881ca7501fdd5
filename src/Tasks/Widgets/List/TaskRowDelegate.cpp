/*
 * Draws the tasks of a list as two-line cards and turns a click on a card's status glyph into a
 * toggle request. The view first asks for a row's height, then has the row painted from content
 * read from TaskListModel at that moment. Painting goes from the card surface to the accent bar
 * and glyph, then takes the trailing markers off the right edge, and gives the title and the
 * metadata line what is left. Measuring, painting and hit testing use the same padding and glyph
 * geometry, so these have to change together.
 */
#include "Tasks/Widgets/List/TaskRowDelegate.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Theme/MeasuredAdvance.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/DomainColors.h"
#include "DesignSystem/Tokens/ProjectPalette.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Tasks/List/TaskListModel.h"
#include "Tasks/Widgets/Board/ExecutionStatusGlyph.h"

#include <QMouseEvent>
#include <QPainter>

using namespace DesignSystem;

namespace {

constexpr int cardPadding = 8;
constexpr int cardRadius = 8;
constexpr int itemSpacing = 12;
constexpr int accentWidth = 3;
constexpr int glyphDiameter = 14;
constexpr int metadataSpacing = 8;
constexpr int dotDiameter = 7;

// Applied above and below the two lines, both when measuring the row and when painting it.
int verticalPadding(const TaskRowContent& row)
{
    return row.isComfortable ? 7 : 3;
}
// A caption capsule is 4 px taller than the metadata line and spills about 2 px over each side,
// which the compact gap of 2 just absorbs.
int lineSpacing(const TaskRowContent& row)
{
    return row.isComfortable ? 5 : 2;
}

QFont rowTitleFont()
{
    return textFont(TextStyle::headline, QFont::DemiBold);
}
QFont rowCaptionFont()
{
    return textFont(TextStyle::caption);
}

// Has to add up to what paint() stacks: padding, title, gap, caption, padding. With a 20 px title
// and a 14 px caption, a comfortable row gives 14 + 20 + 5 + 14 = 53 and a compact one 6 + 20 + 2
// + 14 = 42.
int rowContentHeight(const TaskRowContent& row)
{
    return verticalPadding(row) * 2 + QFontMetrics(rowTitleFont()).height() + lineSpacing(row) +
           QFontMetrics(rowCaptionFont()).height();
}

// Draws left to right along one line and stops at its end.
class LinePainter {
public:
    LinePainter(QPainter& painter, QRect line) : m_painter(painter), m_line(line), m_x(line.left())
    {
    }

    // Symbols and capsules that fail this are skipped whole and leave the position alone, so a
    // narrower item after them may still be drawn.
    bool hasRoom(int width) const { return m_x + width <= m_line.right(); }

    void text(const QString& text, const QFont& font, const QColor& color)
    {
        const int textAdvance = QFontMetrics(font).horizontalAdvance(text);
        // Text is shortened rather than skipped. A 40 px text takes 41 and the next item starts 49
        // further on; a text cut at the end of the line leaves the position past it, so nothing
        // after it is drawn.
        const int width = std::min(textAdvance + 1, m_line.right() - m_x);
        if (width <= 0)
            return;
        m_painter.setFont(font);
        m_painter.setPen(color);
        m_painter.drawText(QRect(m_x, m_line.top(), width, m_line.height()),
                           Qt::AlignLeft | Qt::AlignVCenter,
                           elidedToFit(text, font, textAdvance, width));
        advance(width);
    }

    void symbol(const QString& name, const QColor& color, int size)
    {
        if (!hasRoom(size))
            return;
        // QRect::center() rounds down to a whole pixel, and the added half brings it back to the
        // middle: a 15 px line starting at 0 gives 7, while its middle is 7.5.
        const QRectF at(m_x, m_line.center().y() - size / 2.0 + 0.5, size, size);
        paintSymbol(m_painter, at, name, color);
        // A 3 px gap instead of the usual spacing keeps the symbol close to the label that follows
        // it.
        m_x += size + 3;
    }

    // `textAdvance` is the text's in `font`.
    void capsule(const QString& text, int textAdvance, const QFont& font, const QColor& foreground,
                 const QColor& fill, int horizontalPadding)
    {
        const QFontMetrics metrics(font);
        const int width = textAdvance + horizontalPadding * 2;
        if (!hasRoom(width))
            return;
        const int height = metrics.height() + 4;
        const QRectF shape(m_x, m_line.center().y() - height / 2.0 + 0.5, width, height);
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(fill);
        m_painter.drawPath(capsulePath(shape));
        m_painter.setFont(font);
        m_painter.setPen(foreground);
        m_painter.drawText(shape, Qt::AlignCenter, text);
        advance(width);
    }

    void advance(int width) { m_x += width + metadataSpacing; }

private:
    QPainter& m_painter;
    QRect m_line;
    int m_x;
};

// Has to be painted before the row's content, which it would otherwise cover.
void paintCardSurface(QPainter& painter, const QRectF& card, bool isSelected, ColorScheme scheme)
{
    if (isSelected) {
        const QColor shadow = TaskCardSurfaceColor::selectionShadow().resolve(scheme);
        // Three translucent layers, 3, 2 and 1 px larger than the card and moved down by 2,
        // overlap into a soft edge that darkens towards the card. The shadow reaches 5 px below
        // the card and 1 px above it; the radius grows with each layer to keep the corners
        // concentric.
        for (int step = 3; step >= 1; --step)
            fillRounded(painter, card.translated(0, 2).adjusted(-step, -step, step, step),
                        cardRadius + step, faded(shadow, 0.25));
    }
    QLinearGradient wash(card.topLeft(), card.topRight());
    wash.setColorAt(0, TaskCardSurfaceColor::wash(0x5697F8, 0x3478F6, isSelected).resolve(scheme));
    wash.setColorAt(1, TaskCardSurfaceColor::wash(0x3478F6, 0x5697F8, isSelected).resolve(scheme));
    fillRounded(painter, card, cardRadius, wash);
}

} // namespace

TaskRowDelegate::TaskRowDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QSize TaskRowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    // Only the density matters to the height, so no row content is built here and all rows of a
    // model measure the same. Any other model is measured as comfortable.
    const auto* model = qobject_cast<const TaskListModel*>(index.model());
    const bool comfortable = !model || model->appearance().density == CardDensity::comfortable;
    TaskRowContent row;
    row.isComfortable = comfortable;
    // No width of its own: the list gives every row its whole width, so a row measured while
    // the list was wider never outlasts a narrower window.
    return {0, rowContentHeight(row) + rowSpacing};
}

// Used for both painting and clicking, so the glyph reacts where it is drawn. In a row starting at
// 0 it begins at x = 8, or at 8 + 3 + 12 = 23 behind an accent bar.
QRect TaskRowDelegate::glyphRect(const QRect& rowRect, const TaskRowContent& content)
{
    int x = rowRect.left() + cardPadding;
    if (content.accentColor)
        x += accentWidth + itemSpacing;
    // The row's rectangle includes the gap below the card, which is taken off to centre the glyph
    // on the card itself.
    const int cardHeight = rowRect.height() - rowSpacing;
    return {x, rowRect.top() + (cardHeight - glyphDiameter) / 2, glyphDiameter, glyphDiameter};
}

void TaskRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    const auto* model = qobject_cast<const TaskListModel*>(index.model());
    if (!model)
        return;
    const TaskRowContent row = model->rowContent(index.row());
    const bool selected = index.data(TaskListModel::SelectedRole).toBool();
    const ColorScheme scheme = colorSchemeOf(option.widget);
    const QColor selectedColor = TaskCardSurfaceColor::selectedForeground().resolve(scheme);
    // On a selected card one foreground colour replaces the items' own colours.
    const auto tone = [&](const AdaptiveColor& own) {
        return selected ? selectedColor : own.resolve(scheme);
    };
    const QColor secondary = tone(SystemColor::secondaryLabel());

    // The view paints its other rows with the same painter, so the pen, brush, font and render
    // hint are put back at the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect card = option.rect.adjusted(0, 0, 0, -rowSpacing);
    paintCardSurface(*painter, card, selected, scheme);

    const QRect inner =
        card.adjusted(cardPadding, verticalPadding(row), -cardPadding, -verticalPadding(row));
    int left = inner.left();
    if (row.accentColor) {
        fillRounded(*painter, QRectF(left, inner.top(), accentWidth, inner.height()), 2,
                    tone(*row.accentColor));
        left += accentWidth + itemSpacing;
    }
    ExecutionStatusGlyph::paint(
        *painter,
        ExecutionStatusGlyph::frame(QRectF(glyphRect(option.rect, row)).center(), glyphDiameter),
        row.status, scheme, tone(row.glyphTint));
    // Repeats the steps of glyphRect() from the same left edge: the title starts at 34 without an
    // accent bar and at 49 with one.
    left += glyphDiameter + itemSpacing;

    // The trailing markers, right to left.
    int right = inner.right();
    const QFont caption = rowCaptionFont();
    const int centreY = inner.center().y();
    // Each marker present moves `right` inwards, and an absent one takes no room. With the edge at
    // 300, a 40 px time starts at 260 and leaves 248 for the next marker.
    if (row.trackedTime) {
        const QFont digits = monospacedFont(textStyleSize(TextStyle::caption), QFont::Normal);
        const int width = QFontMetrics(digits).horizontalAdvance(*row.trackedTime);
        painter->setFont(digits);
        painter->setPen(secondary);
        painter->drawText(QRect(right - width, inner.top(), width, inner.height()),
                          Qt::AlignRight | Qt::AlignVCenter, *row.trackedTime);
        right -= width + itemSpacing;
    }
    if (row.pullRequest) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(tone(row.pullRequest->color));
        painter->drawEllipse(
            QRectF(right - dotDiameter, centreY - dotDiameter / 2.0, dotDiameter, dotDiameter));
        right -= dotDiameter + itemSpacing;
    }
    if (row.checks) {
        const int size = QFontMetrics(caption).height();
        paintSymbol(*painter, QRectF(right - size, centreY - size / 2.0, size, size),
                    row.checks->icon, tone(row.checks->color));
        right -= size + itemSpacing;
    }

    const QFont titleFont = rowTitleFont();
    const int titleHeight = QFontMetrics(titleFont).height();
    QFont shownTitle = titleFont;
    shownTitle.setStrikeOut(row.isStruckThrough);
    const QRect titleRect(left, inner.top(), right - left, titleHeight);
    painter->setFont(shownTitle);
    painter->setPen(tone(SystemColor::primaryLabel()));
    painter->drawText(
        titleRect, Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetrics(shownTitle).elidedText(row.title, Qt::ElideRight, titleRect.width()));

    // The line ends where the title does, clear of the markers. QRect::bottom() is the last row
    // inside the rectangle, hence the + 1.
    LinePainter line(*painter, QRect(left, titleRect.bottom() + 1 + lineSpacing(row), right - left,
                                     QFontMetrics(caption).height()));
    // From here the order decides what survives in a narrow row: the priority comes first and the
    // progress and focus markers last.
    const AdaptiveColor priority = priorityColor(row.priority);
    const QString priorityText = priorityTitle(row.priority);
    line.capsule(priorityText, m_priorityAdvance.of(priorityText, caption), caption, tone(priority),
                 faded(tone(priority), 0.15), 6);
    if (row.completionText) {
        line.symbol(QStringLiteral("checkmark.circle"), secondary, 11);
        line.text(*row.completionText, caption, secondary);
    }
    if (row.deadline) {
        // A tinted deadline is also heavier, and the weight is set before the call so that the
        // text is measured in the font it is drawn in.
        QFont font = caption;
        if (row.deadline->tint)
            font.setWeight(QFont::DemiBold);
        line.text(row.deadline->text, font,
                  row.deadline->tint ? tone(*row.deadline->tint) : secondary);
    }
    for (const QString& chip : row.cardChips)
        line.text(chip, caption, secondary);
    const QFont tagFont = textFont(TextStyle::caption2, QFont::Medium);
    // The fill keeps the tag's own colour even on a selected card, unlike the priority's, which
    // follows the selection.
    for (const TaskRowContent::Tag& tag : row.tags)
        line.capsule(tag.text, QFontMetrics(tagFont).horizontalAdvance(tag.text), tagFont,
                     tone(ProjectPalette::foreground(tag.colorName)),
                     faded(ProjectPalette::color(tag.colorName).resolve(scheme), 0.15), 6);
    if (row.blockedText) {
        line.symbol(QStringLiteral("lock"), tone(SemanticColor::warning()), 11);
        // The lock has no label, so this adds the spacing that a text would have added after it.
        line.advance(0);
    }
    for (const auto& marker : {row.inProgress, row.inFocus}) {
        if (!marker)
            continue;
        line.symbol(marker->icon, tone(marker->color), 11);
        line.text(marker->label, caption, tone(marker->color));
    }
    painter->restore();
}

// Acts on the release of the left button and only emits the request; the task is not changed here.
// Everything else goes to the base class.
bool TaskRowDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                  const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const auto* tasks = qobject_cast<const TaskListModel*>(model);
    if (!tasks || event->type() != QEvent::MouseButtonRelease)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QRect glyph = glyphRect(option.rect, tasks->rowContent(index.row()));
    // The target is 4 px larger than the glyph on each side, 22 by 22: without an accent bar it
    // spans x = 4 to 25.
    if (mouse->button() == Qt::LeftButton && glyph.adjusted(-4, -4, 4, 4).contains(mouse->pos())) {
        emit toggleRequested(tasks->taskAt(index.row()));
        // Reports the event as handled, so the base class does not process the same click.
        return true;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

#include "moc_TaskRowDelegate.cpp"
