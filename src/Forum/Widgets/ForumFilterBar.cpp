/*
 * Shows the current filters and passes on the user's choices without applying them itself. A
 * choice leaves as a signal, and the stored selection changes only when the owner answers through
 * setValues, which then refreshes the labels and both menus. The menus are built from that stored
 * state, so it has to be set before they are rebuilt. Separately, a resize picks between row and
 * stack by comparing the controls' size hints with the new width.
 */
#include "Forum/Widgets/ForumFilterBar.h"

#include "DesignSystem/Controls/AppMenuButtons.h"
#include "DesignSystem/Fields/AppSearchField.h"
#include "Forum/ForumLabels.h"

#include <QBoxLayout>
#include <QMenu>
#include <QResizeEvent>

using namespace DesignSystem;

namespace {

constexpr int filterSpacing = 10;

AppSearchField::Options searchOptions()
{
    AppSearchField::Options options;
    options.appearance = AppSearchFieldAppearance::standard;
    options.fixedWidth = 300;
    options.height = 32;
    return options;
}

} // namespace

// The order menu starts with the label of ForumSort::recent, the same value m_selectedSort
// defaults to, so the label and the checked entry agree before the first setValues.
ForumFilterBar::ForumFilterBar(QWidget* parent)
    : QWidget(parent),
      m_search(new AppSearchField(QStringLiteral("Buscar no Fórum"), searchOptions())),
      m_category(new AppFilterMenu(QStringLiteral("Categoria"), QStringLiteral("tag"), std::nullopt,
                                   std::nullopt, true, new QMenu(this))),
      m_sort(new AppFilterMenu(QStringLiteral("Ordenar"), QStringLiteral("arrow.up.arrow.down"),
                               ForumLabels::sort(ForumSort::recent), std::nullopt, false,
                               new QMenu(this))),
      m_layout(new QBoxLayout(QBoxLayout::LeftToRight, this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(filterSpacing);
    // The layout must not impose its own minimum size: the row's minimum width could keep the bar
    // from becoming narrow enough to stack.
    m_layout->setSizeConstraint(QLayout::SetNoConstraint);
    m_layout->addWidget(m_search, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_layout->addWidget(m_category, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_layout->addWidget(m_sort, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_layout->addStretch();
    connect(m_search, &AppSearchField::textChanged, this, &ForumFilterBar::searchTextEdited);
    // A checkable action toggles itself when clicked, even if the owner keeps the old value.
    // Rebuilding just before the menu opens brings the check marks back to the stored selection.
    connect(m_category->menu(), &QMenu::aboutToShow, this, &ForumFilterBar::rebuildCategories);
    connect(m_sort->menu(), &QMenu::aboutToShow, this, &ForumFilterBar::rebuildSorts);
    rebuildCategories();
    rebuildSorts();
}

void ForumFilterBar::setValues(const QString& searchText, std::optional<ForumCategory> category,
                               ForumSort sort, bool canReadBugs)
{
    // The owner may send back the very text the user is typing; writing only a different text
    // leaves the field undisturbed in that case.
    if (m_search->text() != searchText)
        m_search->setText(searchText);
    m_selectedCategory = category;
    m_selectedSort = sort;
    m_canReadBugs = canReadBugs;
    const std::optional<QString> summary =
        category ? std::optional(ForumLabels::category(*category).label) : std::nullopt;
    m_category->setSelection(summary, std::nullopt);
    m_sort->setSelection(ForumLabels::sort(sort), std::nullopt);
    rebuildCategories();
    rebuildSorts();
}

void ForumFilterBar::rebuildCategories()
{
    QMenu* menu = m_category->menu();
    // Clearing deletes the actions the menu owns, and their connections go with them, so repeated
    // rebuilds don't pile up handlers.
    menu->clear();
    QAction* all = menu->addAction(QStringLiteral("Todas as categorias"));
    all->setCheckable(true);
    // No stored category means all of them, which is also what this entry emits.
    all->setChecked(!m_selectedCategory);
    connect(all, &QAction::triggered, this, [this] { emit categoryChosen(std::nullopt); });
    for (const ForumCategory category : ForumLabels::categories) {
        if (category == ForumCategory::bug && !m_canReadBugs)
            continue;
        QAction* entry = menu->addAction(ForumLabels::category(category).label);
        entry->setCheckable(true);
        entry->setChecked(m_selectedCategory == category);
        connect(entry, &QAction::triggered, this,
                [this, category] { emit categoryChosen(category); });
    }
}

void ForumFilterBar::rebuildSorts()
{
    QMenu* menu = m_sort->menu();
    menu->clear();
    for (const ForumSort sort : ForumLabels::sorts) {
        QAction* entry = menu->addAction(ForumLabels::sort(sort));
        entry->setCheckable(true);
        entry->setChecked(m_selectedSort == sort);
        connect(entry, &QAction::triggered, this, [this, sort] { emit sortChosen(sort); });
    }
}

bool ForumFilterBar::isStacked() const
{
    return m_layout->direction() == QBoxLayout::TopToBottom;
}

QSize ForumFilterBar::minimumSizeHint() const
{
    const int widest = std::max(
        {m_search->sizeHint().width(), m_category->sizeHint().width(), m_sort->sizeHint().width()});
    // The height follows the present direction, so it grows when the controls are stacked.
    return {widest, m_layout->minimumSize().height()};
}

void ForumFilterBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrange(event->size().width());
}

void ForumFilterBar::arrange(int width)
{
    // Two gaps for three controls. With hints of 300, 120 and 110 the row needs 550: a width of
    // 550 keeps the row, 549 stacks it.
    const int row = m_search->sizeHint().width() + m_category->sizeHint().width() +
                    m_sort->sizeHint().width() + 2 * filterSpacing;
    const auto direction = row <= width ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (m_layout->direction() != direction)
        m_layout->setDirection(direction);
}

#include "moc_ForumFilterBar.cpp"
