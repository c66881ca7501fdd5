/*
 * Builds the widgets of the page once, in the constructor, and refills them from a page model each
 * time present() runs. The list never scrolls by itself: it is given the height of all its rows
 * and the surrounding page scrolls, with the column of open buttons beside it at the same height.
 * List, column and delegate work from one TaskListModel, so present() fills that model before it
 * measures anything. Clicks, activation, the open buttons, the delegate and the Space key all end
 * in two signals that carry a task; the view itself changes no task.
 */
#include "Tasks/Widgets/Tags/TagOverviewView.h"

#include "DesignSystem/Controls/ContentUnavailableView.h"
#include "DesignSystem/Controls/MetricTile.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Controls/PriorityBadge.h"
#include "DesignSystem/Controls/ScreenHeader.h"
#include "DesignSystem/Layout/AdaptiveGrid.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Layout/PageContainer.h"
#include "DesignSystem/Theme/BrandSectionLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/DomainColors.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Model/Tasks/IssueTask.h"
#include "Tasks/List/TaskListModel.h"
#include "Tasks/List/TaskRowContent.h"
#include "Tasks/Widgets/List/TaskRowDelegate.h"
#include "Tasks/Widgets/Tags/TagOverviewOpenColumn.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// A standard tile gets no colour of its own, which is told apart from a real colour by the empty
// optional.
std::optional<DesignSystem::AdaptiveColor> toneColor(TagOverviewPageModel::TileTone tone)
{
    switch (tone) {
    case TagOverviewPageModel::TileTone::success:
        return DesignSystem::SemanticColor::success();
    case TagOverviewPageModel::TileTone::overdue:
        return DesignSystem::DeadlineTint::overdue();
    case TagOverviewPageModel::TileTone::standard:
        break;
    }
    return std::nullopt;
}

// The rounded secondary panel the task list and the empty panel sit on.
class TaskPanel : public QStackedWidget {
public:
    using QStackedWidget::QStackedWidget;

protected:
    // The fill is the label colour at 5 percent, so it follows the theme of this widget and lets
    // the page behind show through.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        DesignSystem::fillRounded(
            painter, rect(), 8,
            DesignSystem::faded(DesignSystem::SystemColor::primaryLabel().resolve(this), 0.05));
    }
};

} // namespace

TagOverviewView::TagOverviewView(const Platform::Clock& clock, QWidget* parent)
    : QWidget(parent),
      m_header(new DesignSystem::ScreenHeader(QString(), {.systemImage = QStringLiteral("tag")})),
      m_priorities(new QWidget), m_priorityRow(new QWidget), m_tasks(new TaskPanel),
      m_list(new QListView), m_model(new TaskListModel(clock, this)),
      m_delegate(new TaskRowDelegate(this))
{
    // The column keeps references to the list and the model, so both have to exist first; the
    // initialisers above have made them.
    m_openColumn = new TagOverviewOpenColumn(*m_list, *m_model);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    column->addWidget(m_header);

    // The grid asks for a tile by id, and the id is a position in m_shownTiles as text: "2" gives
    // the third tile. The list must therefore be filled before the ids are set.
    m_tiles = new DesignSystem::AdaptiveGrid(150, 230, 12, [this](const QString& id) -> QWidget* {
        const TagOverviewPageModel::Tile& tile = m_shownTiles.at(id.toInt());
        return new DesignSystem::MetricTile(tile.title, tile.value, tile.icon,
                                            toneColor(tile.tone));
    });
    column->addWidget(m_tiles);

    auto* priorities = new QVBoxLayout(m_priorities);
    priorities->setContentsMargins(0, 0, 0, 0);
    priorities->setSpacing(8);
    priorities->addWidget(
        new DesignSystem::BrandSectionLabel(TagOverviewPageModel::priorityTitle, m_priorities));
    priorities->addWidget(m_priorityRow);
    (new QHBoxLayout(m_priorityRow))->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_priorities);

    auto* tasks = new QWidget;
    auto* taskColumn = new QVBoxLayout(tasks);
    taskColumn->setContentsMargins(0, 0, 0, 0);
    taskColumn->setSpacing(8);
    taskColumn->addWidget(new DesignSystem::BrandSectionLabel(TagOverviewPageModel::tasksTitle));
    m_list->setAccessibleName(TagOverviewPageModel::tasksTitle);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setModel(m_model);
    m_list->setItemDelegate(m_delegate);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    // Every row is as high as the density makes it: thousands are laid out without measuring.
    m_list->setUniformItemSizes(true);
    // The list is as tall as its rows, so a scroll bar of its own would have nothing to do and
    // would take width from them.
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setMouseTracking(true);
    m_list->viewport()->setCursor(Qt::PointingHandCursor);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->installEventFilter(this);
    auto* rows = new QWidget;
    auto* rowLine = new QHBoxLayout(rows);
    // The 4 above and the 4 below are the 8 that present() adds to the list's height for the
    // panel.
    rowLine->setContentsMargins(8, 4, 8, 4);
    rowLine->setSpacing(8);
    rowLine->addWidget(m_list, 1);
    // Aligned to the top, so that row 0 of the column starts level with row 0 of the list.
    rowLine->addWidget(m_openColumn, 0, Qt::AlignTop);
    m_tasks->addWidget(rows);
    taskColumn->addWidget(m_tasks);
    column->addWidget(tasks);
    column->addStretch();

    connect(m_openColumn, &TagOverviewOpenColumn::openRequested, this,
            &TagOverviewView::selectionRequested);
    connect(m_delegate, &TaskRowDelegate::toggleRequested, this, &TagOverviewView::toggleRequested);
    // Mouse clicks and activation, such as by Enter, are reported as an index; both turn it into a
    // task and stay silent when the model has none there.
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex& index) {
        if (IssueTask* task = m_model->taskAt(index.row()))
            emit selectionRequested(task);
    });
    connect(m_list, &QListView::activated, this, [this](const QModelIndex& index) {
        if (IssueTask* task = m_model->taskAt(index.row()))
            emit selectionRequested(task);
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new DesignSystem::PageContainer(true, content));
}

// Works from top to bottom of the page. The heights at the end are taken from the rows, so the
// model has to be filled by then.
void TagOverviewView::present(const TagOverviewPageModel& page,
                              const TaskCardAppearance& appearance, const IssueTask* timerTask,
                              const IssueTask* selectedTask)
{
    m_header->setTitle(page.title());
    m_header->setStatus(page.activitySummary());

    // Tiles are made afresh: their titles change with the counts.
    m_shownTiles = page.tiles();
    // The ids are bare positions and repeat from one refresh to the next, so the grid is emptied
    // before it gets the new ones.
    m_tiles->setItems({});
    QStringList ids;
    for (int i = 0; i < m_shownTiles.size(); ++i)
        ids.append(QString::number(i));
    m_tiles->setItems(ids);

    presentPriorities(page);

    m_model->setAppearance(appearance);
    m_model->setTimerTask(timerTask);
    m_model->setSelectedTask(selectedTask);
    // The tasks go in before the column is reset, because reset() counts the model's rows and
    // takes a task for each button.
    m_model->setTasks(page.taggedTasks());
    m_openColumn->reset();
    if (page.taggedTasks().isEmpty()) {
        // The description comes from the page, so an earlier panel is replaced, not reused.
        // Deleting the widget also takes it out of the stack.
        delete m_empty;
        m_empty = new DesignSystem::ContentUnavailableView(
            QStringLiteral("tag"), TagOverviewPageModel::emptyTitle, page.emptyDescription());
        m_empty->setContentsMargins(0, 20, 0, 20);
        m_tasks->addWidget(m_empty);
        m_tasks->setCurrentWidget(m_empty);
        m_tasks->setFixedHeight(m_empty->sizeHint().height() + 40);
        return;
    }
    // The layout made the list a child of the widget that holds list and buttons, and that widget
    // is the page of the stack.
    m_tasks->setCurrentWidget(m_list->parentWidget());
    const int rows = m_model->rowCount();
    // With 12 rows of 50 and no frame the list is 600 high, and the panel 608.
    m_list->setFixedHeight(rows * m_list->sizeHintForRow(0) + 2 * m_list->frameWidth());
    m_tasks->setFixedHeight(m_list->height() + 8);
}

QList<QAbstractButton*> TagOverviewView::openButtons() const
{
    return m_openColumn->buttons();
}

bool TagOverviewView::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested before the cast, which is valid for key events only. Space is swallowed
    // when the current row has a task; otherwise the list gets the key as usual.
    if (watched == m_list && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        if (IssueTask* task = m_model->taskAt(m_list->currentIndex().row())) {
            emit toggleRequested(task);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool TagOverviewView::showsEmptyPanel() const
{
    // The panel outlives a later refresh that has tasks, so its existence alone does not mean that
    // it is showing.
    return m_empty && m_tasks->currentWidget() == m_empty;
}

void TagOverviewView::presentPriorities(const TagOverviewPageModel& page)
{
    const auto shown = page.priorityBreakdown();
    // The heading is inside this block, so it disappears along with the row when there is nothing
    // to count.
    m_priorities->setVisible(!shown.isEmpty());
    QLayout* row = m_priorityRow->layout();
    // Empties the row, the trailing stretch included. The stretch has no widget, and deleting null
    // does nothing.
    while (QLayoutItem* item = row->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const DesignSystem::ShowsLaidOutChildren showsAdded(*row);
    // The cast holds because the constructor gave this widget a QHBoxLayout.
    auto* line = static_cast<QHBoxLayout*>(row);
    line->setSpacing(10);
    for (const auto& [priority, count] : shown) {
        auto* item = new QWidget(m_priorityRow);
        auto* pair = new QHBoxLayout(item);
        pair->setContentsMargins(0, 0, 0, 0);
        pair->setSpacing(6);
        pair->addWidget(
            new DesignSystem::PriorityBadge(TaskRowContent::priorityLevel(priority), false, item));
        auto* number = new QLabel(QString::number(count), item);
        number->setFont(DesignSystem::monospacedFont(
            DesignSystem::textStyleSize(DesignSystem::TextStyle::caption), QFont::Normal));
        number->setForegroundRole(QPalette::PlaceholderText);
        pair->addWidget(number);
        // Badge and number are separate widgets, so the pair is named as a whole: the priority's
        // title, then ": 3" for three tasks.
        item->setAccessibleName(title(priority) + QStringLiteral(": ") + QString::number(count));
        line->addWidget(item);
    }
    // Takes up the spare width, which keeps the pairs together at the leading edge.
    line->addStretch();
}

#include "moc_TagOverviewView.cpp"
