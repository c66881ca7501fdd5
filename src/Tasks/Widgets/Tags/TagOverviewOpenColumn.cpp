/*
 * Keeps buttons for the rows on screen in a column exactly as tall as the whole list, so that a
 * button's position follows from its row and the row height. Two paths lead to
 * makeButtonsInView(): reset(), after the model's rows changed, and the show, resize, move and
 * scroll bar notifications, which slide the range of rows along. The map from row to button is the
 * state they share, and its ascending keys give the order of buttons() and of Tab.
 */
#include "Tasks/Widgets/Tags/TagOverviewOpenColumn.h"

#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Layout/TabChain.h"
#include "Tasks/List/TaskListModel.h"
#include "Tasks/Tags/TagOverviewPageModel.h"
#include "Tasks/Widgets/List/TaskRowDelegate.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QListView>
#include <QScrollBar>

namespace {

// Rows made beyond each edge of the view, so that the next button a Tab reaches exists.
constexpr int rowsAround = 4;

} // namespace

TagOverviewOpenColumn::TagOverviewOpenColumn(QListView& list, TaskListModel& model, QWidget* parent)
    : QWidget(parent), m_list(list), m_model(model)
{
    setFixedWidth(buttonSize);
}

void TagOverviewOpenColumn::reset()
{
    // Even the focused button goes here, since it holds the task its row had before the change.
    qDeleteAll(m_buttons);
    m_buttons.clear();
    const int rows = m_model.rowCount();
    // Without rows there is no row 0 to measure, so the height is zero.
    setFixedHeight(rows > 0 ? rows * m_list.sizeHintForRow(0) : 0);
    makeButtonsInView();
}

QList<QAbstractButton*> TagOverviewOpenColumn::buttons() const
{
    return m_buttons.values();
}

bool TagOverviewOpenColumn::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Show || event->type() == QEvent::Resize ||
        event->type() == QEvent::Move) {
        followScrolling();
        makeButtonsInView();
    }
    return handled;
}

// The page's scroll view is known once the column is placed in it.
void TagOverviewOpenColumn::followScrolling()
{
    // The scroll bar is connected once. If no scroll area is found yet, the flag stays false and
    // the next show, resize or move looks again.
    if (m_followsScrolling)
        return;
    for (QWidget* above = parentWidget(); above; above = above->parentWidget()) {
        if (auto* scrolling = qobject_cast<QAbstractScrollArea*>(above)) {
            QScrollBar* bar = scrolling->verticalScrollBar();
            connect(bar, &QScrollBar::valueChanged, this,
                    &TagOverviewOpenColumn::makeButtonsInView);
            connect(bar, &QScrollBar::rangeChanged, this,
                    &TagOverviewOpenColumn::makeButtonsInView);
            m_followsScrolling = true;
            return;
        }
    }
}

void TagOverviewOpenColumn::makeButtonsInView()
{
    const int rows = m_model.rowCount();
    const QRect seen = visibleRegion().boundingRect();
    if (rows == 0 || !isVisible())
        return;
    const int rowHeight = m_list.sizeHintForRow(0);
    // With rows 40 high and 400 to 799 in view, first is 10 - 4 = 6 and last is 19 + 4 = 23. With
    // nothing in view last is -1, so each button without the focus goes and none is made.
    const int first = seen.isEmpty() ? 0 : std::max(0, seen.top() / rowHeight - rowsAround);
    const int last =
        seen.isEmpty() ? -1 : std::min(rows - 1, seen.bottom() / rowHeight + rowsAround);
    for (auto it = m_buttons.begin(); it != m_buttons.end();) {
        // The focused one stays, so that scrolling never takes the focus away.
        if ((it.key() < first || it.key() > last) && !it.value()->hasFocus()) {
            delete it.value();
            it = m_buttons.erase(it);
        } else {
            ++it;
        }
    }
    bool made = false;
    for (int row = first; row <= last; ++row) {
        if (m_buttons.contains(row))
            continue;
        IssueTask* task = m_model.taskAt(row);
        if (!task)
            continue;
        DesignSystem::AppIconButtonOptions options;
        options.hitTarget = buttonSize;
        options.glyphSize = 12;
        auto* open = new DesignSystem::AppIconButton(
            TagOverviewPageModel::openDetailsTitle, QStringLiteral("chevron.right"), options,
            [this, task] { emit openRequested(task); }, this);
        open->setAccessibleName(TagOverviewPageModel::openDetailsName(*task));
        // Centres the button in the row less its spacing: for row 3, height 50 and spacing 6, 150
        // + (50 - 28 - 6) / 2 = 158.
        open->move(0, row * rowHeight + (rowHeight - buttonSize - TaskRowDelegate::rowSpacing) / 2);
        open->show();
        m_buttons.insert(row, open);
        made = true;
    }
    if (!made)
        return;
    // Tab goes through them in row order, whatever order they were made in.
    QList<QWidget*> order;
    for (QAbstractButton* button : std::as_const(m_buttons))
        order << button;
    DesignSystem::chainTabOrder(order);
}

#include "moc_TagOverviewOpenColumn.cpp"
