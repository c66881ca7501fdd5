#include "ActivityScreens/Widgets/ActivityTimelineView.h"

#include "ActivityScreens/ActivityTimelinePageModel.h"
#include "ActivityScreens/ActivityWindow.h"
#include "ActivityScreens/SessionTexts.h"
#include "ActivityScreens/Widgets/ActivityAppCardDelegate.h"
#include "ActivityScreens/Widgets/ItemRowListModel.h"
#include "DesignSystem/Controls/ScreenHeader.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Controls/TrackingStatusWidgets.h"
#include "DesignSystem/Rules/AdaptiveGridColumns.h"
#include "DesignSystem/Theme/TextStyle.h"

#include <QActionGroup>
#include <QEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QWidget* promptRow(const QString& text, const QString& button, std::function<void()> action)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* label = new QLabel(text);
    label->setFont(DesignSystem::textFont(DesignSystem::TextStyle::caption));
    label->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(label);
    auto* link = new QPushButton(button);
    link->setFlat(true);
    link->setFont(DesignSystem::textFont(DesignSystem::TextStyle::caption));
    link->setCursor(Qt::PointingHandCursor);
    QObject::connect(link, &QPushButton::clicked, link, std::move(action));
    layout->addWidget(link);
    layout->addStretch();
    return row;
}

} // namespace

ActivityTimelineView::ActivityTimelineView(ActivityTimelinePageModel& page, QWidget* parent)
    : QWidget(parent), m_page(page), m_rows(new ItemRowListModel(this))
{
    auto* actions = new QWidget;
    auto* actionRow = new QHBoxLayout(actions);
    actionRow->setContentsMargins(0, 0, 0, 0);
    actionRow->setSpacing(8);
    m_badge = new DesignSystem::TrackingStatusBadge;
    actionRow->addWidget(m_badge);
    auto* windowMenu = new DesignSystem::StyledButton(DesignSystem::ButtonStyle::modernHover);
    windowMenu->setSymbol(QStringLiteral("clock.arrow.circlepath"), 13);
    windowMenu->setContentPadding(QMargins(9, 0, 9, 0));
    windowMenu->setFixedHeight(30);
    m_windowMenu = windowMenu;
    m_windowMenu->setAccessibleDescription(ActivityTimelinePageModel::windowMenuHint);
    auto* menu = new QMenu(m_windowMenu);
    m_windowChoices = menu;
    menu->setTitle(QStringLiteral("Janela"));
    auto* choices = new QActionGroup(menu);
    for (const ActivityWindow window : ActivityWindows::allCases) {
        QAction* choice = menu->addAction(ActivityWindows::title(window));
        choice->setCheckable(true);
        choice->setData(ActivityWindows::hours(window));
        choices->addAction(choice);
        connect(choice, &QAction::triggered, this,
                [this, window] { m_page.setWindowHours(ActivityWindows::hours(window)); });
    }
    connect(m_windowMenu, &QAbstractButton::clicked, menu, [this, menu] {
        menu->popup(m_windowMenu->mapToGlobal(QPoint(0, m_windowMenu->height() + 2)));
    });
    actionRow->addWidget(m_windowMenu);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new QWidget;
    auto* headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(20, 20, 20, 20);
    headerColumn->setSpacing(12);
    headerColumn->addWidget(
        new DesignSystem::ScreenHeader(QStringLiteral("Atividade"), {.actions = actions}));
    m_liveStatus = new QLabel;
    m_liveStatus->setFont(
        DesignSystem::textFont(DesignSystem::TextStyle::caption, QFont::DemiBold));
    headerColumn->addWidget(m_liveStatus);
    m_accessibilityPrompt =
        promptRow(ActivityTimelinePageModel::accessibilityPrompt, QStringLiteral("Conceder acesso"),
                  [this] { m_page.requestAccessibility(); });
    headerColumn->addWidget(m_accessibilityPrompt);
    m_automationPrompt = promptRow(ActivityTimelinePageModel::browserAutomationPrompt,
                                   QStringLiteral("Abrir Ajustes"),
                                   [this] { m_page.openBrowserAutomationSettings(); });
    headerColumn->addWidget(m_automationPrompt);
    column->addWidget(header);

    m_cards = new QListView;
    m_cards->setModel(m_rows);
    m_cards->setItemDelegate(new ActivityAppCardDelegate(m_cards));
    m_cards->setViewMode(QListView::IconMode);
    m_cards->setFlow(QListView::LeftToRight);
    m_cards->setWrapping(true);
    m_cards->setResizeMode(QListView::Adjust);
    m_cards->setMovement(QListView::Static);
    m_cards->setUniformItemSizes(true);
    m_cards->setMouseTracking(true);
    m_cards->setFrameShape(QFrame::NoFrame);
    m_cards->setSelectionMode(QAbstractItemView::NoSelection);
    m_cards->viewport()->setAutoFillBackground(false);
    m_cards->setAccessibleName(QStringLiteral("Aplicativos"));
    connect(m_cards, &QListView::clicked, this, [this](const QModelIndex& index) {
        const QString identity = index.data(ActivityAppCardDelegate::IdentityRole).toString();
        for (const ActivityAppCard& card : m_page.appCards())
            if (card.identity == identity)
                m_page.select(card);
    });
    m_cards->viewport()->installEventFilter(this);
    auto* inset = new QWidget;
    auto* insetColumn = new QVBoxLayout(inset);
    insetColumn->setContentsMargins(20, 0, 8, 20);
    insetColumn->addWidget(m_cards);
    column->addWidget(inset, 1);

    m_empty = new QWidget;
    auto* empty = new QVBoxLayout(m_empty);
    empty->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    auto* emptyTitle = new QLabel(QStringLiteral("Sem atividade na janela"));
    emptyTitle->setFont(DesignSystem::textFont(DesignSystem::TextStyle::title3, QFont::DemiBold));
    empty->addWidget(emptyTitle, 0, Qt::AlignHCenter);
    m_emptyText = new QLabel;
    m_emptyText->setForegroundRole(QPalette::PlaceholderText);
    empty->addWidget(m_emptyText, 0, Qt::AlignHCenter);
    column->addWidget(m_empty, 1);

    connect(&m_page, &ActivityTimelinePageModel::changed, this, &ActivityTimelineView::refresh);
    refresh();
}

void ActivityTimelineView::refresh()
{
    const qint64 hours = m_page.windowHours();
    m_windowMenu->setText(m_page.windowTitle());
    m_windowMenu->setAccessibleName(m_page.windowTitle());
    for (QAction* choice : m_windowChoices->actions())
        choice->setChecked(choice->data().toLongLong() == hours);
    m_badge->setSettings(m_page.trackingSettings());
    const auto& inputs = m_page.inputs();
    m_liveStatus->setVisible(inputs.liveStatus.has_value());
    m_liveStatus->setText(inputs.liveStatus.value_or(QString()));
    m_accessibilityPrompt->setVisible(m_page.showsAccessibilityPrompt());
    m_automationPrompt->setVisible(m_page.showsBrowserAutomationPrompt());

    const QList<ActivityAppCard>& appCards = m_page.appCards();
    QList<ItemRow> cards;
    cards.reserve(appCards.size());
    for (const ActivityAppCard& card : appCards) {
        QStringList metrics;
        for (const auto& [value, label] : SessionTexts::cardMetrics(card))
            metrics << value << label;
        cards.push_back(
            {card.identity,
             {{ActivityAppCardDelegate::IdentityRole, card.identity},
              {ActivityAppCardDelegate::NameRole, card.appName},
              {ActivityAppCardDelegate::BundleRole, card.bundleId},
              {ActivityAppCardDelegate::MetricsRole, metrics},
              {ActivityAppCardDelegate::SelectedRole, m_page.isSelected(card)},
              {Qt::AccessibleTextRole, SessionTexts::cardAccessibilityLabel(card)},
              {Qt::AccessibleDescriptionRole, QStringLiteral("Abre os detalhes do aplicativo")}}});
    }
    m_rows->setItems(cards);
    m_cards->parentWidget()->setVisible(!appCards.isEmpty());
    m_empty->setVisible(appCards.isEmpty());
    m_emptyText->setText(m_page.emptyDescription());
    layoutGrid();
}

bool ActivityTimelineView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_cards->viewport() && event->type() == QEvent::Resize)
        layoutGrid();
    return QWidget::eventFilter(watched, event);
}

// Adaptive columns of 300 to 520 points, 12 apart.
void ActivityTimelineView::layoutGrid()
{
    // The list wraps a line that would reach the room its scroll bar may need, or its own last
    // pixel: cells that fill the width exactly would put the last card on a line of its own.
    const int available = m_cards->viewport()->width() - 1 -
                          m_cards->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                        m_cards->verticalScrollBar());
    const auto columns =
        DesignSystem::AdaptiveGridColumns::make(available, 300, 520, ActivityAppCardDelegate::gap);
    // Each cell holds a card and the gap after it, and the cells of a line fill the width.
    const QSize cell(
        std::min(available / columns.count, int(columns.width) + ActivityAppCardDelegate::gap),
        ActivityAppCardDelegate::cardHeight + ActivityAppCardDelegate::gap);
    if (cell == m_cards->gridSize())
        return;
    m_cards->setGridSize(cell);
    m_cards->doItemsLayout(); // at once, not on the view's next turn
}
