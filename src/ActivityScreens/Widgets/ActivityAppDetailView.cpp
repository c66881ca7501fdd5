/*
 * Builds the fixed frame once and fills it in refresh(), which runs at the end of construction and
 * whenever the detail model emits changed(). Control flows the other way through the buttons,
 * menus and delegate signals, which call the model or its host and leave the widgets alone.
 * refresh() makes the figures and rule rows anew, while the session list keeps its view and gets
 * new items. A row number of the list is also the index into m_groups, so the two must be replaced
 * together and in the same order.
 */
#include "ActivityScreens/Widgets/ActivityAppDetailView.h"

#include "ActivityScreens/ActivityAppDetailModel.h"
#include "ActivityScreens/SessionTexts.h"
#include "ActivityScreens/Widgets/ActivitySessionGroupDelegate.h"
#include "ActivityScreens/Widgets/ItemRowListModel.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppLogoView.h"
#include "DesignSystem/Feedback/ToastHost.h"
#include "DesignSystem/Feedback/ToastMessage.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Tasks/IssueTask.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The object name by which changeEvent() finds the rule rows among the view's other buttons.
const QString ruleRowName = QStringLiteral("associatedRule");

// A row of an associated rule: a card with the control outline, so it reads as a button in
// both appearances (a flat button's fill is all but the page's own in dark).
QString ruleRowStyleSheet(DesignSystem::ColorScheme scheme)
{
    using namespace DesignSystem;
    // The label and hover colours are written with their alpha, which plain name() would drop; the
    // outline and the background are written as opaque colours.
    return QStringLiteral("QPushButton { text-align: left; padding: 6px 10px; border: 1px solid %1;"
                          " border-radius: 6px; background: %2; color: %3; }"
                          " QPushButton:hover { background: %4; }")
        .arg(SystemColor::controlOutline().resolve(scheme).name(),
             SystemColor::controlBackground().resolve(scheme).name(),
             SystemColor::primaryLabel().resolve(scheme).name(QColor::HexArgb),
             BrandAccent::subtle().resolve(scheme).name(QColor::HexArgb));
}

// The label has no parent yet. The layout a caller adds it to gives it one, and with it an owner.
QLabel* sectionTitle(const QString& text)
{
    auto* label = new QLabel(text);
    label->setFont(DesignSystem::textFont(DesignSystem::TextStyle::headline, QFont::DemiBold));
    return label;
}

// One value and label tile of a metric grid.
QWidget* metricTile(const QString& value, const QString& label)
{
    auto* tile = new QFrame;
    tile->setFrameShape(QFrame::StyledPanel);
    // The layout is installed on the tile, so both labels become the tile's children and are
    // deleted with it.
    auto* column = new QVBoxLayout(tile);
    column->setContentsMargins(10, 8, 10, 8);
    column->setSpacing(2);
    auto* shown = new QLabel(value);
    shown->setFont(DesignSystem::monospacedFont(
        DesignSystem::textStyleSize(DesignSystem::TextStyle::title3), QFont::DemiBold));
    column->addWidget(shown);
    auto* caption = new QLabel(label.toUpper());
    QFont font = DesignSystem::monospacedFont(
        DesignSystem::textStyleSize(DesignSystem::TextStyle::caption2), QFont::Normal);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    caption->setFont(font);
    caption->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(caption);
    return tile;
}

QWidget* metricSection(const ActivityAppDetailModel::MetricSection& section)
{
    // One holder per section lets refresh() remove the title and its tiles by deleting a single
    // widget.
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(sectionTitle(section.title));
    auto* grid = new QGridLayout;
    // Two tiles a row: index 3 lands in row 1, column 1. With an odd number the last tile stands
    // alone at the left.
    for (qsizetype i = 0; i < section.tiles.size(); ++i)
        grid->addWidget(metricTile(section.tiles[i].first, section.tiles[i].second), int(i / 2),
                        int(i % 2));
    column->addLayout(grid);
    return holder;
}

} // namespace

// The view takes over the detail model and uses it throughout, so the pointer must not be null.
// The widgets are made here without their figures; refresh() at the end supplies them.
ActivityAppDetailView::ActivityAppDetailView(std::unique_ptr<ActivityAppDetailModel> detail,
                                             QWidget* parent)
    : QWidget(parent), m_detail(std::move(detail)), m_rows(new ItemRowListModel(this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 0);
    column->setSpacing(12);
    auto* header = new QHBoxLayout;
    m_logoSlot = new QWidget;
    // The fixed size keeps the titles in place while refresh() swaps the logo inside the slot.
    m_logoSlot->setFixedSize(42, 42);
    // A layout made with a widget as parent installs itself on it, so it is reached through
    // layout() from here on.
    new QVBoxLayout(m_logoSlot);
    m_logoSlot->layout()->setContentsMargins(0, 0, 0, 0);
    header->addWidget(m_logoSlot);
    auto* titles = new QVBoxLayout;
    m_name = new QLabel;
    m_name->setFont(DesignSystem::textFont(DesignSystem::TextStyle::title2, QFont::DemiBold));
    m_name->setWordWrap(true);
    titles->addWidget(m_name);
    m_window = new QLabel;
    m_window->setFont(DesignSystem::textFont(DesignSystem::TextStyle::caption));
    m_window->setForegroundRole(QPalette::PlaceholderText);
    titles->addWidget(m_window);
    header->addLayout(titles, 1);
    column->addLayout(header);
    m_figures = new QVBoxLayout;
    column->addLayout(m_figures);

    column->addWidget(sectionTitle(QStringLiteral("Sessões no período")));
    auto* bar = new QHBoxLayout;
    // Starts out disabled with its reason; refresh() sets the real state before the constructor
    // returns.
    m_unify = new DesignSystem::AppActionButton(
        QStringLiteral("Unificar selecionadas"),
        {.systemImage = QStringLiteral("rectangle.connected.to.line.below"),
         .isEnabled = false,
         .controlSize = DesignSystem::ControlSize::small,
         .disabledReason = ActivityAppDetailModel::unifyDisabledReason},
        [this] { m_detail->unifySelected(); });
    bar->addWidget(m_unify);
    // The choices open below the button, as a pull-down does.
    m_organise = new DesignSystem::AppActionButton(
        QStringLiteral("Organizar"),
        {.systemImage = QStringLiteral("ellipsis.circle"),
         .controlSize = DesignSystem::ControlSize::small},
        [this] {
            // m_organiseMenu is assigned further down. That works because the lambda captures the
            // view and reads the member only on a click. The menu's corner goes 3 pixels below the
            // button's bottom left, in global coordinates as popup() expects.
            m_organiseMenu->popup(
                m_organise->mapToGlobal(m_organise->rect().bottomLeft() + QPoint(0, 3)));
        });
    auto* menu = new QMenu(m_organise);
    m_organiseMenu = menu;
    connect(menu->addAction(QStringLiteral("Selecionar todas")), &QAction::triggered, this,
            [this] { m_detail->selectAll(); });
    connect(menu->addAction(QStringLiteral("Limpar seleção")), &QAction::triggered, this,
            [this] { m_detail->clearSelection(); });
    menu->addSeparator();
    connect(menu->addAction(QStringLiteral("Agrupar por tarefa")), &QAction::triggered, this,
            [this] { m_detail->groupByTask(); });
    bar->addWidget(m_organise);
    bar->addStretch();
    column->addLayout(bar);
    auto* note = new QLabel(ActivityAppDetailModel::managementNote);
    note->setWordWrap(true);
    note->setFont(DesignSystem::textFont(DesignSystem::TextStyle::caption));
    note->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(note);
    m_noSessions = new QLabel(QStringLiteral("Nenhuma sessão nesta janela."));
    m_noSessions->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(m_noSessions);

    m_sessions = new QListView;
    m_sessions->setModel(m_rows);
    // The delegate works on the same detail model as the view. It only asks for a change of task
    // or a removal; the menu and the confirmation belong to this view.
    auto* delegate = new ActivitySessionGroupDelegate(*m_detail, m_groups, m_sessions);
    connect(delegate, &ActivitySessionGroupDelegate::changeTaskRequested, this,
            &ActivityAppDetailView::chooseTask);
    connect(delegate, &ActivitySessionGroupDelegate::removeRequested, this,
            &ActivityAppDetailView::confirmRemoval);
    m_sessions->setItemDelegate(delegate);
    // From the keyboard, Return on a card opens the review of its first session.
    connect(m_sessions, &QListView::activated, this, [this](const QModelIndex& index) {
        // The row is checked against the groups before it is used as an index, and the group must
        // have a session, because first() may not be called on an empty list.
        if (index.row() < m_groups.size() && !m_groups.at(index.row()).segments.isEmpty())
            m_detail->host().openSegment(m_groups.at(index.row()).segments.first());
    });
    m_sessions->setFrameShape(QFrame::NoFrame);
    m_sessions->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_sessions->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_sessions->setResizeMode(QListView::Adjust);
    // Which sessions are selected is the detail model's affair, as the menu's actions show, so the
    // list keeps no selection of its own.
    m_sessions->setSelectionMode(QAbstractItemView::NoSelection);
    m_sessions->viewport()->setAutoFillBackground(false);
    m_sessions->setAccessibleName(QStringLiteral("Sessões no período"));
    // The stretch gives the list the height left over by the header, the figures and the bar.
    column->addWidget(m_sessions, 1);

    m_toast = new DesignSystem::ToastMessage(this);
    DesignSystem::toast(this, m_toast, DesignSystem::AppToastTone::info, 2500);
    // Carries a change of the toast's message back to the model, so that the next refresh()
    // doesn't bring the old text up again. The comparison ends the round trip: when refresh() has
    // just passed on the model's own text, both are equal and nothing is written.
    connect(m_toast, &DesignSystem::ToastMessage::messageChanged, this, [this] {
        if (m_toast->message() != m_detail->operationMessage())
            m_detail->setOperationMessage(m_toast->message());
    });
    connect(m_detail.get(), &ActivityAppDetailModel::changed, this,
            &ActivityAppDetailView::refresh);
    refresh();
}

// Deleting through the unique_ptr needs the complete type of the detail model, which this file
// includes.
ActivityAppDetailView::~ActivityAppDetailView() = default;

// Brings the widgets in line with the detail model. It may run any number of times: what it adds
// to the figures is removed first on the next run.
void ActivityAppDetailView::refresh()
{
    const QString name = m_detail->appName();
    const QString bundle = m_detail->bundleID();
    // The logo is made anew only when the bundle or the name differs from the last run, so a mere
    // change of figures or selection leaves it alone.
    if (m_logoKey != bundle + u'|' + name) {
        m_logoKey = bundle + u'|' + name;
        // On the first run there is no logo yet; findChild() then returns null, and deleting null
        // does nothing.
        delete m_logoSlot->findChild<DesignSystem::AppLogoView*>();
        m_logoSlot->layout()->addWidget(new DesignSystem::AppLogoView(
            DesignSystem::AppLogoSource{DesignSystem::AppLogoSource::AppBundle{bundle}}, name,
            DesignSystem::BrandColor::dawn(), 42));
        DesignSystem::showLaidOutChildren(*m_logoSlot->layout());
    }
    m_name->setText(name);
    m_window->setText(m_detail->windowLabel());

    // takeAt() hands the item over to the caller, and deleting an item doesn't delete its widget,
    // so both are deleted here. Without this the sections would pile up with each run.
    while (QLayoutItem* item = m_figures->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // Made once the old widgets are gone and before the first new one is added; it lives until
    // refresh() returns, so its scope spans all the additions.
    const DesignSystem::ShowsLaidOutChildren showsAdded(*m_figures);
    m_figures->addWidget(metricSection(m_detail->periodSection()));
    m_figures->addWidget(metricSection(m_detail->lifetimeSection()));
    if (const std::optional<QString> firstUse = m_detail->firstUseLine()) {
        auto* line = new QLabel(*firstUse);
        line->setFont(DesignSystem::textFont(DesignSystem::TextStyle::caption));
        line->setForegroundRole(QPalette::PlaceholderText);
        m_figures->addWidget(line);
    }
    m_figures->addWidget(sectionTitle(QStringLiteral("Automações associadas")));
    const QList<AttributionRule*> rules = m_detail->associatedRules();
    if (rules.isEmpty()) {
        auto* none = new QLabel(QStringLiteral("Nenhuma automação associada a este aplicativo."));
        none->setFont(DesignSystem::textFont(DesignSystem::TextStyle::callout));
        none->setForegroundRole(QPalette::PlaceholderText);
        m_figures->addWidget(none);
    }
    for (AttributionRule* rule : rules) {
        // A single button carries both lines, the rule's name above its caption, so the whole row
        // is one click target.
        auto* row = new QPushButton(rule->name() + QStringLiteral("\n") +
                                    ActivityAppDetailModel::ruleCaption(*rule));
        row->setObjectName(ruleRowName);
        // The colours are fixed in the text of the style sheet at this moment and don't follow the
        // palette; changeEvent() has to set them again.
        row->setStyleSheet(ruleRowStyleSheet(DesignSystem::colorSchemeOf(this)));
        row->setCursor(Qt::PointingHandCursor);
        row->setAccessibleDescription(
            QStringLiteral("Abre a página Automação com esta regra selecionada"));
        // The handler keeps the rule's pointer, so the rule must stay alive as long as its row,
        // which the next refresh() replaces.
        connect(row, &QPushButton::clicked, this,
                [this, rule] { m_detail->host().openRule(rule); });
        m_figures->addWidget(row);
    }

    const bool canUnify = m_detail->canUnify();
    // The reason is passed only while the button is unavailable; once sessions can be unified it
    // is withdrawn.
    m_unify->setAvailability(canUnify, std::nullopt,
                             canUnify ? std::nullopt
                                      : std::optional(ActivityAppDetailModel::unifyDisabledReason));
    // Replaced before m_rows gets its items, so that a row number already points into the new
    // groups when the list view reacts.
    m_groups = m_detail->sessionGroups();
    QList<ItemRow> rows;
    rows.reserve(m_groups.size());
    for (const ActivitySessionDisplayGroup& group : m_groups) {
        QStringList sessions;
        // A card may stand for several sessions, and its accessible text names each, as in
        // "Selecionar sessão de 14:05 – 14:30; Selecionar sessão de 15:00 – agora".
        for (const ActivitySegment* segment : group.segments)
            sessions << QStringLiteral("Selecionar sessão de ") + SessionTexts::timeRange(*segment);
        rows.push_back({group.id,
                        {{Qt::UserRole, group.id},
                         {Qt::AccessibleTextRole, sessions.join(QStringLiteral("; "))}}});
    }
    m_rows->setItems(rows);
    // Exactly one of the two is visible: the note without groups, the list with them.
    m_noSessions->setVisible(m_groups.isEmpty());
    m_sessions->setVisible(!m_groups.isEmpty());
    m_toast->setMessage(m_detail->operationMessage());
}

void ActivityAppDetailView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::PaletteChange)
        return;
    // Only the style sheets are renewed. The rows stay, so a switch between light and dark needs
    // no refresh().
    for (QPushButton* row : findChildren<QPushButton*>(ruleRowName))
        row->setStyleSheet(ruleRowStyleSheet(DesignSystem::colorSchemeOf(this)));
}

void ActivityAppDetailView::chooseTask(ActivitySegment* segment, const QPoint& at)
{
    // Offers the active tasks at the given point, which exec() takes in global coordinates. "Sem
    // tarefa" comes first and passes null, which stands for no task.
    QMenu menu(this);
    connect(menu.addAction(QStringLiteral("Sem tarefa")), &QAction::triggered, this,
            [this, segment] { m_detail->host().changeSegmentTask(segment, nullptr); });
    menu.addSeparator();
    for (IssueTask* task : m_detail->activeTasks())
        connect(menu.addAction(task->title()), &QAction::triggered, this,
                [this, segment, task] { m_detail->host().changeSegmentTask(segment, task); });
    // exec() returns once the menu has closed, and a chosen action fires before that, so the local
    // menu lives long enough. Dismissing it triggers no action and changes nothing.
    menu.exec(at);
}

// Asks before a removal that can't be undone; the host is called only after an explicit click on
// "Remover".
void ActivityAppDetailView::confirmRemoval(ActivitySegment* segment)
{
    QMessageBox confirm(QMessageBox::Warning, QStringLiteral("Remover esta sessão de atividade?"),
                        QStringLiteral("Remover esta sessão de atividade?"), QMessageBox::NoButton,
                        this);
    confirm.setInformativeText(
        QStringLiteral("O log e suas correções serão removidos. Esta ação não pode ser desfeita."));
    // Kept for the comparison below, because the value exec() returns for custom buttons doesn't
    // tell which one was clicked.
    QPushButton* remove =
        confirm.addButton(QStringLiteral("Remover"), QMessageBox::DestructiveRole);
    // As the only button with the reject role it also answers Escape, so leaving the dialog that
    // way removes nothing.
    confirm.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
    confirm.exec();
    if (confirm.clickedButton() == remove)
        m_detail->host().deleteSegment(segment);
}
