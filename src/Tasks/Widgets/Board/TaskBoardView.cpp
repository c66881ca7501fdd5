/*
 * Wraps the board canvas in a scroll area and lays a step button over either side. Tasks,
 * selection and appearance go down to the canvas through the setters; its selection and status
 * signals are passed on, and a refused drop becomes a toast. Horizontal movement from the buttons
 * or from following the selection ends in scrollToColumnIndex(), which moves the hidden horizontal
 * bar. Changes of that bar, of the canvas layout and of the view's size come back through
 * updateEdges(), which decides which buttons show.
 */
#include "Tasks/Widgets/Board/TaskBoardView.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Feedback/DelayedTooltip.h"
#include "DesignSystem/Feedback/ToastHost.h"
#include "DesignSystem/Feedback/ToastMessage.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Model/Tasks/IssueTask.h"
#include "Tasks/Board/TaskBoardColumns.h"
#include "Tasks/Widgets/Board/BoardMotionPreference.h"
#include "Tasks/Widgets/Board/TaskBoardCanvas.h"

#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>

using namespace DesignSystem;

// The label serves as both accessible name and tooltip. The width is fixed here, while the height
// comes from the view's resizeEvent().
BoardScrollButton::BoardScrollButton(const QString& symbol, const QString& label, QWidget* parent)
    : QAbstractButton(parent), m_symbol(symbol)
{
    setAccessibleName(label);
    setCursor(Qt::PointingHandCursor);
    setFixedWidth(buttonWidth);
    delayedTooltip(this, label);
}

void BoardScrollButton::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = colorSchemeOf(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The symbol also picks the side: a left chevron fades out to the right, and any other symbol
    // is treated as the right-hand button.
    const bool leading = m_symbol == QLatin1String("chevron.left");
    // Opaque at the board's edge, clear towards the cards.
    QLinearGradient fade(leading ? rect().topRight() : rect().topLeft(),
                         leading ? rect().topLeft() : rect().topRight());
    fade.setColorAt(0, Qt::transparent);
    fade.setColorAt(1, faded(BrandColor::kanbanSurface().resolve(scheme), 0.96));
    painter.fillRect(rect(), fade);
    const qreal glyph = textStyleSize(TextStyle::caption) * textScale();
    // The circle is 16 larger than the glyph and the symbol is inset by 8 all round, so a glyph of
    // 10 sits at its full size in a circle of 26.
    const qreal side = glyph + 16;
    const QRectF circle(QPointF(width() / 2.0 - side / 2, height() / 2.0 - side / 2),
                        QSizeF(side, side));
    painter.setPen(QPen(SystemColor::separator().resolve(scheme), 0.5));
    painter.setBrush(faded(SystemColor::windowBackground().resolve(scheme), isDown() ? 0.7 : 0.86));
    painter.drawEllipse(circle);
    paintSymbol(painter, circle.adjusted(8, 8, -8, -8), m_symbol,
                BrandColor::inkText().resolve(scheme));
}

// The canvas is created without a parent; setWidget() below hands it to the scroll area, which
// then owns it.
TaskBoardView::TaskBoardView(TaskBoardWriter& writer, const Platform::Clock& clock, QWidget* parent)
    : QWidget(parent), m_canvas(new TaskBoardCanvas(writer, clock)),
      m_scroll(new QScrollArea(this)),
      m_previous(new BoardScrollButton(QStringLiteral("chevron.left"), previousColumnLabel, this)),
      m_next(new BoardScrollButton(QStringLiteral("chevron.right"), nextColumnLabel, this)),
      m_dropMessage(new ToastMessage(this)), m_scrollAnimation(new QPropertyAnimation(this)),
      m_motion(new BoardMotionPreference(QDBusConnection::sessionBus(),
                                         BoardMotionPreference::motionPortalServiceName(), this))
{
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The bar is hidden but still holds the position and range that the buttons and the animation
    // work with.
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The canvas size follows from fitCanvas(); a resizable widget would be sized by the scroll
    // area instead.
    m_scroll->setWidgetResizable(false);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->setWidget(m_canvas);
    // QScrollArea::setWidget() turns background filling on for its widget, so this has to come
    // after it.
    m_canvas->setAutoFillBackground(false);
    // Animating the bar's value makes each step emit valueChanged, which keeps the edge buttons up
    // to date during the movement.
    m_scrollAnimation->setTargetObject(m_scroll->horizontalScrollBar());
    m_scrollAnimation->setPropertyName("value");
    m_scrollAnimation->setEasingCurve(QEasingCurve::OutCubic);
    m_scrollAnimation->setDuration(scrollAnimationMs);
    m_toast = toast(this, m_dropMessage, AppToastTone::info);
    // Takes the present preference first, as the signal reports later changes only.
    setReducesMotion(m_motion->reducesMotion());
    connect(m_motion, &BoardMotionPreference::changed, this, &TaskBoardView::setReducesMotion);

    connect(m_previous, &QAbstractButton::clicked, this, [this] { scrollBoard(-1); });
    connect(m_next, &QAbstractButton::clicked, this, [this] { scrollBoard(1); });
    connect(m_scroll->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &TaskBoardView::updateEdges);
    connect(m_scroll->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
            &TaskBoardView::updateEdges);
    connect(m_canvas, &TaskBoardCanvas::laidOut, this, &TaskBoardView::updateEdges);
    connect(m_canvas, &TaskBoardCanvas::selectionRequested, this,
            &TaskBoardView::selectionRequested);
    connect(m_canvas, &TaskBoardCanvas::statusChosen, this, &TaskBoardView::statusChosen);
    connect(m_canvas, &TaskBoardCanvas::dropRefused, this,
            [this](const QString& message) { m_dropMessage->setMessage(message); });
    updateEdges();
}

TaskBoardView::~TaskBoardView() = default;

void TaskBoardView::setTasks(const QList<IssueTask*>& tasks)
{
    // The order matters: the canvas needs its tasks before it is fitted, and following the
    // selection needs the final column frames and scroll range.
    m_canvas->setTasks(tasks);
    fitCanvas();
    followSelection();
}

void TaskBoardView::setSelectedTask(const IssueTask* task)
{
    m_canvas->setSelectedTask(task);
    if (task == m_selected)
        return;
    m_selected = task;
    // Forgetting the status makes the board scroll for a newly selected task even when it has the
    // same status as the previous one.
    m_selectedStatus.reset();
    followSelection();
}

// The board follows the selected task's column when the selection or its status changes.
void TaskBoardView::followSelection()
{
    // A selected task that is not on the board leaves the status unrecorded, so the board still
    // scrolls once a later setTasks() brings it in. The task pointer is read again on those calls
    // and must stay valid until another selection replaces it.
    if (!m_selected || !m_canvas->columns().task(m_selected->stableID()))
        return;
    const ExecutionStatus status = m_selected->executionStatus();
    if (m_selectedStatus == status)
        return;
    m_selectedStatus = status;
    scrollToColumn(status);
}

void TaskBoardView::setAppearance(const TaskCardAppearance& appearance)
{
    m_canvas->setAppearance(appearance);
}

void TaskBoardView::setTagColorNames(const QHash<QString, QString>& names)
{
    m_canvas->setTagColorNames(names);
}

void TaskBoardView::setTimerTask(const IssueTask* task)
{
    m_canvas->setTimerTask(task);
}

void TaskBoardView::setReducesMotion(bool reduces)
{
    m_reducesMotion = reduces;
    m_canvas->setReducesMotion(reduces);
}

void TaskBoardView::scrollBoard(int delta)
{
    const int columns = int(TaskBoardColumns::kanbanColumns().size());
    const int to = TaskBoardLayout::scrollTarget(m_visibleColumn, m_edges, delta, columns);
    // Records the target right away; the next updateEdges() derives the edges from the bar's
    // position again.
    m_edges.currentColumn = to;
    scrollToColumnIndex(to);
}

void TaskBoardView::scrollToColumn(ExecutionStatus status)
{
    // A status without a column gives -1, which scrollToColumnIndex() ignores.
    scrollToColumnIndex(int(TaskBoardColumns::kanbanColumns().indexOf(status)));
}

void TaskBoardView::scrollToColumnIndex(int index)
{
    const QList<TaskBoardGeometry::Column>& columns = m_canvas->geometry().columns();
    if (index < 0 || index >= columns.size())
        return;
    m_visibleColumn = index;
    QScrollBar* bar = m_scroll->horizontalScrollBar();
    // Centres the column within the bar's range. In a viewport 600 wide, a column centred at 700
    // gives 400, while one centred at 150 gives -150 and is held at the minimum.
    const int target = std::clamp(
        int(std::round(columns[index].frame.center().x() - m_scroll->viewport()->width() / 2.0)),
        bar->minimum(), bar->maximum());
    // An earlier animation must stop before the bar is set, or it would go on writing its own
    // values. The new one starts from wherever the bar stands, so an interrupted scroll does not
    // jump.
    m_scrollAnimation->stop();
    if (m_reducesMotion || target == bar->value()) {
        bar->setValue(target);
        return;
    }
    m_scrollAnimation->setStartValue(bar->value());
    m_scrollAnimation->setEndValue(target);
    m_scrollAnimation->start();
}

void TaskBoardView::updateEdges()
{
    const QScrollBar* bar = m_scroll->horizontalScrollBar();
    const int columns = int(TaskBoardColumns::kanbanColumns().size());
    m_edges = TaskBoardLayout::horizontalEdges(bar->value(), m_canvas->width(),
                                               m_scroll->viewport()->width(), columns);
    // The user's own scrolling leaves the column the buttons moved to.
    if (m_scrollAnimation->state() != QAbstractAnimation::Running)
        m_visibleColumn.reset();
    m_previous->setVisible(m_edges.canScrollLeft);
    m_next->setVisible(m_edges.canScrollRight);
}

// The vertical bar takes its width from the board only while the board is taller than the view.
void TaskBoardView::fitCanvas()
{
    // This is the viewport size as if no scroll bars were shown, so the result does not depend on
    // whether the vertical bar is visible now. A view of 1000 by 600 with a bar 14 wide gives room
    // of 1000 and a narrowed width of 986.
    const QSize room = m_scroll->maximumViewportSize();
    const QSize narrowed(room.width() - m_scroll->verticalScrollBar()->sizeHint().width(),
                         room.height());
    // Trying the previous choice first spares a second layout while nothing changes. The canvas
    // height is read straight after the size is set, and the choice is switched at most once, so
    // the two widths cannot alternate endlessly.
    const bool wasNarrowed = m_canvas->availableSize() == narrowed;
    m_canvas->setAvailableSize(wasNarrowed ? narrowed : room);
    const bool overflows = m_canvas->height() > room.height();
    if (overflows != wasNarrowed)
        m_canvas->setAvailableSize(overflows ? narrowed : room);
}

void TaskBoardView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The scroll area must have its new geometry before fitCanvas() asks it for room.
    m_scroll->setGeometry(rect());
    fitCanvas();
    m_previous->setGeometry(0, 0, BoardScrollButton::buttonWidth, height());
    m_next->setGeometry(width() - BoardScrollButton::buttonWidth, 0, BoardScrollButton::buttonWidth,
                        height());
    // The buttons overlap the scroll area as its siblings, so they have to be above it to be seen
    // and clicked.
    m_previous->raise();
    m_next->raise();
    updateEdges();
}

#include "moc_TaskBoardView.cpp"
