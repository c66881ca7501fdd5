/*
 * Builds a header, a line for the empty state and a list of rows, and sizes the list to its
 * content. Tasks go into the model through setTasks, and fit then decides what is visible and how
 * tall the rows are. Clicks, key presses and assistive technology all end in the same two signals,
 * selectionRequested and toggleRequested. The section changes neither the tasks nor its own
 * collapsed state in answer to input; that is left to whoever listens.
 */
#include "Tasks/Widgets/Upcoming/TaskSectionList.h"

#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Tasks/List/TaskListModel.h"
#include "Tasks/Widgets/List/TaskListAccessible.h"
#include "Tasks/Widgets/List/TaskRowDelegate.h"

#include <QListView>
#include <QVBoxLayout>

using namespace DesignSystem;

TaskSectionList::TaskSectionList(const QString& title, bool isCollapsible,
                                 const Platform::Clock& clock, QWidget* parent)
    : QWidget(parent), m_title(title), m_isCollapsible(isCollapsible),
      m_header(new StyledButton(ButtonStyle::content, this)),
      m_empty(new TintedLabel(QString(), textFont(TextStyle::callout),
                              SystemColor::secondaryLabel(), this)),
      m_rows(new QListView(this)), m_model(new TaskListModel(clock, this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    m_header->setText(title);
    m_header->setLabelFont(textFont(TextStyle::headline, QFont::DemiBold));
    m_header->setAccessibleName(title);
    // A header that cannot collapse anything is taken out of the keyboard focus order.
    if (isCollapsible)
        m_header->setCursor(Qt::PointingHandCursor);
    else
        m_header->setFocusPolicy(Qt::NoFocus);
    column->addWidget(m_header, 0, Qt::AlignLeft);
    column->addWidget(m_empty);
    auto* delegate = new TaskRowDelegate(this);
    // Actions from assistive technology take the same signals as the mouse, so a listener need not
    // tell them apart.
    TaskListAccessible::install(*m_rows,
                                {[this](IssueTask* task) { emit selectionRequested(task); },
                                 [this](IssueTask* task) { emit toggleRequested(task); }});
    m_rows->setAccessibleName(title);
    m_rows->setFrameShape(QFrame::NoFrame);
    m_rows->setModel(m_model);
    m_rows->setItemDelegate(delegate);
    m_rows->setUniformItemSizes(true);
    // fit makes the list as tall as its rows, so it has nothing to scroll vertically by itself.
    m_rows->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_rows->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_rows->setSelectionMode(QAbstractItemView::NoSelection);
    m_rows->setMouseTracking(true);
    m_rows->viewport()->setCursor(Qt::PointingHandCursor);
    m_rows->viewport()->setAutoFillBackground(false);
    m_rows->setAutoFillBackground(false);
    column->addWidget(m_rows);
    // The click is only passed on: the section folds when its owner calls setCollapsed.
    if (isCollapsible)
        connect(m_header, &QAbstractButton::clicked, this, &TaskSectionList::headerClicked);
    connect(delegate, &TaskRowDelegate::toggleRequested, this, &TaskSectionList::toggleRequested);
    connect(m_rows, &QListView::clicked, this, [this](const QModelIndex& index) {
        if (IssueTask* task = m_model->taskAt(index.row()))
            emit selectionRequested(task);
    });
    // Activation brings in the keyboard, such as Enter on the current row.
    connect(m_rows, &QListView::activated, this, [this](const QModelIndex& index) {
        if (IssueTask* task = m_model->taskAt(index.row()))
            emit selectionRequested(task);
    });
    // Comes last because it sets the header's symbol and calls fit, which reads the model through
    // the finished list.
    setCollapsed(false);
}

void TaskSectionList::setTasks(const QList<IssueTask*>& tasks, const QString& emptyText)
{
    // The model and the empty text must both be set before fit, which reads them to choose between
    // the rows and the line.
    m_model->setTasks(tasks);
    m_empty->setText(emptyText);
    fit();
}

void TaskSectionList::setTitle(const QString& title)
{
    m_title = title;
    m_header->setText(title);
    m_header->setAccessibleName(title);
    m_rows->setAccessibleName(title);
}

void TaskSectionList::setCollapsed(bool collapsed)
{
    m_collapsed = collapsed;
    // A section that is not collapsible gets no chevron or tooltip, yet setCollapsed(true) still
    // hides its content.
    if (m_isCollapsible) {
        m_header->setSymbol(
            collapsed ? QStringLiteral("chevron.right") : QStringLiteral("chevron.down"), 11);
        m_header->setAccessibleDescription(collapsed ? QStringLiteral("Recolhida")
                                                     : QStringLiteral("Expandida"));
        m_header->setToolTip(collapsed ? QStringLiteral("Mostra as tarefas da seção")
                                       : QStringLiteral("Esconde as tarefas da seção"));
    }
    fit();
}

// The rows take exactly their height: the page around them scrolls, not the section.
void TaskSectionList::fit()
{
    const bool empty = m_model->rowCount() == 0;
    // The line and the rows are never shown together, and an empty section without a text shows
    // its header alone.
    m_empty->setVisible(!m_collapsed && empty && !m_empty->text().isEmpty());
    m_rows->setVisible(!m_collapsed && !empty);
    int height = 0;
    for (int row = 0; row < m_model->rowCount(); ++row)
        height += m_rows->sizeHintForRow(row);
    // The height is set even while the rows are hidden, so it is ready when they show. Three rows
    // of 40 give 122.
    m_rows->setFixedHeight(height + 2);
}

#include "moc_TaskSectionList.cpp"
