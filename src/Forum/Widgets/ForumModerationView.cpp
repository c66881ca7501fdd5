/*
 * Presents the moderation queue, its filters, the audit history and the action sheet in one
 * dialog. A change in the model or the console leads to refresh, which reads their current state
 * and updates each part; the placeholder, the cards and the history are rebuilt only when their
 * content differs from what was last shown. Input runs the other way: the filter bar, the cards,
 * the retry button and the sheet call the console. The console is told when the dialog is shown
 * and when it closes.
 */
#include "Forum/Widgets/ForumModerationView.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/ContentUnavailableView.h"
#include "DesignSystem/Controls/DisclosureToggle.h"
#include "DesignSystem/Controls/ScreenHeader.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Layout/PageContainer.h"
#include "DesignSystem/Layout/TabChain.h"
#include "Forum/Widgets/ForumLoadingBlock.h"
#include "Forum/Widgets/ForumModerationActionSheet.h"
#include "Forum/Widgets/ForumModerationCaseCard.h"
#include "Forum/Widgets/ForumModerationFilterBar.h"
#include "Forum/Widgets/ForumNoticeSurface.h"
#include "Forum/Widgets/ForumTextLabel.h"

#include <QHBoxLayout>
#include <QScrollArea>

using namespace DesignSystem;
using ModerationKind = ForumModerationPhase::Kind;

namespace {

AppActionButton* button(const QString& title, std::function<void()> action)
{
    return new AppActionButton(title, {}, std::move(action));
}

} // namespace

// The console is a member built on the model, and the destructor still uses both, so the model has
// to outlive the dialog.
ForumModerationView::ForumModerationView(ForumPresentationModel& model,
                                         const Platform::Clock& clock, QWidget* parent)
    : QDialog(parent), m_console(model), m_filterBar(new ForumModerationFilterBar(clock)),
      m_list(new QWidget), m_history(new QWidget),
      m_historyToggle(new DisclosureToggle(QStringLiteral("Histórico de ações"),
                                           textFont(TextStyle::headline, QFont::DemiBold))),
      m_historyRows(new QWidget)
{
    setWindowTitle(QStringLiteral("Moderação"));
    setAccessibleName(QStringLiteral("Moderação"));
    // Blocks the parent window while the dialog is open, but not the application's unrelated
    // windows.
    setWindowModality(Qt::WindowModal);
    setMinimumSize(760, 650);
    resize(900, 720);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    // "Fechar" goes through reject, which QDialog passes on to done, so it closes by the same path
    // as Esc.
    column->addWidget(
        new ScreenHeader(QStringLiteral("Moderação"),
                         {.systemImage = QStringLiteral("shield"),
                          .subtitle = QStringLiteral("Área protegida por capacidades do serviço"),
                          .actions = button(QStringLiteral("Fechar"), [this] { reject(); })}));
    column->addWidget(m_filterBar);

    auto* notice = new ForumNoticeSurface(SystemColor::controlBackground(),
                                          SystemColor::separator().withOpacity(0.5), 10, 0);
    auto* noticeRow = new QHBoxLayout;
    noticeRow->setSpacing(6);
    noticeRow->addWidget(new SymbolLabel(QStringLiteral("lock"), SystemColor::secondaryLabel(), 11),
                         0, Qt::AlignTop);
    noticeRow->addWidget(
        forumText(
            QStringLiteral(
                "A interface oculta esta área para sessões comuns, mas toda ação também precisa ser validada pelo serviço remoto."),
            TextStyle::caption, SystemColor::secondaryLabel()),
        1);
    notice->body()->addLayout(noticeRow);
    column->addWidget(notice);

    // The placeholder has a slot of its own above the list, so it can come and go without touching
    // the cards.
    m_placeholderSlot = new QVBoxLayout;
    m_placeholderSlot->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_placeholderSlot);
    m_listLayout = new QVBoxLayout(m_list);
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    m_listLayout->setSpacing(12);
    column->addWidget(m_list);

    auto* history = new QVBoxLayout(m_history);
    history->setContentsMargins(0, 0, 0, 0);
    history->setSpacing(8);
    history->addWidget(m_historyToggle, 0, Qt::AlignLeft);
    m_historyLayout = new QVBoxLayout(m_historyRows);
    m_historyLayout->setContentsMargins(0, 0, 0, 0);
    m_historyLayout->setSpacing(8);
    // The rows start folded; after this the toggle alone decides whether they show.
    m_historyRows->setVisible(false);
    history->addWidget(m_historyRows);
    column->addWidget(m_history);
    column->addStretch();

    auto* page = new PageContainer(true, content);
    // The filters, the cases and the history take Tab themselves and the page scrolls to them.
    page->scrollArea()->setFocusPolicy(Qt::NoFocus);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(page);

    connect(m_historyToggle, &QToolButton::toggled, m_historyRows, &QWidget::setVisible);
    connect(m_filterBar, &ForumModerationFilterBar::queryEdited, &m_console,
            &ForumModerationConsole::setQuery);
    // One action may reach refresh through both the model and the console. The second pass is
    // cheap, because parts with equal content return early.
    connect(&model, &ForumPresentationModel::changed, this, &ForumModerationView::refresh);
    connect(&m_console, &ForumModerationConsole::changed, this, &ForumModerationView::refresh);
    connect(&m_console, &ForumModerationConsole::dismissRequested, this, &QDialog::reject);
    // Fills the dialog from the current state at once, without waiting for a first change signal.
    refresh();
}

ForumModerationView::~ForumModerationView()
{
    // The sheet goes while the console it reports to still stands, and the model's moderation
    // empties even when the console goes without being closed.
    delete m_sheet;
    // Runs here as well as in done, so after a normal close the console hears it twice.
    m_console.closed();
    // QObject would drop this connection too, but only after the view's members are gone. Cutting
    // it here keeps a late change in the model from calling refresh on a half-destroyed view.
    disconnect(&m_console.model(), nullptr, this, nullptr);
}

void ForumModerationView::showEvent(QShowEvent* event)
{
    // Show events also arrive when the window system restores a minimised dialog, so the console
    // may be told more than once per opening.
    QDialog::showEvent(event);
    m_console.shown();
}

// Accepting, rejecting and closing the window all end here, which makes it the one place to wind
// things up.
void ForumModerationView::done(int result)
{
    // The sheet goes first, so that its finished handler can still clear the selection before the
    // console is closed.
    if (m_sheet)
        m_sheet->reject();
    m_console.closed();
    QDialog::done(result);
}

void ForumModerationView::refresh()
{
    // Emits no edit back to the console, so it cannot set off another refresh.
    m_filterBar->setQuery(m_console.query());
    refreshQueue();
    refreshHistory();
    presentSheet();
}

// Idle counts as loading, so the dialog has something to show before the first load begins. A
// phase outside the four tested here removes the placeholder.
void ForumModerationView::refreshQueue()
{
    const ForumModerationPhase& phase = m_console.model().moderationPhase();
    if (phase.is(ModerationKind::idle) || phase.is(ModerationKind::loading))
        showPlaceholder(QStringLiteral("loading"), {});
    else if (phase.is(ModerationKind::empty))
        showPlaceholder(QStringLiteral("empty"), {});
    else if (phase.is(ModerationKind::failure))
        showPlaceholder(QStringLiteral("failure"), phase.message);
    else
        showPlaceholder({}, {});
    const bool loaded = phase.is(ModerationKind::loaded);
    // Because one arm is a temporary, the conditional yields a copy in both cases, and the const
    // reference keeps it alive to the end of the function.
    const std::vector<ForumModerationCase>& cases =
        loaded ? m_console.model().moderationCases() : std::vector<ForumModerationCase>{};
    m_list->setVisible(loaded);
    // Outside the loaded phase the list counts as empty. Going from three cases to loading
    // therefore deletes three cards, and a reload with the same three builds them anew.
    if (cases == m_listed)
        return;
    m_listed = cases;
    for (ForumModerationCaseCard* card : m_cards)
        delete card;
    m_cards.clear();
    // Has to be a named variable: an unnamed one would be destroyed before the first card is
    // added.
    const DesignSystem::ShowsLaidOutChildren showsAdded(*m_listLayout);
    // Tab goes down the cards in their order, then to the history below them.
    QList<QWidget*> order{m_filterBar};
    for (const ForumModerationCase& shown : cases) {
        // Captures the case by value, since the list it comes from ends with this function while
        // the card lives on.
        auto* card = new ForumModerationCaseCard(shown, [this, shown] { m_console.select(shown); });
        m_cards.push_back(card);
        m_listLayout->addWidget(card);
        order << card->reviewButton();
    }
    // With two cases the chain runs from the filter bar to the first review button, the second,
    // and then this toggle.
    order << m_historyToggle;
    DesignSystem::chainTabOrder(order);
}

void ForumModerationView::refreshHistory()
{
    const std::vector<ForumModerationAction>& entries = m_console.model().moderationHistory();
    // Hides the whole section when there are no entries. The rows' own visibility is left alone,
    // so an unfolded history stays unfolded.
    m_history->setVisible(!entries.empty());
    if (entries == m_historyShown)
        return;
    m_historyShown = entries;
    // An item taken from a layout belongs to the caller, and deleting it does not delete its
    // widget. The widget goes first, because it is reached through the item.
    while (QLayoutItem* item = m_historyLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const DesignSystem::ShowsLaidOutChildren showsAdded(*m_historyLayout);
    for (const ForumModerationAction& entry : entries)
        m_historyLayout->addWidget(new ForumModerationHistoryRow(entry));
}

void ForumModerationView::showPlaceholder(const QString& kind, const QString& message)
{
    // The message is compared as well, so a second failure with another text replaces the first.
    if (kind == m_placeholderKind && message == m_placeholderMessage)
        return;
    m_placeholderKind = kind;
    m_placeholderMessage = message;
    delete m_placeholder;
    // An empty kind returns just below without a new widget; a pointer left over from the old one
    // would be deleted again on the next change.
    m_placeholder = nullptr;
    if (kind.isEmpty())
        return;
    if (kind == u"loading") {
        m_placeholder = new ForumLoadingBlock(QStringLiteral("Carregando fila privada…"),
                                              QStringLiteral("Carregando fila de moderação"), 180);
    } else if (kind == u"empty") {
        m_placeholder = new ContentUnavailableView(
            QStringLiteral("tray.full"), QStringLiteral("Nenhuma denúncia neste filtro"),
            QStringLiteral("Altere os filtros ou tente novamente mais tarde."));
        m_placeholder->setMinimumHeight(220);
    } else {
        // Reached for "failure", the only other kind refreshQueue passes, and the only one with a
        // retry button.
        m_placeholder = new QWidget;
        auto* column = new QVBoxLayout(m_placeholder);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(16);
        auto* unavailable = new ContentUnavailableView(
            QStringLiteral("exclamationmark.triangle.fill"),
            QStringLiteral("Não foi possível carregar a moderação"), message);
        unavailable->setMinimumHeight(180);
        column->addWidget(unavailable);
        column->addWidget(button(QStringLiteral("Tentar novamente"), [this] { m_console.retry(); }),
                          0, Qt::AlignHCenter);
        m_placeholder->setMinimumHeight(220);
    }
    m_placeholderSlot->addWidget(m_placeholder);
    DesignSystem::showLaidOutChildren(*m_placeholderSlot);
}

// Brings the sheet in line with the console's selection: closes it when nothing is selected, keeps
// it for the same case, and replaces it for another.
void ForumModerationView::presentSheet()
{
    const std::optional<ForumModerationCase>& selected = m_console.selectedCase();
    if (!selected) {
        // Rejecting can lead back here through the finished handler and refresh. QDialog hides
        // before it emits finished, so the visibility test stops a second reject.
        if (m_sheet && m_sheet->isVisible())
            m_sheet->reject();
        return;
    }
    // A refresh while the same case is selected keeps the open sheet and whatever has been entered
    // in it.
    if (m_sheet && m_sheetCase == selected->id())
        return;
    if (m_sheet)
        m_sheet->reject();
    // Set before the connection below, whose handler copies this id when it is created.
    m_sheetCase = selected->id();
    m_sheet = new ForumModerationActionSheet(
        m_console.model(), *selected,
        [this](const ForumModerationRequest& request) { return m_console.apply(request); }, this);
    // A closed sheet deletes itself, so each presentation builds a new one.
    m_sheet->setAttribute(Qt::WA_DeleteOnClose);
    // Clears the selection only if it is still this sheet's case. When the selection moves from
    // case A to case B, A's sheet closes with A's id, finds B selected and leaves it alone.
    connect(m_sheet, &QDialog::finished, this, [this, shown = m_sheetCase] {
        if (m_console.selectedCase() && m_console.selectedCase()->id() == shown)
            m_console.dismissSelection();
    });
    // Returns at once, unlike exec, so the outcome arrives through the request callback and the
    // finished signal.
    m_sheet->open();
}
