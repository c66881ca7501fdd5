/*
 * Paints a kanban board as a single widget and turns mouse, keyboard and focus input into signals
 * and writes. New tasks, appearance, tag colours, timer or size lead to relayout(), which rebuilds
 * the card contents, the geometry and the frame maps that painting, hit testing and drops then
 * read. Between events a card is remembered by its stable ID and looked up again, so it may move
 * or leave the board meanwhile. A left press goes through m_gesture, whose release ends as a tap
 * that requests selection or as a drop handed to the writer. The status menu and keyboard focus
 * work beside that path on the same IDs.
 */
#include "Tasks/Widgets/Board/TaskBoardCanvas.h"

#include "DesignSystem/Controls/AnimatedValue.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Feedback/DelayedTooltip.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/DomainColors.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Clock.h"
#include "Tasks/Board/BoardDropGeometry.h"
#include "Tasks/Board/TaskBoardDrop.h"
#include "Tasks/Board/TaskBoardKeyboard.h"
#include "Tasks/Board/TaskBoardWriter.h"
#include "Tasks/Widgets/Board/ExecutionStatusGlyph.h"
#include "Tasks/Widgets/Board/ExecutionStatusPopover.h"
#include "Tasks/Widgets/Board/TaskBoardAccessible.h"
#include "Tasks/Widgets/Board/TaskBoardCardPainter.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>

using namespace DesignSystem;

namespace {

// Used twice in a header: between glyph and title, and between title and count.
constexpr qreal boardHeaderSpacing = 8;
constexpr qreal boardPlaceholderRadius = 8;
// Room around a floating card for its shadow.
constexpr qreal boardFloatingShadowMargin = 10;
constexpr int boardFloatingFadeMs = 300;

// Shared by headerHeight() and paintHeader(), so the height reserved and the text painted come
// from the same font.
QFont boardHeaderTitleFont()
{
    return textFont(TextStyle::subheadline, QFont::DemiBold);
}

QFont boardHeaderCountFont()
{
    return textFont(TextStyle::caption, QFont::Medium);
}

} // namespace

TaskBoardCanvas::TaskBoardCanvas(TaskBoardWriter& writer, const Platform::Clock& clock,
                                 QWidget* parent)
    : QWidget(parent), m_writer(writer), m_clock(clock),
      m_floatingPresence(new AnimatedValue(0, boardFloatingFadeMs, this))
{
    // Installed first, so the factory is in place before assistive technology can ask for this
    // board's interface.
    TaskBoardAccessible::install();
    // Without tracking, Qt sends moves only while a button is held, and updateHover() would not
    // run.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Quadro"));
    // Each step of the fade repaints the floating card where it last stood. The content is dropped
    // at value 0 only if no drag is under way, so a card picked up again during the fade keeps its
    // content.
    connect(m_floatingPresence, &AnimatedValue::changed, this, [this] {
        update(m_floatingRect
                   .adjusted(-boardFloatingShadowMargin, -boardFloatingShadowMargin,
                             boardFloatingShadowMargin, boardFloatingShadowMargin)
                   .toAlignedRect());
        if (m_floatingPresence->value() == 0 && !m_gesture.dragID())
            m_floatingContent.reset();
    });
    m_tooltip = delayedTooltip(this, QString());
}

TaskBoardCanvas::~TaskBoardCanvas()
{
    // The popover tells the menu it closes; both go while the board is still whole.
    delete m_popover;
    // Goes after the popover, which was given *m_menu to work on. The menu's callbacks capture
    // this and write m_menuTaskID, so neither may outlive the board's members.
    m_menu.reset();
}

// Has no equality test, unlike the other setters: the same pointers can carry changed titles or
// statuses. The board dereferences these pointers when painting and hit testing, so the tasks must
// stay alive until a later call replaces them.
void TaskBoardCanvas::setTasks(const QList<IssueTask*>& tasks)
{
    m_columns = TaskBoardColumns(tasks);
    // A card that leaves the board takes its open status menu with it.
    if (m_popover && m_menuTaskID && !m_columns.task(*m_menuTaskID))
        m_popover->close();
    relayout();
}

// Selection changes the look given to the painter, not the content from which heights are
// measured, so a repaint is enough.
void TaskBoardCanvas::setSelectedTask(const IssueTask* task)
{
    if (task == m_selected)
        return;
    m_selected = task;
    update();
}

void TaskBoardCanvas::setAppearance(const TaskCardAppearance& appearance)
{
    if (appearance == m_appearance)
        return;
    m_appearance = appearance;
    relayout();
}

// The names are built into the cached card contents, so a repaint alone would still show the old
// colours.
void TaskBoardCanvas::setTagColorNames(const QHash<QString, QString>& names)
{
    if (names == m_tagColorNames)
        return;
    m_tagColorNames = names;
    relayout();
}

// The active timer is an input of a card's content, and the content decides its height, so this
// needs a new layout and not just a repaint.
void TaskBoardCanvas::setTimerTask(const IssueTask* task)
{
    if (task == m_timerTask)
        return;
    m_timerTask = task;
    relayout();
}

// The space offered comes from outside instead of from a resize event, because relayout() fixes
// the widget's own size to its content: that size is a result, not an input.
void TaskBoardCanvas::setAvailableSize(const QSize& size)
{
    if (size == m_available)
        return;
    m_available = size;
    relayout();
}

// Points into m_contents, so it is valid only until the next relayout() clears the hash. Null when
// no card has this ID.
const TaskBoardCardContent* TaskBoardCanvas::cardContent(const QString& stableID) const
{
    const auto found = m_contents.constFind(stableID);
    return found == m_contents.constEnd() ? nullptr : &*found;
}

qreal TaskBoardCanvas::headerHeight() const
{
    const qreal glyph = ExecutionStatusGlyph::frameSide(ExecutionStatusMenu::triggerGlyphDiameter);
    return std::ceil(std::max({glyph, QFontMetricsF(boardHeaderTitleFont()).height(),
                               QFontMetricsF(boardHeaderCountFont()).height() + 2}));
}

// Measures the cards first, since the geometry needs their heights, then indexes the resulting
// frames by card and by column. Contents, geometry and frames must be rebuilt together: other
// methods combine them without checking that they agree.
void TaskBoardCanvas::relayout()
{
    const QList<ExecutionStatus>& statuses = TaskBoardColumns::kanbanColumns();
    // The inset is taken off both sides: a column of 300 with an inset of 8 would leave cards 284
    // wide.
    const qreal cardWidth =
        TaskBoardLayout::kanbanColumnWidth(m_available.width()) - 2 * TaskBoardLayout::columnInset;
    TaskBoardCardContent::Inputs inputs;
    inputs.appearance = m_appearance;
    inputs.tagColorNames = m_tagColorNames;
    // Read once for the whole pass, so all cards are built against the same moment.
    inputs.now = m_clock.now().toLocalTime();
    m_contents.clear();
    m_contents.reserve(m_columns.tasks().size());
    QList<QList<qreal>> heights;
    for (const ExecutionStatus status : statuses) {
        QList<qreal> column;
        for (const IssueTask* task : m_columns.columnTasks(status)) {
            // The inputs are reused from card to card; this flag is the part that differs and must
            // be set before make().
            inputs.isTimerActive = task == m_timerTask;
            const auto content = m_contents.insert(
                task->stableID(),
                TaskBoardCardContent::make(*task, task->checklistItems(), inputs));
            // Appended in task order, column by column, because the loop below pairs tasks[i] with
            // column.cards[i].
            column.append(TaskBoardCardPainter::height(*content, cardWidth));
        }
        heights.append(column);
    }
    m_geometry = TaskBoardGeometry::layout(m_available.width(), m_available.height(),
                                           headerHeight(), statuses, heights);
    m_cardFrames.clear();
    m_columnFrames.clear();
    for (const TaskBoardGeometry::Column& column : m_geometry.columns()) {
        m_columnFrames.insert(TaskBoardColumns::columnKey(column.status), column.frame);
        const QList<IssueTask*>& tasks = m_columns.columnTasks(column.status);
        for (qsizetype i = 0; i < tasks.size(); ++i)
            m_cardFrames.insert(tasks[i]->stableID(), column.cards[i]);
    }
    const QSize size = m_geometry.contentSize().toSize();
    setFixedSize(size);
    update();
    // Sent last, when size, contents and frames agree, so a listener can already ask for the new
    // rectangles.
    emit laidOut();
}

// Uses a position from m_geometry as an index into m_columns. This holds only while both stem from
// the same relayout(), so whoever replaces the columns must lay out before the next lookup.
std::optional<QString> TaskBoardCanvas::cardIDAt(const QPointF& at) const
{
    const auto position = m_geometry.cardAt(at);
    if (!position)
        return std::nullopt;
    const ExecutionStatus status = m_geometry.columns()[position->column].status;
    return m_columns.columnTasks(status)[position->index]->stableID();
}

// An unknown card gives a null rectangle, which contains no point, so hit tests need no separate
// check.
QRectF TaskBoardCanvas::statusTriggerRect(const QString& stableID) const
{
    const TaskBoardCardContent* content = cardContent(stableID);
    if (!content)
        return {};
    return TaskBoardCardPainter::triggerRect(*content, m_cardFrames.value(stableID));
}

// The column is chosen from the pointer's x alone; its height on the board plays no part here.
// Empty while nothing is dragged.
std::optional<ExecutionStatus> TaskBoardCanvas::dragTargetStatus() const
{
    if (!m_gesture.dragID())
        return std::nullopt;
    return BoardDropGeometry::targetStatus(m_gesture.dragLocation().x(),
                                           TaskBoardColumns::kanbanColumns(), m_columnFrames);
}

std::optional<int> TaskBoardCanvas::insertionIndex(ExecutionStatus status) const
{
    // An empty optional differs from any status, so this one test covers both no drag and a drag
    // over another column.
    if (dragTargetStatus() != status)
        return std::nullopt;
    return BoardDropGeometry::targetIndex(m_columns.columnTasks(status), m_cardFrames,
                                          m_gesture.dragLocation().y());
}

ExecutionStatusPopover* TaskBoardCanvas::statusPopover() const
{
    return m_popover;
}

QRectF TaskBoardCanvas::floatingCardRect() const
{
    // m_floatingRect keeps its last value after the fade, so the content decides whether a
    // floating card exists.
    return m_floatingContent ? m_floatingRect : QRectF();
}

// The area the drag occupies right now: the floating card and the insertion marker. It depends on
// the gesture's current state, so callers take it before a change to know what to erase.
QRegion TaskBoardCanvas::dragRepaintRegion() const
{
    QRegion region;
    if (m_floatingContent)
        region += m_floatingRect
                      .adjusted(-boardFloatingShadowMargin, -boardFloatingShadowMargin,
                                boardFloatingShadowMargin, boardFloatingShadowMargin)
                      .toAlignedRect();
    if (const std::optional<ExecutionStatus> target = dragTargetStatus()) {
        const int column = int(TaskBoardColumns::kanbanColumns().indexOf(*target));
        region += m_geometry.insertionMarker(column, *insertionIndex(*target))
                      .adjusted(-2, -2, 2, 2)
                      .toAlignedRect();
    }
    return region;
}

void TaskBoardCanvas::openStatusMenu(const QString& stableID)
{
    IssueTask* task = m_columns.task(stableID);
    if (!task)
        return;
    // The old popover works on the old menu, so it has to go before the assignment below destroys
    // that menu.
    delete m_popover;
    m_menu = std::make_unique<ExecutionStatusMenu>(
        task->executionStatus(), ExecutionStatusMenu::everyStatus(),
        [this, stableID](ExecutionStatus status) {
            // Looked up by ID when the choice is made: if the task has left the board by then, the
            // choice is ignored and no stale pointer is used.
            if (IssueTask* chosen = m_columns.task(stableID))
                emit statusChosen(chosen, status);
        },
        [this, stableID](bool isPresented) {
            // While set, this ID keeps the card emphasised and lets setTasks() close the menu if
            // the card disappears.
            m_menuTaskID = isPresented ? std::optional(stableID) : std::nullopt;
            update();
        });
    m_menu->triggerTint = TaskCardSurfaceColor::selectedForeground();
    m_menu->showsTooltip = true;
    m_menu->toggle();
    // The trigger is in board coordinates while the popover is placed on the screen, so the corner
    // is mapped and the size kept.
    const QRect anchor = statusTriggerRect(stableID).toAlignedRect();
    m_popover = ExecutionStatusPopover::popUp(
        *m_menu, QRect(mapToGlobal(anchor.topLeft()), anchor.size()), this);
}

void TaskBoardCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const QPointF at = event->position();
    const std::optional<QString> id = cardIDAt(at);
    if (!id)
        return;
    // Tested before the gesture starts, so a press on the trigger opens the menu and can become
    // neither a tap nor a drag.
    if (statusTriggerRect(*id).contains(at)) {
        openStatusMenu(*id);
        return;
    }
    // The width at press time travels with the gesture, so the floating card does not depend on
    // its slot for it.
    m_gesture.press(*id, at, m_cardFrames.value(*id).width());
}

void TaskBoardCanvas::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    if (!m_gesture.isPressed()) {
        updateHover(at);
        return;
    }
    const bool wasDragging = m_gesture.dragID().has_value();
    // Must be taken before move() changes the drag location, or the old card and marker positions
    // could not be erased.
    const QRegion before = dragRepaintRegion();
    if (!m_gesture.move(at))
        return;
    const QString& id = *m_gesture.dragID();
    const QRectF slot = m_cardFrames.value(id);
    if (!wasDragging) {
        // A copy, so the floating card can still be painted if a relayout() during the drag clears
        // m_contents.
        m_floatingContent = m_contents.value(id);
        m_floatingPresence->animateTo(1);
        if (m_reducesMotion)
            m_floatingPresence->finish();
        // The card's own slot is repainted once as the drag starts, because paintColumn() now
        // leaves it empty.
        update(slot.adjusted(-boardFloatingShadowMargin, -boardFloatingShadowMargin,
                             boardFloatingShadowMargin, boardFloatingShadowMargin)
                   .toAlignedRect());
    }
    const qreal width = m_gesture.dragCardWidth();
    // The slot is null if the card left the board during the drag; 80 then stands in for its
    // height.
    const qreal height = slot.isNull() ? 80 : slot.height();
    // Centred on the pointer, wherever the card was grabbed: at (500, 300), a card of 240 by 100
    // starts at (380, 250).
    m_floatingRect = QRectF(at.x() - width / 2, at.y() - height / 2, width, height);
    update(before + dragRepaintRegion());
}

void TaskBoardCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    const QPointF at = event->position();
    // Taken while the drag is still live; once release() ends it, there is no target from which to
    // find the marker.
    const QRegion before = dragRepaintRegion();
    const bool wasDragging = m_gesture.dragID().has_value();
    if (!wasDragging && m_gesture.isPressed()) {
        // A release far enough away is a drag even without moves in between.
        mouseMoveEvent(event);
    }
    const TaskBoardDragGesture::Release released = m_gesture.release(at);
    switch (released.ending) {
    case TaskBoardDragGesture::Ending::none:
        return;
    case TaskBoardDragGesture::Ending::tap:
        if (IssueTask* task = m_columns.task(released.stableID))
            emit selectionRequested(task);
        return;
    case TaskBoardDragGesture::Ending::drop:
        update(before);
        finishDrag(released.stableID, at);
        return;
    }
}

// Fades the floating card out where it was let go and shows the card in its slot again. It does
// not reorder the board's own lists: an accepted drop goes to the writer, a refused one is
// reported by signal, and without a plan nothing more happens.
void TaskBoardCanvas::finishDrag(const QString& stableID, const QPointF& at)
{
    m_floatingPresence->animateTo(0);
    if (m_reducesMotion)
        m_floatingPresence->finish();
    update(m_cardFrames.value(stableID).toAlignedRect());
    const std::optional<TaskBoardDrop> drop =
        TaskBoardDropPlan::plan(m_columns, stableID, at, m_columnFrames, m_cardFrames);
    if (!drop)
        return;
    if (!m_writer.dropOnBoard(drop->task, drop->target, drop->ordered))
        emit dropRefused(TaskBoardDropPlan::refusalMessage(*drop->task));
}

// The hand cursor applies to the whole card, the hover look and tooltip only to its status
// trigger.
void TaskBoardCanvas::updateHover(const QPointF& at)
{
    const std::optional<QString> card = cardIDAt(at);
    std::optional<QString> trigger;
    if (card && statusTriggerRect(*card).contains(at))
        trigger = card;
    setCursor(card ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Moves within the same trigger stop here, so they neither repaint nor configure the tooltip
    // again.
    if (trigger == m_hoveredTriggerID)
        return;
    // Going straight from one card's trigger to another repaints both; going to empty space
    // repaints just the one left.
    for (const auto& id : {m_hoveredTriggerID, trigger})
        if (id)
            update(m_cardFrames.value(*id).toAlignedRect());
    m_hoveredTriggerID = trigger;
    m_tooltip->configure(trigger ? ExecutionStatusMenu::tooltipText : QString(),
                         ExecutionStatusMenu::tooltipDelayMs, false);
}

void TaskBoardCanvas::leaveEvent(QEvent* event)
{
    // No move event follows once the pointer is outside, so the highlight has to be cleared here.
    if (m_hoveredTriggerID) {
        update(m_cardFrames.value(*m_hoveredTriggerID).toAlignedRect());
        m_hoveredTriggerID.reset();
    }
    QWidget::leaveEvent(event);
}

void TaskBoardCanvas::paintHeader(QPainter& painter, const TaskBoardGeometry::Column& column) const
{
    const ColorScheme scheme = colorSchemeOf(this);
    const QColor tint = ExecutionStatusMenu::statusColor(column.status).resolve(scheme);
    const QRectF header = column.header;
    const qreal glyph = ExecutionStatusGlyph::frameSide(ExecutionStatusMenu::triggerGlyphDiameter);
    ExecutionStatusGlyph::paint(
        painter, QRectF(header.left(), header.center().y() - glyph / 2, glyph, glyph),
        column.status, scheme, tint);
    qreal x = header.left() + glyph + boardHeaderSpacing;
    const QFont titleFont = boardHeaderTitleFont();
    const QString name = title(column.status);
    // The extra pixel leaves room for rounding of the measured width.
    const qreal titleWidth = QFontMetricsF(titleFont).horizontalAdvance(name) + 1;
    painter.setFont(titleFont);
    painter.setPen(tint);
    painter.drawText(QRectF(x, header.top(), titleWidth, header.height()), Qt::AlignVCenter, name);
    x += titleWidth + boardHeaderSpacing;

    const QFont countFont = boardHeaderCountFont();
    const QString count = QString::number(m_columns.columnTasks(column.status).size());
    const QFontMetricsF metrics(countFont);
    // Adds 6 on each side of the count and 1 above and below: a text of 14 by 13 gives a capsule
    // of 26 by 15.
    const QRectF capsule(x, header.center().y() - (metrics.height() + 2) / 2,
                         metrics.horizontalAdvance(count) + 12, metrics.height() + 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(faded(tint, 0.14));
    painter.drawPath(capsulePath(capsule));
    painter.setFont(countFont);
    painter.setPen(tint);
    painter.drawText(capsule, Qt::AlignCenter, count);
}

void TaskBoardCanvas::paintColumn(QPainter& painter, int index, const QRect& exposed) const
{
    const ColorScheme scheme = colorSchemeOf(this);
    const TaskBoardGeometry::Column& column = m_geometry.columns()[index];
    if (!column.divider.isNull())
        painter.fillRect(column.divider, faded(BrandColor::ink().resolve(scheme), 0.24));
    if (column.header.intersects(exposed))
        paintHeader(painter, column);
    const std::optional<int> insertion = insertionIndex(column.status);
    // An empty column has no cards to put a marker between, so as drop target it fills its
    // placeholder instead.
    if (column.cards.isEmpty()) {
        if (insertion)
            fillRounded(painter, column.placeholder, boardPlaceholderRadius,
                        faded(BrandColor::ink().resolve(scheme), 0.10));
        return;
    }
    const QList<IssueTask*>& tasks = m_columns.columnTasks(column.status);
    for (qsizetype i = 0; i < tasks.size(); ++i) {
        const QRectF& frame = column.cards[i];
        // Cards run downwards, so the first one past the exposed area ends the loop. With a bottom
        // of 400 and the margin of 10, a card starting at 409 is still painted and one at 411
        // stops it.
        if (frame.top() > exposed.bottom() + boardFloatingShadowMargin)
            break;
        if (frame.bottom() + boardFloatingShadowMargin < exposed.top())
            continue;
        const IssueTask* task = tasks[i];
        if (m_gesture.dragID() == task->stableID())
            continue; // drawn at opacity 0 while it is dragged
        TaskBoardCardLook look;
        look.scheme = scheme;
        look.isMenuPresented = m_menuTaskID == task->stableID();
        look.isEmphasised = task == m_selected || look.isMenuPresented;
        look.isTriggerHovered = m_hoveredTriggerID == task->stableID();
        // Dereferenced without a check because relayout() stores a content for each task in the
        // columns.
        TaskBoardCardPainter::paint(painter, frame, *m_contents.constFind(task->stableID()), look);
    }
    // Painted after the cards so that none of them covers the marker.
    if (insertion) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(BrandColor::ink().resolve(scheme));
        painter.drawPath(capsulePath(m_geometry.insertionMarker(index, *insertion)));
    }
}

void TaskBoardCanvas::paintFloatingCard(QPainter& painter) const
{
    if (!m_floatingContent || m_floatingPresence->value() <= 0)
        return;
    painter.save();
    painter.setOpacity(m_floatingPresence->value());
    TaskBoardCardLook look;
    look.scheme = colorSchemeOf(this);
    // The card lies over the others.
    const QColor shadow = TaskCardSurfaceColor::overlapShadow().resolve(look.scheme);
    // Four rounded shapes spread 8, 6, 4 and 2 pixels, largest first. They overlap, so the shadow
    // is densest near the card and thins to a single layer at its rim.
    for (int step = 8; step >= 1; step -= 2)
        fillRounded(painter, m_floatingRect.translated(0, 3).adjusted(-step, -step, step, step),
                    TaskBoardCardPainter::cornerRadius + step, faded(shadow, 0.18));
    const QString& id = m_gesture.dragID().value_or(QString());
    look.isEmphasised = m_selected && m_selected->stableID() == id;
    TaskBoardCardPainter::paint(painter, m_floatingRect, *m_floatingContent, look);
    painter.restore();
}

void TaskBoardCanvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect exposed = event->rect();
    // The frame is widened to the left by the divider's width, so exposing only that strip still
    // repaints the divider.
    for (int i = 0; i < int(m_geometry.columns().size()); ++i)
        if (m_geometry.columns()[i]
                .frame.adjusted(-TaskBoardLayout::dividerWidth, 0, 0, 0)
                .intersects(exposed))
            paintColumn(painter, i, exposed);
    // Comes after all columns, since the dragged card can lie across several of them.
    paintFloatingCard(painter);
    if (hasFocus()) {
        const ColorScheme scheme = colorSchemeOf(this);
        if (const std::optional<QString> focused = focusedCardID())
            paintFocusRing(painter, m_cardFrames.value(*focused).adjusted(-3, -3, 3, 3), 12,
                           scheme);
    }
}

// Searches for the ID instead of storing a position, so focus follows a card that is reordered or
// changes column. Empty when the card is no longer on the board.
std::optional<TaskBoardGeometry::CardPosition> TaskBoardCanvas::focusedPosition() const
{
    const QList<ExecutionStatus>& statuses = TaskBoardColumns::kanbanColumns();
    for (int column = 0; column < statuses.size(); ++column) {
        const QList<IssueTask*>& tasks = m_columns.columnTasks(statuses[column]);
        for (int index = 0; index < tasks.size(); ++index)
            if (tasks[index]->stableID() == m_focusedCardID)
                return TaskBoardGeometry::CardPosition{column, index};
    }
    return std::nullopt;
}

// m_focusedCardID can outlast its card; this returns it only while the card is still in a column.
std::optional<QString> TaskBoardCanvas::focusedCardID() const
{
    if (focusedPosition())
        return m_focusedCardID;
    return std::nullopt;
}

// The position must exist in the current columns, as it is used as an index unchecked. Moves the
// ring, scrolls the card into view and reports the new focus to assistive technology.
void TaskBoardCanvas::focusCard(const TaskBoardGeometry::CardPosition& position)
{
    const ExecutionStatus status = TaskBoardColumns::kanbanColumns()[position.column];
    const IssueTask* task = m_columns.columnTasks(status)[position.index];
    // Read before the ID changes, to erase the old ring. The 6 pixels around each frame cover the
    // ring, which is drawn 3 pixels outside the card.
    const QRectF before = m_cardFrames.value(m_focusedCardID);
    m_focusedCardID = task->stableID();
    const QRectF frame = m_cardFrames.value(m_focusedCardID);
    update(before.adjusted(-6, -6, 6, 6).toAlignedRect());
    update(frame.adjusted(-6, -6, 6, 6).toAlignedRect());
    for (QWidget* above = parentWidget(); above; above = above->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(above); area && area->widget()) {
            const QPoint center = mapTo(area->widget(), frame.center().toPoint());
            // The margins are measured from the card's centre: a card of 240 by 100 gets 136 and
            // 66, which brings the whole card and 16 pixels around it into view where the viewport
            // has room.
            area->ensureVisible(center.x(), center.y(), int(frame.width() / 2) + 16,
                                int(frame.height() / 2) + 16);
            break;
        }
    // Cards are not widgets, so Qt does not announce focus moving between them; the event below
    // does. Without an active client the interfaces need not be looked up.
    if (!QAccessible::isActive())
        return;
    // The card's interface is the board's column's child.
    if (QAccessibleInterface* board = QAccessible::queryAccessibleInterface(this))
        if (QAccessibleInterface* column = board->child(position.column))
            if (QAccessibleInterface* card = column->child(position.index)) {
                QAccessibleEvent focused(card, QAccessible::Focus);
                QAccessible::updateAccessibility(&focused);
            }
}

void TaskBoardCanvas::keyPressEvent(QKeyEvent* event)
{
    using TaskBoardKeyboard::Move;
    const std::optional<TaskBoardGeometry::CardPosition> focused = focusedPosition();
    const int key = event->key();
    // Combinations with Shift, Ctrl and the like are passed on. The keypad flag is let through so
    // that arrows and Enter on the numeric pad work too.
    if (event->modifiers() & ~Qt::KeypadModifier)
        return QWidget::keyPressEvent(event);
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space ||
        key == Qt::Key_Menu) {
        // Checked against the position first, because the remembered ID may belong to a card that
        // has gone.
        IssueTask* task = focused ? m_columns.task(m_focusedCardID) : nullptr;
        if (!task)
            return QWidget::keyPressEvent(event);
        if (key == Qt::Key_Menu)
            openStatusMenu(m_focusedCardID);
        else
            emit selectionRequested(task);
        return;
    }
    static const QHash<int, Move> moves{{Qt::Key_Up, Move::up},      {Qt::Key_Down, Move::down},
                                        {Qt::Key_Left, Move::left},  {Qt::Key_Right, Move::right},
                                        {Qt::Key_Home, Move::first}, {Qt::Key_End, Move::last}};
    const auto move = moves.constFind(key);
    if (move == moves.cend())
        return QWidget::keyPressEvent(event);
    // One entry per column in kanban order, empty columns included, so the indexes match those
    // focusCard() expects.
    QList<int> sizes;
    for (const ExecutionStatus status : TaskBoardColumns::kanbanColumns())
        sizes.append(int(m_columns.columnTasks(status).size()));
    // Without a next card the focus stays put, and the key still counts as handled.
    if (const auto next = TaskBoardKeyboard::moved(focused, *move, sizes))
        focusCard(*next);
}

// The ring follows the focus; reached by Tab, the board stands on a card at once.
void TaskBoardCanvas::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    const bool byTab =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    // A card focused earlier and still on the board keeps its place when Tab returns. Focus by
    // mouse click picks no card, and on a board without cards there is none to pick.
    if (byTab && !focusedPosition()) {
        QList<int> sizes;
        for (const ExecutionStatus status : TaskBoardColumns::kanbanColumns())
            sizes.append(int(m_columns.columnTasks(status).size()));
        if (const auto first =
                TaskBoardKeyboard::moved(std::nullopt, TaskBoardKeyboard::Move::down, sizes))
            focusCard(*first);
    }
    update();
}

// Repaints to remove the ring but keeps m_focusedCardID, so the focus can resume on the same card.
void TaskBoardCanvas::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

#include "moc_TaskBoardCanvas.cpp"
